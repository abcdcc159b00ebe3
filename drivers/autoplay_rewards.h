#pragma once
// The autoplayer's hand on the reward screens: after a win (and whenever a special card offers
// its reward) it takes what is offered and declines every video, pressing the screens' own
// buttons through the input queue as a player would. The lucky wheel is left to spin by itself.
#include "platform/math.h"
#include "platform/object.h"

class Button;

class RewardScreensPresser {
public:
    // Seconds a screen is left on view before its button is pressed: in a window a person can
    // follow, headless just past the screens' opening animation.
    static constexpr double kWindowPause = 0.8;
    static constexpr double kHeadlessPause = 0.3;

    explicit RewardScreensPresser(bool headless) : headless_(headless) {}

    // One frame: true while a reward screen is open (the table waits), pressing its next button
    // when it has been on view long enough.
    bool Update();

private:
    Button* nextButton() const;
    void press(Button* button);

    bool headless_;
    double shownSince_ = -1;
    bool pressing_ = false;  // a press is down; it is released on the next frame
    Vector2 at_{};
};

// `--autoplay rewards`: takes each reward screen's plain reward as it comes (declining videos) and
// leaves the table alone, so a start's gifts can be watched being paid.
class RewardTaker : public Component {
public:
    explicit RewardTaker(bool headless) : presser(headless) {}
    void Update() override { presser.Update(); }

private:
    RewardScreensPresser presser;
};
