// The audio output: voices that cut their own clip, loops, the game-time advance of the frame
// loop, and the synthesized clips' shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/testing/test_world.h"

namespace {

ClipRef Constant(const char* name, float value, size_t samples) {
    return synth::MakeClip(name, std::vector<float>(samples, value));
}

TEST(AudioMixer, ANewClipOnAVoiceCutsTheOldOneAndVoicesAddUp) {
    AudioMixer mixer;
    mixer.Play(1, Constant("a", 0.25f, 100), false, 1);
    std::vector<float> out(10);
    mixer.Mix(out.data(), 10);
    mixer.Play(1, Constant("b", 0.5f, 100), false, 1);  // cuts "a"
    mixer.Play(2, Constant("c", 0.1f, 5), false, 1);
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.6f);
    EXPECT_FLOAT_EQ(out[9], 0.5f);  // "c" has ended after five samples
    EXPECT_FALSE(mixer.IsPlaying(2));

    mixer.Play(3, Constant("loop", 0.1f, 3), true, 2);
    mixer.Stop(1);
    mixer.Mix(out.data(), 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::abs(v - 0.2f) < 1e-6f; }));
    mixer.Skip(1000);
    EXPECT_TRUE(mixer.IsPlaying(3));
}

TEST(AudioOutput, SourcesOnTheNullDeviceEndInGameTimeAndAreRemembered) {
    TestWorld world(0.1);
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Constant("half second", 0.3f, AudioClip::kSampleRate / 2);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.Step(4);
    EXPECT_TRUE(source->isPlaying());
    world.Step(2);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(AudioOutput::Current().nullDevice()->played().size(), 1u);
    EXPECT_EQ(AudioOutput::Current().nullDevice()->played()[0].clip, "half second");

    source->Play();
    go->SetActive(false);  // a disabled player stops
    EXPECT_FALSE(source->isPlaying());
}

// A run that never ends its sound (a soak of a thousand games) does not keep every clip.
TEST(AudioOutput, TheNullDeviceKeepsOnlyTheLatestClips) {
    NullAudioDevice device;
    const size_t total = NullAudioDevice::kKeptClips * 3 + 7;
    for (size_t i = 0; i < total; ++i) device.Play(1, Constant(std::to_string(i).c_str(), 0.1f, 4), false, 1);
    const auto& played = device.played();
    ASSERT_LE(played.size(), NullAudioDevice::kKeptClips);
    ASSERT_GE(played.size(), NullAudioDevice::kKeptClips / 2);
    // The latest ones, in the order they were played.
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i].clip, std::to_string(total - played.size() + i)) << i;
}

TEST(Synth, ClipsHaveTheirLengthStayInRangeAndStartAndEndQuietly) {
    for (const auto& samples : {synth::Tone(440, 880, 0.2f, 0.8f, synth::Wave::Square),
                                synth::Chord({440, 550, 660}, 0.3f, 1.f), synth::Noise(0.1f, 1.f, 7)}) {
        ASSERT_FALSE(samples.empty());
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float v) { return std::abs(v) <= 1.f; }));
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.05f);
        EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.1f);
    }
    EXPECT_EQ(synth::Tone(440, 440, 0.5f, 1).size(), size_t(AudioClip::kSampleRate / 2));
}

}  // namespace
