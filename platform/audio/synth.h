#pragma once
// Small sound synthesis for the game's clips: tones with a soft attack and release, glides,
// chords, noise bursts, and note sequences. Everything is mono at AudioClip::kSampleRate.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace synth {

enum class Wave { Sine, Triangle, Square };

struct Note {
    float hz = 440;  // 0: a rest
    float seconds = 0.1f;
    float volume = 0.5f;
};

// A tone gliding from `fromHz` to `toHz` (the same for a steady one).
std::vector<float> Tone(float fromHz, float toHz, float seconds, float volume, Wave wave = Wave::Sine);
// Several tones at once, each at `volume` divided among them.
std::vector<float> Chord(const std::vector<float>& hz, float seconds, float volume, Wave wave = Wave::Sine);
// A decaying burst of white noise from a fixed seed.
std::vector<float> Noise(float seconds, float volume, uint32_t seed);
// Notes one after another.
std::vector<float> Sequence(const std::vector<Note>& notes, Wave wave = Wave::Sine);
// `b` added onto `a` from `offsetSeconds` on.
std::vector<float> Overlay(std::vector<float> a, const std::vector<float>& b, float offsetSeconds);

ClipRef MakeClip(std::string name, std::vector<float> samples);

}  // namespace synth
