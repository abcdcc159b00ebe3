#pragma once
// The score pop-up: "+N" rises from just above the card that earned it and fades, then hides.
#include <string>

#include "platform/object.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class Text;

class AddScoreAni : public Component {
public:
    static constexpr float kAboveCard = 50;  // where it starts, above the card's centre
    static constexpr float kRise = 90;
    static constexpr float kSeconds = 0.8f;

    Text* valueText = nullptr;
    CanvasGroup* group = nullptr;  // fades the text with its dark backing
    int value = 0;
    int whereID = 0;

    // Puts the pop-up over card `whereID` showing `value`; a card that is not on the table leaves
    // it where it was.
    void InitData(int value, int whereID);
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenHandle rise_, fade_;
};
