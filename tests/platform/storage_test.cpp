// Preferences round trips, atomic files and JSON records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/json_record.h"
#include "platform/player_prefs.h"
#include "platform/testing/test_world.h"

namespace fs = std::filesystem;

namespace {

struct Inner {
    int a = 1;
    std::string s = "x";
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("a", &Inner::a), JsonField("s", &Inner::s));
    }
};

struct Outer {
    bool flag = true;
    float ratio = 0.1f;
    int64_t big = 0;
    std::vector<int> list{1, 2};
    Inner inner;
    std::map<std::string, int> counts;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("flag", &Outer::flag), JsonField("ratio", &Outer::ratio),
                               JsonField("big", &Outer::big), JsonField("list", &Outer::list),
                               JsonField("inner", &Outer::inner), JsonField("counts", &Outer::counts));
    }
};

TEST(JsonRecord, WritesMembersInDeclarationOrderWithShortFloats) {
    Outer o;
    o.counts["GOLD"] = 3;
    EXPECT_EQ(
        ToJsonText(o),
        R"({"flag":true,"ratio":0.1,"big":0,"list":[1,2],"inner":{"a":1,"s":"x"},"counts":{"GOLD":3}})");
}

TEST(JsonRecord, ReadKeepsDefaultsForMissingAndMistypedMembersAndIgnoresUnknown) {
    auto o = FromJsonText<Outer>(R"({"zzz":5,"ratio":"bad","big":9007199254740993,"inner":{"a":7}})");
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->flag);
    EXPECT_FLOAT_EQ(o->ratio, 0.1f);
    EXPECT_EQ(o->big, 9007199254740993LL);
    EXPECT_EQ(o->inner.a, 7);
    EXPECT_EQ(o->inner.s, "x");
    EXPECT_EQ(o->list, (std::vector<int>{1, 2}));
}

TEST(JsonRecord, FloatsRoundTripExactly) {
    for (float f : {0.1f, 1.1f, 1e-7f, 3.0f, 123456.789f, -0.25f}) {
        Outer o;
        o.ratio = f;
        auto back = FromJsonText<Outer>(ToJsonText(o));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ratio, f);
    }
}

TEST(JsonRecord, RejectsNonObjectsAndBrokenText) {
    for (const char* text : {"[]", "null", "3", "{\"flag\":", ""}) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Outer>(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PlayerPrefsTest, RoundTripThroughTheFile) {
    TestWorld world;
    PlayerPrefs::SetString("Setting", "{\"a\":1}");
    PlayerPrefs::SetInt("sdk_yunkong", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), "{\"a\":1}");
    EXPECT_EQ(PlayerPrefs::GetInt("sdk_yunkong"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Setting", -1), -1);  // a string is not an int
    EXPECT_EQ(PlayerPrefs::GetString("missing", "def"), "def");
    PlayerPrefs::DeleteKey("Setting");
    EXPECT_FALSE(PlayerPrefs::HasKey("Setting"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("sdk_yunkong"));
}

TEST(PlayerPrefsTest, UnreadableFileIsKeptAsideAndDefaultsStart) {
    TestWorld world;
    { std::ofstream(PlayerPrefs::FilePath()) << "{broken"; }
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    fs::path aside = PlayerPrefs::FilePath();
    aside += ".corrupt";
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(*files::ReadAll(aside), "{broken");
    EXPECT_TRUE(world.Logged("preferences file unreadable"));

    // A later broken file is kept beside the first copy, never over it.
    { std::ofstream(PlayerPrefs::FilePath()) << "[second"; }
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    fs::path second = PlayerPrefs::FilePath();
    second += ".2.corrupt";
    EXPECT_EQ(files::ReadAll(aside).value_or(""), "{broken");
    EXPECT_EQ(files::ReadAll(second).value_or(""), "[second");
}

TEST(FileUtil, FailedWriteLeavesTheOldFile) {
    TestWorld world;
    fs::path file = world.dataDir() / "record.dat";
    ASSERT_TRUE(files::WriteAtomic(file, "old"));
    // A folder where the temporary file should go makes the write fail before the rename.
    fs::create_directory(world.dataDir() / "record.dat.tmp");
    std::string error;
    EXPECT_FALSE(files::WriteAtomic(file, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*files::ReadAll(file), "old");
}

TEST(ApplicationTest, DeviceIdentifierIsMadeOnceAndKept) {
    TestWorld world;
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::Init(world.dataDir());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(world.dataDir() / "device_id"));
}

}  // namespace
