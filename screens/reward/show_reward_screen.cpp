#include "screens/reward/show_reward_screen.h"

#include <cctype>
#include <memory>
#include <utility>

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_flight.h"
#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "platform/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/reward/reward_kit.h"
#include "screens/tasks/screen_kit.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"
#include "table/manager_logic.h"

using namespace screenkit;
using namespace rewardkit;

namespace {
constexpr float kPanelW = 900, kPanelH = 1120;
constexpr float kButtonY = 130, kButtonH = 140;

// The icon sprite of a resource: "Sprites/icon_GOLD", or its large form.
std::string iconOf(ResourceType type, bool big) {
    return "Sprites/icon_" + ResourceTypeName(type) + (big ? "_big" : "");
}

// The line under the prize says what the window's buttons do with it: a prize on a take screen is
// the player's however the window closes, so it shows what the prize is for; any other offer is
// given up when closed, and says so.
std::string offerLine(eShowRewardType type, const ResData& prize) {
    switch (type) {
        case eShowRewardType::OnlyGet:
            return prize.mGetDes;
        case eShowRewardType::OnlyPlayAD:
            return "Watch the video to receive it.\nClosing gives it up.";
        case eShowRewardType::GetAndADMultiple:
            return "Take it, or triple it with a video.\nClosing gives it up.";
        case eShowRewardType::OnlyBuy:
            return "Buy it to receive it.\nClosing gives it up.";
        case eShowRewardType::PlayADAndBuy:
            return "Watch a video or buy it to receive it.\nClosing gives it up.";
    }
    return prize.mGetDes;
}

// A resource missing from the settings still gets a record with its id, so the screen can open for
// it.
ResData resDataOf(ResourceType type) {
    if (const ResData* r = ResSettings::Instance().GetResouce(type)) return *r;
    ResData none;
    none.mID = int(type);
    return none;
}
}  // namespace

GameObject* ShowRewardScreen::BuildLayout(GameObject* parent) {
    const auto win = TitledScreen<ShowRewardScreen>("ShowRewardScreen", parent, {.size = {kPanelW, kPanelH}},
                                                    &ShowRewardScreen::OnExitBtnTrigger);
    auto* s = win.screen;
    s->_titleText = win.title;
    s->_closeBtn = win.close;
    GameObject* panel = win.panel;
    // A soft gold glow behind the prize.
    GameObject* glow = Box("Glow", panel, {kPanelW / 2, 720}, {380, 380});
    Image* glowImage = Fill(glow, Color::FromRGB(kGold, 0.25f), "Sprites/circle");
    glowImage->type = Image::Type::Simple;
    glowImage->raycastTarget = false;
    s->_bigIcon = Box("BigIcon", panel, {kPanelW / 2, 720}, {260, 260})->AddComponent<Image>();
    s->_bigIcon->raycastTarget = false;
    GameObject* valueRow = Box("ValueRow", panel, {kPanelW / 2, 510}, {kPanelW - 80, 110});
    s->_smallIcon = Box("SmallIcon", valueRow, {150, 55}, {90, 90})->AddComponent<Image>();
    s->_smallIcon->raycastTarget = false;
    s->_valueText = Label("Value", valueRow, {(kPanelW - 80) / 2 + 40, 55}, {kPanelW - 300, 110}, "", 84,
                          true, Color::FromRGB(kGoldInk));
    s->_desText =
        Label("Des", panel, {kPanelW / 2, 390}, {kPanelW - 100, 110}, "", 34, false, Color::FromRGB(kInk));
    GameObject* costRow = Box("CostRow", panel, {kPanelW / 2, 285}, {400, 80});
    s->_costIcon = Box("CostIcon", costRow, {110, 40}, {70, 70})->AddComponent<Image>();
    s->_costIcon->raycastTarget = false;
    s->_costText = Label("CostValue", costRow, {240, 40}, {200, 80}, "", 48, true, Color::FromRGB(kInk));
    costRow->SetActive(false);

    s->_getBtn = TextButton("GetBtn", panel, {kPanelW / 2, kButtonY}, {380, kButtonH}, "Sprites/btn_green",
                            "TAKE", 50);
    s->_getBtn->onClick.AddListener([s] { s->OnGetBtnTrigger(); });
    s->_playADBtn = VideoButton("PlayADBtn", panel, {kPanelW / 2, kButtonY}, {380, kButtonH}, "WATCH");
    s->_playADBtn->onClick.AddListener([s] { s->OnPlayADTrigger(); });
    s->_multipleBtn = VideoButton("MultipleBtn", panel, {kPanelW / 2, kButtonY}, {380, kButtonH}, "x3");
    s->_multipleBtn->onClick.AddListener([s] { s->OnMultipleBtnTrigger(); });
    s->_buyBtn =
        TextButton("BuyBtn", panel, {kPanelW / 2, kButtonY}, {380, kButtonH}, "Sprites/btn_green", "BUY", 50);
    s->_buyBtn->onClick.AddListener([s] { s->OnBuyBtnTrigger(); });
    s->_animator = win.root->AddComponent<Animator>();
    ScaleIn(panel);
    return win.root;
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char may hold for text outside ASCII.
void ShowRewardScreen::SetTitleText(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (_titleText) _titleText->SetText(upper);
}

void ShowRewardScreen::InitData(eShowRewardType type, ResourceType getRes, float getValue,
                                ResourceType costRes, float costValue, std::function<void()> call) {
    SetTitleText("SURPRISE");
    _needRefresh = false;
    _tempADID.clear();
    _curType = type;
    _getRes = getRes;
    _costRes = costRes;
    _getResData = resDataOf(getRes);
    _costResData = resDataOf(costRes);
    // Money is paid in whole cents, as it is shown: a multiplied $1.6949999 reads and pays $1.69.
    _getValue = getRes == ResourceType::MONEY ? RoundToCents(getValue) : getValue;
    _costValue = costValue;
    _call = std::move(call);

    for (Button* b : {_buyBtn, _playADBtn, _getBtn, _multipleBtn}) b->gameObject()->SetActive(false);
    _bigIcon->SetSprite(iconOf(getRes, true));
    _smallIcon->SetSprite(iconOf(getRes, false));
    _valueText->SetText(getRes == ResourceType::MONEY ? MoneyText(_getValue)
                                                      : "+" + AmountText(getRes, _getValue));
    _valueText->SetColor(Color::FromRGB(getRes == ResourceType::MONEY ? kMoneyGreen : kGoldInk));
    _desText->SetText(offerLine(type, _getResData));

    std::vector<Button*> shown;
    switch (type) {
        case eShowRewardType::OnlyGet:
            shown = {_getBtn};
            _animator->SetBool("IsNormal", true);
            break;
        case eShowRewardType::OnlyBuy:
            shown = {_buyBtn};
            break;
        case eShowRewardType::PlayADAndBuy:
            shown = {_playADBtn, _buyBtn};
            break;
        case eShowRewardType::OnlyPlayAD:
            shown = {_playADBtn};
            break;
        case eShowRewardType::GetAndADMultiple:
            shown = {_getBtn, _multipleBtn};
            _animator->SetBool("IsNormal", false);
            break;
    }
    RowOfButtons(shown, kPanelW, kButtonY);

    GameObject* costRow = _costText->gameObject()->parent();
    // A price of nothing is no price: the row would read "0" beside the resource's icon.
    const bool hasCost =
        costRes != ResourceType::None && costValue > 0 && ResSettings::Instance().GetResouce(costRes);
    costRow->SetActive(hasCost);
    if (hasCost) {
        _costIcon->SetSprite(iconOf(costRes, false));
        _costText->SetText(AmountText(costRes, costValue));
    }
}

// Money is paid with its fraction, everything else is cut to a whole number: 2.7 gold pays 2. Some
// resources go through the wallet logic, the others are added to the player record directly and
// leave the flight target at None. A type without a case is logged and returns before the icon
// flies.
void ShowRewardScreen::GetReward() {
    PlayerData& p = GameDataManager::Instance().playerData();
    ManagerLogic wallet;  // keeps no data: the operations act on the player record
    ResourceType target = ResourceType::None;
    std::string icon = iconOf(_getRes, false);
    switch (_getRes) {
        case ResourceType::GOLD:
            wallet.AddGold(int64_t(int(_getValue)), false);
            target = ResourceType::GOLD;
            break;
        case ResourceType::MONEY:
            wallet.AddCash(_getValue, false);
            icon = "Sprites/icon_MONEY";
            target = ResourceType::MONEY;
            break;
        case ResourceType::iphonePiece:
            wallet.AddPhonePiece(int(_getValue), false);
            target = ResourceType::iphonePiece;
            break;
        case ResourceType::Undo:
            wallet.AddUnDo(int(_getValue), false);
            target = ResourceType::Undo;
            break;
        case ResourceType::Tips:
            wallet.AddMagicBan(int(_getValue), false);
            target = ResourceType::Tips;
            break;
        case ResourceType::amazonPiece1:
            p.mAmazonPiece1 += int(_getValue);
            break;
        case ResourceType::amazonPiece2:
            p.mAmazonPiece2 += int(_getValue);
            break;
        case ResourceType::amazonPiece3:
            p.mAmazonPiece3 += int(_getValue);
            break;
        case ResourceType::lottoTicket:
            p.mLottoTicket += int(_getValue);
            break;
        default:
            Log::Warn("ShowRewardScreen: nothing to pay for " + ResourceTypeName(_getRes));
            return;
    }
    RewardFlightLink::Get().FlyReward(target, icon);
}

void ShowRewardScreen::OnDestroy() {
    if (auto closed = std::exchange(_onClosed, nullptr)) closed();
}

// Pops only when this screen is on top of the top layer or of the normal stack. In any other
// position a pop would remove a different screen, so it closes itself directly.
void ShowRewardScreen::closeSelf() {
    auto& gui = GUIManager::Instance();
    if (gui.topScreen() == gameObject())
        gui.PopTopUI();
    else if (gui.GetTopUIObj() == gameObject())
        gui.PopUI();
    else
        CloseM(true);
}

void ShowRewardScreen::OnGetBtnTrigger() {
    if (_finished) return;
    _finished = true;
    ClickSound();
    PlayerData& p = GameDataManager::Instance().playerData();
    if (_getRes == ResourceType::GOLD || _getRes == ResourceType::MONEY) p.mGetGoldOrCashCount += 1;
    GetReward();
    if (_needRefresh && _call) _call();
    AppFacade::Instance().SendMessageCommand(NotiConst::SHOWREWARDSCREEN_GETFINISH);
    closeSelf();
}

void ShowRewardScreen::OnExitBtnTrigger() {
    if (_finished) return;
    _finished = true;
    if (Sound* s = Sound::Instance()) s->Down();
    // Closing a take screen still pays; any other offer closed is simply declined.
    if (_curType == eShowRewardType::OnlyGet) GetReward();
    AppFacade::Instance().SendMessageCommand(NotiConst::SHOWREWARDSCREEN_GETFINISH);
    closeSelf();
}

void ShowRewardScreen::OnBuyBtnTrigger() {
    if (_finished || _videoAsked || _curType == eShowRewardType::OnlyGet) return;
    ClickSound();
    ManagerLogic wallet;
    const int cost = int(_costValue);
    bool bought = true;
    if (_costRes == ResourceType::MONEY) {
        bought = wallet.CheckCash(float(cost));
        if (bought) wallet.CostCash(float(cost));
    } else if (_costRes == ResourceType::GOLD) {
        bought = wallet.CheckGold(double(cost));
        if (bought) wallet.CostGold(cost);
    }
    if (!bought) {
        if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({GameData::TIP_NOTENOUGHCOINS});
        return;
    }
    const std::string title = _titleText->text();
    InitData(eShowRewardType::OnlyGet, _getRes, _getValue, ResourceType::None, 0, nullptr);
    _titleText->SetText(title);
}

void ShowRewardScreen::playVideo(const std::string& placement, bool tripled) {
    if (_finished || _videoAsked) return;
    SDKManager* sdk = SDKManager::Instance();
    Ref<ShowRewardScreen> self(this);
    auto noVideo = [self] {
        if (self) self->_videoAsked = false;
        if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({GameData::VIDEO_NO_PLAY});
    };
    if (!sdk) {
        noVideo();
        return;
    }
    _videoAsked = true;
    sdk->PlayRewardVideo(
        placement,
        [self, tripled] {
            if (!self) return;
            self->_videoAsked = false;
            self->afterVideo(tripled);
        },
        noVideo);
}

// Order matters: the amount is raised before InitData prints it, and the action runs before
// InitData clears it. A reward of 5 becomes 15 on the label and in GetReward.
void ShowRewardScreen::afterVideo(bool tripled) {
    if (tripled) _getValue *= 3;
    if (_call) _call();
    PlayerData& p = GameDataManager::Instance().playerData();
    if (_getRes == ResourceType::MONEY) p.getMoneyCount += 1;
    if (_getRes == ResourceType::GOLD || _getRes == ResourceType::MONEY) p.mGetGoldOrCashCount += 1;
    const std::string title = _titleText->text();
    InitData(eShowRewardType::OnlyGet, _getRes, _getValue, ResourceType::None, 0, nullptr);
    _titleText->SetText(title);
    if (tripled) _animator->SetBool("IsNormal", true);
}

void ShowRewardScreen::OnPlayADTrigger() {
    ClickSound();
    if (_tempADID.empty()) {
        switch (_getRes) {
            case ResourceType::GOLD:
                _tempADID = AdPlacement::GoldGift;
                break;
            case ResourceType::MONEY:
                _tempADID = AdPlacement::CashGift;
                break;
            case ResourceType::Undo:
                _tempADID = AdPlacement::BuyUndo;
                break;
            case ResourceType::Tips:
                _tempADID = AdPlacement::BuyMagicBan;
                break;
            default:
                break;
        }
    }
    playVideo(_tempADID, false);
}

void ShowRewardScreen::OnMultipleBtnTrigger() {
    ClickSound();
    if (_tempADID.empty()) _tempADID = AdPlacement::Multiple;
    playVideo(_tempADID, true);
}

bool RewardScreenOpener::ShowReward(const RewardRequest& r) {
    auto shown = std::make_shared<bool>(false);
    // Owns its request: on the top layer it may wait for the window shown there.
    auto fill = [shown, r](ShowRewardScreen* s) {
        *shown = true;
        s->InitData(r.type, r.resource, r.amount, r.costType, r.costValue, r.onFinish);
        if (!r.title.empty()) s->SetTitleText(r.title);
        if (!r.adPlacement.empty()) s->SetAdID(r.adPlacement);
        if (r.refresh) s->SetNeedRefresh();
        s->SetOnClosed(r.onClosed);
    };
    auto& gui = GUIManager::Instance();
    if (r.topLayer) {
        if (!gui.ShowTopUI<ShowRewardScreen>(fill)) return true;  // waits its turn
    } else {
        gui.ShowUI<ShowRewardScreen>("ShowRewardScreen", r.hideOpener, r.hideOpener, fill);
    }
    if (!*shown) Log::Warn("screen ShowRewardScreen has no layout: the reward is not shown");
    return *shown;
}
