#include "screens/skins/shop_wallet.h"

#include "table/manager_logic.h"
#include "table/stage_manager.h"

namespace ShopWallet {
ManagerLogic& Get() {
    if (StageManager* stage = StageManager::Instance()) return stage->GetManagerLogic();
    // The wallet rules keep no data of their own, so one spare set serves every call.
    static ManagerLogic spare;
    return spare;
}
}  // namespace ShopWallet
