#pragma once
// What the services read from, and tell, the parts of the game above them: whether the money
// side of the economy is shown (the stage manager's), and the two facts of the player record the
// reminders depend on. app/ installs the real ones at start-up; until then a plain record stands
// in, so the services run (and are tested) on their own.
#include <cstdint>

class IGameFacts {
public:
    virtual ~IGameFacts() = default;
    // StageManager.SetCashType and StageManager.showMoney.
    virtual void SetCashType(bool show) = 0;
    virtual bool ShowMoney() const = 0;
    // The player record: the next-login gift was taken (mGetNextLoginGift), and its creation time
    // in milliseconds since the Unix epoch (creatTime).
    virtual bool GotNextLoginGift() const = 0;
    virtual int64_t CreatTime() const = 0;
};

// The stand-in: keeps what it is told; no player record means no gift to remind of.
class PlainGameFacts : public IGameFacts {
public:
    void SetCashType(bool show) override { showMoney = show; }
    bool ShowMoney() const override { return showMoney; }
    bool GotNextLoginGift() const override { return gotNextLoginGift; }
    int64_t CreatTime() const override { return creatTime; }

    bool showMoney = false;
    bool gotNextLoginGift = true;
    int64_t creatTime = 0;
};

namespace GameFacts {
IGameFacts& Get();
// Installs `facts` (kept by the caller) for the current world; none goes back to the stand-in.
void Set(IGameFacts* facts);
// The stand-in in use when nothing is installed.
PlainGameFacts& Plain();
}  // namespace GameFacts
