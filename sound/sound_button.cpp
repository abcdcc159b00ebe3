/*
 * Maps a pointer press to one cue of the shared Sound; None returns before Sound::Instance() is
 * called, so it never creates one.
 */
#include "sound/sound_button.h"

#include "sound/sound.h"

void SoundButton::OnPointerDown(PointerEventData&) {
    switch (buttonSoundType) {
        case ButtonSoundType::Click:
            return Sound::Instance()->ButtonClick();
        case ButtonSoundType::Hint:
            return Sound::Instance()->HintCard();
        case ButtonSoundType::Undo:
            return Sound::Instance()->UndoCard();
        case ButtonSoundType::None:
            return;
    }
}
