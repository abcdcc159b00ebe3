/*
 * Keeps a table of makers by name and one loaded settings object built from it. Instance() runs
 * the registered maker on the first call and hands out the same object from then on, so a maker
 * has to be registered before anything asks for a clip. Synthesized() is written to serve as such
 * a maker: it computes all its clips in memory from tones, chords and noise.
 */
#include "sound/sound_settings.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "frame/singleton.h"
#include "platform/audio/synth.h"

namespace {
// Built on the first call, so registration works even from another file's static initializer.
std::map<std::string, std::function<SoundSettings()>>& Assets() {
    static std::map<std::string, std::function<SoundSettings()>> assets;
    return assets;
}
std::unique_ptr<SoundSettings>& Loaded() {
    static std::unique_ptr<SoundSettings> loaded;
    return loaded;
}
}  // namespace

// A second registration under the same name replaces the maker, but settings already loaded stay
// in use until UnregisterAsset drops them.
void SoundSettings::RegisterAsset(const std::string& name, std::function<SoundSettings()> make) {
    Assets()[name] = std::move(make);
}

// Drops the loaded settings whatever the name, so references obtained from Instance() must not be
// used afterwards.
void SoundSettings::UnregisterAsset(const std::string& name) {
    Assets().erase(name);
    Loaded().reset();
}

SoundSettings& SoundSettings::Instance() {
    if (!Loaded()) {
        auto it = Assets().find(kAssetName);
        if (it == Assets().end()) throw std::logic_error("Asset can't found");
        // If the maker throws, nothing is stored and the next call tries again.
        Loaded() = std::make_unique<SoundSettings>(it->second());
    }
    return *Loaded();
}

SoundSettings SoundSettings::Synthesized() {
    using namespace synth;
    SoundSettings s;
    // Rising pairs for positive actions, falling ones for closing: a few variants of each, so a
    // run of the same button does not sound mechanical.
    s.up = {MakeClip("up_0", Sequence({{523.25f, 0.06f, 0.45f}, {783.99f, 0.10f, 0.45f}})),
            MakeClip("up_1", Sequence({{587.33f, 0.06f, 0.45f}, {880.00f, 0.10f, 0.45f}})),
            MakeClip("up_2", Tone(600, 1000, 0.14f, 0.4f, Wave::Triangle))};
    s.down = {MakeClip("down_0", Sequence({{783.99f, 0.06f, 0.4f}, {523.25f, 0.10f, 0.4f}})),
              MakeClip("down_1", Sequence({{698.46f, 0.06f, 0.4f}, {466.16f, 0.10f, 0.4f}})),
              MakeClip("down_2", Tone(900, 520, 0.14f, 0.38f, Wave::Triangle))};
    // In win_1 the chord enters at 0.24 s, just as the two 0.12 s notes end.
    s.win = {
        MakeClip("win_0", Sequence({{523.25f, 0.12f, 0.5f},
                                    {659.25f, 0.12f, 0.5f},
                                    {783.99f, 0.12f, 0.5f},
                                    {1046.5f, 0.45f, 0.5f}},
                                   Wave::Triangle)),
        MakeClip("win_1", Overlay(Sequence({{587.33f, 0.12f, 0.5f}, {739.99f, 0.12f, 0.5f}}, Wave::Triangle),
                                  Chord({587.33f, 739.99f, 880.0f}, 0.6f, 0.6f), 0.24f))};
    std::vector<float> clapping;
    // Bursts start 0.11 s apart, the last at 0.77 s.
    for (int i = 0; i < 8; ++i)
        clapping = Overlay(std::move(clapping), Noise(0.07f, 0.55f, 17u + unsigned(i)), 0.11f * float(i));
    std::vector<float> clapping2;
    // Odd bursts come 0.02 s late, so the starts run 0, 0.11, 0.18, 0.29: gaps alternate between
    // 0.11 and 0.07 s.
    for (int i = 0; i < 10; ++i)
        clapping2 = Overlay(std::move(clapping2), Noise(0.06f, 0.5f, 91u + unsigned(i)),
                            0.09f * float(i) + float(i % 2) * 0.02f);
    s.claps = {MakeClip("claps_0", std::move(clapping)), MakeClip("claps_1", std::move(clapping2))};
    s.buttonClick = MakeClip("buttonClick", Tone(1200, 1200, 0.035f, 0.35f, Wave::Square));
    s.destroyTwoCard = MakeClip("destroyTwoCard", Tone(700, 300, 0.12f, 0.4f));
    s.destroyKCard = MakeClip("destroyKCard", Chord({1318.5f, 1568.0f}, 0.16f, 0.45f));
    s.missCard = MakeClip("missCard", Tone(180, 140, 0.16f, 0.5f, Wave::Square));
    s.clearRowCard = MakeClip("clearRowCard", Tone(400, 900, 0.2f, 0.4f));
    s.startNew = MakeClip("startNew", Overlay(Noise(0.35f, 0.35f, 5u), Tone(330, 660, 0.35f, 0.25f), 0));
    s.touchCard = MakeClip("touchCard", Overlay(Noise(0.04f, 0.5f, 3u), Tone(900, 900, 0.03f, 0.2f), 0));
    s.undoCard = MakeClip("undoCard", Tone(880, 440, 0.12f, 0.4f, Wave::Triangle));
    s.drawCard = MakeClip("drawCard", Noise(0.05f, 0.45f, 11u));
    s.hintCard = MakeClip("hintCard", Sequence({{987.77f, 0.07f, 0.35f}, {1318.5f, 0.09f, 0.35f}}));
    // A soft tune of sixteen notes over a low drone, looped: quiet enough to sit under the cues.
    const std::vector<float> melody = {392.0f, 440.0f, 493.9f, 587.3f, 493.9f, 440.0f, 392.0f, 329.6f,
                                       349.2f, 392.0f, 440.0f, 523.3f, 440.0f, 392.0f, 349.2f, 293.7f};
    std::vector<Note> notes;
    // Sixteen notes of 0.5 s make 8 s. The two 4 s drones below cover the first and second eight
    // notes, so a change of note length or count must be carried over to their lengths and to the
    // 4.0 offset.
    for (float hz : melody) notes.push_back({hz, 0.5f, 0.07f});
    std::vector<float> tune = Sequence(notes, Wave::Triangle);
    tune = Overlay(std::move(tune), Tone(196.0f, 196.0f, 4.0f, 0.03f), 0);
    tune = Overlay(std::move(tune), Tone(174.6f, 174.6f, 4.0f, 0.03f), 4.0f);
    s.music = MakeClip("music", std::move(tune));
    return s;
}
