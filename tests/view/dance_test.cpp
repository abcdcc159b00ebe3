// The win dance: the figures and their tracks, the three phases on the real table, the order of
// the figures from win to win, the stored counter, and the sheet of all figures.
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "table/game_progress.h"
#include "table/player_pref_api.h"
#include "tests/support/hud_probe.h"
#include "tests/view/table_fixture.h"
#include "view/animation_settings.h"
#include "view/card_image.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"
#include "view/dance_sheet.h"

// Readable failures for points.
inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

namespace viewtest {
namespace {

namespace fs = std::filesystem;

// How far a point lies from a track drawn in the area, in world units.
float DistanceToTrack(const std::vector<Vector2>& track, Rect area, Vector2 p) {
    auto world = [&](Vector2 q) { return Vector2{area.x + q.x * area.width, area.y + q.y * area.height}; };
    float best = 1e9f;
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const Vector2 a = world(track[i]), b = world(track[i + 1]), ab = b - a;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        float t = len2 > 0 ? ((p - a).x * ab.x + (p - a).y * ab.y) / len2 : 0;
        t = std::clamp(t, 0.f, 1.f);
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

TEST(DanceFigures, EachTakes52CardsOnClosedTracksOfTheAssetInsideTheArea) {
    TestWorld world;
    GameSettings::Reset();
    const auto& figures = DanceIniter::Figures();
    ASSERT_EQ(figures.size(), 31u);
    // The asset's count of figures is the table's, so the round takes every figure in turn.
    EXPECT_EQ(GameSettings::Instance().danceTotalCounter, 31);
    for (int i = 0; i < int(figures.size()); ++i) {
        int cards = 0;
        for (const auto& t : figures[size_t(i)]) cards += t.cardCount;
        EXPECT_EQ(cards, 52) << "figure " << i;
        DancerData figure = DanceIniter::MakeFigure(i);
        ASSERT_TRUE(figure.Init()) << "figure " << i;
        for (size_t k = 0; k < figure.track.size(); ++k) {
            const auto& points = figure.track[k];
            const char* name = figures[size_t(i)][k].name;
            ASSERT_GE(points.size(), 3u) << name;
            // A loop that is not closed would make its cards jump from its end to its start.
            EXPECT_EQ(points.front(), points.back()) << name;
            for (Vector2 p : points) EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << name;
        }
    }
    for (int outside : {-1, 31}) EXPECT_FALSE(DanceIniter::MakeFigure(outside).Init()) << outside;
    GameSettings::Reset();
}

// Positions along a track are shares of its length, wrapped into the loop; points repeated in a
// row (as where a track turns back) take no share.
TEST(DancerDataTest, APositionWalksTheTrackByLength) {
    DancerData d;
    d.Add({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 4, 2);
    ASSERT_TRUE(d.Init());
    EXPECT_FLOAT_EQ(d.trackLength[0], 4);
    struct Case {
        float position;
        Vector2 point;
    };
    for (Case c :
         {Case{0, {0, 0}}, Case{0.125f, {0.5f, 0}}, Case{0.25f, {1, 0}}, Case{0.3125f, {1, 0.25f}},
          Case{0.5f, {1, 1}}, Case{0.875f, {0, 0.5f}}, Case{1.125f, {0.5f, 0}}, Case{-0.125f, {0, 0.5f}}}) {
        const Vector2 p = d.PointAt(0, c.position);
        EXPECT_NEAR(p.x, c.point.x, 1e-5) << c.position;
        EXPECT_NEAR(p.y, c.point.y, 1e-5) << c.position;
    }
    EXPECT_FALSE(DancerData{}.Init());
    EXPECT_THROW(d.Add({}, 1, 1), std::logic_error);
}

class DanceTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        hud.showTriggerFullWithTap = [this](std::function<void()> f) { tap = std::move(f); };
        Deal(3);
    }
    DanceManager& dance() { return *scene.helper->dance->danceManager; }
    void Show() {
        scene.helper->ShowDance([this] {
            ++ends;
            endedAt = Time::time();
        });
    }
    // Ends the dance under way through its overlay and lets the cards leave.
    void TapAndClear() {
        if (tap) tap();
        world.RunFor(1);
    }

    HudProbe hud;  // the HUD's overlay: its tap
    std::function<void()> tap;
    int ends = 0;
    double endedAt = -1;
};

TEST_F(DanceTest, EveryFigureDancesTheWholeDeckAndEndsWithEveryCardOnTheScreen) {
    const Rect screen{0, 0, 1080, 1920};
    for (int i = 0; i < int(DanceIniter::Figures().size()); ++i) {
        SCOPED_TRACE("figure " + std::to_string(i));
        GameSettings::Instance().danceCurrentCounter = i;
        const int endsBefore = ends;
        const double start = Time::time();
        Show();
        ASSERT_TRUE(dance().IsDancing());
        // The deck itself: 52 faces, each card once, all rising from the foundations.
        std::set<std::string> faces;
        for (int c = 0; c < DanceManager::kCards; ++c) {
            const CardImage* face = dance().cardsImage[size_t(c)];
            faces.insert(face->iconSuit + face->numberRank);
            EXPECT_TRUE(dance().cardObj[size_t(c)]->activeSelf());
        }
        EXPECT_EQ(faces.size(), 52u);

        ASSERT_TRUE(world.StepUntil([&] { return dance().isOutsideFlying; }, 45 * 30));
        // The circle ran its 20 seconds after the 2.6 of the fly-in.
        EXPECT_NEAR(Time::time() - start, 22.6, 0.1);
        // Where the cards stood when the circle ended: each whole on the screen, on its own track.
        const Rect area = dance().dancePlace->WorldRect();
        const auto& tracks = dance().dancerData;
        int card = 0;
        for (size_t k = 0; k < tracks.track.size(); ++k) {
            Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (int j = 0; j < tracks.cardCount[k]; ++j, ++card) {
                const Vector2 at = dance().startOutsizeCardPos[size_t(card)];
                const Vector2 size = dance().cardRT[size_t(card)]->WorldRect().size();
                EXPECT_TRUE(screen.Contains(at - size / 2) && screen.Contains(at + size / 2))
                    << "card " << card << " at " << at.x << ", " << at.y;
                EXPECT_LT(DistanceToTrack(tracks.track[k], area, at), 1.f) << "card " << card;
                lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
                hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
            }
            if (!tracks.isLoop[k]) continue;
            // Once round, a track's cards are spread over all of it: they reach its far ends to
            // within the gap between two cards.
            Vector2 tlo{1e9f, 1e9f}, thi{-1e9f, -1e9f};
            float length = 0;
            const auto& points = tracks.track[k];
            for (size_t i = 0; i < points.size(); ++i) {
                const Vector2 w{area.x + points[i].x * area.width, area.y + points[i].y * area.height};
                tlo = {std::min(tlo.x, w.x), std::min(tlo.y, w.y)};
                thi = {std::max(thi.x, w.x), std::max(thi.y, w.y)};
                if (i > 0)
                    length += Vector2::Distance(
                        w, {area.x + points[i - 1].x * area.width, area.y + points[i - 1].y * area.height});
            }
            const float gap = length / float(tracks.cardCount[k]) + 1;
            EXPECT_NEAR(lo.x, tlo.x, gap) << "track " << k;
            EXPECT_NEAR(lo.y, tlo.y, gap) << "track " << k;
            EXPECT_NEAR(hi.x, thi.x, gap) << "track " << k;
            EXPECT_NEAR(hi.y, thi.y, gap) << "track " << k;
        }
        ASSERT_EQ(card, 52);

        ASSERT_TRUE(world.StepUntil([&] { return ends > endsBefore; }, 45));
        EXPECT_NEAR(endedAt - start, 23.1, 0.1);
        EXPECT_FALSE(dance().IsDancing());
        for (GameObject* go : dance().cardObj) EXPECT_FALSE(go->activeSelf());
    }
}

TEST_F(DanceTest, WinsTakeTheFiguresInTurnAndACounterOutsideThemDancesNothingOnce) {
    struct Case {
        int stored;
        std::vector<int> shown;  // -1: no dance
    };
    const Case cases[] = {{0, {0, 1, 2}}, {29, {29, 30, 0}}, {40, {-1, 0, 1}}, {-3, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        GameSettings::Instance().danceCurrentCounter = c.stored;
        for (int expected : c.shown) {
            const int endsBefore = ends;
            Show();
            if (expected < 0) {
                // Nothing to dance: the win goes on at once.
                EXPECT_FALSE(dance().IsDancing());
                EXPECT_EQ(ends, endsBefore + 1);
                continue;
            }
            ASSERT_TRUE(dance().IsDancing());
            DancerData want = DanceIniter::MakeFigure(expected);
            EXPECT_EQ(dance().dancerData.track, want.track) << "expected figure " << expected;
            EXPECT_EQ(dance().dancerData.cardCount, want.cardCount);
            TapAndClear();
            EXPECT_EQ(ends, endsBefore + 1);
        }
    }
}

TEST_F(DanceTest, AFigureTheAssetLacksGoesOnAtOnce) {
    AnimationSettings::Instance().tracks.clear();
    GameSettings::Instance().danceCurrentCounter = 0;
    Show();
    EXPECT_FALSE(dance().IsDancing());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(world.Logged("Dance: the track Star has no points"));
    EXPECT_TRUE(AnimationSettings::FromText("{broken").tracks.empty());
    EXPECT_TRUE(world.Logged("AnimationSettings: "));
}

// A new deal or a restart during the dance drops it: the cards go, and the win it belonged to is
// not continued.
TEST_F(DanceTest, ANewDealEndsTheDanceWithoutGoingOn) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "new deal");
        Show();
        world.RunFor(5);
        ASSERT_TRUE(dance().IsDancing());
        if (restart)
            scene.helper->Reset(game->GetStartingCardsId(), nullptr);
        else
            Deal(4, false);
        EXPECT_FALSE(dance().IsDancing());
        for (GameObject* go : dance().cardObj) EXPECT_FALSE(go->activeSelf());
        world.RunFor(25);
        EXPECT_EQ(ends, 0);
        Settle();
    }
}

TEST(DanceCounter, IsStoredWithTheSettingsAndSurvivesARestart) {
    const fs::path kept = fs::temp_directory_path() / ("dance-kept-" + std::to_string(::getpid()));
    fs::remove_all(kept);
    {
        TestWorld world;
        GameSettings::Reset();
        GameProgress().InitPlayerPref();  // a first start: figure 0 comes first
        DanceIniter* dance = DanceIniter::Create(CreateCanvas("Canvas")->gameObject());
        dance->Show(nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(dance->danceManager->IsDancing());
        EXPECT_EQ(dance->danceManager->dancerData.track, DanceIniter::MakeFigure(0).track);
        auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->settings.danceCurrentCounter, 1);
        records::Drain();
        fs::copy(world.dataDir(), kept, fs::copy_options::recursive);  // what the disk holds now
        GameSettings::Reset();
    }
    TestWorld world;
    fs::remove_all(world.dataDir());
    fs::copy(kept, world.dataDir(), fs::copy_options::recursive);
    fs::remove_all(kept);
    PlayerPrefs::Reload();
    GameProgress().InitPlayerPref();
    EXPECT_EQ(GameSettings::Instance().danceCurrentCounter, 1);
    DanceIniter* dance = DanceIniter::Create(CreateCanvas("Canvas")->gameObject());
    dance->Show(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(dance->danceManager->dancerData.track, DanceIniter::MakeFigure(1).track);
    GameSettings::Reset();
}

// The sheet stops every figure in the middle of its travel, inside its own small table.
TEST(DanceSheetTest, PosesEveryFigureInsideItsTile) {
    TestWorld world;
    GameSettings::Reset();
    GameObject* root = DanceSheet::Build();
    world.Step(2);
    const Rect sheet = EnsureRectTransform(root->FindDeep("Sheet"))->WorldRect();
    const int figures = int(DanceIniter::Figures().size());
    for (int i = 0; i < figures; ++i) {
        GameObject* tile = root->FindDeep("Figure " + std::to_string(i));
        ASSERT_NE(tile, nullptr) << i;
        const Rect cell = EnsureRectTransform(tile)->WorldRect();
        // A small table of its own, in its place on the sheet.
        EXPECT_LE(cell.width, 1080.f / DanceSheet::kColumns) << i;
        EXPECT_TRUE(sheet.Contains(cell.min()) && sheet.Contains(cell.max())) << i;
        auto* manager = tile->GetComponentInChildren<DanceManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->isCircleAnimate) << i;
        for (int c = 0; c < DanceManager::kCards; ++c) {
            EXPECT_TRUE(manager->cardObj[size_t(c)]->activeSelf());
            EXPECT_TRUE(cell.Contains(manager->CardPosition(c))) << "figure " << i << " card " << c;
        }
    }
    GameSettings::Reset();
}

}  // namespace
}  // namespace viewtest
