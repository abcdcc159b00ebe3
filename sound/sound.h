#pragma once
// The game's sound: its named cues and the background music. One instance, made on first use
// from the "SoundSystem" template and kept across scene changes. All cues share the one cue
// player on "SoundFX", so a new cue cuts off the one still playing; with sound switched off
// every cue is silent.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/object.h"
#include "sound/sound_switch.h"

class Sound : public Component {
public:
    static constexpr const char* kTemplate = "SoundSystem";

    // The instance; made from the template when there is none.
    static Sound* Instance();
    // The sound switch in use (kept by the caller); none: always on.
    static void SetSwitch(const ISoundSwitch* soundSwitch);
    static bool IsSoundOn();
    // The cue player shared by every cue.
    static AudioSource* sound();

    AudioSource* music = nullptr;

    void OnEnable() override;

    void Up();
    void Down();
    void Win();
    void Claps();
    void TouchCard();
    void MissCard();
    void CardFound();
    void HintCard();
    void UndoCard();
    void ButtonClick();
    // Plays only while the saved-game restore reports its loading finished.
    void StartNew();
    // Cues without a clip: silent.
    void Shift() {}
    void Foley() {}
    void Creack() {}
    void Error() {}

    // A cue by its name ("TouchCard", "Win" ...); an unknown name is logged and silent.
    void Play(const std::string& cue);

    void OpenBGM();
    void CloseBGM();

private:
    void PlayClip(const ClipRef& clip);
    void PlayOneOf(const std::vector<ClipRef>& clips);
};
