// Files named by outside input stay inside the assets folder; the log does not grow without end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"

namespace fs = std::filesystem;

namespace {

// Checks two limits on files: resource paths cannot lead out of the assets folder, and a log that
// has grown too big is moved aside when it is opened. The fixture builds an assets folder inside
// the test world's data directory, with a readable file in it, another file just outside and a
// link from one to the other. The assets directory is a global setting, so the old value is saved
// first and put back by the destructor.
class AssetsFolderTest : public ::testing::Test {
protected:
    AssetsFolderTest() {
        saved = Resources::AssetsDir();
        assets = world.dataDir() / "assets";
        fs::create_directories(assets / "deals");
        Write(assets / "deals" / "lib.txt", "inside");
        Write(world.dataDir() / "secret.txt", "outside");
        fs::create_symlink(world.dataDir() / "secret.txt", assets / "deals" / "link.txt");
        Resources::SetAssetsDir(assets);
    }
    ~AssetsFolderTest() override { Resources::SetAssetsDir(saved); }

    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    // Declared first, the world outlives the other members and gives the constructor its data
    // directory.
    TestWorld world;
    fs::path saved;
    fs::path assets;
};

TEST_F(AssetsFolderTest, OnlyPathsThatStayInsideTheFolderAreRead) {
    EXPECT_EQ(Resources::LoadText("deals/lib.txt").value_or(""), "inside");
    // A name without an extension finds the .txt file.
    EXPECT_EQ(Resources::LoadText("deals/lib").value_or(""), "inside");
    const std::string escapes[] = {
        (world.dataDir() / "secret.txt").string(),  // absolute: joining would drop the folder
        "../secret.txt",
        "deals/../../secret.txt",
        "deals/link.txt",  // a link that leads out
        "",
    };
    // Loading and the path check must agree on each entry. For example, "deals/../../secret.txt"
    // climbs from deals to the assets folder and then out of it, although it begins with a valid
    // folder.
    for (const auto& path : escapes) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::InsideAssets(path)) << path;
    }
    EXPECT_TRUE(world.Logged("resource path refused (outside the assets folder)"));
}

TEST(LogFile, AFullLogIsMovedAsideAtStartAndOnlyOneOldLogIsKept) {
    TestWorld world;
    const fs::path log = world.dataDir() / "log.txt";
    const fs::path old = world.dataDir() / "log.1.txt";
    std::ofstream(old) << "older";
    // One byte over the limit, the smallest size that must be moved.
    std::ofstream(log) << std::string(Log::kMaxFileBytes + 1, 'x');

    Log::SetFile(log.string());
    Log::Info("fresh start");
    Log::SetFile("");
    // The size shows that the full log took the place of the "older" text, so old logs do not pile
    // up.
    EXPECT_EQ(fs::file_size(old), Log::kMaxFileBytes + 1);
    std::ifstream in(log);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "[info] fresh start");

    // A log within the limit is appended to.
    Log::SetFile(log.string());
    Log::Info("again");
    Log::SetFile("");
    // The old log keeps its size, so the second opening moved nothing, and the current log holds
    // just two short lines.
    EXPECT_EQ(fs::file_size(old), Log::kMaxFileBytes + 1);
    EXPECT_LT(fs::file_size(log), 100u);
}

}  // namespace
