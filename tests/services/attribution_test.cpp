// Analytics events and the install's attribution: events only after Init, the conversion data
// a second after start, and the money display it decides, this run and the runs after.
#include <gtest/gtest.h>

#include "platform/player_prefs.h"
#include "services/game_facts.h"
#include "services/my_attribution.h"
#include "services_fixture.h"

namespace servicestest {
namespace {

class AttributionTest : public ServicesTest {
protected:
    // The conversion data as the receiver object gets it.
    void Deliver(const std::string& data) {
        // Goes straight to the receiver, so the outcome is there on return without stepping
        // frames. StartSdk has to come first, as in the tests below, because the lookup is not
        // checked for null.
        GameObject::Find(MyAttribution::kReceiverName)
            ->GetComponent<AttributionCallbackReceiver>()
            ->onConversionDataSuccess(data);
    }
    bool ShowMoney() { return GameFacts::Get().ShowMoney(); }
};

TEST_F(AttributionTest, EventsBeforeInitAreDroppedAndAfterItWrittenOneALine) {
    MyAttribution::TrackCustomEvent("solitaire_ads", "GoldGift", "1");
    EXPECT_TRUE(Analytics().empty());
    StartSdk(Settings());
    MyAttribution::TrackCustomEvent("solitaire_ads", "GoldGift", "1");
    MyAttribution::TrackCustomEvent("level_done", {{"level", "3"}, {"time", "95"}});
    MyAttribution::ReportFirstStartEvents();
    auto lines = Analytics();
    // Two tracked events and four first-start events make 6. A seventh line would mean the event
    // sent before Init had been kept and delivered late.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].values, (MyAttribution::Values{{"GoldGift", "1"}}));
    EXPECT_EQ(lines[1].values, (MyAttribution::Values{{"level", "3"}, {"time", "95"}}));
    EXPECT_EQ(lines[2].event, "IronSource_AdsRev");
    EXPECT_EQ(lines[5].event, "Pangle_Rev");
    // The first-start events carry a name only, so their value list is empty.
    EXPECT_TRUE(lines[5].values.empty());
    EXPECT_TRUE(world.Logged("打点的事件：level_done，打点的DIC:{level:3,time:95}"));
    EXPECT_FALSE(MyAttribution::GetAttributionID().empty());
    // The keys of the build are never written to the log.
    for (auto& line : world.logLines()) {
        EXPECT_EQ(line.text.find(Settings().attributionDevKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(Settings().adAppKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(Settings().applicationId), std::string::npos) << line.text;
    }
}

TEST_F(AttributionTest, TheConfiguredCampaignArrivesAboutASecondAfterStartAndShowsTheMoney) {
    StartSdk(Settings(1, 2, "winter_campaign"));
    // Half a second in, the data has not arrived; the next 0.6 seconds bring the total to 1.1,
    // just past the delay.
    world.RunFor(0.5);
    EXPECT_FALSE(ShowMoney());
    world.RunFor(0.6);
    EXPECT_TRUE(ShowMoney());
    EXPECT_TRUE(world.Logged("\"campaign\":\"winter_campaign\""));
    // The decision is also stored, so that a later run can read it back.
    EXPECT_EQ(PlayerPrefs::GetInt(MyAttribution::kFlagKey), 1);
}

TEST_F(AttributionTest, OnlyOrganicInAnyCaseKeepsTheMoneyHidden) {
    struct Case {
        const char* data;
        bool shown;
    };
    const Case cases[] = {
        {R"({"af_status":"Organic"})", false},
        {R"({"af_status":"organic","campaign":"x"})", false},
        {R"({"af_status":"ORGANIC"})", false},
        {R"({"af_status":"Non-organic","campaign":"spring"})", true},
        {R"({"af_status":"anything else"})", true},
        {R"({"campaign":"spring"})", false},  // no status: nothing changes
        {R"(not json at all)", false},
        {R"(["af_status","Non-organic"])", false},
    };
    // Started once for the whole table; the cases differ only in the data delivered.
    StartSdk(Settings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Both the stored flag and the live value are cleared, since a shown case leaves both set
        // and would make the hidden cases after it fail.
        PlayerPrefs::DeleteKey(MyAttribution::kFlagKey);
        GameFacts::Plain().showMoney = false;
        Deliver(c.data);
        EXPECT_EQ(ShowMoney(), c.shown);
        // The flag is written only when the money is shown. Organic, missing or unreadable data
        // leaves no key behind, not even one holding 0.
        EXPECT_EQ(PlayerPrefs::HasKey(MyAttribution::kFlagKey), c.shown);
    }
}

TEST_F(AttributionTest, AStoredFlagShowsTheMoneyAgainWhenALaterRunIsOrganic) {
    StartSdk(Settings());
    // Set after the start but before the delivery, because the flag is consulted when the
    // conversion data comes in.
    PlayerPrefs::SetInt(MyAttribution::kFlagKey, 1);
    Deliver(R"({"af_status":"Organic"})");
    EXPECT_TRUE(ShowMoney());
    // A flag of another value turns it off again.
    PlayerPrefs::SetInt(MyAttribution::kFlagKey, 0);
    // The first delivery left the money shown, so this one has to switch it off actively and not
    // just leave it as it was.
    Deliver(R"({"af_status":"Organic"})");
    EXPECT_FALSE(ShowMoney());
}

TEST_F(AttributionTest, TheMoneyStaysHiddenInARunWithoutConversionData) {
    // Stored before the start, so the start-up has every chance to read it. The flag alone is not
    // enough: it takes effect only together with conversion data.
    PlayerPrefs::SetInt(MyAttribution::kFlagKey, 1);  // stored by an earlier run
    StartSdk(Settings());
    EXPECT_FALSE(ShowMoney());
}

}  // namespace
}  // namespace servicestest
