#pragma once
// One page button of the leaderboard: its idle and selected looks and the page it shows.
class Button;
class GameObject;

struct SelectBtn {
    Button* mBtn = nullptr;
    GameObject* mNormalRoot = nullptr;
    GameObject* mSelectRoot = nullptr;
    GameObject* mControlRoot = nullptr;
};
