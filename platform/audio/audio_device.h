#pragma once
// Sound output. A device mixes a few voices, each playing one clip at a time (starting a clip on
// a voice cuts off what it was playing), and is advanced in game time by the frame loop, so a
// headless run records exactly what a player would have heard at the same moments.
//
// Backends: SDL audio (queued from the main thread) and a null device that plays nothing but
// keeps the voices' timing and remembers every clip it was asked to play (tests).
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<float> samples;  // mono, -1 .. 1
    double seconds() const { return double(samples.size()) / kSampleRate; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

// The voices and their mixing, shared by the backends.
class AudioMixer {
public:
    void Play(int voice, ClipRef clip, bool loop, float volume);
    void Stop(int voice);
    bool IsPlaying(int voice) const;
    // Adds `count` samples of every playing voice to `out` (which is zeroed first), advancing them.
    void Mix(float* out, size_t count);
    // Advances the voices without producing sound.
    void Skip(size_t count);

private:
    struct Voice {
        ClipRef clip;
        size_t position = 0;
        bool loop = false;
        float volume = 1;
    };
    Voice* find(int voice);
    const Voice* find(int voice) const;
    std::vector<std::pair<int, Voice>> voices_;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` on `voice` from its beginning; none stops the voice.
    virtual void Play(int voice, ClipRef clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Produces the next `seconds` of sound.
    virtual void Advance(double seconds) = 0;
    virtual const char* name() const = 0;
};

// Plays nothing; what it was asked is kept for tests.
class NullAudioDevice : public AudioDevice {
public:
    struct Played {
        int voice;
        std::string clip;
        bool loop;
    };
    void Play(int voice, ClipRef clip, bool loop, float volume) override;
    void Stop(int voice) override { mixer_.Stop(voice); }
    bool IsPlaying(int voice) const override { return mixer_.IsPlaying(voice); }
    void Advance(double seconds) override;
    const char* name() const override { return "null"; }

    // The clips played lately, oldest first. A long run without sound (a headless soak) plays
    // clips without end, so only the latest kKeptClips are kept.
    static constexpr size_t kKeptClips = 4096;
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    AudioMixer mixer_;
    std::vector<Played> played_;
    double carry_ = 0;
};

// Opens SDL's audio output (the driver named by SDL_AUDIODRIVER). None when it cannot be opened
// or when the driver is "dummy", which would only pace silence. `recording` (headless runs) keeps
// every sample of the run, in game time, and hands them all to the driver when the device closes,
// so the "disk" driver's file holds the run without gaps however fast it ran (with
// SDL_DISKAUDIODELAY=1 the file is written about twenty times faster than real time). Otherwise
// the queue is kept short, so a window's sound follows its picture.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(bool recording);
