// Commands and views on the message bus.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "frame/app_facade.h"
#include "frame/base.h"
#include "frame/controller.h"
#include "platform/testing/test_world.h"

namespace {

// Points at the journal of the test now running. The bus makes command objects itself, so they
// can't be handed a journal; the fixture's constructor sets this before a message is sent.
std::vector<std::string>* g_journal = nullptr;

struct Recording : ControllerCommand {
    // Counts constructions, not executions, which is how a test tells a fresh command per message
    // from one that is reused.
    static inline int made = 0;
    Recording() { ++made; }
    void Execute(const IMessage& m) override { g_journal->push_back("command " + m.Name()); }
};

// A command that sends another message while it runs (the lock is released by then).
struct Forwarding : ControllerCommand {
    void Execute(const IMessage&) override { AppFacade::Instance().SendMessageCommand("Second", 7); }
};

struct Listener : View {
    std::string name;
    std::vector<std::string> names;
    // Removing first keeps a repeated call from registering the listener twice for the same name.
    // AddListener calls it by hand because names is filled only after the component exists.
    void Awake() override {
        RemoveMessage(this, names);
        RegisterMessage(this, names);
    }
    void OnMessage(const IMessage& m) override {
        // A message without a body is written as "none". A body of another type than int would
        // make any_cast throw, so the tests send plain ints.
        std::string body = m.Body().has_value() ? std::to_string(std::any_cast<int>(m.Body())) : "none";
        g_journal->push_back(name + " " + m.Name() + " " + body);
    }
};

class MessageBusTest : public ::testing::Test {
protected:
    MessageBusTest() {
        g_journal = &journal;
        // The counter is static and outlives the fixture, so it has to go back to zero for each
        // test.
        Recording::made = 0;
    }
    Listener* AddListener(const std::string& name, std::vector<std::string> names) {
        GameObject* go = GameObject::Create(name);
        auto* l = go->AddComponent<Listener>();
        l->name = name;
        l->names = std::move(names);
        l->Awake();  // register with the names set above
        return l;
    }
    // Members are built in declaration order, so the world exists before the facade is fetched
    // below.
    TestWorld world;
    std::vector<std::string> journal;
    AppFacade& facade = AppFacade::Instance();
};

TEST_F(MessageBusTest, ACommandIsMadeAfreshForEveryMessageAndViewsAreNotAsked) {
    facade.RegisterCommand("Do", Controller::TypeOf<Recording>());
    AddListener("view", {"Do"});
    facade.SendMessageCommand("Do");
    facade.SendMessageCommand("Do");
    EXPECT_EQ(Recording::made, 2);
    // The view is registered for "Do" as well, yet no "view Do none" appears: a name that has a
    // command goes to the command alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"command Do", "command Do"}));
}

TEST_F(MessageBusTest, ViewsGetTheirMessagesInRegistrationOrderUntilTheyGo) {
    Listener* a = AddListener("a", {"HUD_DailyTask_Info", "Other"});
    AddListener("b", {"HUD_DailyTask_Info"});
    facade.SendMessageCommand("HUD_DailyTask_Info", 3);
    facade.SendMessageCommand("Nobody");  // dropped silently
    EXPECT_EQ(journal, (std::vector<std::string>{"a HUD_DailyTask_Info 3", "b HUD_DailyTask_Info 3"}));

    journal.clear();
    // Only one of the two names goes, so "Other" with 5 must still reach a.
    a->RemoveMessage(a, {"HUD_DailyTask_Info"});
    facade.SendMessageCommand("HUD_DailyTask_Info", 4);
    facade.SendMessageCommand("Other", 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"b HUD_DailyTask_Info 4", "a Other 5"}));

    journal.clear();
    // The listener is destroyed without a RemoveMessage call from the test; a registration left
    // behind would write "a Other 6".
    Object::DestroyImmediate(a->gameObject());
    facade.SendMessageCommand("Other", 6);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessageBusTest, ACommandMaySendAMessageOfItsOwn) {
    facade.RegisterCommand("First",
                           []() -> std::unique_ptr<Mvc::ICommand> { return std::make_unique<Forwarding>(); });
    AddListener("v", {"Second"});
    // "First" runs Forwarding, which writes nothing itself but sends "Second" with 7 from inside
    // Execute; the view's line proves that the nested send got through.
    facade.SendMessageCommand("First");
    EXPECT_EQ(journal, (std::vector<std::string>{"v Second 7"}));
}

TEST_F(MessageBusTest, MultiCommandsRegisterAndGoTogether) {
    facade.RegisterMultiCommand(Controller::TypeOf<Recording>(), {"X", "Y"});
    EXPECT_TRUE(facade.HasCommand("X"));
    EXPECT_TRUE(facade.HasCommand("Y"));
    facade.RemoveMultiCommand({"X", "Y"});
    EXPECT_FALSE(facade.HasCommand("X"));
    EXPECT_FALSE(facade.HasCommand("Y"));
}

}  // namespace
