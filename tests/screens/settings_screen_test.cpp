// The settings screen over the real table, played by touch: the switches, the scoring and draw
// modes with their confirmations and videos, the orientation marks, the reset of the carried
// Vegas score, and leaving the screen.
#include <gtest/gtest.h>

#include "hud/hud_controller.h"
#include "platform/player_prefs.h"
#include "platform/ui/image.h"
#include "screens/help/help_screen.h"
#include "screens/settings/switch_script.h"
#include "screens/stats/stats_screen.h"
#include "settings_fixture.h"
#include "sound/sound.h"
#include "table/player_pref_api.h"

using namespace settingstest;

namespace {

class SettingsScreenTest : public SettingsFixture {
protected:
    void SetUp() override {
        BuildTable();
        AdsLoaded();
        screen = OpenSettings();
        ASSERT_NE(screen, nullptr);
        alive = Ref<SettingsScreen>(screen);
        dialogs.clear();
    }
    static std::string row(const std::string& name) { return "Panel/" + name; }
    SettingsScreen* screen = nullptr;
    Ref<SettingsScreen> alive;
};

}  // namespace

TEST_F(SettingsScreenTest, OpensShowingTheSettings) {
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
        const GameSettings before = settings();
        Click(row(c.row));
        world.RunFor(0.3);
        EXPECT_EQ(settings().*c.flag, !(before.*c.flag));
        EXPECT_EQ((screen->*c.sw)->isSwitchOn, settings().*c.flag);
        EXPECT_FALSE((screen->*c.sw)->isAnimate);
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
    auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->settings.isHandSet);
    EXPECT_TRUE(stored->settings.isMoveTimeSet);
}

TEST_F(SettingsScreenTest, SwitchPressedTwiceWithinItsSlideEndsOffWithTheOffLook) {
    SwitchScript* sw = screen->handSwitch;
    const float off = sw->LocalPosition(0).x;
    ASSERT_LT(off, 0);
    EXPECT_EQ(sw->switcherRT->localPosition().x, off);
    Click(row("LeftHand"));
    world.RunFor(0.1);
    const float halfway = sw->switcherRT->localPosition().x;
    EXPECT_GT(halfway, off);
    EXPECT_EQ(sw->buttonBackImage->sprite(), sw->backOffSprite);  // the look changes on arrival only
    Click(row("LeftHand"));
    EXPECT_TRUE(sw->isAnimate);
    EXPECT_FALSE(sw->isSwitchOn);
    world.Step();
    EXPECT_LT(sw->switcherRT->localPosition().x, halfway);  // turns back from where it was
    world.RunFor(0.3);
    EXPECT_FALSE(settings().isHandSet);
    EXPECT_FALSE(sw->isAnimate);
    EXPECT_EQ(sw->currentNormalizeAnimationPosition, 0);
    EXPECT_EQ(sw->switcherRT->localPosition().x, off);
    EXPECT_EQ(sw->buttonBackImage->sprite(), sw->backOffSprite);
}

TEST_F(SettingsScreenTest, SoundOffStopsTheMusicSilentlyAndOnPlaysUpAndStartsIt) {
    Sound::Instance()->OpenBGM();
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
    const int ups = Played("up_");
    Click(row("Scoring0"));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(Played("up_"), ups);
    EXPECT_TRUE(settings().isStandardSet);
}

TEST_F(SettingsScreenTest, VegasThenCancelKeepsStandardAndTheDeal) {
    const Solitaire* deal = stage->GetSolitaire();
    Click(row("Scoring1"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "GAME MODE CHANGED");
    // Only "Play" carries the video mark.
    ASSERT_EQ(dialogs[0].buttons.size(), 2u);
    EXPECT_TRUE(dialogs[0].buttons[0].videoMark);
    EXPECT_FALSE(dialogs[0].buttons[1].videoMark);
    EXPECT_FALSE(dialogs[0].adLook);
    EXPECT_TRUE(settings().isVegasSet);  // chosen at once, until the answer
    EXPECT_TRUE(screen->scroingObjs[1]->activeSelf());
    Answer("Cancel");
    EXPECT_TRUE(settings().isStandardSet);
    EXPECT_FALSE(settings().isVegasSet);
    EXPECT_TRUE(screen->scroingObjs[0]->activeSelf());
    EXPECT_FALSE(screen->scroingObjs[1]->activeSelf());
    world.RunFor(1);
    EXPECT_EQ(stage->GetSolitaire(), deal);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
}

TEST_F(SettingsScreenTest, ConfirmedScoringChangeDealsAnewAfterTheVideo) {
    const Solitaire* deal = stage->GetSolitaire();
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
    EXPECT_TRUE(stored->settings.isComulativeVegasSet);
    EXPECT_EQ(Ads().back(), "ChangeGameType");
}

TEST_F(SettingsScreenTest, ConfirmedScoringChangeInADailyChallengeDealsTheSameDealAgain) {
    settings().isCalendarGame = true;
    const Solitaire* deal = stage->GetSolitaire();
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
    EXPECT_EQ(stage->GetSolitaire(), deal);
    GUIManager::Instance().PopUI();  // out of the way of the stock
    world.Step();
    const int waste = WasteCards();
    TapStock();
    EXPECT_EQ(WasteCards(), waste + 3);
}

TEST_F(SettingsScreenTest, DrawModeInADailyChallengeOnlyWarns) {
    settings().isCalendarGame = true;
    for (const char* choice : {"DrawOne", "DrawThree"}) {
        SCOPED_TRACE(choice);
        screen->gameObject()->SetActive(true);
        dialogs.clear();
        Click(row(choice));
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Can not be changed!");
        Answer("Close");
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
    for (Case c : {Case{0, OrientationType::Auto, 2}, Case{1, OrientationType::Portrait, 0},
                   Case{2, OrientationType::LandSpace, 1}, Case{5, OrientationType::LandSpace, 1}}) {
        SCOPED_TRACE(c.value);
        screen->OnOrientation(c.value);
        EXPECT_EQ(settings().orientationType, c.type);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->orientationObj[size_t(i)]->activeSelf(), i == c.mark);
    }
    Click(row("Orientation2"));  // the "Auto" choice
    EXPECT_EQ(settings().orientationType, OrientationType::Auto);
}

TEST_F(SettingsScreenTest, ResetOkZeroesBothCarriedScoresAndTheHud) {
    settings().scoreComulativeVegasOne = 340;
    settings().scoreComulativeVegasThree = -52;
    Click(row("ResetScore"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "RESET CUMULATIVE SCORE");
    Answer("Ok");
    EXPECT_EQ(settings().scoreComulativeVegasOne, 0);
    EXPECT_EQ(settings().scoreComulativeVegasThree, 0);
    ASSERT_FALSE(hudScores.empty());
    EXPECT_EQ(hudScores.back(), 0);
    EXPECT_FALSE(static_cast<bool>(alive));
}

TEST_F(SettingsScreenTest, ResetCancelKeepsTheScoresAndHidesTheScreen) {
    settings().scoreComulativeVegasOne = 340;
    Click(row("ResetScore"));
    Answer("Cancel");
    EXPECT_EQ(settings().scoreComulativeVegasOne, 340);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(SettingsScreenTest, LeavingSavesShowsTheInterstitialAndCloses) {
    settings().isEffectSet = false;  // changed in memory only
    Click(row("DoneBtn"));
    auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->settings.isEffectSet);
    EXPECT_EQ(Ads().back(), "CloseSettingScreen");
    WatchAd();
    EXPECT_FALSE(static_cast<bool>(alive));
}

TEST_F(SettingsScreenTest, TheShopOpensOverTheSettings) {
    Click(row("SkinsBtn"));
    world.Step();
    auto* shop = screen->gameObject()->GetComponentInChildren<SkinShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
}

// Without a video the mode change waits: the tip shows and the choice stays until "Cancel".
class SettingsWithoutVideoTest : public SettingsFixture {
protected:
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
    SavePicture("settings_screen.png");
    SavePicture("settings_screen_full.png", 1080, 1920);
    Click(row("SkinsBtn"));
    world.Step(2);
    SavePicture("skin_shop.png");
    SavePicture("skin_shop_full.png", 1080, 1920);
}

TEST_F(SettingsScreenTest, TheStatisticsOpenOverTheSettings) {
    StatsScreen::RegisterLayout();
    Click(row("StatsBtn"));
    world.Step();
    EXPECT_NE(GUIManager::Instance().FindUI("StatsScreen"), nullptr);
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
    hudController->SetSelectBtn(eHudPanelType::slot);
    screen->OnBack();
    EXPECT_EQ(hudController->SelectedTab(), eHudPanelType::poker);
}
