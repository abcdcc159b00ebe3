#pragma once
// The wallet operations of the shop: the stage manager's table rules when the table is up, else
// the same rules over the player record (the shop may be opened with no table behind it).
class ManagerLogic;

namespace ShopWallet {
ManagerLogic& Get();
}
