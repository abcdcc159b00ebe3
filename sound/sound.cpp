/*
 * Plays the game's sound cues and background music through one Sound object, built from a template
 * on first use. Cues go through a player on the "SoundFX" child and music through the source on
 * the root object. The current object, its cue player and the sound switch sit in one shared State
 * that is cleared when a world is torn down. Cue methods check the switch, pick a clip from
 * SoundSettings and hand it to PlayClip.
 */
#include "sound/sound.h"

#include <map>

#include "engine/utils.h"
#include "frame/play_world.h"
#include "frame/singleton.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "sound/sound_locator.h"
#include "sound/sound_settings.h"

namespace {
struct State {
    Ref<Sound> instance;
    Ref<AudioSource> cuePlayer;
    // Borrowed, not owned: whoever sets it must keep it alive while it is set. Null counts as
    // sound on.
    const ISoundSwitch* soundSwitch = nullptr;
    bool armed = false;
};
// The teardown hook resets `armed` with the rest, so the first use in the next world registers the
// hook again. The switch is cleared too and has to be set anew for each world.
State& S() {
    static State state;
    if (!state.armed) {
        // A world's sound object goes with it; the next world makes its own.
        state.armed = FrameReset::OnWorldTeardown([] { state = State{}; });
    }
    return state;
}

Utils& Random() {
    static Utils utils;
    return utils;
}

// Music and cues get separate sources, so a cue does not replace the looping music clip. Sound is
// added last, after the audio source that its OnEnable looks up.
GameObject* BuildTemplate(GameObject* parent) {
    GameObject* root = GameObject::Create(Sound::kTemplate, parent);
    root->AddComponent<SoundLocator>();
    GameObject* fx = GameObject::Create("SoundFX", root);
    fx->AddComponent<AudioSource>();
    auto* music = root->AddComponent<AudioSource>();
    music->loop = true;
    music->volume = 0.8f;
    root->AddComponent<Sound>();
    return root;
}
}  // namespace

// Returns the living object if there is one; otherwise it instantiates the template and stores
// references to the copy and its cue player.
Sound* Sound::Instance() {
    State& s = S();
    if (Sound* sound = s.instance.get()) return sound;
    // A template registered earlier under this name is kept, so the built-in one is only a
    // fallback.
    if (!Resources::Has(kTemplate)) Resources::Register(kTemplate, &BuildTemplate);
    // The game's clips are the asset unless another one was registered.
    static bool registered = false;
    // This flag is outside State, so the asset is registered once per process and not again for
    // each world.
    if (!registered) {
        SoundSettings::RegisterAsset(SoundSettings::kAssetName, &SoundSettings::Synthesized);
        registered = true;
    }
    GameObject* copy = Resources::Instantiate(kTemplate);
    if (!copy) throw std::logic_error("Sound template can't found");
    copy->SetName(kTemplate);
    GameObject* fx = copy->FindChild("SoundFX");
    // A template without "SoundFX" leaves the cue player null, and PlayClip then does nothing.
    s.cuePlayer = Ref<AudioSource>(fx ? fx->GetComponent<AudioSource>() : nullptr);
    s.instance = Ref<Sound>(copy->GetComponent<Sound>());
    return s.instance.get();
}

void Sound::SetSwitch(const ISoundSwitch* soundSwitch) {
    S().soundSwitch = soundSwitch;
}

bool Sound::IsSoundOn() {
    const ISoundSwitch* sw = S().soundSwitch;
    return !sw || sw->IsSoundOn();
}

// Instance() is called for its side effect: it fills in cuePlayer, which is empty until the object
// has been built.
AudioSource* Sound::sound() {
    Instance();
    return S().cuePlayer.get();
}

void Sound::OnEnable() {
    // The music player is the template's own audio source (the cue player is on "SoundFX").
    if (!music) music = gameObject()->GetComponent<AudioSource>();
    // A clip already set on the source is kept. With sound off the clip is still assigned, but
    // playback does not start.
    if (music) {
        if (!music->clip) music->clip = SoundSettings::Instance().music;
        if (IsSoundOn()) music->Play();
    }
}

// All cues share one player, so each new cue replaces the clip of the one before.
void Sound::PlayClip(const ClipRef& clip) {
    if (AudioSource* player = sound()) {
        player->clip = clip;
        player->Play();
    }
}

void Sound::PlayOneOf(const std::vector<ClipRef>& clips) {
    if (clips.empty()) {
        Log::Warn("Sound: a cue with no clips");
        return;
    }
    // RandomInt's upper bound has to be exclusive here: with three clips the call is RandomInt(0,
    // 3), and the valid indices are 0 to 2.
    PlayClip(clips[size_t(Random().RandomInt(0, int(clips.size())))]);
}

// The switch is checked first, so a muted cue neither loads the settings nor touches the player.
// Cues with several clips go through PlayOneOf, those with a single clip straight to PlayClip.
void Sound::Up() {
    if (IsSoundOn()) PlayOneOf(SoundSettings::Instance().up);
}
void Sound::Down() {
    if (IsSoundOn()) PlayOneOf(SoundSettings::Instance().down);
}
void Sound::Win() {
    if (IsSoundOn()) PlayOneOf(SoundSettings::Instance().win);
}
void Sound::Claps() {
    if (IsSoundOn()) PlayOneOf(SoundSettings::Instance().claps);
}
void Sound::TouchCard() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().touchCard);
}
void Sound::MissCard() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().missCard);
}
void Sound::CardFound() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().destroyKCard);
}
void Sound::HintCard() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().hintCard);
}
void Sound::UndoCard() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().undoCard);
}
void Sound::ButtonClick() {
    if (IsSoundOn()) PlayClip(SoundSettings::Instance().buttonClick);
}

void Sound::StartNew() {
    if (!IsSoundOn()) return;
    // A restore lays out the saved deal silently; no restore loader counts as loaded.
    if (const bool* flag = ResumeLoaderLink::Get().LoadedFlag(); flag && !*flag) return;
    PlayClip(SoundSettings::Instance().startNew);
}

// Names are matched exactly, including letter case. A new cue method can be reached by name only
// after it is added to this table; an unknown name logs a warning and plays nothing.
void Sound::Play(const std::string& cue) {
    static const std::map<std::string, void (Sound::*)()> cues = {
        {"Up", &Sound::Up},
        {"Down", &Sound::Down},
        {"Win", &Sound::Win},
        {"Claps", &Sound::Claps},
        {"TouchCard", &Sound::TouchCard},
        {"MissCard", &Sound::MissCard},
        {"CardFound", &Sound::CardFound},
        {"HintCard", &Sound::HintCard},
        {"UndoCard", &Sound::UndoCard},
        {"ButtonClick", &Sound::ButtonClick},
        {"StartNew", &Sound::StartNew},
        {"Shift", &Sound::Shift},
        {"Foley", &Sound::Foley},
        {"Creack", &Sound::Creack},
        {"Error", &Sound::Error},
    };
    auto it = cues.find(cue);
    if (it == cues.end()) {
        Log::Warn("Sound: no cue named " + cue);
        return;
    }
    (this->*it->second)();
}

// Does not consult the sound switch, unlike OnEnable, so the caller decides whether music may
// play.
void Sound::OpenBGM() {
    if (!music) return;
    if (!music->clip) music->clip = SoundSettings::Instance().music;
    music->Play();
}

// The clip stays assigned, so OpenBGM can start it again.
void Sound::CloseBGM() {
    if (music) music->Stop();
}
