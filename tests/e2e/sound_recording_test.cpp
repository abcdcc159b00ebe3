// The game's sound as a player would hear it, without speakers: SDL's "disk" driver records the
// output of a real table (a deal, a card move, a win) in game time, and the recording is
// measured. With sound off the recording is silence from end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/service_links.h"
#include "platform/audio/audio_output.h"
#include "platform/time.h"
#include "sound/sound.h"
#include "stage_world.h"

namespace stagetest {
namespace {

namespace fs = std::filesystem;

struct Moment {
    double from, to;  // game seconds
};

struct Recording {
    std::vector<int16_t> samples;
    Moment deal, idle, move, win;

    // The loudest sample between two moments of the run.
    int Peak(Moment m) const {
        const auto begin = size_t(std::max(0.0, m.from) * AudioClip::kSampleRate);
        const auto end = std::min(samples.size(), size_t(m.to * AudioClip::kSampleRate));
        int peak = 0;
        for (size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    }
};

// Plays a deal and the stored solution (its first move, then on to the win) on a table whose
// sound goes to the disk driver's file.
Recording Record(bool soundOn, const fs::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // the driver writes about twenty times faster than real time
    Recording r;
    {
        bool opened = false;
        StageWorld w({}, [&] {
            GameSettings::Instance().isSoundSet = soundOn;
            ConnectServices();
            auto device = OpenSdlAudioDevice(true);
            opened = device != nullptr;
            AudioOutput::Current().SetDevice(std::move(device));
            // The tune would fill every stretch; the cues are what is measured here.
            if (soundOn) Sound::Instance()->CloseBGM();
        });
        EXPECT_TRUE(opened);
        r.deal = {0, Time::unscaledTime()};
        w.world.RunFor(1.0);
        r.idle = {r.deal.to + 0.2, Time::unscaledTime()};
        // The first gesture of the stored solution is the move: a card, or a card from the stock.
        const double beforeMove = Time::unscaledTime();
        w.StartAutoplayer();
        EXPECT_TRUE(w.world.StepUntil([&] { return w.player().mMoves > 0; }, 45 * 10));
        w.Settle();
        r.move = {beforeMove, Time::unscaledTime()};
        EXPECT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45 * 600));
        const double won = Time::unscaledTime();
        w.world.RunFor(3);
        r.win = {won, Time::unscaledTime()};
        AudioOutput::Current().SetDevice(nullptr);  // closes the device: the file is complete
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    r.samples.resize(bytes.size() / sizeof(int16_t));
    std::memcpy(r.samples.data(), bytes.data(), r.samples.size() * sizeof(int16_t));
    return r;
}

constexpr int kAudible = 1000;  // of 32767: well above rounding, well below any cue

TEST(SoundRecording, ADealAMoveAndAWinEachSoundAndSoundOffIsSilence) {
    const fs::path dir = fs::temp_directory_path() / ("solitaire-sound-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    Recording on = Record(true, dir / "on.raw");
    ASSERT_GT(on.samples.size(), size_t(on.win.to * AudioClip::kSampleRate * 0.99));
    EXPECT_GT(on.Peak(on.deal), kAudible);
    EXPECT_GT(on.Peak(on.move), kAudible);
    EXPECT_GT(on.Peak(on.win), kAudible);
    EXPECT_LT(on.Peak(on.idle), kAudible);  // between them: quiet

    Recording off = Record(false, dir / "off.raw");
    ASSERT_GT(off.samples.size(), size_t(off.win.to * AudioClip::kSampleRate * 0.99));
    EXPECT_TRUE(std::all_of(off.samples.begin(), off.samples.end(), [](int16_t s) { return s == 0; }));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace stagetest
