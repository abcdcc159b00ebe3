// The deal-number window over the settings on the real table: digits come from the keyboard (real
// key events) and from its keypad, a number outside the library is refused with a message and the
// window stays, and a number in range deals that pair with both windows closed. The settings'
// "Replay this deal" deals the same cards again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/deal_library.h"
#include "platform/input_queue.h"
#include "platform/resources.h"
#include "screens/settings/deal_number_screen.h"
#include "table/deal_numbers.h"
#include "tests/screens/settings_fixture.h"

namespace settingstest {
namespace {

std::vector<int> PairIds(int number) {
    auto text = Resources::LoadText("deals/textAssetOneCard.txt");
    EXPECT_TRUE(text);
    std::vector<int> ids;
    for (const Card& c : CalendarParser::DeckParse(SolutionAsset(*text).Pair(number - 1)[0]))
        ids.push_back(c.Id());
    return ids;
}

class DealNumberDialogTest : public SettingsFixture {
protected:
    void SetUp() override {
        BuildTable();
        ASSERT_NE(OpenSettings(), nullptr);
        Click("Panel/PlayDealNumberBtn");
        world.Step(2);
        dialog = GUIManager::Instance().GetTopUI<DealNumberScreen>();
        ASSERT_NE(dialog, nullptr);
    }
    void Type(const std::string& keys) {
        for (char k : keys) world.KeyPress(k);
        world.Step();
    }
    void Press(const std::string& path) {
        GameObject* go = dialog->gameObject()->FindChild(path);
        ASSERT_NE(go, nullptr) << path;
        world.ClickAt(TestWorld::WorldCenter(go));
        world.Step();
    }
    bool Open() { return GUIManager::Instance().FindUI("DealNumberScreen") != nullptr; }

    DealNumberScreen* dialog = nullptr;
};

TEST_F(DealNumberDialogTest, NumbersOutsideTheLibraryAreRefusedAndTheWindowStays) {
    const Solitaire* deal = stage->GetSolitaire();
    const std::array<std::string, 2> stored = settings().calendarData;
    struct Case {
        const char* typed;
        const char* entry;    // what the field shows (a leading zero is not taken, nor a seventh digit)
        const char* message;  // a part of the refusal
    };
    for (Case c : {Case{"", "", "Type a number first."}, Case{"0", "", "Type a number first."},
                   Case{"2001", "2001", "No deal 2001: choose 1 to 2000."},
                   Case{"99999999", "999999", "No deal 999999"}}) {
        SCOPED_TRACE(c.typed);
        Press("Panel/Content/Clear");
        Type(c.typed);
        EXPECT_EQ(dialog->Entry(), c.entry);
        world.KeyPress(Key::Enter);
        world.Step(2);
        EXPECT_NE(dialog->Message().find(c.message), std::string::npos) << dialog->Message();
        EXPECT_TRUE(Open());
        EXPECT_EQ(settings().calendarData, stored);
        if (std::string(c.typed) == "2001") {
            world.RunFor(0.5);
            SavePicture("deal_number_refused.png");
        }
    }
    // Typing again takes the message away; the refused entry can be mended.
    world.KeyPress(Key::Backspace);
    world.Step();
    EXPECT_EQ(dialog->Message(), "");
    EXPECT_EQ(dialog->Entry(), "99999");
    world.RunFor(1);
    EXPECT_EQ(stage->GetSolitaire(), deal);
}

TEST_F(DealNumberDialogTest, ANumberInRangeFromTheKeypadDealsThatPairAndClosesBothWindows) {
    const Solitaire* deal = stage->GetSolitaire();
    Type("9");
    world.KeyPress(Key::Backspace);
    Press("Panel/Content/Digit1");
    Press("Panel/Content/Digit7");
    EXPECT_EQ(dialog->Entry(), "17");
    world.RunFor(0.5);  // the window has finished opening
    SavePicture("deal_number_dialog.png");
    SavePicture("deal_number_dialog_full.png", 1080, 1920);
    Press("Panel/Content/Ok");
    Settle(deal);
    EXPECT_EQ(stage->GetSolitaire()->GetStartingCardsId(), PairIds(17));
    EXPECT_EQ(DealNumbers::Current(), 17);
    EXPECT_FALSE(Open());
    EXPECT_EQ(GUIManager::Instance().FindUI("SettingsScreen"), nullptr);
}

TEST_F(DealNumberDialogTest, CancelAndEscLeaveTheDealAsItWas) {
    EXPECT_EQ(dialog->promptText->text(), "Type a deal number from 1 to 2000.");
    const Solitaire* deal = stage->GetSolitaire();
    Type("12");
    Press("Panel/Content/Cancel");
    world.Step(2);
    EXPECT_FALSE(Open());
    EXPECT_NE(GUIManager::Instance().FindUI("SettingsScreen"), nullptr);
    Click("Panel/PlayDealNumberBtn");
    world.Step(2);
    ASSERT_TRUE(Open());
    world.KeyPress(Key::Escape);
    world.Step(2);
    EXPECT_FALSE(Open());
    world.RunFor(1);
    EXPECT_EQ(stage->GetSolitaire(), deal);
}

class ReplayDealTest : public SettingsFixture {};

TEST_F(ReplayDealTest, ReplayThisDealDealsTheSameCardsFromTheirStart) {
    BuildTable();
    const Solitaire* deal = stage->GetSolitaire();
    const std::vector<int> cards = deal->GetStartingCardsId();
    const int number = DealNumbers::Current();
    ASSERT_GE(number, 1);
    TapStock();
    ASSERT_GT(player().mMoves, 0);
    ASSERT_GT(WasteCards(), 0);
    ASSERT_NE(OpenSettings(), nullptr);
    Click("Panel/ReplayDealBtn");
    Settle(deal);
    EXPECT_EQ(stage->GetSolitaire()->GetStartingCardsId(), cards);
    EXPECT_EQ(DealNumbers::Current(), number);
    EXPECT_EQ(player().mMoves, 0);
    EXPECT_EQ(WasteCards(), 0);
    EXPECT_EQ(GUIManager::Instance().FindUI("SettingsScreen"), nullptr);
}

}  // namespace
}  // namespace settingstest
