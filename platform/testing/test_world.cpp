#include "platform/testing/test_world.h"

#include <unistd.h>
#include <cstdlib>
#include <cstring>

#include "platform/application.h"
#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/ui/screen.h"

namespace fs = std::filesystem;

TestWorld::TestWorld(double frameSeconds) : lines_(std::make_shared<std::vector<LogLine>>()) {
    std::string tmpl = (fs::temp_directory_path() / "solitaire-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary data folder");
    dataDir_ = buf.data();
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEcho(std::getenv("SOLITAIRE_TEST_ECHO") != nullptr);
    Application::SetHeadless(true);
    Application::ResetQuit();
    Application::Init(dataDir_);
    PlayerPrefs::Reload();
    auto lines = lines_;
    sink_ = Log::AddSink([lines](LogLevel level, const std::string& text) {
        lines->push_back({level, text});
    });
    auto clock = std::make_unique<FixedFrameClock>(frameSeconds);
    clock_ = clock.get();
    Screen::SetSize(540, 960);
    Screen::SetReference({Screen::kReferenceWidth, Screen::kReferenceHeight});
    world_ = std::make_unique<World>(std::move(clock));
}

TestWorld::~TestWorld() {
    world_.reset();
    // What the record writer still holds lands before the folder goes.
    records::Drain();
    Screen::SetSize(540, 960);
    Screen::SetReference({Screen::kReferenceWidth, Screen::kReferenceHeight});
    Log::RemoveSink(sink_);
    Log::SetFile("");
    PlayerPrefs::Reload();
    std::error_code ec;
    if (!std::getenv("SOLITAIRE_KEEP_TEST_DATA")) fs::remove_all(dataDir_, ec);
}

void TestWorld::Step(int frames) {
    // A test reads the files as a frame left them: the record writer finishes each frame's
    // hand-overs before the next frame starts (the game itself never waits for it).
    for (int i = 0; i < frames; ++i) {
        records::BeginFrame();
        world_->Step();
        records::EndFrame();
        records::Drain();
    }
}

void TestWorld::RunFor(double seconds) {
    // Counts scaled game time. At scale 1, one second at 1/60 s takes 60 frames: 59 * 16667 =
    // 983353 ticks is short of 1000000, 60 * 16667 = 1000020 is not.
    int64_t target = Time::GameTicks() + SecondsToTicks(seconds);
    while (Time::GameTicks() < target) world_->Step();
}

void TestWorld::SetFrameTime(double seconds) {
    clock_->SetStep(seconds);
}

bool TestWorld::Logged(const std::string& fragment) const {
    for (auto& l : *lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
