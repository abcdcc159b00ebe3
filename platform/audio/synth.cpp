/*
 * Computes mono sample buffers and wraps them as clips. Chord and Sequence are built from Tone,
 * while Noise makes its own samples; Tone and Noise both fade their ends with Envelope. Durations
 * pass through Count, so parts of equal length line up sample for sample. Overlay adds without
 * limiting, so a mix can peak above either of its parts.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {
constexpr float kRate = float(AudioClip::kSampleRate);
// Attack and release keep every clip free of clicks at its ends.
constexpr float kAttack = 0.005f;
constexpr float kRelease = 0.03f;

float Shape(Wave wave, float phase) {
    switch (wave) {
        case Wave::Triangle:
            // Phase is counted in cycles: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0
            // again.
            return 4.f * std::abs(phase - std::floor(phase + 0.5f)) - 1.f;
        case Wave::Square:
            return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;
        case Wave::Sine:
            break;
    }
    return std::sin(2.f * std::numbers::pi_v<float> * phase);
}

float Envelope(size_t i, size_t n) {
    const float t = float(i) / kRate;
    const float left = float(n - i) / kRate;
    float e = 1.f;
    if (t < kAttack) e = t / kAttack;
    // The lower ramp wins, so a clip shorter than both together never reaches full level: 5 ms
    // into a 20 ms clip, 15 ms are left and the factor is 0.5.
    if (left < kRelease) e = std::min(e, left / kRelease);
    return e;
}

size_t Count(float seconds) {
    return seconds > 0 ? size_t(seconds * kRate) : 0;
}
}  // namespace

std::vector<float> Tone(float fromHz, float toHz, float seconds, float volume, Wave wave) {
    const size_t n = Count(seconds);
    std::vector<float> out(n);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float hz = fromHz + (toHz - fromHz) * float(i) / float(std::max<size_t>(n, 1));
        out[i] = Shape(wave, phase) * volume * Envelope(i, n);
        // Adding up the phase step by step keeps the wave continuous while the pitch glides. Whole
        // cycles are dropped next, as they would only cost float precision in a long tone.
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> Chord(const std::vector<float>& hz, float seconds, float volume, Wave wave) {
    std::vector<float> out(Count(seconds));
    if (hz.empty()) return out;
    // Even when all peaks coincide the sum stays within the volume: three tones at 0.6 get 0.2
    // each.
    const float each = volume / float(hz.size());
    for (float h : hz) out = Overlay(std::move(out), Tone(h, h, seconds, each, wave), 0);
    return out;
}

std::vector<float> Noise(float seconds, float volume, uint32_t seed) {
    const size_t n = Count(seconds);
    std::vector<float> out(n);
    // Zero stays zero under the xor shifts below, so seed 0 runs as seed 1.
    uint32_t state = seed ? seed : 1;
    for (size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = float(state) / float(UINT32_MAX) * 2.f - 1.f;
        const float decay = 1.f - float(i) / float(n);
        out[i] = white * volume * decay * decay * Envelope(i, n);
    }
    return out;
}

std::vector<float> Sequence(const std::vector<Note>& notes, Wave wave) {
    std::vector<float> out;
    for (const Note& note : notes) {
        std::vector<float> part = note.hz > 0 ? Tone(note.hz, note.hz, note.seconds, note.volume, wave)
                                              : std::vector<float>(Count(note.seconds));
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<float> Overlay(std::vector<float> a, const std::vector<float>& b, float offsetSeconds) {
    const size_t offset = Count(offsetSeconds);
    if (a.size() < offset + b.size()) a.resize(offset + b.size());
    for (size_t i = 0; i < b.size(); ++i) a[offset + i] += b[i];
    return a;
}

ClipRef MakeClip(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace synth
