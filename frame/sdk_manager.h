#pragma once
// The SDK manager: advertisements and attribution are started from here once they exist.
#include "frame/manager_base.h"

class SDKManager : public ManagerBase<SDKManager> {
public:
    static SDKManager* Instance();
    void Init();
};
