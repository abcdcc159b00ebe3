#include "screens/cashout/cash_out_item.h"

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/tip_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/cashout/cash_out_texts.h"
#include "screens/reward/reward_kit.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"

using namespace screenkit;

namespace {
constexpr float kRowW = 800, kRowH = 150;
constexpr float kGoldSize = 44;

void tip(const std::string& text) {
    if (TipPanel* t = TipPanel::Instance()) t->ButtonOpen({text});
}
}  // namespace

GameObject* CashOutItem::Build(GameObject* parent) {
    GameObject* row = Box("CashOutItem", parent, {kRowW / 2, kRowH / 2}, {kRowW, kRowH});
    Fill(row, Color::FromRGB(0xF1F4F9), "Sprites/panel");
    auto* item = row->AddComponent<CashOutItem>();
    item->_moneyText =
        Label("Money", row, {150, kRowH / 2}, {240, 100}, "", 60, true, Color::FromRGB(kMoneyGreen));
    Box("CoinIcon", row, {290, kRowH / 2}, {70, 70})->AddComponent<Image>()->SetSprite("Sprites/icon_GOLD");
    item->_goldText =
        Label("Gold", row, {442, kRowH / 2}, {220, 100}, "", kGoldSize, true, Color::FromRGB(kInk));
    item->_buyBtn =
        TextButton("BuyBtn", row, {kRowW - 130, kRowH / 2}, {220, 110}, "Sprites/btn_green", "CASH OUT", 34);
    item->_buyBtn->onClick.AddListener([item] { item->OnBuyBtnTrigger(); });
    return row;
}

void CashOutItem::Init(const CashOutData& data) {
    _data = data;
    _moneyText->SetText(MoneyText(data.mCash, Cents::WhenNeeded));
    SetFittedText(_goldText, CoinText(data.mGold), kGoldSize);
    transform()->SetLocalScale({1, 1, 1});
}

bool CashOutItem::ChackName(const std::string& text) const {
    // Must be put together exactly like the options in DrawGoldToMoneyScreen::Init: "US" and
    // "United States" match only "US United States". A difference in spacing would hide the row
    // for every choice.
    return _data.mAbbr + " " + _data.mCountryName == text;
}

void CashOutItem::OnBuyBtnTrigger() {
    ClickSound();
    const int64_t coins = GameDataManager::Instance().playerData().mGold;
    // No payout service exists in this version: a player who could pay is told so, rather than
    // being shown a network error for a request that was never made.
    if (coins >= int64_t(_data.mGold)) {
        tip(CashOutTexts::kNotAvailable);
        return;
    }
    std::string text = GameData::CASHOUTITEM_COINS_INSUFFICIENT;
    text.replace(text.find("{0}"), 3, CoinText(int64_t(_data.mGold) - coins));
    tip(text);
}

void CashDropDownItem::Awake() {
    // Read once, so the label needs its text before this component awakes; without a label or
    // Text, _countryName stays empty.
    _toggle = GetComponent<Toggle>();
    if (GameObject* label = gameObject()->FindChild("Item Label"))
        if (Text* t = label->GetComponent<Text>()) _countryName = t->text();
}
