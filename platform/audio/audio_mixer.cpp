/*
 * Mixes voices sample by sample and, for the null device, moves them on without sound. Play stores
 * only clips that have samples, and Mix and Skip rely on this when they index a clip or divide by
 * its length. A voice without a clip is silent, and its slot stays in voices_ for the next Play.
 */
#include <algorithm>
#include <cstddef>

#include "platform/audio/audio_device.h"

AudioMixer::Voice* AudioMixer::find(int voice) {
    for (auto& [id, v] : voices_)
        if (id == voice) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(int voice) const {
    for (auto& [id, v] : voices_)
        if (id == voice) return &v;
    return nullptr;
}

void AudioMixer::Play(int voice, ClipRef clip, bool loop, float volume) {
    if (!clip || clip->samples.empty()) {
        Stop(voice);
        return;
    }
    Voice* v = find(voice);
    if (!v) {
        voices_.emplace_back(voice, Voice{});
        // Taken anew from the vector, since adding an element may move the others.
        v = &voices_.back().second;
    }
    *v = Voice{std::move(clip), 0, loop, volume};
}

void AudioMixer::Stop(int voice) {
    if (Voice* v = find(voice)) v->clip.reset();
}

bool AudioMixer::IsPlaying(int voice) const {
    const Voice* v = find(voice);
    return v && v->clip;
}

void AudioMixer::Mix(float* out, size_t count) {
    std::fill(out, out + count, 0.f);
    for (auto& [id, v] : voices_) {
        for (size_t i = 0; i < count && v.clip; ++i) {
            out[i] += v.clip->samples[v.position] * v.volume;
            if (++v.position >= v.clip->samples.size()) {
                v.position = 0;
                if (!v.loop) v.clip.reset();
            }
        }
    }
    // Clamped only after all voices are added: 0.8 + 0.7 - 0.6 gives 0.9, while clamping at each
    // step would give 0.4.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void AudioMixer::Skip(size_t count) {
    for (auto& [id, v] : voices_) {
        if (!v.clip) continue;
        const size_t size = v.clip->samples.size();
        if (v.loop) {
            // Wraps as Mix does: at position 90 of 100 samples, skipping 30 lands on 20.
            v.position = (v.position + count) % size;
        } else if (v.position + count >= size) {
            v.clip.reset();
            v.position = 0;
        } else {
            v.position += count;
        }
    }
}

void NullAudioDevice::Play(int voice, ClipRef clip, bool loop, float volume) {
    if (clip) {
        // The older half goes at once, so the record is trimmed once every kKeptClips / 2 clips.
        if (played_.size() >= kKeptClips)
            played_.erase(played_.begin(), played_.begin() + std::ptrdiff_t(kKeptClips / 2));
        played_.push_back({voice, clip->name, loop});
    }
    // A null clip is not recorded but still passed on, as it stops the voice. The move comes last
    // because the record above needs the clip's name.
    mixer_.Play(voice, std::move(clip), loop, volume);
}

void NullAudioDevice::Advance(double seconds) {
    double exact = seconds * AudioClip::kSampleRate + carry_;
    size_t count = exact > 0 ? size_t(exact) : 0;
    // The fraction of a sample is carried over, so short frames do not lose time: steps of 4.41
    // samples advance by 4, 4 and then 5.
    carry_ = exact - double(count);
    mixer_.Skip(count);
}
