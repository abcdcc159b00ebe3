#pragma once
// The world's sound output: the device in use (a null device until one is installed), the voices
// handed to players, and the frame hook that advances the device by each frame's time.
#include <memory>

#include "platform/audio/audio_device.h"

class World;

class AudioOutput {
public:
    explicit AudioOutput(World& world);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The output of the current world.
    static AudioOutput& Current();

    AudioDevice& device() { return *device_; }
    // Replaces the device; none installs a null device.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // The null device in use, or none when a real one is installed.
    NullAudioDevice* nullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }
    int NewVoice() { return nextVoice_++; }

private:
    World& world_;
    std::unique_ptr<AudioDevice> device_;
    int hook_ = 0;
    int nextVoice_ = 1;
};
