// The game's sound: the one instance and its kept object, the cues on the one cue player, the
// sound switch over cues and music, the silent restore, and the buttons' sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/service_links.h"
#include "frame/play_world.h"
#include "platform/audio/audio_output.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "sound/sound.h"
#include "sound/sound_button.h"
#include "sound/sound_settings.h"
#include "table/game_progress.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"

namespace {

// `world` is a member, so it exists before the constructor body connects the services and is still
// there when the destructor body resets the settings. The reset on both sides keeps a switch
// changed by one test from reaching the next.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        GameSettings::Reset();
        ConnectServices();  // the game settings' switch, as start-up connects it
    }
    ~SoundTest() override { GameSettings::Reset(); }

    // Dereferences the null device without a check, so it needs the current output to be the one
    // that only records what is played.
    NullAudioDevice& audio() { return *AudioOutput::Current().nullDevice(); }
    // The clip names in the order they were played since the last ClearPlayed, looping ones
    // included.
    std::vector<std::string> clips() {
        std::vector<std::string> out;
        for (auto& p : audio().played()) out.push_back(p.clip);
        return out;
    }
    TestWorld world;
};

TEST_F(SoundTest, OneKeptInstanceStartsTheMusicAndEveryCuePlaysItsClip) {
    Sound* sound = Sound::Instance();
    EXPECT_EQ(Sound::Instance(), sound);
    ASSERT_TRUE(GameObject::Find("SoundSystem/SoundFX"));
    world.Step();
    EXPECT_TRUE(sound->music->isPlaying());
    // The scene is emptied and a frame is run, so an instance that belonged to the scene would be
    // gone by the next check.
    world.world().ClearScene();
    world.Step();
    EXPECT_EQ(Sound::Instance(), sound);  // kept across scene changes

    struct Case {
        void (Sound::*cue)();
        const char* clip;
    };
    const Case cases[] = {
        {&Sound::TouchCard, "touchCard"},
        {&Sound::MissCard, "missCard"},
        {&Sound::CardFound, "destroyKCard"},
        {&Sound::HintCard, "hintCard"},
        {&Sound::UndoCard, "undoCard"},
        {&Sound::ButtonClick, "buttonClick"},
        {&Sound::StartNew, "startNew"},
        {&Sound::Up, "up_"},
        {&Sound::Down, "down_"},
        {&Sound::Win, "win_"},
        {&Sound::Claps, "claps_"},
    };
    for (const Case& c : cases) {
        audio().ClearPlayed();
        (sound->*c.cue)();
        ASSERT_EQ(clips().size(), 1u) << c.clip;
        // rfind from position 0 is a prefix test: "up_" accepts any variant whose name begins that
        // way, while a full name such as "touchCard" also matches itself.
        EXPECT_EQ(clips()[0].rfind(c.clip, 0), 0u) << clips()[0];
    }
    audio().ClearPlayed();
    // These four cues and an unknown name must pass quietly: no clip is played and nothing is
    // thrown.
    for (auto cue : {&Sound::Shift, &Sound::Foley, &Sound::Creack, &Sound::Error}) (sound->*cue)();
    sound->Play("NoSuchCue");
    EXPECT_TRUE(clips().empty());
}

TEST_F(SoundTest, ANewCueCutsTheOnePlayingOnTheOneCuePlayer) {
    Sound* sound = Sound::Instance();
    sound->Win();
    world.Step();
    ASSERT_TRUE(Sound::sound()->isPlaying());
    sound->TouchCard();
    // Looping plays are left out, which drops the music. Two cues on separate voices would put two
    // numbers into the set; on a shared voice the second insert changes nothing.
    std::set<int> voices;
    for (auto& p : audio().played())
        if (!p.loop) voices.insert(p.voice);
    EXPECT_EQ(voices.size(), 1u);  // both on the cue player's voice
    // The win would still play for a second; the touch ends after its own few milliseconds.
    world.RunFor(0.1);
    EXPECT_FALSE(Sound::sound()->isPlaying());
    EXPECT_TRUE(sound->music->isPlaying());
}

TEST_F(SoundTest, ListCuesChooseAmongTheirVariants) {
    Sound* sound = Sound::Instance();
    std::set<std::string> seen;
    // Sixty tries give each variant many chances to come up. With four equally likely ones, a
    // given variant would be missed with a chance of 0.75^60, about 3 in 100 million. at(0) throws
    // if a call played nothing.
    for (int i = 0; i < 60; ++i) {
        audio().ClearPlayed();
        sound->Up();
        seen.insert(clips().at(0));
    }
    EXPECT_EQ(seen.size(), SoundSettings::Instance().up.size());
}

TEST_F(SoundTest, SoundOffSilencesEveryCueAndStopsTheMusicAtGameStart) {
    // Switched off before this test first asks for the instance, so the sound object already finds
    // it off in its first frame.
    GameSettings::Instance().isSoundSet = false;
    Sound* sound = Sound::Instance();
    world.Step();
    EXPECT_FALSE(sound->music->isPlaying());
    audio().ClearPlayed();
    for (const char* cue : {"Up", "Down", "Win", "Claps", "TouchCard", "MissCard", "CardFound", "HintCard",
                            "UndoCard", "ButtonClick", "StartNew"})
        sound->Play(cue);
    EXPECT_TRUE(clips().empty());

    // Sound on at start: the settings start the music; off again: they stop it.
    for (bool on : {true, false}) {
        // On must come before off: the second pass can only show that the music is stopped if the
        // first one left it playing.
        GameSettings::Instance().isSoundSet = on;
        PlayerPrefAPI::Set();  // the stored settings the start-up reads
        GameProgress().InitPlayerPref();
        EXPECT_EQ(sound->music->isPlaying(), on);
    }
}

TEST_F(SoundTest, TheDealSoundIsSilentWhileASavedGameIsRestored) {
    bool loaded = false;
    // Hands out a pointer to the test's own `loaded`, so changing that variable later is seen
    // through the link without setting the loader again.
    struct Loader : IResumeLoader {
        explicit Loader(bool& f) : flag(f) {}
        bool* LoadedFlag() override { return &flag; }
        bool& flag;
    } loader{loaded};
    ResumeLoaderLink::Set(&loader);
    Sound::Instance()->StartNew();
    const auto played = clips();
    // Looks for this one clip instead of an empty list, so another clip in the record, such as the
    // music, would not fail the check.
    EXPECT_EQ(std::count(played.begin(), played.end(), "startNew"), 0);
    loaded = true;
    Sound::Instance()->StartNew();
    EXPECT_EQ(clips().back(), "startNew");
    // The loader lives in this function's stack frame, so it has to leave the link before the test
    // returns.
    ResumeLoaderLink::Clear(&loader);
}

TEST_F(SoundTest, AButtonSoundsByItsTypeWhenPressed) {
    struct Case {
        SoundButton::ButtonSoundType type;
        const char* clip;  // none: silent
    };
    const Case cases[] = {{SoundButton::ButtonSoundType::None, nullptr},
                          {SoundButton::ButtonSoundType::Click, "buttonClick"},
                          {SoundButton::ButtonSoundType::Hint, "hintCard"},
                          {SoundButton::ButtonSoundType::Undo, "undoCard"}};
    // The sound object gets its first frame before the loop, so that a clip from its start is
    // wiped by ClearPlayed and not taken for a button's sound.
    Sound::Instance();
    world.Step();
    for (const Case& c : cases) {
        GameObject* canvas = CreateCanvas("Canvas")->gameObject();
        GameObject* button = CreateUIObjectAt("Button", canvas, {540, 960}, {300, 150});
        button->AddComponent<Image>();
        button->AddComponent<SoundButton>()->buttonSoundType = c.type;
        audio().ClearPlayed();
        // The whole list is compared after press and release together, so a button that sounded on
        // both would fail with two clips.
        world.PressAt("Canvas/Button");
        world.ReleaseAt("Canvas/Button");
        if (c.clip)
            EXPECT_EQ(clips(), std::vector<std::string>{c.clip});
        else
            EXPECT_TRUE(clips().empty());
        // The next pass finds its button by the same path, so the old canvas must be gone at once
        // and not at the end of a frame.
        Object::DestroyImmediate(canvas);
    }
}

TEST(SoundSettingsAsset, AMissingAssetIsAnError) {
    TestWorld world;
    Sound::Instance();  // registers the game's clips
    SoundSettings::UnregisterAsset(SoundSettings::kAssetName);
    EXPECT_THROW(SoundSettings::Instance(), std::logic_error);
    // The failure does not stick: with the asset registered again under the same name, the same
    // call succeeds.
    SoundSettings::RegisterAsset(SoundSettings::kAssetName, &SoundSettings::Synthesized);
    EXPECT_NO_THROW(SoundSettings::Instance());
}

}  // namespace
