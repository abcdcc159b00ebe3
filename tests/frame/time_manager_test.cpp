// The clock: network answers, the counting of seconds into clock events, dates and texts.
#include <gtest/gtest.h>

#include <any>
#include <ctime>
#include <string>
#include <vector>

#include "frame/common.h"
#include "frame/time_manager.h"
#include "platform/testing/test_world.h"

namespace {

// The odd 123 milliseconds show whether a conversion keeps them or cuts to whole seconds.
const int64_t kStamp = 1700000000123;  // 2023-11-14 22:13:20.123 UTC

class TimeManagerTest : public ::testing::Test {
protected:
    // One frame lasts one second here, so Step(n) moves the clock by n seconds.
    TimeManagerTest() : world(1.0) {
        clock = GameObject::Create("clock")->AddComponent<TimeManager>();
        // Events 1 to 4 are second, minute, hour and day. Each is noted as its id, followed by its
        // first argument if it has one: minute 42 gives "2:42", a second just "1".
        for (int id = 1; id <= 4; ++id)
            clock->AddEvent(id, eventHandlerObj([this, id](const EventArgs& args) {
                                std::string e = std::to_string(id);
                                if (!args.empty()) e += ":" + std::to_string(std::any_cast<int>(args[0]));
                                raised.push_back(e);
                            }),
                            true);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The stamp is sent as a
    // quoted string, one of the two accepted shapes.
    void Answer(int64_t stamp) {
        ASSERT_TRUE(clock->OnTimeAnswer(R"({"data":{"t":")" + std::to_string(stamp) + "\"}}"));
    }
    // Expected values are worked out in the device's own time zone, so the tests hold wherever
    // they run.
    static std::tm Local(int64_t ms) {
        std::time_t s = std::time_t(ms / 1000);
        std::tm tm{};
        localtime_r(&s, &tm);
        return tm;
    }
    TestWorld world;
    TimeManager* clock = nullptr;
    std::vector<std::string> raised;
};

TEST_F(TimeManagerTest, AnswerShapes) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {R"({"data":{"t":"1700000000123"}})", true},
        {R"({"api":"x","data":{"t":1700000000123,"other":1}})", true},
        {R"({"data":{"t":"17000abc"}})", false},
        {R"({"data":{"t":"1.5"}})", false},
        {R"({"data":{"t":""}})", false},
        // Past the last date of the calendar, or no 64-bit number at all: no answer.
        {R"({"data":{"t":"9223372036854775807"}})", false},
        {R"({"data":{"t":"-9223372036854775808"}})", false},
        {R"({"data":{"t":253402300800000}})", false},
        {R"({"data":{"t":18446744073709551615}})", false},
        {R"({"data":{"t":true}})", false},
        {R"({"data":"1700000000123"})", false},
        {R"({"t":"1700000000123"})", false},
        {R"([1,2])", false},
        {"not json", false},
        {"", false},
    };
    // Every text gets a new manager, since an earlier accepted answer would leave the network time
    // set. The number 253402300800000 is the first millisecond of the year 10000, just beyond the
    // calendar.
    for (auto& c : cases) {
        TimeManager fresh;
        EXPECT_EQ(fresh.OnTimeAnswer(c.text), c.accepted) << c.text;
        EXPECT_EQ(fresh.IsNetworkTime(), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(fresh.networkTimestamp, kStamp);
        }
    }
}

TEST_F(TimeManagerTest, TheCountStartsAtTheLocalTimeOfDayAndTheClockRunsOnRealTime) {
    // Three seconds pass before the answer, so a clock that wrongly counted from zero would be
    // noticed.
    world.Step(3);
    Answer(kStamp);
    std::tm tm = Local(kStamp);
    // The count is seconds since local midnight: in a UTC zone 22:13:20 gives 22 * 3600 + 13 * 60
    // + 20 = 80000.
    EXPECT_EQ(clock->onlineTime, tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
    EXPECT_FLOAT_EQ(clock->startScaledGameTime, 3.f);
    EXPECT_EQ(clock->ServerTime(), kStamp);
    world.Step(2);
    EXPECT_EQ(clock->ServerTime(), kStamp + 2000);
    EXPECT_EQ(TimeManager::GetTimeStamp(clock->Now(), false), kStamp + 2000);
}

TEST_F(TimeManagerTest, TheNetworkClockKeepsRunningPastTwentyFiveDays) {
    Answer(kStamp);
    // As if the answer came 2.2 million seconds (25.5 days) ago.
    clock->startScaledGameTime -= 2200000.f;
    // The difference, 2200000000 ms, is more than a signed 32-bit integer holds (2147483647), so
    // the sum must be done in 64 bits. The second of tolerance covers the float start time, whose
    // steps are 0.25 s at this size.
    EXPECT_NEAR(double(clock->ServerTime() - kStamp), 2200000000.0, 1000.0);
}

TEST_F(TimeManagerTest, WithoutAnAnswerNoClockEventFires) {
    // Two minutes would be enough for second and minute events if the count ran without an answer.
    world.Step(120);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(clock->ServerTime(), -1);
}

TEST_F(TimeManagerTest, The86399thSecondRaisesSecondMinuteHourAndDayInOrder) {
    // The answer comes first because it sets onlineTime itself and would overwrite the value
    // chosen below.
    Answer(kStamp);
    clock->onlineTime = 86399;
    world.Step();
    // 86399 + 1 = 86400 is a multiple of 60, 3600 and 86400, so all four events fire. Minute and
    // hour are passed as 0, while the count itself is not wrapped.
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "2:0", "3:0", "4"}));
    EXPECT_EQ(clock->onlineTime, 86400);
}

TEST_F(TimeManagerTest, MinuteAndHourCarryTheirClockValues) {
    Answer(kStamp);
    // 13:59:59 turns into 14:00:00, so the minute event carries 0 and the hour event 14. The
    // second half goes from 13:41:59 to 13:42:00, where no hour begins.
    clock->onlineTime = 13 * 3600 + 59 * 60 + 59;
    world.Step();
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "2:0", "3:14"}));
    raised.clear();
    clock->onlineTime = 13 * 3600 + 41 * 60 + 59;
    world.Step();
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "2:42"}));
}

TEST_F(TimeManagerTest, ALongFrameCountsWholeSecondsAndDropsTheRest) {
    Answer(kStamp);
    clock->onlineTime = 100;
    world.SetFrameTime(2.7);
    world.Step();
    // The frame of 2.7 s holds two whole seconds, 101 and 102, and neither is a full minute. The
    // remaining 0.7 s is not carried over: _saveTime moves up to the present.
    EXPECT_EQ(raised, (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(clock->onlineTime, 102);
    EXPECT_FLOAT_EQ(clock->_saveTime, float(Time::realtimeSinceStartup()));
}

TEST_F(TimeManagerTest, TheSameDateAYearLaterIsANewDay) {
    world.Step();
    Answer(kStamp);
    std::tm now = Local(kStamp);
    std::tm yearAgo = now;
    yearAgo.tm_year -= 1;
    // With -1 mktime works out daylight saving for the new date instead of reusing the flag of the
    // old one.
    yearAgo.tm_isdst = -1;
    int64_t yearAgoMs = int64_t(std::mktime(&yearAgo)) * 1000;
    EXPECT_TRUE(clock->IsNewDay(yearAgoMs, true));

    // One second past midnight of the same local date, the far end of the day, must not count as
    // another day.
    std::tm sameDay = now;
    sameDay.tm_hour = 0;
    sameDay.tm_min = 0;
    sameDay.tm_sec = 1;
    sameDay.tm_isdst = -1;
    EXPECT_FALSE(clock->IsNewDay(int64_t(std::mktime(&sameDay)) * 1000, true));
    EXPECT_TRUE(clock->IsNewDay(kStamp - 86400000, true));
}

TEST_F(TimeManagerTest, IsNewDayOnNetworkTimeIsFalseWithoutAnAnswer) {
    // The second argument chooses the network clock, which has no date to compare with before an
    // answer.
    EXPECT_FALSE(clock->IsNewDay(int64_t(0), true));
    EXPECT_TRUE(clock->IsNewDay(int64_t(0), false));  // 1970 against the device's today
}

TEST_F(TimeManagerTest, TimeStampsAndSecondsBetween) {
    Answer(kStamp);
    DateTime t = TimeManager::TicksToDate(kStamp);
    EXPECT_EQ(TimeManager::GetTimeStamp(t, false), kStamp);
    std::tm midnight = Local(kStamp);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    // With true the time of day is cut off, leaving the stamp of local midnight.
    EXPECT_EQ(TimeManager::GetTimeStamp(t, true), int64_t(std::mktime(&midnight)) * 1000);
    // A second argument of 0 stands for the current time, still kStamp as no frame has run. 90500
    // ms are cut to 90 s, and below 2999 ms to 2 s.
    EXPECT_EQ(clock->GetSecondBetweenTimeStamp(kStamp - 90500, 0), 90);
    EXPECT_EQ(clock->GetSecondBetweenTimeStamp(1000, 3999), 2);
}

TEST_F(TimeManagerTest, SecondsBetweenWithoutAnAnswerWarnsAndUsesTheDevice) {
    int64_t before = TimeManager::GetTimeStamp() - 10000;
    int64_t s = clock->GetSecondBetweenTimeStamp(before, 0);
    EXPECT_GE(s, 10);
    // The device clock really runs between the two readings, so up to two extra seconds are
    // allowed.
    EXPECT_LE(s, 12);
    EXPECT_TRUE(world.Logged("使用本地时间"));
}

TEST(TimeTexts, CountdownAndClockTexts) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {59, "00:59"},  {65, "01:05"},
                 {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}};
    // Minutes are not folded into hours: 6000 s reads "100:00".
    for (auto& c : cases) EXPECT_EQ(TimeManager::Countdown(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Common::GetTimeString(3725), "01:02:05");
    // Beijing is eight hours ahead of UTC, so 22:13:20 becomes 06:13:20 on the next day, whatever
    // the device's zone.
    EXPECT_EQ(TimeManager::GetBeiJingTime(TimeManager::TicksToDate(kStamp)), "2023-11-15 06:13:20");
}

TEST(TimeTexts, FormatDateRoundTripsAndLogsWhatItCannotRead) {
    TestWorld world;
    TimeManager clock;
    DateTime t = clock.GetFormatDate("2024-02-29 13:05:09");
    EXPECT_EQ(TimeManager::GetTimeString(t), "2024-02-29 13:05:09");
    // Despite its name the text holds only minutes and seconds.
    EXPECT_EQ(TimeManager::GetTimeStringHMS(t), "05:09");
    for (const char* bad : {"2023-02-29 10:00:00", "2024-2-29 13:05:09", "2024-02-29T13:05:09", "soon"}) {
        // Cleared for each text, so that a line logged for an earlier one can't satisfy the check.
        // The texts fail for different reasons: no 29 February in 2023, a one-digit month, a T as
        // separator, no date at all.
        world.ClearLog();
        clock.GetFormatDate(bad);
        EXPECT_TRUE(world.Logged(std::string("timeString:") + bad + "--->")) << bad;
    }
}

}  // namespace
