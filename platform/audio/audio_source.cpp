/*
 * Forwards playback to the current world's device under the voice number drawn in Awake.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/world.h"

void AudioSource::Awake() {
    voice_ = AudioOutput::Current().NewVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioOutput::Current().device().Play(voice_, clip, loop, volume);
}

void AudioSource::Stop() {
    // AudioOutput::Current() throws without a world; a stop that comes then does nothing.
    if (World::Current()) AudioOutput::Current().device().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    return AudioOutput::Current().device().IsPlaying(voice_);
}
