#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/log.h"

namespace {
// A window's queue is topped up to this much sound and never allowed beyond the cap, so a
// stalled frame neither clicks nor leaves the sound lagging behind the picture.
constexpr double kLowWaterSeconds = 0.05;
constexpr double kCapSeconds = 0.25;
// How long closing waits for a recording to reach its file.
constexpr double kDrainLimitSeconds = 120;

SDL_AudioDeviceID OpenOutput() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) Log::Warn(std::string("audio: cannot open the output (") + SDL_GetError() + ")");
    return device;
}

void Drain(SDL_AudioDeviceID device, double limitSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (SDL_GetQueuedAudioSize(device) > 0 &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limitSeconds)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The samples of `count` more of the mixer's output.
class Producer {
public:
    size_t Count(double seconds) {
        double exact = seconds * AudioClip::kSampleRate + carry_;
        size_t count = exact > 0 ? size_t(exact) : 0;
        carry_ = exact - double(count);
        return count;
    }
    void Produce(size_t count, std::vector<int16_t>& out) {
        mix_.resize(count);
        mixer.Mix(mix_.data(), count);
        for (float v : mix_) out.push_back(int16_t(v * 32767.f));
    }
    AudioMixer mixer;

private:
    double carry_ = 0;
    std::vector<float> mix_;
};

// Plays as the game goes, a short queue ahead of it.
class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {}
    ~SdlAudioDevice() override {
        Drain(device_, kCapSeconds);
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Play(int voice, ClipRef clip, bool loop, float volume) override {
        out_.mixer.Play(voice, std::move(clip), loop, volume);
    }
    void Stop(int voice) override { out_.mixer.Stop(voice); }
    bool IsPlaying(int voice) const override { return out_.mixer.IsPlaying(voice); }
    const char* name() const override { return "sdl"; }

    void Advance(double seconds) override {
        size_t count = out_.Count(seconds);
        const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(int16_t);
        const auto low = size_t(kLowWaterSeconds * AudioClip::kSampleRate);
        const auto cap = size_t(kCapSeconds * AudioClip::kSampleRate);
        if (queued + count < low) count = low - queued;
        if (queued + count > cap) {
            out_.mixer.Skip(count);
            return;
        }
        if (count == 0) return;
        buffer_.clear();
        out_.Produce(count, buffer_);
        if (SDL_QueueAudio(device_, buffer_.data(), Uint32(buffer_.size() * sizeof(int16_t))) != 0 &&
            !warned_) {
            Log::Warn(std::string("audio: cannot queue sound: ") + SDL_GetError());
            warned_ = true;
        }
        if (!started_) {
            SDL_PauseAudioDevice(device_, 0);
            started_ = true;
        }
    }

private:
    SDL_AudioDeviceID device_;
    Producer out_;
    std::vector<int16_t> buffer_;
    bool started_ = false;
    bool warned_ = false;
};

// Keeps the whole run and plays it when closed: an open device would write silence while the
// game runs ahead of real time, and the recording would lose its timing.
class RecordingAudioDevice : public AudioDevice {
public:
    ~RecordingAudioDevice() override {
        if (SDL_AudioDeviceID device = OpenOutput()) {
            if (!samples_.empty() &&
                SDL_QueueAudio(device, samples_.data(), Uint32(samples_.size() * sizeof(int16_t))) != 0)
                Log::Warn(std::string("audio: cannot queue the recording: ") + SDL_GetError());
            SDL_PauseAudioDevice(device, 0);
            Drain(device, kDrainLimitSeconds);
            SDL_CloseAudioDevice(device);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Play(int voice, ClipRef clip, bool loop, float volume) override {
        out_.mixer.Play(voice, std::move(clip), loop, volume);
    }
    void Stop(int voice) override { out_.mixer.Stop(voice); }
    bool IsPlaying(int voice) const override { return out_.mixer.IsPlaying(voice); }
    const char* name() const override { return "sdl recording"; }
    void Advance(double seconds) override { out_.Produce(out_.Count(seconds), samples_); }

private:
    Producer out_;
    std::vector<int16_t> samples_;
};
}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(bool recording) {
    // A headless run is silent unless a driver is named: SDL's own first choice would try the
    // sound card and fill the terminal with its complaints.
    if (recording) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("audio: no sound (") + SDL_GetError() + ")");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string(driver) == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Info("audio: dummy driver, no sound");
        return nullptr;
    }
    Log::Info(std::string("audio: ") + (driver ? driver : "?") + " driver" +
              (recording ? ", recording" : ""));
    if (recording) return std::make_unique<RecordingAudioDevice>();
    SDL_AudioDeviceID device = OpenOutput();
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>(device);
}
