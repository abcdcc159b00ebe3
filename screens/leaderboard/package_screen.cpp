#include "screens/leaderboard/package_screen.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/gui_manager.h"
#include "hud/hud_controller.h"
#include "platform/input_queue.h"
#include "platform/ui/key_router.h"
#include "platform/world.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/top_screen.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"

namespace {
const char* const kCloseMessage = "HUD_CurOpen_Close";

// The coins goal is the cheapest coin offer of the country the cash-out screen opens on (its
// second country, or its only one), so reaching the goal means an offer can be chosen. None
// without a table.
std::optional<float> coinGoal() {
    const auto& rows = TableDataManager::mCashoutSettingTableData;
    std::vector<std::string> countries;
    for (const auto& r : rows) {
        const std::string name = r.mAbbr + " " + r.mCountryName;
        if (std::find(countries.begin(), countries.end(), name) == countries.end()) countries.push_back(name);
    }
    if (countries.empty()) return std::nullopt;
    const std::string& shown = countries.size() > 1 ? countries[1] : countries[0];
    std::optional<float> cheapest;
    for (const auto& r : rows)
        if (r.mAbbr + " " + r.mCountryName == shown && (!cheapest || float(r.mGold) < *cheapest))
            cheapest = float(r.mGold);
    return cheapest;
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
    if (auto goal = coinGoal(); goal && itemGroup[2]) itemGroup[2]->mMaxValue = *goal;
    SetItemData(0, p.mCash);
    SetItemData(1, float(p.mPhonePiece));
    SetItemData(2, float(p.mGold));
    SetItemData(3, float(p.mAmazonPiece1));
    SetItemData(4, float(p.mAmazonPiece2));
    SetItemData(5, float(p.mAmazonPiece3));
}

void PackageScreen::SetItemData(int index, float value) {
    // A bad index is a caller's mistake and throws, while an empty slot is skipped.
    if (index < 0 || index >= kGoals) throw std::logic_error("Package item index out of range");
    if (PackageItem* item = itemGroup[size_t(index)]) item->SetValue(value);
}

void PackageScreen::ShowTip(int index) {
    screenkit::ClickSound();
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
    screenkit::ClickSound();
    GUIManager::Instance().ShowChildUI<TopScreen>("TopScreen", gameObject(),
                                                  [](TopScreen* top) { top->InitDataM(); });
}

void PackageScreen::OnMessage(const IMessage& message) {
    if (message.Name() == kCloseMessage) CloseM(true);
}

void PackageScreen::Back() {
    // One press closes one thing: the first active child that is a screen. The leaderboard closes
    // through its own OnCloseTrigger, other screens are destroyed, and plain children such as the
    // panel are passed over. Returning at once keeps the loop from going on over a child list that
    // may just have changed.
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (auto* top = child->GetComponent<TopScreen>()) {
            top->OnCloseTrigger();
            return;
        }
        if (child->GetComponent<UIBase>()) {
            Object::Destroy(child.get());
            return;
        }
    }
    if (HUDController::Exists())
        HUDController::instance()->OnShowPokerScreen();  // its message closes this screen
    else
        CloseM(true);
}

// A backBinding_ of 0 means no key is bound, so a repeated call in either direction does nothing.
void PackageScreen::bindBack(bool on) {
    World* world = World::Current();
    KeyRouter* keys = world ? world->FindService<KeyRouter>() : nullptr;
    if (on && !backBinding_ && world) {
        // The newest binding of a key runs, so this one goes before the table's own Esc.
        Ref<PackageScreen> self(this);
        backBinding_ = world->Service<KeyRouter>().Bind(Key::Escape, 0, [self] {
            if (self) self->Back();
        });
    } else if (!on && backBinding_) {
        if (keys) keys->Unbind(backBinding_);
        backBinding_ = 0;
    }
}

void PackageScreen::OnAddListener() {
    bindBack(true);
}

void PackageScreen::OnRemoveListener() {
    bindBack(false);
}

void PackageScreen::OnDestroy() {
    // When OnRemoveListener has already unbound the key, the zero id makes this call a no-op.
    bindBack(false);
    if (listening_) RemoveMessage(this, {kCloseMessage});
    listening_ = false;
}
