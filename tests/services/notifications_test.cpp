// Local notifications: the fire times of the daily reminders and of the gift reminder, what a
// pause schedules (and a resume cancels) in notifications.json, the channel and the badges.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/notifications/notification_service.h"
#include "platform/record_writer.h"
#include "platform/testing/test_world.h"
#include "services/android_notification_sender.h"
#include "services/game_facts.h"
#include "services/notification_manager.h"

namespace {

// A local date-time of a fixed day.
DateTime Local(int day, int hour, int minute, int second = 0) {
    // std::tm counts years from 1900 and months from 0, so month 5 is June. A tm_isdst of -1 lets
    // mktime work out daylight saving itself, which keeps the wanted wall-clock hour. mktime also
    // carries excess days over: June has 30, so day 31 becomes July 1. The seconds it returns are
    // turned into milliseconds for TicksToDate.
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 5;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return TimeManager::TicksToDate(int64_t(std::mktime(&tm)) * 1000);
}

TEST(NotificationTimes, TheEveningReminderIsTodayUntilSevenAndTomorrowFromJustAfter) {
    EXPECT_EQ(AndroidNotificationSender::NextFireTime(19, Local(10, 18, 59)), Local(10, 19, 0));
    EXPECT_EQ(AndroidNotificationSender::NextFireTime(19, Local(10, 19, 0, 1)), Local(11, 19, 0));
    // Exactly on the hour still counts as today; one second later, in the line above, the answer
    // moves to the 11th.
    EXPECT_EQ(AndroidNotificationSender::NextFireTime(19, Local(10, 19, 0)), Local(10, 19, 0));
    EXPECT_EQ(AndroidNotificationSender::NextFireTime(12, Local(30, 23, 0)),
              Local(31, 12, 0));  // June 31 = July 1
}

TEST(NotificationTimes, TheGiftReminderFallsOnTheNextAnniversaryOfTheCreationTime) {
    const DateTime created = Local(7, 10, 30);  // three days before the 10th
    EXPECT_EQ(NotificationManager::NextLoginGiftTime(created, Local(10, 9, 0)), Local(10, 10, 30));
    EXPECT_EQ(NotificationManager::NextLoginGiftTime(created, Local(10, 11, 0)), Local(11, 10, 30));
    // One minute after the creation itself the first anniversary is a full day off, at 10:30 on
    // the 8th.
    EXPECT_EQ(NotificationManager::NextLoginGiftTime(created, Local(7, 10, 31)), Local(8, 10, 30));
}

class NotificationsTest : public ::testing::Test {
protected:
    nlohmann::json File() {
        records::Drain();
        std::ifstream in(NotificationService::FilePath());
        return nlohmann::json::parse(in);
    }
    TestWorld world;
};

TEST_F(NotificationsTest, APauseSchedulesTheRemindersWithBadgesOneTwoThreeAndAResumeCancelsThem) {
    PlainGameFacts& facts = GameFacts::Plain();
    facts.showMoney = true;
    facts.gotNextLoginGift = false;
    // Three days back plus one minute: the creation's time of day lies 60 seconds ahead of now.
    // The third anniversary is therefore the next one, and the gift is due in 60000 ms.
    facts.creatTime =
        TimeManager::GetTimeStamp(TimeManager::DeviceNow(), false) - 3LL * 24 * 3600 * 1000 + 60000;
    AndroidNotificationSender::Init();
    AndroidNotificationSender::Init();  // once a run
    ASSERT_TRUE(GameObject::Find("NotificationBehaviour"));

    world.world().SendApplicationPause(true);
    auto scheduled = File()["scheduled"];
    // Fatal on purpose: the checks below index entries 0 to 2, which must exist.
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0]["text"], "Your revenue is full! Come and claim it!");
    EXPECT_EQ(scheduled[1]["text"], "Hi! Remember to come back for your money!");
    EXPECT_EQ(scheduled[2]["text"], "Your $10 is ready! Don't miss it!");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scheduled[i]["badge"], i + 1);
        EXPECT_EQ(scheduled[i]["title"], "Solitaire");
        EXPECT_EQ(scheduled[i]["channel"], "channel_id");
        // The two reminders with a fixed hour repeat after 86400 s, which is 24 * 3600; the gift
        // reminder, entry 2, has 0 and does not repeat.
        EXPECT_EQ(scheduled[i]["repeatSeconds"], i < 2 ? 86400 : 0);
    }
    // Skips the 10 characters of the date and the separator after it, so the check holds whatever
    // day the test runs.
    EXPECT_EQ(std::string(scheduled[0]["fireTime"]).substr(11), "19:00:00");
    EXPECT_EQ(std::string(scheduled[1]["fireTime"]).substr(11), "12:00:00");
    // The gift is due a minute from now, at the creation's time of day.
    const int64_t giftAt = scheduled[2]["fireTimeMs"];
    // The clock moves on between setting the creation time and this line, hence the 5 seconds of
    // leeway.
    EXPECT_NEAR(double(giftAt - TimeManager::GetTimeStamp(TimeManager::DeviceNow(), false)), 60000.0, 5000.0);
    EXPECT_TRUE(world.Logged("SendNotification:4"));

    auto channel = File()["channels"][0];
    EXPECT_EQ(channel["id"], "channel_id");
    EXPECT_EQ(channel["name"], "Default Channel");
    EXPECT_EQ(channel["description"], "Generic notifications");
    EXPECT_EQ(channel["importance"], 4);
    EXPECT_EQ(channel["canShowBadge"], true);
    EXPECT_EQ(channel["enableLights"], true);
    EXPECT_EQ(channel["enableVibration"], false);
    EXPECT_EQ(channel["lockScreenVisibility"], 1);

    world.world().SendApplicationPause(false);
    EXPECT_TRUE(File()["scheduled"].empty());
    // The resume also puts the counter back to 1, which the badge of the next pause below relies
    // on.
    EXPECT_EQ(AndroidNotificationSender::_notificationId, 1);
    // The next pause numbers its badges from 1 again.
    world.world().SendApplicationPause(true);
    EXPECT_EQ(File()["scheduled"][0]["badge"], 1);
}

TEST_F(NotificationsTest, WithTheMoneyHiddenOrTheGiftTakenFewerRemindersAreScheduled) {
    struct Case {
        bool showMoney, giftTaken;
        size_t count;
    };
    AndroidNotificationSender::Init();
    // A taken gift costs one reminder, 3 down to 2. Hidden money costs two: only 1 is left
    // although the gift is not taken, so the gift reminder depends on showMoney as well.
    for (Case c : {Case{false, false, 1}, Case{true, true, 2}, Case{true, false, 3}}) {
        // The facts change after Init has run, so the pause has to read them at the moment it
        // schedules.
        GameFacts::Plain().showMoney = c.showMoney;
        GameFacts::Plain().gotNextLoginGift = c.giftTaken;
        GameFacts::Plain().creatTime = TimeManager::GetTimeStamp(TimeManager::DeviceNow(), false);
        world.world().SendApplicationPause(true);
        EXPECT_EQ(File()["scheduled"].size(), c.count) << c.showMoney << c.giftTaken;
        // Empties the schedule again, so the next case counts only its own reminders.
        world.world().SendApplicationPause(false);
    }
}

TEST_F(NotificationsTest, AFireTimeInThePastIsNotSentAndAnUnknownChannelIsRefused) {
    AndroidNotificationSender::ResetNotificationChannel();
    AndroidNotificationSender::SendNotification("Solitaire", "late", Local(1, 8, 0), false);
    EXPECT_TRUE(File()["scheduled"].empty());
    // A reminder that is dropped uses up no number.
    EXPECT_EQ(AndroidNotificationSender::_notificationId, 1);
    LocalNotification n;
    // The refusal shows as an id of -1, and nothing is stored.
    EXPECT_EQ(NotificationService::Current().SendNotification(n, "elsewhere"), -1);
    EXPECT_TRUE(File()["scheduled"].empty());
}

}  // namespace
