// The settings screen over the real table, played by touch: the switches, the scoring and draw
// modes with their confirmations and videos, the orientation marks, the reset of the carried
// Vegas score, and leaving the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/hud_controller.h"
#include "platform/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/help/help_screen.h"
#include "screens/settings/switch_script.h"
#include "screens/stats/stats_screen.h"
#include "settings_fixture.h"
#include "sound/sound.h"
#include "table/player_pref_api.h"

using namespace settingstest;

namespace {

// Each test starts with the settings screen already open over a built table and with ads reported
// as loaded. A test that needs another start, such as no video, has to derive from SettingsFixture
// itself.
class SettingsScreenTest : public SettingsFixture {
protected:
    void SetUp() override {
        BuildTable();
        AdsLoaded();
        screen = OpenSettings();
        ASSERT_NE(screen, nullptr);
        // The raw pointer keeps its value after the screen is destroyed, so tests that close the
        // screen ask this reference instead. It turns false once the object is gone, and screen
        // must not be dereferenced after that.
        alive = Ref<SettingsScreen>(screen);
        // Tests expect exactly one dialog and read dialogs[0], so anything recorded while opening
        // has to be dropped first.
        dialogs.clear();
    }
    static std::string row(const std::string& name) { return "Panel/" + name; }
    SettingsScreen* screen = nullptr;
    Ref<SettingsScreen> alive;
};

}  // namespace

TEST_F(SettingsScreenTest, OpensShowingTheSettings) {
    // The starting state the other tests lean on: sound on, left hand off, draw one, standard
    // scoring, portrait. Index 0 of suitCardObjs marks draw one and index 1 draw three.
    EXPECT_TRUE(screen->soundSwitch->isSwitchOn);
    EXPECT_FALSE(screen->handSwitch->isSwitchOn);
    EXPECT_TRUE(screen->suitCardObjs[0]->activeSelf());
    EXPECT_FALSE(screen->suitCardObjs[1]->activeSelf());
    EXPECT_TRUE(screen->scroingObjs[0]->activeSelf());
    EXPECT_FALSE(screen->scroingObjs[1]->activeSelf());
    EXPECT_TRUE(screen->orientationObj[0]->activeSelf());  // portrait
    EXPECT_EQ(screen->prevScoringMode, 0);
}

// Every switch flips its own option, and only that one.
TEST_F(SettingsScreenTest, EachSwitchFlipsItsOption) {
    // Pointers to members let one loop read the same option from the copy taken before the click
    // and from the live settings, and the matching switch from the screen.
    struct Case {
        const char* row;
        bool GameSettings::*flag;
        SwitchScript* SettingsScreen::*sw;
    };
    const Case cases[] = {
        {"Sound", &GameSettings::isSoundSet, &SettingsScreen::soundSwitch},
        {"LeftHand", &GameSettings::isHandSet, &SettingsScreen::handSwitch},
        {"TapMove", &GameSettings::isAutoTapMoveSet, &SettingsScreen::playAutoTapMoveSwitch},
        {"Effects", &GameSettings::isEffectSet, &SettingsScreen::effectsSwitch},
        {"AutoHint", &GameSettings::isAutoHintSet, &SettingsScreen::playAutoHintSwitch},
        {"MovesTime", &GameSettings::isMoveTimeSet, &SettingsScreen::viewScoreSwitch},
        {"AutoComplete", &GameSettings::isAutoCompleteSet, &SettingsScreen::autoCompleteSwitch},
        {"WinDance", &GameSettings::isCongratsScreenSet, &SettingsScreen::congratsSwitch},
        {"Verdict", &GameSettings::isVerdictSet, &SettingsScreen::verdictSwitch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // This has to be a copy: settings() gives the live object, and a reference to it would
        // change along with the click and make the comparison meaningless.
        const GameSettings before = settings();
        Click(row(c.row));
        // Long enough for the knob to finish its slide, which the isAnimate check below confirms.
        // A second click during the slide would turn it back halfway instead.
        world.RunFor(0.3);
        EXPECT_EQ(settings().*c.flag, !(before.*c.flag));
        EXPECT_EQ((screen->*c.sw)->isSwitchOn, settings().*c.flag);
        EXPECT_FALSE((screen->*c.sw)->isAnimate);
        // Catches a row wired to a second option as well as its own: the other eight flags must
        // equal their values before the click.
        for (const Case& other : cases) {
            if (other.flag != c.flag) {
                EXPECT_EQ(settings().*other.flag, before.*other.flag) << other.row;
            }
        }
        Click(row(c.row));  // back as it was for the next case
        world.RunFor(0.3);
        EXPECT_EQ(settings().*c.flag, before.*c.flag);
    }
}

// The left-hand and moves-and-time options redraw the table and are written at once.
TEST_F(SettingsScreenTest, HandAndMovesTimeAreSavedAtOnce) {
    Click(row("LeftHand"));
    Click(row("MovesTime"));
    // Read straight after the clicks, with no time run and the screen still open, so the save must
    // happen inside the click itself.
    auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->settings.isHandSet);
    EXPECT_TRUE(stored->settings.isMoveTimeSet);
}

TEST_F(SettingsScreenTest, SwitchPressedTwiceWithinItsSlideEndsOffWithTheOffLook) {
    SwitchScript* sw = screen->handSwitch;
    // The off end lies at a negative x, so sliding towards on raises x and sliding back lowers it.
    // The comparisons below depend on that direction.
    const float off = sw->LocalPosition(0).x;
    ASSERT_LT(off, 0);
    EXPECT_EQ(sw->switcherRT->localPosition().x, off);
    Click(row("LeftHand"));
    // Shorter than the slide, so the knob is caught between its ends with the off picture still
    // showing.
    world.RunFor(0.1);
    const float halfway = sw->switcherRT->localPosition().x;
    EXPECT_GT(halfway, off);
    EXPECT_EQ(sw->buttonBackImage->sprite(), sw->backOffSprite);  // the look changes on arrival only
    Click(row("LeftHand"));
    EXPECT_TRUE(sw->isAnimate);
    EXPECT_FALSE(sw->isSwitchOn);
    world.Step();
    // One step is enough to see the direction. A knob that first jumped to the on end would show a
    // larger x than halfway here.
    EXPECT_LT(sw->switcherRT->localPosition().x, halfway);  // turns back from where it was
    world.RunFor(0.3);
    EXPECT_FALSE(settings().isHandSet);
    EXPECT_FALSE(sw->isAnimate);
    // Compared exactly, not nearly: the slide has to stop on its end value and not run past it.
    EXPECT_EQ(sw->currentNormalizeAnimationPosition, 0);
    EXPECT_EQ(sw->switcherRT->localPosition().x, off);
    EXPECT_EQ(sw->buttonBackImage->sprite(), sw->backOffSprite);
}

TEST_F(SettingsScreenTest, SoundOffStopsTheMusicSilentlyAndOnPlaysUpAndStartsIt) {
    // The music is started first, otherwise finding it silent after the switch would prove
    // nothing.
    Sound::Instance()->OpenBGM();
    // Sounds may have played before this point, so the checks compare against these counts rather
    // than against zero.
    const int ups = Played("up_"), downs = Played("down_");
    Click(row("Sound"));
    EXPECT_FALSE(settings().isSoundSet);
    EXPECT_FALSE(Sound::Instance()->music->isPlaying());
    EXPECT_EQ(Played("up_"), ups);
    EXPECT_EQ(Played("down_"), downs);
    Click(row("Sound"));
    world.Step();
    EXPECT_TRUE(settings().isSoundSet);
    EXPECT_TRUE(Sound::Instance()->music->isPlaying());
    EXPECT_EQ(Played("up_"), ups + 1);
}

TEST_F(SettingsScreenTest, PressingTheSelectedScoringModeDoesNothing) {
    // Standard is already the mode in use, so pressing Scoring0 is a repeated choice: no dialog,
    // no sound and no change.
    const int ups = Played("up_");
    Click(row("Scoring0"));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(Played("up_"), ups);
    EXPECT_TRUE(settings().isStandardSet);
}

TEST_F(SettingsScreenTest, VegasThenCancelKeepsStandardAndTheDeal) {
    // Kept only to compare addresses. The same pointer at the end means that no new deal has
    // replaced this one.
    const Solitaire* deal = stage->GetSolitaire();
    Click(row("Scoring1"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "GAME MODE CHANGED");
    // Only "Play" carries the video mark.
    ASSERT_EQ(dialogs[0].buttons.size(), 2u);
    EXPECT_TRUE(dialogs[0].buttons[0].videoMark);
    EXPECT_FALSE(dialogs[0].buttons[1].videoMark);
    EXPECT_FALSE(dialogs[0].adLook);
    // Scoring modes differ from the draw modes here: the setting and its mark move on the press,
    // so "Cancel" has to put both back.
    EXPECT_TRUE(settings().isVegasSet);  // chosen at once, until the answer
    EXPECT_TRUE(screen->scroingObjs[1]->activeSelf());
    Answer("Cancel");
    EXPECT_TRUE(settings().isStandardSet);
    EXPECT_FALSE(settings().isVegasSet);
    EXPECT_TRUE(screen->scroingObjs[0]->activeSelf());
    EXPECT_FALSE(screen->scroingObjs[1]->activeSelf());
    // Gives a delayed new deal time to appear before the pointers are compared.
    world.RunFor(1);
    EXPECT_EQ(stage->GetSolitaire(), deal);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
}

TEST_F(SettingsScreenTest, ConfirmedScoringChangeDealsAnewAfterTheVideo) {
    const Solitaire* deal = stage->GetSolitaire();
    // A score other than zero, so that the zero expected below can only come from the new deal.
    player().mScore = 120;
    Click(row("Scoring2"));
    Answer("Play");
    WatchAd();
    Settle(deal);
    EXPECT_TRUE(settings().isCumulativeVegasSet);
    EXPECT_FALSE(settings().isCriticalChanges);
    EXPECT_EQ(player().mScore, 0);
    EXPECT_FALSE(static_cast<bool>(alive));  // closed
    auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
    ASSERT_TRUE(stored);
    // The stored record spells this field differently from the live settings checked above; both
    // stand for the mode chosen by Scoring2.
    EXPECT_TRUE(stored->settings.isComulativeVegasSet);
    EXPECT_EQ(Ads().back(), "ChangeGameType");
}

TEST_F(SettingsScreenTest, ConfirmedScoringChangeInADailyChallengeDealsTheSameDealAgain) {
    settings().isCalendarGame = true;
    const Solitaire* deal = stage->GetSolitaire();
    // The cards are copied before the change because the old deal may be replaced. The comparison
    // is by card content, since a repeated deal need not be the same object.
    const std::vector<IDebugCardInfo> before = deal->GetAllCards();
    Click(row("Scoring1"));
    Answer("Play");
    WatchAd();
    Settle(nullptr);
    world.RunFor(2);
    // The same cards in the same places: the challenge dealt again.
    EXPECT_EQ(stage->GetSolitaire()->GetAllCards(), before);
    EXPECT_TRUE(settings().isVegasSet);
}

TEST_F(SettingsScreenTest, ConfirmedDrawThreeKeepsTheDealAndTheNextTapDrawsThree) {
    const Solitaire* deal = stage->GetSolitaire();
    Click(row("DrawThree"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "GAME MODE CHANGED");
    EXPECT_TRUE(settings().isOneCardSet);  // nothing changes before the video
    Answer("Play");
    WatchAd();
    EXPECT_FALSE(settings().isOneCardSet);
    EXPECT_TRUE(screen->suitCardObjs[1]->activeSelf());
    EXPECT_FALSE(screen->suitCardObjs[0]->activeSelf());
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    // Unlike a scoring change, the new draw mode applies to the game in progress: the deal stays
    // and the screen stays open.
    EXPECT_EQ(stage->GetSolitaire(), deal);
    GUIManager::Instance().PopUI();  // out of the way of the stock
    world.Step();
    // The waste is counted before the tap, so the check holds whatever lies there already. It
    // needs at least three cards left in the stock.
    const int waste = WasteCards();
    TapStock();
    EXPECT_EQ(WasteCards(), waste + 3);
}

TEST_F(SettingsScreenTest, DrawModeInADailyChallengeOnlyWarns) {
    settings().isCalendarGame = true;
    for (const char* choice : {"DrawOne", "DrawThree"}) {
        SCOPED_TRACE(choice);
        // The first pass leaves the screen hidden by "Close", so it has to be shown again before
        // the second row can be clicked.
        screen->gameObject()->SetActive(true);
        dialogs.clear();
        Click(row(choice));
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Can not be changed!");
        Answer("Close");
        // Draw one is already in use, yet its row warns just as draw three does, and neither
        // changes the option.
        EXPECT_TRUE(settings().isOneCardSet);
        EXPECT_FALSE(screen->gameObject()->activeSelf());  // hidden, still on the stack
        EXPECT_TRUE(static_cast<bool>(alive));
    }
}

TEST_F(SettingsScreenTest, OrientationChoiceAndItsMark) {
    struct Case {
        int value;
        OrientationType type;
        int mark;
    };
    // The value passed in and the index of the mark are numbered differently: 0 gives Auto with
    // mark 2, 1 gives Portrait with mark 0, and 2 gives LandSpace with mark 1. The unlisted value
    // 5 falls to LandSpace too.
    for (Case c : {Case{0, OrientationType::Auto, 2}, Case{1, OrientationType::Portrait, 0},
                   Case{2, OrientationType::LandSpace, 1}, Case{5, OrientationType::LandSpace, 1}}) {
        SCOPED_TRACE(c.value);
        screen->OnOrientation(c.value);
        EXPECT_EQ(settings().orientationType, c.type);
        // Exactly one of the three marks may be lit, so the two others are checked as well.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->orientationObj[size_t(i)]->activeSelf(), i == c.mark);
    }
    // The row is named after its mark, not after the value: Orientation2 chooses Auto, while
    // OnOrientation(2) chooses LandSpace. The loop ends on LandSpace, so Auto here is a real
    // change.
    Click(row("Orientation2"));  // the "Auto" choice
    EXPECT_EQ(settings().orientationType, OrientationType::Auto);
}

TEST_F(SettingsScreenTest, ResetOkZeroesBothCarriedScoresAndTheHud) {
    // One score is above zero and the other below, so a reset that only cleared debts, or reached
    // just one of the fields, would fail.
    settings().scoreComulativeVegasOne = 340;
    settings().scoreComulativeVegasThree = -52;
    Click(row("ResetScore"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "RESET CUMULATIVE SCORE");
    Answer("Ok");
    EXPECT_EQ(settings().scoreComulativeVegasOne, 0);
    EXPECT_EQ(settings().scoreComulativeVegasThree, 0);
    // Calling back() on an empty vector is undefined, so the test stops here if the HUD was told
    // nothing.
    ASSERT_FALSE(hudScores.empty());
    EXPECT_EQ(hudScores.back(), 0);
    EXPECT_FALSE(static_cast<bool>(alive));
}

TEST_F(SettingsScreenTest, ResetCancelKeepsTheScoresAndHidesTheScreen) {
    settings().scoreComulativeVegasOne = 340;
    Click(row("ResetScore"));
    Answer("Cancel");
    EXPECT_EQ(settings().scoreComulativeVegasOne, 340);
    // "Cancel" only hides the screen, so it can still be read through the pointer, whereas "Ok"
    // destroys it.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(SettingsScreenTest, LeavingSavesShowsTheInterstitialAndCloses) {
    // Set directly rather than through its switch, so that leaving the screen is what has to write
    // it.
    settings().isEffectSet = false;  // changed in memory only
    Click(row("DoneBtn"));
    auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->settings.isEffectSet);
    EXPECT_EQ(Ads().back(), "CloseSettingScreen");
    // The settings are read from storage before this point, so saving must not wait for the ad;
    // closing is checked only after it.
    WatchAd();
    EXPECT_FALSE(static_cast<bool>(alive));
}

TEST_F(SettingsScreenTest, TheShopOpensOverTheSettings) {
    Click(row("SkinsBtn"));
    world.Step();
    // The shop is searched for below the settings object, so it must be opened as its child and
    // not as a separate screen.
    auto* shop = screen->gameObject()->GetComponentInChildren<SkinShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
}

// The animation speed row: a click lights its choice alone, sets the speed and stores it in the
// settings record at once; a screen opened later shows the stored choice.
TEST_F(SettingsScreenTest, TheAnimationSpeedRowSetsAndStoresTheSpeed) {
    EXPECT_TRUE(screen->speedObj[0]->activeSelf());  // a new player plays at normal speed
    struct Case {
        const char* row;
        AnimationSpeed speed;
        int stored;
    };
    for (Case c : {Case{"Speed1", AnimationSpeed::Fast, 1}, Case{"Speed2", AnimationSpeed::Instant, 2},
                   Case{"Speed0", AnimationSpeed::Normal, 0}, Case{"Speed2", AnimationSpeed::Instant, 2}}) {
        SCOPED_TRACE(c.row);
        Click(row(c.row));
        world.Step();
        EXPECT_EQ(settings().animationSpeed, c.speed);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->speedObj[size_t(i)]->activeSelf(), i == c.stored) << i;
        EXPECT_NE(PlayerPrefs::GetString("Setting").find("\"animationSpeed\":" + std::to_string(c.stored)),
                  std::string::npos);
    }
    screen->OnBack();
    world.RunFor(2);
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    SettingsScreen* again = OpenSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->speedObj[2]->activeSelf());
    EXPECT_FALSE(again->speedObj[0]->activeSelf());
}

// Without a video the mode change waits: the tip shows and the choice stays until "Cancel".
class SettingsWithoutVideoTest : public SettingsFixture {
protected:
    // Deriving from SettingsFixture skips the SetUp above and with it the AdsLoaded call, so the
    // test builds the table and opens the screen itself.
    SettingsWithoutVideoTest() : SettingsFixture(false) {}
};

TEST_F(SettingsWithoutVideoTest, NoVideoShowsTheTipAndChangesNothingYet) {
    BuildTable();
    SettingsScreen* screen = OpenSettings();
    ASSERT_NE(screen, nullptr);
    const Solitaire* deal = stage->GetSolitaire();
    Click("Panel/DrawThree");
    Answer("Play");
    EXPECT_EQ(Tip(), "No Ads Now!");
    // The two kinds of change wait differently: draw three has not been applied at all, while
    // Vegas further down is already set and needs "Cancel" to undo it.
    EXPECT_TRUE(settings().isOneCardSet);
    Click("Panel/Scoring1");
    Answer("Play");
    EXPECT_EQ(Tip(), "No Ads Now!");
    EXPECT_TRUE(settings().isVegasSet);
    Answer("Cancel");
    EXPECT_TRUE(settings().isStandardSet);
    world.RunFor(1);
    EXPECT_EQ(stage->GetSolitaire(), deal);
}

// The pictures of the README: the settings over the table, and the shop opened from them.
TEST_F(SettingsScreenTest, Pictures) {
    // Nothing is compared here; the test only drives the screens and writes the images, two of
    // them at 1080 by 1920.
    SavePicture("settings_screen.png");
    SavePicture("settings_screen_full.png", 1080, 1920);
    Click(row("SkinsBtn"));
    world.Step(2);
    SavePicture("skin_shop.png");
    SavePicture("skin_shop_full.png", 1080, 1920);
}

// The pictures of the faces for every eye and of the animation speed, at the default window and at a
// wide one: the settings, the shop's faces scrolled to the new ones, and the table wearing each.
TEST_F(SettingsScreenTest, PicturesOfTheFacesForEveryEyeAndTheAnimationSpeed) {
    struct Size {
        int w, h;
        std::string name;
    };
    const Size sizes[2] = {{540, 960, "540x960"}, {1280, 720, "1280x720"}};
    auto shoot = [&](const std::string& what) {
        for (const Size& z : sizes) SavePicture(what + "_" + z.name + ".png", z.w, z.h);
    };
    Click(row("Speed1"));
    world.Step();
    shoot("settings_animation_speed");
    Click(row("SkinsBtn"));
    world.RunFor(0.5);
    auto* shop = screen->gameObject()->GetComponentInChildren<SkinShopScreen>();
    ASSERT_NE(shop, nullptr);
    shop->OnChangePageTrigger(2);
    world.Step();
    const Vector2 list = TestWorld::WorldCenter(shop->gameObject()->FindChild("Panel/CardFaceList"));
    for (int i = 0; i < 10; ++i) {
        world.Scroll(list, {0, -3});
        world.Step();
    }
    for (auto& item : shop->items)
        if (item && item->type == eSkinShopCurPage::cardFont && item->_index == 5) item->ChangeSkin();
    world.RunFor(0.3);
    shoot("skin_shop_faces");
    GUIManager::Instance().CloseAllUI();
    world.RunFor(1);
    for (int face : {4, 5}) {
        // As the shop applies a face: the choice, then the table's cards re-skinned.
        player().mCardFrontSet = face;
        scene.helper->ChangeCardFace();
        world.Step(2);
        shoot(face == 4 ? "table_four_colour" : "table_jumbo_index");
    }
}

namespace {
// What a close button shows: the picture and tint of every image under it that is drawn.
std::vector<std::string> LookOf(GameObject* close) {
    std::vector<std::string> out;
    for (Image* image : close->GetComponentsInChildren<Image>())
        if (image->gameObject()->activeInHierarchy() && image->color().a > 0) {
            const Color c = image->color();
            out.push_back(image->sprite() + " " + std::to_string(int(c.r * 255)) + "," +
                          std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255)));
        }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// The close buttons of the screens (the settings, the shop) and of the windows (the statistics, the
// deal-number dialog) are one look, not a white X here and a red disc there.
TEST_F(SettingsScreenTest, EveryCloseButtonWearsTheOneLook) {
    const std::vector<std::string> settingsLook = LookOf(screen->gameObject()->FindChild("Panel/CloseBtn"));
    ASSERT_FALSE(settingsLook.empty());
    StatsScreen::RegisterLayout();
    Click(row("StatsBtn"));
    world.Step(2);
    GameObject* stats = GUIManager::Instance().FindUI("StatsScreen");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(LookOf(stats->FindDeep("Close")), settingsLook);
    GUIManager::Instance().PopTopUI();
    world.Step(2);
    Click(row("PlayDealNumberBtn"));
    world.Step(2);
    GameObject* dealNumber = GUIManager::Instance().GetTopUIObj();
    ASSERT_NE(dealNumber, nullptr);
    ASSERT_NE(dealNumber->FindDeep("Close"), nullptr);
    EXPECT_EQ(LookOf(dealNumber->FindDeep("Close")), settingsLook);
}

// The shop opened from the settings lies wholly over them: the settings' close button is under the
// shop's panel, and a press there is the shop's, not the settings'.
TEST_F(SettingsScreenTest, TheShopOpenedFromTheSettingsCoversTheirCloseButton) {
    GameObject* settingsClose = screen->gameObject()->FindChild("Panel/CloseBtn");
    Click(row("SkinsBtn"));
    world.RunFor(0.5);
    auto* shop = screen->gameObject()->GetComponentInChildren<SkinShopScreen>();
    ASSERT_NE(shop, nullptr);
    const Rect under = EnsureRectTransform(settingsClose)->WorldRect();
    const Rect panel = EnsureRectTransform(shop->gameObject()->FindChild("Panel"))->WorldRect();
    EXPECT_TRUE(panel.Contains(under.min()) && panel.Contains(under.max()))
        << "close " << under.y << ".." << under.yMax() << ", shop panel " << panel.y << ".." << panel.yMax();
    Ref<SkinShopScreen> shopAlive(shop);
    world.ClickAt(under.center());
    world.Step();
    EXPECT_TRUE(alive && screen->gameObject()->activeSelf());
}

TEST_F(SettingsScreenTest, TheStatisticsOpenOverTheSettings) {
    StatsScreen::RegisterLayout();
    Click(row("StatsBtn"));
    world.Step();
    EXPECT_NE(GUIManager::Instance().FindUI("StatsScreen"), nullptr);
    // The reference is tested first, and the short circuit keeps a destroyed screen from being
    // dereferenced.
    EXPECT_TRUE(alive && screen->gameObject()->activeSelf());  // still open beneath
}

TEST_F(SettingsScreenTest, HowToPlayOpensTheKeysWindowOverTheSettings) {
    Click(row("HowToPlayBtn"));
    world.Step();
    EXPECT_NE(GUIManager::Instance().GetTopUI<HelpScreen>(), nullptr);
    EXPECT_TRUE(alive && screen->gameObject()->activeSelf());  // still open beneath
}

TEST_F(SettingsScreenTest, LeavingLightsTheHudsTableTab) {
    HUDController* hudController = HUDController::instance();
    // Another tab is selected beforehand, so that poker at the end has to come from OnBack and not
    // from the starting state.
    hudController->SetSelectBtn(eHudPanelType::slot);
    screen->OnBack();
    EXPECT_EQ(hudController->SelectedTab(), eHudPanelType::poker);
}
