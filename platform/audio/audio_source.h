#pragma once
// A player of one clip at a time on its own voice of the world's output: setting a clip and
// playing it cuts off what it played before. Stops when its object is disabled or destroyed.
#include "platform/audio/audio_device.h"
#include "platform/object.h"

class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    bool isPlaying() const;

private:
    int voice_ = 0;
};
