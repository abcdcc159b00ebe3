#pragma once
// Whether the table shows money (the stage manager's money display): the wheel's tasks count
// only then. The table side registers itself; until it does, no money is shown.
#include "frame/link.h"

class IMoneyDisplay {
public:
    virtual ~IMoneyDisplay() = default;
    virtual bool IsShowMoney() const = 0;
};

struct NoMoneyDisplay : IMoneyDisplay {
    bool IsShowMoney() const override { return false; }
};
using MoneyDisplayLink = Link<IMoneyDisplay, NoMoneyDisplay>;
