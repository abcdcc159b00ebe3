// The web client against a real HTTP server on the loopback, stepped by the headless world.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/time_manager.h"
#include "platform/application.h"
#include "platform/json_record.h"
#include "platform/testing/test_world.h"
#include "platform/web/web_client.h"
#include "services/my_network_manager.h"
#include "services/url.h"
#include "tests/services/web_test_server.h"

namespace {

// What a request has reported so far. The text is optional so that an empty answer still counts as
// an answer, and errors are counted so that a failure reported twice shows up as 2.
struct Outcome {
    std::optional<std::string> text;
    int errors = 0;
    bool done() const { return text || errors > 0; }
};

class WebClientTest : public ::testing::Test {
protected:
    WebClientTest() : world(1.0 / 30.0) {
        GameObject* root = GameObject::Create("_MainGameEntry");
        Facade::SetManagerHost(GameObject::Create("GameManager", root));
        net = AppFacade::Instance().AddManager<MyNetWorkManager>("NetworkManager");
    }

    // Steps frames, letting the sockets move between them, until the outcome is known.
    bool StepUntilDone(const Outcome& o, int maxFrames = 600, int waitMs = 20) {
        // Two clocks run here: the wait lets real socket traffic happen, up to waitMs, while Step
        // moves the game's clock by 1/30 second. 600 frames are 20 seconds of game time, well past
        // the 5-second time-outs used below.
        for (int i = 0; i < maxFrames && !o.done(); ++i) {
            WebClient::WaitForActivity(waitMs);
            world.Step();
        }
        return o.done();
    }

    // The actions keep a reference to the caller's Outcome, so it has to live until the request
    // has ended; waiting for the outcome before leaving the test takes care of that.
    MyNetWorkManager::TextAction OnText(Outcome& o) {
        return [&o](const std::string& t) { o.text = t; };
    }
    MyNetWorkManager::ErrorAction OnError(Outcome& o) {
        return [&o] { ++o.errors; };
    }

    WebTestServer server;
    TestWorld world;
    MyNetWorkManager* net = nullptr;
};

TEST_F(WebClientTest, GetSendsItsParametersInOrderWithoutATrailingAmpersand) {
    Outcome o;
    net->SendGetMessage(server.Url("/echo"), {{"a", "1"}, {"b", "2"}}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen()[0].target, "/echo?a=1&b=2");
    EXPECT_EQ(o.text.value_or(""), "got /echo?a=1&b=2");
    EXPECT_EQ(o.errors, 0);
    // The logged list does end in a separator after its last pair; only the URL is free of a
    // trailing one.
    EXPECT_TRUE(world.Logged("-->post:[ a:1 , b:2 ,  ],text:got /echo?a=1&b=2,runTime:"));
}

TEST_F(WebClientTest, ParametersAreEscapedSoTheyCannotChangeTheQuery) {
    Outcome o;
    // Unescaped, the & would start a third parameter named c, and the # would cut off the rest of
    // the address.
    net->SendGetMessage(server.Url("/echo"), {{"name", "a b&c=d"}, {"x", "1/2?#"}}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    auto seen = server.seen().at(0);
    // The parameters are counted as the server parsed them: two sent, two received, with their
    // values intact.
    EXPECT_EQ(seen.params.size(), 2u);
    EXPECT_EQ(seen.params.find("name")->second, "a b&c=d");
    EXPECT_EQ(seen.params.find("x")->second, "1/2?#");
}

TEST_F(WebClientTest, GetWithoutParametersRequestsTheUrlUnchanged) {
    Outcome o;
    net->SendGetMessage(server.Url("/echo"), {}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    EXPECT_EQ(server.seen().at(0).target, "/echo");
}

TEST_F(WebClientTest, PostWithoutFieldsSendsAnEmptyForm) {
    Outcome o;
    net->SendPostMessage(server.Url("/echo"), {}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    auto seen = server.seen().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // The answer to an empty form is "posted " with nothing behind it; the "-" would appear only
    // if no answer had come.
    EXPECT_EQ(o.text.value_or("-"), "posted ");
}

TEST_F(WebClientTest, PostSendsItsFieldsAsAForm) {
    Outcome o;
    net->SendPostMessage(server.Url("/echo"), {{"k", "v w"}, {"n", "2"}}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    auto seen = server.seen().at(0);
    // The server's decoded view is compared, so the space must survive the form encoding whichever
    // way it was written.
    EXPECT_EQ(seen.params.find("k")->second, "v w");
    EXPECT_EQ(seen.params.find("n")->second, "2");
}

TEST_F(WebClientTest, JsonPostCarriesItsBodyAndHeader) {
    Outcome o;
    // The non-ASCII character checks that the UTF-8 bytes pass through unchanged; the body is
    // compared byte for byte.
    const std::string body = R"({"name":"牌","n":1})";
    net->SendJson(server.Url("/echo"), body, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    auto seen = server.seen().at(0);
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.contentType, "application/json;charset=utf-8");
    EXPECT_EQ(o.text.value_or(""), "posted " + body);
    EXPECT_TRUE(world.Logged("-->jsonData:" + body + ",result:posted "));
}

// Fields() ties each JSON key to a member, and that is how SendJson<Reply> knows where to put the
// value of "text".
struct Reply {
    std::string text;
    static constexpr auto Fields() { return std::make_tuple(JsonField("text", &Reply::text)); }
};

TEST_F(WebClientTest, JsonPostReadsTheAnswerIntoARecord) {
    Outcome o;
    std::optional<Reply> got;
    net->SendJson<Reply>(
        server.Url("/record"), "{}",
        [&](const Reply& r) {
            got = r;
            // The record's text is copied into the outcome as well, because that is what
            // StepUntilDone waits for.
            o.text = r.text;
        },
        OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "hi");
}

TEST_F(WebClientTest, AnAnswerThatIsNoRecordEndsTheRequestWithALoggedError) {
    Outcome o;
    std::optional<Reply> got;
    // The echo answers "posted <body>", which is no record: the routine ends with a logged error.
    net->SendJson<Reply>(
        server.Url("/echo"), "{}", [&](const Reply& r) { got = r; }, OnError(o), 5);
    // Neither action will run, so there is no outcome to wait for. This loop waits for the request
    // to reach the server instead, for at most 300 frames.
    for (int i = 0; i < 300 && server.seen().empty(); ++i) {
        WebClient::WaitForActivity(20);
        world.Step();
    }
    // Reaching the server is only half the way; these frames give the answer time to come back and
    // be parsed.
    for (int i = 0; i < 30; ++i) {
        WebClient::WaitForActivity(5);
        world.Step();
    }
    EXPECT_FALSE(got);
    // A bad record is not reported as a failure either: the caller hears nothing, and the log is
    // the only trace.
    EXPECT_EQ(o.errors, 0);
    EXPECT_TRUE(world.Logged("answer is not a record"));
}

TEST_F(WebClientTest, ARedirectIsFollowedToItsAnswer) {
    Outcome o;
    net->SendGetMessage(server.Url("/moved"), {}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    // The text names the target that was answered, so it proves that the second address was
    // requested and not just the first one reported.
    EXPECT_EQ(o.text.value_or(""), "got /echo");
    EXPECT_EQ(o.errors, 0);
}

TEST_F(WebClientTest, ARedirectToAnotherHostOrSchemeIsRefused) {
    // Each path gets its own Outcome, so an error from the first cannot satisfy the wait for the
    // second.
    for (const char* path : {"/offsite", "/tohttps"}) {
        Outcome o;
        net->SendGetMessage(server.Url(path), {}, OnText(o), OnError(o), 5);
        ASSERT_TRUE(StepUntilDone(o)) << path;
        EXPECT_FALSE(o.text) << path;
        EXPECT_EQ(o.errors, 1) << path;
    }
    // Only the two redirecting requests reached the server; neither was followed.
    EXPECT_EQ(server.seen().size(), 2u);
    EXPECT_TRUE(world.Logged("a redirect to another host or scheme is refused"));
    EXPECT_TRUE(world.Logged("error:redirect to another host refused"));
}

TEST_F(WebClientTest, AnswersAreBoundedToOneMebibyte) {
    // Taken from the client, so the cases follow the limit if it changes; the log text checked at
    // the end has the number 1048576 written out and would have to be changed by hand.
    const size_t limit = WebClient::kMaxAnswerBytes;
    struct Case {
        const char* path;
        size_t bytes;
        bool ok;
    } cases[] = {{"/size", limit, true},
                 {"/size", limit + 1, false},
                 {"/stream", limit + 1, false},
                 {"/stream", 3 * limit, false}};
    // The limit itself is allowed and one byte more is refused, on both paths. An answer that is
    // too long is dropped whole and counts as one failure, not delivered cut short.
    for (const auto& c : cases) {
        Outcome o;
        net->SendGetMessage(server.Url(c.path), {{"n", std::to_string(c.bytes)}}, OnText(o), OnError(o), 5);
        ASSERT_TRUE(StepUntilDone(o)) << c.path << " " << c.bytes;
        EXPECT_EQ(o.text.has_value(), c.ok) << c.path << " " << c.bytes;
        if (o.text) {
            EXPECT_EQ(o.text->size(), c.bytes);
        }
        EXPECT_EQ(o.errors, c.ok ? 0 : 1) << c.path << " " << c.bytes;
    }
    EXPECT_TRUE(world.Logged("web request: answer larger than 1048576 bytes, dropped"));
}

TEST_F(WebClientTest, TheLogShowsOnlyTheFirst512BytesOfAnAnswer) {
    Outcome o;
    net->SendGetMessage(server.Url("/size"), {{"n", "2000"}}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    EXPECT_EQ(o.text.value_or("").size(), 2000u);  // the action gets all of it
    // The 2000 bytes are logged as 512 characters and three dots.
    EXPECT_TRUE(world.Logged(",text:" + std::string(512, 'a') + "...,runTime:"));
    // A run of 513 would appear if even one more byte of the answer had been logged.
    EXPECT_FALSE(world.Logged(std::string(513, 'a')));
    // A cut never splits a character.
    std::string wide = std::string(511, 'x') + "\xC3\xA9" + "tail";
    // The two-byte character fills bytes 511 and 512, counted from 0, so a cut after 512 bytes
    // would keep only its first half. The cut moves back to 511.
    EXPECT_EQ(MyNetWorkManager::LoggedAnswer(wide), std::string(511, 'x') + "...");
    EXPECT_EQ(MyNetWorkManager::LoggedAnswer("short"), "short");
}

// A server's answer holding line ends and bytes of no character stays inside its own log line: it
// cannot forge the lines the crash and soak scripts read, and the log stays valid UTF-8.
TEST_F(WebClientTest, AnAnswerCannotWriteLinesOfItsOwnIntoTheLog) {
    Outcome o;
    const std::string forged = "1\n[error] saved game does not fit\n[info] autoplay: 1000 games won\xff";
    net->SendJson(server.Url("/echo"), forged, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    EXPECT_EQ(o.text.value_or(""), "posted " + forged);  // the action gets the answer as it came
    EXPECT_TRUE(world.Logged(
        ",result:posted 1\\n[error] saved game does not fit\\n[info] autoplay: 1000 games won\\xff"));
    for (const auto& line : world.logLines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find('\xff'), std::string::npos) << line.text;
    }
}

TEST_F(WebClientTest, Status500IsAFailureEvenWithABody) {
    Outcome o;
    net->SendGetMessage(server.Url("/fail"), {}, OnText(o), OnError(o), 5);
    ASSERT_TRUE(StepUntilDone(o));
    // The body that came with the error status is not passed on: a request ends in either a text
    // or an error.
    EXPECT_FALSE(o.text);
    EXPECT_EQ(o.errors, 1);
    EXPECT_TRUE(world.Logged(",error:HTTP/1.1 500,runTime:"));
}

TEST_F(WebClientTest, JsonPostAnsweredWithAnErrorStatusIsAFailure) {
    Outcome o;
    net->SendJson(server.Url("/fail"), "{}", OnText(o), OnError(o), 5);
    // The server only answers GET on /fail: a POST there is a 404, a failure all the same.
    ASSERT_TRUE(StepUntilDone(o));
    EXPECT_FALSE(o.text);
    EXPECT_EQ(o.errors, 1);
}

TEST_F(WebClientTest, AServerThatNeverAnswersTimesOutAfterFiveSecondsOfFrameTime) {
    Outcome o;
    net->SendGetMessage(server.Url("/hang"), {}, OnText(o), OnError(o), MyNetWorkManager::TIMEOUT);
    // Taken right after sending, so the elapsed time is measured on the same game clock as the
    // time-out.
    double start = Time::realtimeSinceStartup();
    // Frames of 1/30 s on the test clock; the sockets get a moment between frames.
    while (!o.done() && Time::realtimeSinceStartup() - start < 4.9) {
        // A short real wait is enough because the time-out follows frame time: 4.9 seconds are
        // about 147 frames, or roughly 0.3 seconds of real waiting.
        WebClient::WaitForActivity(2);
        world.Step();
    }
    EXPECT_FALSE(o.done()) << "failed before its time-out";
    // Thirty more frames add one second, which carries the request past the 5-second mark.
    ASSERT_TRUE(StepUntilDone(o, 30, 2));
    EXPECT_EQ(o.errors, 1);
    EXPECT_GE(Time::realtimeSinceStartup() - start, 5.0);
    EXPECT_TRUE(world.Logged("error:Timeout was reached"));
}

TEST_F(WebClientTest, WithoutReachabilityTheFailureComesAtOnceAndNothingIsSent) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Outcome get, json;
    net->SendGetMessage(server.Url("/echo"), {}, OnText(get), OnError(get), 5);
    net->SendJson(server.Url("/echo"), "{}", OnText(json), OnError(json), 5);
    // Restored before the checks, as the setting is global and would spill into other tests. Both
    // failures have been counted by now, because they are reported before the send calls return.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(get.errors, 1);
    EXPECT_EQ(json.errors, 1);
    // The network counts as reachable again during these frames, so a request that had been queued
    // instead of refused would now arrive at the server.
    world.Step(3);
    EXPECT_TRUE(server.seen().empty());
}

// The clock's request to a real time service, answered in its shape.
class NetworkTimeTest : public WebClientTest {
protected:
    NetworkTimeTest() {
        // The host is set before the manager is added, so the time manager never sees settings
        // without it.
        BuildSettings settings;
        settings.timeHost = server.Host();
        BuildSettings::Set(settings);
        time = AppFacade::Instance().AddManager<TimeManager>("TimeManager");
    }
    // The settings are global; the defaults go back in so that the next test does not call a
    // server that is gone.
    ~NetworkTimeTest() override { BuildSettings::Set(BuildSettings{}); }

    void RequestAndWait() {
        bool called = false;
        time->GetSeverTime([&] { called = true; });
        // Waits for the request and not for the callback, because an unusable answer never
        // triggers the callback and the tests cover that case too.
        for (int i = 0; i < 300 && server.seen().empty(); ++i) {
            WebClient::WaitForActivity(20);
            world.Step();
        }
        // Ten further frames for the answer to return and be handled before the result is read.
        for (int i = 0; i < 10; ++i) {
            WebClient::WaitForActivity(5);
            world.Step();
        }
        callbackRan = called;
    }

    TimeManager* time = nullptr;
    bool callbackRan = false;
};

TEST_F(NetworkTimeTest, ATextStampSetsTheNetworkTimeAndTheLocalTimeOfDay) {
    const int64_t stamp = 1700000000123;
    // The stamp is sent as a quoted string, not as a JSON number, and has to be turned into an
    // integer by the manager.
    server.SetTimeAnswer(R"({"api":"mtop.common.getTimestamp","data":{"t":")" + std::to_string(stamp) +
                         "\"}}");
    RequestAndWait();
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen()[0].target, "/rest/api3.do?api=mtop.common.getTimestamp");
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(time->networkTimestamp, stamp);
    // The stamp is in milliseconds: 1700000000123 / 1000 gives 1700000000 whole seconds.
    std::time_t secs = std::time_t(stamp / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // Seconds since local midnight. In UTC the stamp falls at 22:13:20, which is 22 * 3600 + 13 *
    // 60 + 20 = 80000; computing it through localtime_r keeps the test valid in other time zones.
    EXPECT_EQ(time->onlineTime, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

TEST_F(NetworkTimeTest, AStampThatIsNotAnIntegerLeavesTheClockWithoutAnAnswer) {
    // Starts with digits on purpose: a parser that stops at the first letter would accept 17000,
    // but the whole text has to be a number.
    server.SetTimeAnswer(R"({"data":{"t":"17000abc"}})");
    RequestAndWait();
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_FALSE(callbackRan);
    EXPECT_FALSE(time->IsNetworkTime());
    // With no network time set, ServerTime gives -1 as its mark for "unknown".
    EXPECT_EQ(time->ServerTime(), -1);
}

TEST(Url, TheTimeServiceIsLocalWithoutAHost) {
    // Starts from the defaults, so settings left by another test cannot affect the first two
    // checks.
    BuildSettings::Set(BuildSettings{});
    EXPECT_EQ(URL::TIMEURL(), "local://time/rest/api3.do?api=mtop.common.getTimestamp");
    // Unlike the time service, the game server has no local substitute: without a host its address
    // is empty.
    EXPECT_EQ(URL::LOAD(), "");
    BuildSettings s;
    s.timeHost = "time.example.org";
    s.gameServerHost = "10.0.0.2";
    BuildSettings::Set(s);
    EXPECT_EQ(URL::TIMEURL(), "http://time.example.org/rest/api3.do?api=mtop.common.getTimestamp");
    // A bare host gets both the http scheme and port 8882 added.
    EXPECT_EQ(URL::LOAD(), "http://10.0.0.2:8882/load.do");
    // A configured scheme is kept, and a host with its own port gets no second one.
    s.timeHost = "https://time.example.org";
    s.gameServerHost = "https://game.example.org:9443";
    BuildSettings::Set(s);
    EXPECT_EQ(URL::TIMEURL(), "https://time.example.org/rest/api3.do?api=mtop.common.getTimestamp");
    EXPECT_EQ(URL::LOAD(), "https://game.example.org:9443/load.do");
    s.gameServerHost = "10.0.0.2:8000";
    BuildSettings::Set(s);
    EXPECT_EQ(URL::LOAD(), "http://10.0.0.2:8000/load.do");
    BuildSettings::Set(BuildSettings{});
}

}  // namespace
