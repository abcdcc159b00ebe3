#pragma once
// Gives a button its sound: the cue of its type when a pointer goes down on it.
#include "platform/object.h"
#include "platform/ui/event_system.h"

class SoundButton : public Component, public IPointerDownHandler {
public:
    enum class ButtonSoundType { None = 0, Click = 1, Hint = 2, Undo = 3 };

    ButtonSoundType buttonSoundType = ButtonSoundType::Click;

    void OnPointerDown(PointerEventData& e) override;
};
