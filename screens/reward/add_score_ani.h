#pragma once
// A score gain floating up from the card that earned it: shown 50 units above the card, it rises
// and fades in about half a second, then goes.
#include "platform/object.h"

class Image;
class Text;

// The reward screens' own prefab, apart from the HUD's live one of the same name (hud/).
namespace prefabs {

class AddScoreAni : public Component {
public:
    static constexpr const char* kPrefab = "Prefabs/AddScoreAni";
    static constexpr float kAbove = 50;  // units above the card's centre
    static constexpr float kRise = 70;   // units risen while it fades
    static constexpr float kSeconds = 0.6f;
    static GameObject* Build(GameObject* parent);

    void InitData(int value, int whereID);

    Text* _value = nullptr;
    Image* _icon = nullptr;
};

}  // namespace prefabs
