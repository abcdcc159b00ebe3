#pragma once
// How the table asks for a reward to be presented and paid: the reward screen registers itself;
// until it exists the request opens the screen manager's "ShowRewardScreen" as it is (the screen
// fills in its own reward), which shows nothing while that layout is missing.
#include "frame/card_type.h"
#include "frame/link.h"

class IRewardScreen {
public:
    virtual ~IRewardScreen() = default;
    // A special card was turned face up: the coins of a gold card, the money of a red one.
    virtual void ShowSpecialCardReward(eCardType type) = 0;
};

struct ScreenManagerRewardScreen : IRewardScreen {
    void ShowSpecialCardReward(eCardType type) override;
};
using RewardScreenLink = Link<IRewardScreen, ScreenManagerRewardScreen>;
