// The links from a lower folder to what a higher one provides: who answers a call, in which order,
// and for how long.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/link.h"
#include "platform/testing/test_world.h"

namespace {

struct IAnswer {
    virtual ~IAnswer() = default;
    virtual std::string Who() = 0;
};
struct NoAnswer : IAnswer {
    std::string Who() override { return "none"; }
};
struct Named : IAnswer {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string Who() override { return name; }
    std::string name;
};
using AnswerLink = Link<IAnswer, NoAnswer>;

TEST(Link, TheRegisteredAnswersOverTheStandInWhichAnswersOverNothingUntilTheWorldEnds) {
    auto world = std::make_unique<TestWorld>();
    Named program("program"), screen("screen"), older("older");
    EXPECT_EQ(AnswerLink::Get().Who(), "none");
    EXPECT_FALSE(AnswerLink::IsSet());

    AnswerLink::SetFallback(&program);
    EXPECT_EQ(AnswerLink::Get().Who(), "program");
    EXPECT_FALSE(AnswerLink::IsSet());  // a stand-in is not a registration

    AnswerLink::Set(&screen);
    EXPECT_EQ(AnswerLink::Get().Who(), "screen");
    EXPECT_EQ(AnswerLink::Fallback().Who(), "program");
    AnswerLink::Clear(&older);  // not the registered one: it stays
    EXPECT_EQ(AnswerLink::Get().Who(), "screen");
    AnswerLink::Clear(&screen);  // the registered one leaves: the stand-in answers again
    EXPECT_EQ(AnswerLink::Get().Who(), "program");

    AnswerLink::Set(&screen);
    world.reset();
    world = std::make_unique<TestWorld>();
    // A new world is wired anew: neither the registration nor the stand-in is kept.
    EXPECT_EQ(AnswerLink::Get().Who(), "none");
    EXPECT_EQ(AnswerLink::Fallback().Who(), "none");
}

}  // namespace
