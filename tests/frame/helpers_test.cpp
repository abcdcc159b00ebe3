// Shared helpers, resource settings, build settings and the safe-area fitting.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "frame/adjust_rect_transform_for_safe_area.h"
#include "frame/build_settings.h"
#include "frame/common.h"
#include "frame/helper.h"
#include "frame/res_settings.h"
#include "frame/resource_type.h"
#include "frame/screen_layout.h"
#include "frame/type_name.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace {

// Covers the frame's small helpers, the resource and build settings, type names and the fitting of
// a layout to the safe area. The settings tests feed JSON text or files in and check both the
// parsed values and the log, because a refused value must be reported without being shown. The
// safe-area tests set a window size, run the fitting and compare the rectangle's offsets with
// hand-worked numbers. Screen size and the layout flag are shared by the whole process, so the
// fixture puts them back.
struct Marker : Component {};

TEST(Common, AssetsAndComponents) {
    TestWorld world;
    EXPECT_FALSE(Common::GetGameAsset<TextAsset>("", Common::resPath_Xml));
    EXPECT_FALSE(Common::GetGameAsset<TextAsset>("NoSuchTable", Common::resPath_Xml));
    EXPECT_FALSE(Common::GetGameAsset<Sprite>("", Common::resPath_Sprites));
    // The asset's name is its full path, folder included, and not just the name asked for.
    EXPECT_EQ(Common::GetGameAsset<Sprite>("icon_coin_1", Common::resPath_Sprites)->name,
              "Sprites/icon_coin_1");

    GameObject* go = GameObject::Create("holder");
    // The object has no Marker yet, so this call adds one; the next call must return that same one
    // and not add another.
    Marker* added = Common::GetComponent<Marker>(go);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(go->GetComponent<Marker>(), added);
    EXPECT_EQ(Common::GetComponent<Marker>(go), added);
    // The cast gives the bare null a type; a null object is answered with null.
    EXPECT_EQ(Common::GetComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);

    GameObject* child = GameObject::Create("child");
    // Position and scale start away from neutral so that the reset done by AddChild can be seen.
    child->transform()->SetLocalPosition({5, 6, 0});
    child->transform()->SetLocalScale({3, 3, 1});
    Common::AddChild(go, child);
    EXPECT_EQ(child->parent(), go);
    EXPECT_EQ(child->transform()->localPosition().x, 0);
    EXPECT_EQ(child->transform()->localScale().x, 1);
    // HideChildren looks for this component, so the child needs it before it can be hidden.
    child->AddComponent<Marker>();
    Common::HideChildren<Marker>(go);
    EXPECT_FALSE(child->activeSelf());
    Common::ClearChildren(go);
    // No frame is stepped in between, so the children have to leave the parent at once.
    EXPECT_EQ(go->childCount(), 0);
}

TEST(Common, ResourceRules) {
    // The rule works on plain ids: 0, 4 and 11 may be multiplied, while 2, 3 and 9 may not.
    constexpr int GOLD = 0, MONEY = 2, iphonePiece = 3, Undo = 4, amazonPiece2 = 9, lottoTicket = 11;
    EXPECT_TRUE(Common::CanGetMultiple(GOLD));
    EXPECT_TRUE(Common::CanGetMultiple(Undo));
    EXPECT_TRUE(Common::CanGetMultiple(lottoTicket));
    EXPECT_FALSE(Common::CanGetMultiple(MONEY));
    EXPECT_FALSE(Common::CanGetMultiple(iphonePiece));
    EXPECT_FALSE(Common::CanGetMultiple(amazonPiece2));
    EXPECT_EQ(Common::GetItemIcon(GOLD)->name, "Sprites/icon_coin_1");
    EXPECT_EQ(Common::GetItemIcon(MONEY)->name, "Sprites/img_cjwp_1");
    // Not every resource has an icon, so callers have to cope with an empty result.
    EXPECT_FALSE(Common::GetItemIcon(Undo));
    EXPECT_FALSE(Common::CanGetMultiple(ResourceType::amazonPiece3));
    EXPECT_TRUE(Common::CanGetMultiple(ResourceType::Tips));
    EXPECT_EQ(Common::GetStringFormIntEnum<ResourceType>(101), "slotPrizePool");
}

TEST(Common, ShufflesKeepTheirElements) {
    std::vector<int> nums = {1, 2, 3, 4, 5, 6, 7, 8};
    auto& same = Common::GetRandomNum(nums);
    // Compares addresses: the list is shuffled in place and the caller's own vector is handed
    // back.
    EXPECT_EQ(&same, &nums);
    auto sorted = nums;
    // The order is random, so only the contents are compared; this catches lost or doubled
    // elements but says nothing about how well they are mixed.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    auto mixed = Common::RandomSortList(std::vector<std::string>{"a", "b", "c"});
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Common::GetColorLog("hi", ConsoleColor::Red), "<color=red>hi</color>");
}

TEST(Helper, CollectionsAndLogText) {
    std::vector<int> list = {1};
    // On a list AddOnly skips a value already present, so the second 1 is dropped.
    Helper::AddOnly(list, 1);
    Helper::AddOnly(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    std::map<std::string, int> counts;
    // A missing key starts from zero: 0 + 5, then 5 + 7 = 12.
    Helper::AddUp(counts, std::string("gold"), 5);
    Helper::AddUp(counts, std::string("gold"), 7);
    EXPECT_EQ(counts["gold"], 12);
    // On a map AddOnly replaces the value, 12 becoming 1; it neither adds nor skips.
    Helper::AddOnly(counts, std::string("gold"), 1);
    EXPECT_EQ(counts["gold"], 1);
    std::vector<std::pair<std::string, std::string>> params = {{"a", "1"}, {"b", "2"}};
    // Each pair is followed by " , ", the last one too, and the closing " ]" brings its own space,
    // hence the two spaces at the end.
    EXPECT_EQ(Helper::GetString(params), "[ a:1 , b:2 ,  ]");
}

TEST(ResSettings, TheShippedAssetHasTheCurrenciesAndNothingForOtherTypes) {
    TestWorld world;
    auto& settings = ResSettings::Instance();
    const ResData* gold = settings.GetResouce(0);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->mSmallIcon, "icon_coin_1");
    ASSERT_NE(settings.GetResouce(2), nullptr);
    // A type without an entry gives null, so the result has to be tested before use.
    EXPECT_EQ(settings.GetResouce(1), nullptr);    // None
    EXPECT_EQ(settings.GetResouce(101), nullptr);  // slotPrizePool
    // Text that does not parse gives an empty list and a log line, not an exception.
    EXPECT_TRUE(ResSettings::FromText("{broken").Res.empty());
    EXPECT_TRUE(world.Logged("ResSettings: "));
}

TEST(BuildSettings, HostsMustBePlainAndKeysAreNeverLogged) {
    TestWorld world;
    // A plain host is dot-separated labels, none empty and none starting or ending with a hyphen,
    // with at most one port from 1 to 65535. Schemes, paths, queries, user names and spaces are
    // refused.
    struct Case {
        const char* host;
        bool plain;
    } cases[] = {{"time.example.org", true},
                 {"127.0.0.1:8080", true},
                 {"a-b.c", true},
                 {"", false},
                 {"evil.org/x?y=1", false},
                 {"host:", false},
                 {"host:80:90", false},
                 {"user@host", false},
                 {"h ost", false},
                 {"a..b", false},
                 {"...", false},
                 {".example.org", false},
                 {"example.org.", false},
                 {"-", false},
                 {"-a.org", false},
                 {"a-.org", false},
                 {"host:0", false},
                 {"host:1", true},
                 {"host:65535", true},
                 {"host:65536", false},
                 {"host:99999", false},
                 {"https://host", false}};
    // The host is added to the message because a failure inside the loop would not tell which row
    // broke.
    for (auto& c : cases) EXPECT_EQ(BuildSettings::IsPlainHost(c.host), c.plain) << c.host;
    // A setting may name its scheme, http or https; nothing else.
    struct Setting {
        const char* value;
        bool accepted;
    } settings[] = {{"https://time.example.org", true},
                    {"http://time.example.org:8080", true},
                    {"ftp://time.example.org", false},
                    {"https://", false},
                    {"https://a..b", false},
                    {"https://host:0", false}};
    for (auto& c : settings) EXPECT_EQ(BuildSettings::IsHostSetting(c.value), c.accepted) << c.value;

    // The time host carries a path and is refused by itself; the key and the game host beside it
    // are still taken.
    auto s = BuildSettings::FromText(
        R"({"adAppKey":"SECRET-AD-1","attributionDevKey":"SECRET-DEV-2","timeHost":"t.org/../x",)"
        R"("gameServerHost":"game.example.org"})",
        "test");
    EXPECT_EQ(s.adAppKey, "SECRET-AD-1");
    EXPECT_EQ(s.timeHost, "");
    EXPECT_EQ(s.gameServerHost, "game.example.org");
    EXPECT_TRUE(world.Logged("timeHost is not a host name"));
    // Both keys contain "SECRET", so one search covers them. The refused host's text must stay out
    // of the log too: the message names the setting, not its value.
    for (auto& line : world.logLines()) {
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("t.org"), std::string::npos) << line.text;
    }
}

TEST(BuildSettings, AGivenFileOverridesTheShippedOneAndAMissingFileGivesDefaults) {
    TestWorld world;
    auto path = world.dataDir() / "build.json";
    {
        // The stream lives in its own block so that it is closed, and its text written out, before
        // Load opens the file.
        std::ofstream out(path);
        out << R"({"displayName":"Klondike","timeHost":"time.example.org:8080","applicationId":"app.id"})";
    }
    BuildSettings::Load(path);
    EXPECT_EQ(BuildSettings::Get().displayName, "Klondike");
    EXPECT_EQ(BuildSettings::Get().timeHost, "time.example.org:8080");
    // A missing file does not keep what the previous Load read: the time host set above is gone.
    BuildSettings::Load(world.dataDir() / "missing.json");
    EXPECT_EQ(BuildSettings::Get().timeHost, "");
    EXPECT_TRUE(world.Logged("not found, using defaults"));
    // Without a path the shipped file is read again, which also takes the custom display name out
    // of the shared settings.
    BuildSettings::Load();  // the shipped file: no hosts, the local time service
    EXPECT_EQ(BuildSettings::Get().displayName, "Solitaire");
    EXPECT_EQ(BuildSettings::Get().timeHost, "");
}

TEST(BuildSettings, TheStandInsSettingsAreReadAndBadValuesKeepTheDefaults) {
    TestWorld world;
    struct Case {
        const char* json;
        double fill, videoSeconds;
        const char* attribution;
        size_t revenueEvents;
        // True when the text holds a value that must be turned down, which shows as "ignored" in
        // the log. A fill of 1.5 or a length of -3 is refused and the default stays. One wrong
        // element, like the 7 among the event names, costs the whole list, so the count remains 4
        // and not 1.
        bool refused;
    } cases[] = {
        {R"({})", 1, 5, "launch_campaign", 4, false},
        {R"({"adFill":"never","adVideoSeconds":2.5,"attribution":"organic"})", 0, 2.5, "organic", 4, false},
        {R"({"adFill":0.25,"attribution":"autumn","adRevenueEvents":["A_AdsRev","B_Rev"]})", 0.25, 5,
         "autumn", 2, false},
        {R"({"adFill":"sometimes"})", 1, 5, "launch_campaign", 4, true},
        {R"({"adFill":1.5})", 1, 5, "launch_campaign", 4, true},
        {R"({"adVideoSeconds":-3})", 1, 5, "launch_campaign", 4, true},
        {R"({"attribution":""})", 1, 5, "launch_campaign", 4, false},
        {R"({"adRevenueEvents":["A_AdsRev",7]})", 1, 5, "launch_campaign", 4, true},
        {R"({"adRevenueEvents":"A_AdsRev"})", 1, 5, "launch_campaign", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this, an "ignored" from an earlier row would count for the present one.
        world.ClearLog();
        BuildSettings s = BuildSettings::FromText(c.json, "test");
        EXPECT_DOUBLE_EQ(s.adFillRate, c.fill);
        EXPECT_DOUBLE_EQ(s.adVideoSeconds, c.videoSeconds);
        EXPECT_EQ(s.attribution, c.attribution);
        EXPECT_EQ(s.adRevenueEvents.size(), c.revenueEvents);
        EXPECT_EQ(world.Logged("ignored"), c.refused);
    }
}

TEST(TypeName, IsTheClassNameWithoutNamespaces) {
    // Marker sits in an unnamed namespace, and no trace of that may show in the name, since names
    // are used as lookup keys.
    EXPECT_EQ(TypeName<Marker>(), "Marker");
    EXPECT_EQ(TypeName<AdjustRectTransformForSafeArea>(), "AdjustRectTransformForSafeArea");
}

class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() {
        // The flag belongs to a singleton and could still be raised by an earlier fitting, so it
        // is lowered before and after each test.
        ScreenLayout::Instance().mMatchingEnd = false;
        Canvas* canvas = CreateCanvas("Canvas");
        GameObject* go = CreateUIObject("Layout", canvas->gameObject());
        rect = static_cast<RectTransform*>(go->transform());
        rect->Stretch();
        fit = go->AddComponent<AdjustRectTransformForSafeArea>();
        // The margins differ from one screen class to the next, so a result shows which class was
        // chosen.
        fit->originOffSetMax = {-1, -2};
        fit->originOffSetMin = {3, 4};
        fit->addHeightScreenNormal = 10;
        fit->addWidthScreenNormal = 20;
        fit->addWidthScreenRatioLarge2 = 30;
        fit->addHeightcreenRatioLarge2 = 40;
        fit->addOffSetMaxLarge2 = {0, -5};
        fit->addWidthScreenRatioEqual2 = 50;
        fit->addHeightcreenRatioEqual2 = 60;
        fit->addWidthScreenRatioTablet = 70;
        fit->addHeightcreenRatioTablet = 80;
        fit->addOffSetMinTablet = {6, 0};
        fit->bannerHeightMobile = 100;
        fit->bannerHeightLarge2 = 120;
        fit->bannerHeightTable = 140;
    }
    ~SafeAreaTest() override {
        // Puts the window size back, as the tests change it for the whole process.
        Screen::SetSize(540, 960);
        ScreenLayout::Instance().mMatchingEnd = false;
    }
    TestWorld world;
    RectTransform* rect = nullptr;
    AdjustRectTransformForSafeArea* fit = nullptr;
};

TEST_F(SafeAreaTest, MarginsFollowTheAspectRatio) {
    // Height over width picks the class: 2160/1080 is exactly 2, 2340/1080 about 2.17, 1920/1080
    // about 1.78 and 2048/1536 about 1.33. Only the phone rows multiply their margins by that
    // ratio, so 20 becomes about 35.6 and 10 about 17.8.
    struct Case {
        int w, h;
        bool banner;
        float widthSafe, heightSafe, bannerHeight;
        // Only the x parts are compared below. For the tablet, offMin.x is the original 3 plus the
        // tablet's 6, which gives 9.
        Vector2 offMax, offMin;
    } cases[] = {
        {1080, 2160, true, 50, 60, 120, {-1, -2}, {3, 4}},                            // exactly 2
        {1080, 2340, true, 30, 40, 120, {-1, -7}, {3, 4}},                            // above 2
        {1080, 1920, true, 1.7777778f * 20, 1.7777778f * 10, 100, {-1, -2}, {3, 4}},  // a phone
        {1536, 2048, true, 70, 80, 140, {-1, -2}, {9, 4}},                            // a tablet
        {1080, 1920, false, 1.7777778f * 20, 1.7777778f * 10, 0, {-1, -2}, {3, 4}},
    };
    for (auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        fit->adjustForBannerAd = c.banner;
        // Start is called directly and again for each row on the same component, so it has to work
        // from the original offsets; adding to the last result would break the later rows.
        fit->Start();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(fit->widthScreenSafe, 0);  // the window is all safe area
        EXPECT_NEAR(fit->widthSafe, c.widthSafe, 1e-3);
        EXPECT_NEAR(fit->heightSafe, c.heightSafe, 1e-3);
        EXPECT_EQ(fit->bannerHeight, c.bannerHeight);
        // Portrait: the top edge comes down by widthSafe / ratio, the bottom up by heightSafe / ratio +
        // banner.
        EXPECT_NEAR(rect->offsetMax().x, c.offMax.x, 1e-3);
        // The ratio is 2 in these rows. At 1080x2160 the top edge sits at -50/2 = -25.
        EXPECT_NEAR(rect->offsetMax().y, -c.widthSafe / 2, 1e-3);
        EXPECT_NEAR(rect->offsetMin().x, c.offMin.x, 1e-3);
        // In the same row the bottom edge is 60/2 + 120 = 150. The banner's height is added after
        // the division, so it is not halved.
        EXPECT_NEAR(rect->offsetMin().y, c.heightSafe / 2 + c.bannerHeight, 1e-3);
    }
    EXPECT_TRUE(ScreenLayout::Instance().mMatchingEnd);
}

TEST_F(SafeAreaTest, LandscapeUsesTheSideEdges) {
    Screen::SetSize(1920, 1080);
    fit->Start();
    // On a wide window the same two margins move the right and left edges in place of the top and
    // bottom ones.
    EXPECT_NEAR(rect->offsetMax().x, -fit->widthSafe / 2, 1e-3);
    EXPECT_NEAR(rect->offsetMin().x, fit->heightSafe / 2, 1e-3);
}

TEST_F(SafeAreaTest, CutOutsWidenTheMargins) {
    Screen::SetSize(1080, 2340);
    // The cut-out's last value, 80, is added to both margins, giving 30 + 80 = 110 and 40 + 80 =
    // 120, though there is only one cut-out.
    fit->cutouts = {Rect{0, 2200, 300, 80}};
    fit->Start();
    EXPECT_NEAR(fit->widthSafe, 30 + 80, 1e-3);
    EXPECT_NEAR(fit->heightSafe, 40 + 80, 1e-3);
}

TEST_F(SafeAreaTest, AZeroRatioNeverTouchesTheRectangleNorRaisesTheFlag) {
    // The ratio is a divisor in the fitting, so zero has to mean that nothing is fitted, however
    // many frames pass.
    fit->ratio = 0;
    Vector2 before = rect->offsetMax();
    world.Step(3);
    EXPECT_EQ(rect->offsetMax().x, before.x);
    EXPECT_EQ(rect->offsetMax().y, before.y);
    EXPECT_FALSE(ScreenLayout::Instance().mMatchingEnd);
}

TEST_F(SafeAreaTest, TheFirstFittingRaisesTheStartUpFlag) {
    // Adding the component in the fixture fits nothing yet; the work happens in the first frame,
    // so code waiting for the flag needs at least one step.
    EXPECT_FALSE(ScreenLayout::Instance().mMatchingEnd);
    world.Step();
    EXPECT_TRUE(ScreenLayout::Instance().mMatchingEnd);
}

}  // namespace
