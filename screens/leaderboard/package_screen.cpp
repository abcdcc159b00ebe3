#include "screens/leaderboard/package_screen.h"

#include <stdexcept>

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/gui_manager.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/top_screen.h"
#include "sound/sound.h"

namespace {
const char* const kCloseMessage = "HUD_CurOpen_Close";

void click() {
    if (Sound* s = Sound::Instance()) s->ButtonClick();
}
void tip(const std::string& text) {
    if (TipPanel* t = TipPanel::Instance()) t->ButtonOpen({text});
}
}  // namespace

void PackageScreen::InitDataM() {
    if (!listening_) {
        RegisterMessage(this, {kCloseMessage});
        listening_ = true;
    }
    auto& data = GameDataManager::Instance();
    if (!data.mPlayerData) return;
    const PlayerData& p = *data.mPlayerData;
    SetItemData(0, p.mCash);
    SetItemData(1, float(p.mPhonePiece));
    SetItemData(2, float(p.mGold));
    SetItemData(3, float(p.mAmazonPiece1));
    SetItemData(4, float(p.mAmazonPiece2));
    SetItemData(5, float(p.mAmazonPiece3));
}

void PackageScreen::SetItemData(int index, float value) {
    if (index < 0 || index >= kGoals) throw std::logic_error("Package item index out of range");
    if (PackageItem* item = itemGroup[size_t(index)]) item->SetValue(value);
}

void PackageScreen::ShowTip(int index) {
    click();
    switch (index) {
        case 1:
            tip(GameData::PACKAGE_TIP_1);
            break;
        case 2:
            tip(GameData::PACKAGE_TIP_2);
            break;
        case 3:
            // The coins are cashed out on their own screen, opened over this one.
            GUIManager::Instance().ShowChildUI<UIBase>("DrawGoldToMoneyScreen", gameObject(), nullptr);
            break;
        default:
            tip(GameData::PACKAGE_TIP_3);
            break;
    }
}

void PackageScreen::ShowTopScreen() {
    click();
    GUIManager::Instance().ShowChildUI<TopScreen>("TopScreen", gameObject(),
                                                  [](TopScreen* top) { top->InitDataM(); });
}

void PackageScreen::OnMessage(const IMessage& message) {
    if (message.Name() == kCloseMessage) CloseM(true);
}

void PackageScreen::OnDestroy() {
    if (listening_) RemoveMessage(this, {kCloseMessage});
    listening_ = false;
}
