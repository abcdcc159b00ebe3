#include "screens/skins/skin_item.h"

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/skins/shop_wallet.h"
#include "screens/skins/skin_shop_screen.h"
#include "screens/tasks/screen_kit.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"
#include "table/game_settings.h"
#include "table/manager_logic.h"
#include "table/player_pref_api.h"
#include "view/stage_view_helper.h"

using namespace screenkit;

namespace {

constexpr const char* kNotEnoughCoins = "Not enough coins";

// A button of the item: a rounded face ("Bg") holding its text ("Number").
GameObject* itemButton(const std::string& name, GameObject* parent, const std::string& sprite, Text** text) {
    GameObject* go = Box(name, parent, {SkinItem::kWidth - 140, SkinItem::kHeight / 2}, {240, 110});
    go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    go->AddComponent<Button>();
    GameObject* bg = Box("Bg", go, {120, 55}, {240, 110});
    Fill(bg, Color::White(), sprite)->raycastTarget = false;
    *text = Label("Number", bg, {120, 58}, {220, 100}, "", 40, true, Color::White());
    (*text)->raycastTarget = false;
    return go;
}

}  // namespace

SkinItem* SkinItem::Create(GameObject* parent, const std::string& name) {
    GameObject* go = Box(name, parent, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    Fill(go, Color::FromRGB(0xEEF1F6), "Sprites/panel");
    auto* item = go->AddComponent<SkinItem>();

    GameObject* bg = Box("Bg", go, {120, kHeight / 2}, {200, 216});
    Fill(bg, Color::FromRGB(0xD5DCE6), "Sprites/panel")->raycastTarget = false;
    GameObject* iconGo = Box("Icon", bg, {100, 108}, {140, 200});
    iconGo->AddComponent<Image>()->raycastTarget = false;

    Text* title = Label("Name", go, {450, 160}, {400, 60}, "", 42, true, Color::FromRGB(kInk));
    title->alignment = TextAnchor::MiddleLeft;
    Text* detail = Label("Detail", go, {450, 92}, {400, 80}, "", 32, false, Color::FromRGB(kMuted));
    detail->alignment = TextAnchor::MiddleLeft;

    Text* price = nullptr;
    GameObject* buy = itemButton("BuyBtn", go, "Sprites/btn_orange", &price);
    // The coin before the price.
    GameObject* coin = Box("Coin", buy->FindChild("Bg"), {44, 55}, {56, 56});
    coin->AddComponent<Image>()->SetSprite("Sprites/icon_coin_1");
    coin->GetComponent<Image>()->raycastTarget = false;
    price->alignment = TextAnchor::MiddleCenter;
    EnsureRectTransform(price->gameObject())->SetAnchoredPosition({150, 58});
    EnsureRectTransform(price->gameObject())->SetSizeDelta({160, 100});
    Text* apply = nullptr;
    itemButton("ApplyBtn", go, "Sprites/btn_blue", &apply);

    buy->GetComponent<Button>()->onClick.AddListener([item] { item->OnBuyBtnTrigger(); });
    go->FindChild("ApplyBtn")->GetComponent<Button>()->onClick.AddListener([item] {
        item->OnApplyBtnTrigger();
    });
    return item;
}

void SkinItem::InitDataM(int index, const SkinData& data, eSkinShopCurPage kind) {
    GameObject* go = gameObject();
    GameObject* iconGo = go->FindChild("Bg/Icon");
    GameObject* detailGo = go->FindChild("Detail");
    GameObject* nameGo = go->FindChild("Name");
    applyBtn = go->FindChild("ApplyBtn");
    buyBtn = go->FindChild("BuyBtn");
    GameObject* priceGo = go->FindChild("BuyBtn/Bg/Number");
    GameObject* applyTextGo = go->FindChild("ApplyBtn/Bg/Number");
    if (!iconGo || !detailGo || !nameGo || !applyBtn || !buyBtn || !priceGo || !applyTextGo)
        throw std::logic_error("SkinItem parts missing");
    icon = iconGo->GetComponent<Image>();
    desText = detailGo->GetComponent<Text>();
    nameText = nameGo->GetComponent<Text>();
    priceText = priceGo->GetComponent<Text>();
    applyText = applyTextGo->GetComponent<Text>();

    type = kind;
    _index = index;
    _price = data.mPrice;
    icon->SetSprite(data.mPreview.empty() ? data.mIcon : data.mPreview);
    // Backgrounds are tall pictures; cards keep their own shape.
    EnsureRectTransform(iconGo)->SetSize(kind == eSkinShopCurPage::playBG ? Vector2{112, 200}
                                                                          : Vector2{140, 200});
    desText->SetText(data.mDes);
    nameText->SetText(data.mName);

    ManagerLogic& wallet = ShopWallet::Get();
    switch (kind) {
        case eSkinShopCurPage::cardBack:
            _ifHave = wallet.CheckHaveCardBackBG(index);
            break;
        case eSkinShopCurPage::cardFont:
            _ifHave = wallet.CheckHaveCardFront(index);
            break;
        case eSkinShopCurPage::playBG:
            _ifHave = wallet.CheckHaveDeskBG(index);
            break;
    }
    // A look that costs nothing belongs to every player: it is never offered for "0" coins.
    _ifHave = _ifHave || _price <= 0;
    if (!_ifHave)
        priceText->SetText(CoinText(_price));
    else
        _isApplied = index == selectedIndex();
    RefashDetail();
}

int SkinItem::selectedIndex() const {
    const PlayerData& p = GameDataManager::Instance().playerData();
    switch (type) {
        case eSkinShopCurPage::cardBack:
            return p.mCardBackSet;
        case eSkinShopCurPage::cardFont:
            return p.mCardFrontSet;
        case eSkinShopCurPage::playBG:
            return p.mDeskBGSet;
    }
    return -1;
}

void SkinItem::RefashDetail() {
    if (!buyBtn || !applyBtn) return;
    buyBtn->SetActive(!_ifHave);
    applyBtn->SetActive(_ifHave);
    applyText->SetText(_isApplied ? "Applied" : "Apply");
    // The look in use wears the calm green of a done thing.
    if (GameObject* bg = applyBtn->FindChild("Bg"))
        bg->GetComponent<Image>()->SetSprite(_isApplied ? "Sprites/btn_green" : "Sprites/btn_blue");
}

void SkinItem::OnBuyBtnTrigger() {
    ClickSound();
    if (_ifHave) {
        OnApplyBtnTrigger();
        return;
    }
    ManagerLogic& wallet = ShopWallet::Get();
    if (!wallet.CheckGold(_price)) {
        TipPanel::Instance()->ButtonOpen({kNotEnoughCoins});
        return;
    }
    _ifHave = true;  // owned before the price is spent: a second press finds it bought
    _boughtFrame = Time::frameCount();
    wallet.CostGold(_price);
    switch (type) {
        case eSkinShopCurPage::cardBack:
            wallet.BuyCardBack(_index);
            break;
        case eSkinShopCurPage::cardFont:
            wallet.BuyCardFront(_index);
            // A bought face is the chosen one at once; the table shows it once it is applied.
            GameDataManager::Instance().playerData().mCardFrontSet = _index;
            break;
        case eSkinShopCurPage::playBG:
            wallet.BuyDeskBG(_index);
            break;
    }
    RefashDetail();
    TaskDataManager::Instance().AppendTaskInfo(eTaskType::getSkin, ResourceType::None, 1);
    if (SkinShopScreen* shop = gameObject()->GetComponentInParent<SkinShopScreen>()) shop->RefreshCoins();
}

void SkinItem::OnApplyBtnTrigger() {
    if (_boughtFrame == Time::frameCount() || _videoAsked) return;
    ClickSound();
    if (_isApplied) return;
    Ref<SkinItem> self(this);
    auto noVideo = [self] {
        if (self) self->_videoAsked = false;
        TipPanel::Instance()->ButtonOpen({GameData::VIDEO_NO_PLAY});
    };
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) {
        noVideo();
        return;
    }
    _videoAsked = true;
    sdk->PlayRewardVideo(
        AdPlacement::ChangeSkin,
        [self] {
            if (!self) return;
            self->_videoAsked = false;
            self->ChangeSkin();
        },
        noVideo);
}

void SkinItem::ChangeSkin() {
    PlayerData& p = GameDataManager::Instance().playerData();
    SolitaireStageViewHelperClass* table = SolitaireStageViewHelperClass::Instance();
    switch (type) {
        case eSkinShopCurPage::cardBack:
            p.mCardBackSet = _index;
            break;
        case eSkinShopCurPage::cardFont:
            p.mCardFrontSet = _index;
            if (table) table->ChangeCardFace();
            break;
        case eSkinShopCurPage::playBG:
            p.mDeskBGSet = _index;
            break;
    }
    _isApplied = true;
    RefashDetail();
    SkinShopScreen::OnSkinChangeAction().Invoke(type);
    GameDataManager::Instance().Save();
    if (table) table->UpdateViewSettings();
    PlayerPrefAPI::Set();
}

void SkinItem::CheckStage(eSkinShopCurPage kind) {
    if (kind != type) return;
    _isApplied = _index == selectedIndex();
    RefashDetail();
}

void SkinItem::OnEnable() {
    if (listener_) return;
    Ref<SkinItem> self(this);
    listener_ = SkinShopScreen::OnSkinChangeAction().AddListener([self](eSkinShopCurPage kind) {
        if (self) self->CheckStage(kind);
    });
}

void SkinItem::OnDisable() {
    if (listener_) SkinShopScreen::OnSkinChangeAction().RemoveListener(listener_);
    listener_ = 0;
}
