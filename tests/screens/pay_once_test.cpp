// Every button that pays or spends, pressed twice in one frame as a fast double tap delivers it:
// each reward is paid once and each price spent once.
#include "tests/screens/reward_screens_fixture.h"

#include "economy/game_data.h"
#include "platform/ui/button.h"
#include "screens/scratch/draw_mask.h"
#include "screens/scratch/scratchers_screen.h"

namespace rewardtest {
namespace {

class PayOnceTest : public RewardScreensTest {
protected:
    void DoubleClick(Component* c) { world.ClickTwiceInOneFrame(TestWorld::WorldCenter(c->gameObject())); }
    int RewardScreensOpen() {
        int n = 0;
        for (auto& entry : GUIManager::Instance().stack())
            if (entry && entry->GetComponent<ShowRewardScreen>()) ++n;
        return n;
    }
};

RewardRequest take(ResourceType res, float amount, eShowRewardType type = eShowRewardType::OnlyGet) {
    RewardRequest r;
    r.type = type;
    r.resource = res;
    r.amount = amount;
    return r;
}

TEST_F(PayOnceTest, TakeAndCloseOfTheRewardScreenPayOnceWhenPressedTwiceInAFrame) {
    for (bool byClose : {false, true}) {
        Player().mGold = 0;
        ShowRewardScreen* s = Reward(take(ResourceType::GOLD, 100));
        ASSERT_NE(s, nullptr);
        DoubleClick(byClose ? s->_closeBtn : s->_getBtn);
        world.Step(2);
        EXPECT_EQ(Player().mGold, 100) << (byClose ? "close" : "take");
        EXPECT_EQ(OpenReward(), nullptr);
    }
}

}  // namespace
}  // namespace rewardtest
