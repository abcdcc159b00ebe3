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

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice(SDL_AudioDeviceID device, bool recording) : device_(device), recording_(recording) {}
    ~SdlAudioDevice() override {
        // What is queued still has to be heard (or written): a recording to its very end. A
        // recording only starts now, with the whole run queued, so the file has no gaps.
        if (recording_) SDL_PauseAudioDevice(device_, 0);
        const double limit = recording_ ? kDrainLimitSeconds : kCapSeconds;
        auto start = std::chrono::steady_clock::now();
        while (SDL_GetQueuedAudioSize(device_) > 0 &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int voice, ClipRef clip, bool loop, float volume) override {
        mixer_.Play(voice, std::move(clip), loop, volume);
    }
    void Stop(int voice) override { mixer_.Stop(voice); }
    bool IsPlaying(int voice) const override { return mixer_.IsPlaying(voice); }
    const char* name() const override { return "sdl"; }

    void Advance(double seconds) override {
        double exact = seconds * AudioClip::kSampleRate + carry_;
        size_t count = exact > 0 ? size_t(exact) : 0;
        carry_ = exact - double(count);
        const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(int16_t);
        if (!recording_) {
            const auto low = size_t(kLowWaterSeconds * AudioClip::kSampleRate);
            const auto cap = size_t(kCapSeconds * AudioClip::kSampleRate);
            if (queued + count < low) count = low - queued;
            if (queued + count > cap) {
                mixer_.Skip(count);
                return;
            }
        }
        if (count == 0) return;
        mix_.resize(count);
        out_.resize(count);
        mixer_.Mix(mix_.data(), count);
        for (size_t i = 0; i < count; ++i) out_[i] = int16_t(mix_[i] * 32767.f);
        if (SDL_QueueAudio(device_, out_.data(), Uint32(count * sizeof(int16_t))) != 0) {
            if (!warned_) Log::Warn(std::string("audio: cannot queue sound: ") + SDL_GetError());
            warned_ = true;
        }
        if (!started_ && !recording_) {
            SDL_PauseAudioDevice(device_, 0);
            started_ = true;
        }
    }

private:
    SDL_AudioDeviceID device_;
    bool recording_;
    bool started_ = false;
    bool warned_ = false;
    double carry_ = 0;
    AudioMixer mixer_;
    std::vector<float> mix_;
    std::vector<int16_t> out_;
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
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warn(std::string("audio: cannot open the output (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Log::Info(std::string("audio: ") + (driver ? driver : "?") + " driver");
    return std::make_unique<SdlAudioDevice>(device, recording);
}
