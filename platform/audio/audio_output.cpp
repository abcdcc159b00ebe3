/*
 * Ties one audio device to a world: an end-of-frame hook advances whichever device is installed at
 * that moment.
 */
#include "platform/audio/audio_output.h"

#include <stdexcept>

#include "platform/time.h"
#include "platform/world.h"

AudioOutput::AudioOutput(World& world) : world_(world), device_(std::make_unique<NullAudioDevice>()) {
    // Unscaled: a slowed game still sounds at its own pitch and pace.
    hook_ = world_.AddHook(FramePhase::EndOfFrame, [this] { device_->Advance(Time::unscaledDeltaTime()); });
}

AudioOutput::~AudioOutput() {
    // The hook's lambda captures this, so it has to be removed before the members it uses are
    // destroyed.
    world_.RemoveHook(hook_);
}

AudioOutput& AudioOutput::Current() {
    World* world = World::Current();
    if (!world) throw std::logic_error("no world for sound");
    return world->Service<AudioOutput>();
}

void AudioOutput::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}
