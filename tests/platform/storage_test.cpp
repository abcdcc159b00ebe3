// Preferences round trips, atomic files and JSON records.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/json_record.h"
#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/testing/file_permissions.h"
#include "platform/testing/test_world.h"

namespace fs = std::filesystem;

namespace {

// Exercises JSON records, the preferences store, atomic file writes and the device identifier
// against real files in a test world's data folder. The record types list their members in
// Fields(), which drives both writing and reading, nested records included. Preferences tests
// change the store in memory, save it, and call Reload so that later reads come from the file and
// not from memory. Others plant a damaged or locked file first, or replace a system call to count
// and fail writes.
struct Inner {
    int a = 1;
    std::string s = "x";
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("a", &Inner::a), JsonField("s", &Inner::s));
    }
};

// Mixes the kinds of member a record can hold: plain values, a list, a nested record and a map.
// The defaults are distinct enough to show which members a read left alone.
struct Outer {
    bool flag = true;
    float ratio = 0.1f;
    int64_t big = 0;
    std::vector<int> list{1, 2};
    Inner inner;
    std::map<std::string, int> counts;
    // The order of this tuple is the order of the members in the written text.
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
    // The big value is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would give ...992. The nested record is merged member by member: a becomes 7 while s keeps
    // its default.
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
        // Compared for equality, not nearness: the short decimal text must parse back to the very
        // same float.
        EXPECT_EQ(back->ratio, f);
    }
}

TEST(JsonRecord, RejectsNonObjectsAndBrokenText) {
    // The first three are valid JSON but not objects; the last two are cut off or empty. All must
    // give no record and an error text.
    for (const char* text : {"[]", "null", "3", "{\"flag\":", ""}) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Outer>(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// Every member starts at 7, a value no case stores, so a refused number is recognised by the 7
// still being there.
struct Numbers {
    int i = 7;
    unsigned u = 7;
    int64_t l = 7;
    float f = 7;
    double d = 7;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("i", &Numbers::i), JsonField("u", &Numbers::u),
                               JsonField("l", &Numbers::l), JsonField("f", &Numbers::f),
                               JsonField("d", &Numbers::d));
    }
};

// A stored number that does not fit its field is refused, never wrapped, clamped or turned into
// infinity: a strict read fails the record, a lenient one keeps the field's default.
TEST(JsonRecord, NumbersOutsideTheirFieldsRangeAreRefused) {
    struct Case {
        const char* text;
        bool fits;
    };
    const Case cases[] = {
        {R"({"i":2147483647})", true},
        {R"({"i":-2147483648})", true},
        {R"({"i":3.0})", true},
        {R"({"i":3000000000})", false},
        {R"({"i":3e9})", false},
        {R"({"i":-2147483649})", false},
        {R"({"i":2.5})", false},
        // Whole floats at the exact edges: 2^31 is one past an int, and so on.
        {R"({"i":2147483647.0})", true},
        {R"({"i":2147483648.0})", false},
        {R"({"i":-2147483648.0})", true},
        {R"({"i":-2147483649.0})", false},
        {R"({"u":4294967295})", true},
        {R"({"u":-1})", false},
        {R"({"u":4294967296})", false},
        {R"({"u":4294967295.0})", true},
        {R"({"u":4294967296.0})", false},
        {R"({"u":-1.0})", false},
        {R"({"l":-9223372036854775808})", true},
        {R"({"l":9223372036854775807})", true},
        {R"({"l":9223372036854775808})", false},
        {R"({"l":9223372036854775807.0})", false},  // the double nearest is 2^63
        {R"({"l":9223372036854774784.0})", true},   // the largest double below 2^63
        {R"({"l":-9223372036854775808.0})", true},
        {R"({"l":-9223372036854777856.0})", false},  // the double next below -2^63
        {R"({"l":9.3e18})", false},
        {R"({"f":3.4e38})", true},
        {R"({"f":1e300})", false},
        {R"({"f":null})", false},
        {R"({"d":1e300})", true},
    };
    for (const Case& c : cases) {
        auto strict = FromJsonText<Numbers>(c.text, nullptr, true);
        EXPECT_EQ(strict.has_value(), c.fits) << c.text;
        auto lenient = FromJsonText<Numbers>(c.text);
        ASSERT_TRUE(lenient) << c.text;
        if (!c.fits) {
            EXPECT_EQ(lenient->i, 7) << c.text;
            EXPECT_EQ(lenient->u, 7u) << c.text;
            EXPECT_EQ(lenient->l, 7) << c.text;
            EXPECT_EQ(lenient->f, 7.f) << c.text;
        }
    }
    EXPECT_EQ(FromJsonText<Numbers>(R"({"i":-2147483648})")->i, std::numeric_limits<int>::min());
    EXPECT_EQ(FromJsonText<Numbers>(R"({"l":9223372036854775807})")->l, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(FromJsonText<Numbers>(R"({"i":2147483647.0})")->i, std::numeric_limits<int>::max());
    EXPECT_EQ(FromJsonText<Numbers>(R"({"i":-2147483648.0})")->i, std::numeric_limits<int>::min());
    EXPECT_EQ(FromJsonText<Numbers>(R"({"u":4294967295.0})")->u, std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(FromJsonText<Numbers>(R"({"l":9223372036854774784.0})")->l, int64_t(9223372036854774784));
    EXPECT_EQ(FromJsonText<Numbers>(R"({"l":-9223372036854775808.0})")->l,
              std::numeric_limits<int64_t>::min());
}

std::string Nest(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

std::string Items(size_t n) {
    std::string s = "[";
    for (size_t i = 0; i < n; ++i) s += i ? ",1" : "1";
    return s + "]";
}

// The bounds hold at their exact edges, for values, names and lists alike, however the text is
// reached (a record, a wrapped list).
TEST(JsonRecord, TextPastTheBoundsIsRefusedAtTheExactEdge) {
    const std::string longest(jsonrec::kMaxStringBytes, 's');
    struct Case {
        std::string text;
        const char* error;  // null: within the bounds
    };
    const Case cases[] = {
        {"{\"x\":" + Nest(jsonrec::kMaxDepth - 1) + "}", nullptr},
        {"{\"x\":" + Nest(jsonrec::kMaxDepth) + "}", "nested more than 32 levels deep"},
        {"{\"x\":" + Nest(100000) + "}", "nested more than 32 levels deep"},
        {"{\"x\":" + Items(jsonrec::kMaxEntries) + "}", nullptr},
        {"{\"x\":" + Items(jsonrec::kMaxEntries + 1) + "}", "more than 100000 entries in one list or object"},
        {"{\"x\":\"" + longest + "\"}", nullptr},
        {"{\"x\":\"" + longest + "s\"}", "a string of 1048577 bytes (at most 1048576)"},
        {"{\"" + longest + "s\":1}", "a member's name of 1048577 bytes"},
        {R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})", nullptr},  // the same name in other objects
        {R"({"a":1,"b":2,"a":3})", "the member \"a\" is named twice"},
        {R"({"b":{"a":1,"a":1}})", "the member \"a\" is named twice"},
        {R"({"a":NaN})", "not valid JSON (at byte"},
        {"{\"a\":\"\xff\"}", "not valid JSON (at byte"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(jsonrec::CheckShape(c.text, &error), c.error == nullptr) << c.text.substr(0, 60);
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        std::string recordError;
        auto rec = FromJsonText<Outer>(c.text, &recordError);
        EXPECT_EQ(rec.has_value(), c.error == nullptr) << c.text.substr(0, 60);
        if (c.error) {
            EXPECT_NE(recordError.find(c.error), std::string::npos) << recordError;
        }
    }
    // An object with as many members as a list may hold items.
    std::string wide = "{";
    for (size_t i = 0; i <= jsonrec::kMaxEntries; ++i)
        wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    EXPECT_FALSE(jsonrec::CheckShape(wide + "}"));
}

// JSON has no infinity: the writer refuses the record and names the member, rather than writing
// a null that no reader takes back.
TEST(JsonRecord, WriterRefusesNonFiniteFloats) {
    const float inf = std::numeric_limits<float>::infinity();
    Numbers n;
    EXPECT_NO_THROW(ToJsonText(n));
    n.f = inf;
    EXPECT_THROW(ToJsonText(n), JsonWriteError);
    // Made finite again so that the next error can come only from d.
    n.f = 1;
    n.d = std::numeric_limits<double>::quiet_NaN();
    // Caught by hand because the message matters: it has to begin with the member's name.
    try {
        ToJsonText(n);
        FAIL() << "no error";
    } catch (const JsonWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "d: not a finite number");
    }
    Outer o;
    o.ratio = -inf;
    EXPECT_THROW(ToJsonText(o), JsonWriteError);
}

// Values the store does not use itself (a number too big for an int, a switch, a list, null) are
// kept exactly as written, on disk and across a save that changes other keys.
TEST(PlayerPrefsTest, ValuesOfEveryJsonTypeRoundTripUntouched) {
    TestWorld world;
    const std::string original =
        R"({"big":9999999999,"flag":true,"list":[1,"a"],"none":null,"obj":{"x":1},"rate":1.5,"s":"t","n":-3})";
    { std::ofstream(PlayerPrefs::FilePath()) << original; }
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("n"), -3);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "t");
    EXPECT_EQ(PlayerPrefs::GetFloat("rate"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1);  // too big for an int: the default, not a wrap
    EXPECT_TRUE(world.Logged("preferences key big holds 9999999999"));
    for (const char* key : {"flag", "list", "none", "obj"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key, "def"), "def") << key;
        EXPECT_TRUE(world.Logged(std::string("preferences key ") + key + " holds")) << key;
    }
    PlayerPrefs::SetString("added", "v");
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());  // refused, logged
    EXPECT_TRUE(world.Logged("preferences key inf not set"));
    EXPECT_FALSE(PlayerPrefs::HasKey("inf"));
    ASSERT_TRUE(PlayerPrefs::Save());
    records::Drain();
    auto saved = nlohmann::ordered_json::parse(*files::ReadAll(PlayerPrefs::FilePath()));
    auto expected = nlohmann::ordered_json::parse(original);
    expected["added"] = "v";
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(saved.dump(), expected.dump());  // the order too
}

// A preferences file that exists but cannot be read may hold everything the player set: it is
// not moved, not written over for the rest of the run, and the game goes on from defaults.
TEST(PlayerPrefsTest, AFileWithoutReadPermissionIsNeverWrittenOver) {
    TestWorld world;
    const std::string original = R"({"Setting":"kept","n":4})";
    { std::ofstream(PlayerPrefs::FilePath()) << original; }
    ::chmod(PlayerPrefs::FilePath().c_str(), 0);
    {
        ScopedPermissionChecks checks;
        // A superuser can read a file of mode 0, which would make the rest meaningless, so the
        // test stops here unless permissions really apply in this folder.
        ASSERT_TRUE(ScopedPermissionChecks::Effective(world.dataDir()));
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("Setting"));
        EXPECT_EQ(PlayerPrefs::GetInt("n", 0), 0);
        EXPECT_TRUE(world.Logged("cannot be read; left as it is"));
        // Gives the store a change to write, so the refusal below is not merely a save with
        // nothing to do.
        PlayerPrefs::SetInt("n", 5);
        // Cleared so that the message checked next can only come from the save.
        world.ClearLog();
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(world.Logged("preferences not saved"));
        // The refusal lasts: a second attempt does not get through either.
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    ::chmod(PlayerPrefs::FilePath().c_str(), 0644);
    // Read only after the mode is restored. The content is untouched and no copy was set aside,
    // unlike a file that can be read but not parsed.
    EXPECT_EQ(*files::ReadAll(PlayerPrefs::FilePath()), original);
    EXPECT_FALSE(fs::exists(fs::path(PlayerPrefs::FilePath()).concat(".corrupt")));
}

TEST(PlayerPrefsTest, RoundTripThroughTheFile) {
    TestWorld world;
    // JSON text inside a string, so its quotes must survive being escaped in the file.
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
    // The deletion has to be saved before the reload, or the old file would bring the key back.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("sdk_yunkong"));
}

TEST(PlayerPrefsTest, OnlyAChangedValueIsWrittenAgain) {
    TestWorld world;
    int writes = 0;
    bool failNext = false;
    files::FileCalls calls = files::FileCalls::System();
    calls.fsync = [&](int fd) {
        if (failNext) {
            failNext = false;
            errno = EIO;
            return -1;
        }
        ++writes;
        return ::fsync(fd);
    };
    files::ScopedFileCalls scoped(calls);
    auto writesOfSave = [&] {
        writes = 0;
        EXPECT_TRUE(PlayerPrefs::Save());
        records::Drain();
        return writes;
    };

    PlayerPrefs::SetString("DataInMatch", "{\"cards\":1}");
    PlayerPrefs::SetInt("Coins", 1);
    EXPECT_GT(writesOfSave(), 0);
    const std::string onDisk = *files::ReadAll(PlayerPrefs::FilePath());

    PlayerPrefs::SetString("DataInMatch", "{\"cards\":1}");
    PlayerPrefs::SetInt("Coins", 1);
    EXPECT_EQ(writesOfSave(), 0);
    EXPECT_EQ(*files::ReadAll(PlayerPrefs::FilePath()), onDisk);

    // The same number as another type is a change: the file must say what was stored.
    PlayerPrefs::SetFloat("Coins", 1.0f);
    EXPECT_GT(writesOfSave(), 0);
    EXPECT_NE(files::ReadAll(PlayerPrefs::FilePath())->find("1.0"), std::string::npos);

    // A write that failed is made again by the writer, even when nothing else changed meanwhile.
    PlayerPrefs::SetString("DataInMatch", "{\"cards\":2}");
    failNext = true;
    EXPECT_GT(writesOfSave(), 0);
    EXPECT_TRUE(world.Logged("preferences not saved: cannot flush"));
    PlayerPrefs::SetString("DataInMatch", "{\"cards\":2}");
    EXPECT_EQ(writesOfSave(), 0);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("DataInMatch"), "{\"cards\":2}");
}

TEST(PlayerPrefsTest, UnreadableFileIsKeptAsideAndDefaultsStart) {
    TestWorld world;
    { std::ofstream(PlayerPrefs::FilePath()) << "{broken"; }
    // Loading the broken text moves the file to a ".corrupt" name and starts with an empty store.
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
    // An absent copy turns into an empty string here, so it fails the comparison instead of
    // dereferencing an empty optional.
    EXPECT_EQ(files::ReadAll(aside).value_or(""), "{broken");
    EXPECT_EQ(files::ReadAll(second).value_or(""), "[second");
}

// Bad keys go aside together, as they stood, and a later bad key beside the first copy. When they
// cannot be written aside, the file is their only copy: it is left as it is for the run.
TEST(PlayerPrefsTest, BadKeysAreKeptAsideAloneAndTheFileIsNotWrittenWhenTheyCannotBe) {
    TestWorld world;
    const std::string text = "{\"good\":1, \"odd\" : NaN ,\"text\":\"a,b}\",\"twice\":1,\"twice\":2}";
    { std::ofstream(PlayerPrefs::FilePath()) << text; }
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "a,b}");
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_FALSE(PlayerPrefs::HasKey("twice"));
    fs::path aside = PlayerPrefs::FilePath();
    aside += ".corrupt";
    EXPECT_EQ(files::ReadAll(aside).value_or(""), "{\"odd\":NaN,\n\"twice\":1,\n\"twice\":2}");
    EXPECT_TRUE(world.Logged("preferences key odd unreadable (not valid JSON"));
    EXPECT_TRUE(world.Logged("preferences key twice unreadable (the key is there more than once)"));
    ASSERT_TRUE(PlayerPrefs::Save());  // the bad keys leave the file
    records::Drain();
    EXPECT_EQ(*files::ReadAll(PlayerPrefs::FilePath()), "{\n \"good\": 1,\n \"text\": \"a,b}\"\n}");

    { std::ofstream(PlayerPrefs::FilePath()) << "{\"good\":2,\"odd\":NaN}"; }
    {
        files::FileCalls calls = files::FileCalls::System();
        calls.open = [](const char* path, int flags, mode_t mode) {
            if (std::string(path).find(".corrupt") != std::string::npos) {
                errno = ENOSPC;
                return -1;
            }
            return ::open(path, flags, mode);
        };
        files::ScopedFileCalls noRoom(calls);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("good"), 2);
        PlayerPrefs::SetInt("good", 3);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(world.Logged("could not be kept aside"));
    EXPECT_EQ(*files::ReadAll(PlayerPrefs::FilePath()), "{\"good\":2,\"odd\":NaN}");
    EXPECT_FALSE(fs::exists(fs::path(PlayerPrefs::FilePath()).concat(".2.corrupt")));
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
    // The target is replaced only by the final rename, so a failure before it leaves the old
    // content whole.
    EXPECT_EQ(*files::ReadAll(file), "old");
}

// A name planted where the temporary file goes is removed, never written through: neither a link
// to another file nor a stale file from a crash makes the write fail or lands anywhere else.
TEST(FileUtil, TheTemporaryFileIsMadeAfreshOwnerOnlyAndNeverThroughALink) {
    TestWorld world;
    const fs::path file = world.dataDir() / "record.dat";
    const fs::path tmp = world.dataDir() / "record.dat.tmp";
    const fs::path other = world.dataDir() / "other.txt";
    std::ofstream(other) << "another file";
    fs::create_symlink(other, tmp);
    ASSERT_TRUE(files::WriteAtomic(file, "new"));
    EXPECT_EQ(*files::ReadAll(other), "another file");
    EXPECT_EQ(*files::ReadAll(file), "new");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));

    // A link at the target itself is replaced by the file, not followed.
    fs::remove(file);
    fs::create_symlink(other, file);
    ASSERT_TRUE(files::WriteAtomic(file, "newer"));
    EXPECT_EQ(*files::ReadAll(other), "another file");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));

    // What a crash left half written is not part of the next file.
    std::ofstream(tmp) << "a longer file left by a crash";
    ASSERT_TRUE(files::WriteAtomic(file, "short"));
    EXPECT_EQ(*files::ReadAll(file), "short");
}

// Reading with a bound reads nothing of a file past it.
TEST(FileUtil, ABoundedReadRefusesALargerFileWhole) {
    TestWorld world;
    const fs::path file = world.dataDir() / "big.dat";
    std::ofstream(file) << std::string(100000, 'x');
    bool tooBig = true;
    EXPECT_EQ(files::ReadAll(file, 100000, &tooBig).value_or("").size(), 100000u);
    EXPECT_FALSE(tooBig);
    EXPECT_FALSE(files::ReadAll(file, 99999, &tooBig));
    EXPECT_TRUE(tooBig);
    EXPECT_FALSE(files::ReadAll(world.dataDir() / "missing", 10, &tooBig));
    EXPECT_FALSE(tooBig);
}

TEST(ApplicationTest, DeviceIdentifierIsMadeOnceAndKept) {
    TestWorld world;
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Initialising again on the same folder stands for a second start of the program, which must
    // find the stored identifier and not make a new one.
    Application::Init(world.dataDir());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(world.dataDir() / "device_id"));
}

}  // namespace
