#pragma once
// What the wallet and the player record show on the HUD: a counter that changed, the score pop-up
// at a card, the first-cash guide, the daily win progress, the status bars after a login, and the
// offline gift. The HUD registers itself when it is built; until then nothing is shown.
#include "frame/link.h"
#include "frame/resource_type.h"

class IWalletDisplay {
public:
    virtual ~IWalletDisplay() = default;
    virtual void UpdateBarValue(ResourceType type) = 0;
    virtual void ShowAddScoreAni(int whereID, int value) = 0;
    virtual void PlayCashGuild() = 0;
    virtual void UpdateDialyProgress(int winCount, bool showUI) = 0;
    virtual void ResetStatusBars() = 0;
    virtual void CheckOffLineGift() = 0;
};

struct NullWalletDisplay : IWalletDisplay {
    void UpdateBarValue(ResourceType) override {}
    void ShowAddScoreAni(int, int) override {}
    void PlayCashGuild() override {}
    void UpdateDialyProgress(int, bool) override {}
    void ResetStatusBars() override {}
    void CheckOffLineGift() override {}
};
using WalletDisplayLink = Link<IWalletDisplay, NullWalletDisplay>;
