#include "screens/cashout/draw_gold_to_money_screen.h"

#include <algorithm>

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/gui_manager.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/cashout/cash_out_item.h"
#include "screens/cashout/cash_out_texts.h"
#include "screens/reward/reward_kit.h"
#include "screens/tasks/screen_kit.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/stage_manager.h"
#include "table/stage_shortcuts.h"

using namespace screenkit;
using namespace rewardkit;

namespace {
constexpr float kPanelW = 960, kPanelH = 1500, kTitleH = 140;
// kRowH has to agree with the row height in cash_out_item.cpp, or the stacked rows overlap or
// drift apart.
constexpr float kRowH = 150, kRowGap = 20;

void closeSound() {
    if (Sound* s = Sound::Instance()) s->Down();
}

// A "Tips!" dialog with one green "Close" button that closes the top layer.
void tipsDialog(const std::string& text) {
    StageDialogRequest r;
    r.title = CashOutTexts::kTipsTitle;
    r.text = text;
    r.buttons = {{"Close", 2, [] { GUIManager::Instance().PopTopUI(); }}};
    r.adLook = false;
    GameEndWindowsLink::Get().ShowDialog(r);
}

// A round "?" button at the upper left of a window's title bar.
Button* helpButton(GameObject* panel, Vector2 size, float titleH) {
    // Positions count upward from the bottom edge, so subtracting half the title height from the
    // panel height centres the button in the title bar. The caller attaches the click handler.
    GameObject* go = Box("TipBtn", panel, {70, size.y - titleH / 2}, {110, 110});
    Image* disc = Fill(go, Color::FromRGB(0x3F8CE8), "Sprites/circle");
    disc->type = Image::Type::Simple;
    Label("Text", go, {55, 55}, {110, 110}, "?", 64, true, Color::White());
    return go->AddComponent<Button>();
}
}  // namespace

// ---- coin cash-out

GameObject* DrawGoldToMoneyScreen::BuildLayout(GameObject* parent) {
    const auto win = TitledScreen<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen", parent,
                                                         {.size = {kPanelW, kPanelH}, .title = "CASH OUT"});
    auto* s = win.screen;
    s->_closeBtn = win.close;
    GameObject* panel = win.panel;
    s->_tipBtn = helpButton(panel, {kPanelW, kPanelH}, kTitleH);
    Label("Country", panel, {200, kPanelH - kTitleH - 80}, {260, 80}, "Country", 36, true,
          Color::FromRGB(kInk));
    GameObject* drop = Box("CountryList", panel, {600, kPanelH - kTitleH - 80}, {560, 100});
    Fill(drop, Color::FromRGB(0xE3E8F0), "Sprites/panel");
    s->_deopDown = drop->AddComponent<Dropdown>();
    s->_deopDown->captionText =
        Label("Label", drop, {280, 50}, {520, 100}, "", 38, true, Color::FromRGB(kInk));
    s->_deopDown->itemFontSize = 38;
    s->_deopDown->onItemCreated = [](GameObject* item, int) { item->AddComponent<CashDropDownItem>(); };
    s->_root = Box("List", panel, {kPanelW / 2, (kPanelH - kTitleH - 180) / 2 + 20},
                   {kPanelW - 80, kPanelH - kTitleH - 220});
    s->OnAddListener();
    return win.root;
}

void DrawGoldToMoneyScreen::OnAddListener() {
    if (!_root) return;  // enabled while its layout is still being built; the builder calls again
    // Listeners are attached once per screen object; a second set would run every handler twice
    // per click. Init below still runs on every call and rebuilds the offers.
    if (!built_) {
        built_ = true;
        _closeBtn->onClick.AddListener([this] { OnCloseBtnTrigger(); });
        _tipBtn->onClick.AddListener([this] { OnShowTipBtnTrigger(); });
        // The layout lets the country list filter the offers as well as click.
        _deopDown->onValueChanged.AddListener([this](int v) {
            OnPointerClickTrigger(v);
            OnDropDownItemTrigger(v);
        });
    }
    Init();
}

void DrawGoldToMoneyScreen::Clear() {
    for (auto& child : _root->children()) Object::Destroy(child.get());
    // The map is emptied along with the rows, so that filtering does not reach rows that are on
    // their way out.
    _cashOutItemDic.clear();
    _deopDown->ClearOptions();
}

CashOutItem* DrawGoldToMoneyScreen::CreateItem(const CashOutData& data) {
    auto* item = CashOutItem::Build(_root)->GetComponent<CashOutItem>();
    item->Init(data);
    return item;
}

void DrawGoldToMoneyScreen::Init() {
    for (auto& row : TableDataManager::mCashoutSettingTableData)
        mCashOutDataList.push_back(row.GetCashOutData());
    // Has to come before the loop: it destroys every child of _root, which would include freshly
    // made rows.
    Clear();
    std::vector<std::string> options;
    for (const CashOutData& d : mCashOutDataList) {
        const std::string option = d.mAbbr + " " + d.mCountryName;
        // Several offers share a country, so its text is added once, in order of first appearance.
        // Three offers for one country and two for another give two options and five rows.
        if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
        // The first entry with a given mIndex wins; later ones with the same index create no row,
        // even if their amounts differ.
        if (!_cashOutItemDic.count(d.mIndex)) _cashOutItemDic[d.mIndex] = CreateItem(d);
    }
    _deopDown->AddOptions(options);
    // The normal start is the second option, which needs at least two. With one, that one is
    // selected; with none, the list stays empty.
    if (options.size() < 2) {
        Log::Warn("DrawGoldToMoneyScreen: the cash-out table has fewer than two countries");
        if (!options.empty()) OnDropDownItemTrigger(0);
        return;
    }
    // Sets the value without raising onValueChanged and then filters directly, so the opening
    // selection is handled once.
    _deopDown->SetValueWithoutNotify(1);
    OnDropDownItemTrigger(1);
}

void DrawGoldToMoneyScreen::OnDropDownItemTrigger(int index) {
    ClickSound();
    if (index < 0 || size_t(index) >= _deopDown->options.size()) return;
    const std::string& option = _deopDown->options[size_t(index)].text;
    const Vector2 area = EnsureRectTransform(_root)->size();
    int shown = 0;
    for (auto& [id, item] : _cashOutItemDic) {
        const bool on = item->ChackName(option);
        item->gameObject()->SetActive(on);
        if (!on) continue;
        EnsureRectTransform(item->gameObject())
            ->SetAnchoredPosition({area.x / 2, area.y - kRowH / 2 - float(shown) * (kRowH + kRowGap)});
        ++shown;
    }
}

void DrawGoldToMoneyScreen::OnPointerClickTrigger(int) {
    ClickSound();
}

void DrawGoldToMoneyScreen::OnCloseBtnTrigger() {
    closeSound();
    auto& gui = GUIManager::Instance();
    // PopUI is used only when this screen is the top one; otherwise the call would act on a
    // different screen.
    if (gui.GetTopUIObj() == gameObject())
        gui.PopUI();
    else
        CloseM(true);  // opened as a child of the package screen
}

void DrawGoldToMoneyScreen::OnShowTipBtnTrigger() {
    ClickSound();
    tipsDialog(CashOutTexts::kCoinTips);
}

// ---- money cash-out

GameObject* DrawCashToMoneyScreen::BuildLayout(GameObject* parent) {
    constexpr float w = 900, h = 900;
    const auto win = TitledScreen<DrawCashToMoneyScreen>("DrawCashToMoneyScreen", parent,
                                                         {.size = {w, h}, .title = "MY CASH"},
                                                         &DrawCashToMoneyScreen::OnCloseBtnTrigger);
    auto* s = win.screen;
    s->_closeBtn = win.close;
    GameObject* panel = win.panel;
    s->_tipBtn = helpButton(panel, {w, h}, kTitleH);
    Box("Icon", panel, {w / 2, 560}, {200, 200})->AddComponent<Image>()->SetSprite("Sprites/icon_MONEY_big");
    s->_moneyText =
        Label("Money", panel, {w / 2, 380}, {w - 80, 120}, "", 90, true, Color::FromRGB(kMoneyGreen));
    s->_drawBtn = TextButton("DrawBtn", panel, {w / 2, 150}, {560, 140}, "Sprites/btn_green", "WITHDRAW", 50);
    s->_tipBtn->onClick.AddListener([s] { s->OnShowTipBtnTrigger(); });
    s->_drawBtn->onClick.AddListener([s] { s->OnDrawMoneyBtnTrigger(); });
    s->Init();
    return win.root;
}

void DrawCashToMoneyScreen::Init() {
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    _moneyText->SetText(MoneyText(p ? p->mCash : 0.0f));
}

void DrawCashToMoneyScreen::OnShowTipBtnTrigger() {
    ClickSound();
    Log::Info("OnShowTipBtnTrigger");
    tipsDialog(CashOutTexts::kMoneyTips);
}

void DrawCashToMoneyScreen::OnDrawMoneyBtnTrigger() {
    ClickSound();
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    const float cash = p ? p->mCash : 0.0f;
    // Nothing is paid out on either side of the limit; only the reason differs.
    tipsDialog(cash < CashOutTexts::kWithdrawMinimum ? CashOutTexts::kLessThan200
                                                     : CashOutTexts::kNotAvailable);
}

void DrawCashToMoneyScreen::OnCloseBtnTrigger() {
    closeSound();
    GUIManager::Instance().PopUI();
}

// ---- new game for a video

GameObject* ChangeAgainScreen::BuildLayout(GameObject* parent) {
    constexpr float w = 900, h = 760;
    const auto win =
        TitledScreen<ChangeAgainScreen>("ChangeAgainScreen", parent, {.size = {w, h}, .title = "NEW GAME"},
                                        &ChangeAgainScreen::OnReturnBtnTrigger);
    auto* s = win.screen;
    s->_exitBtn = win.close;
    GameObject* panel = win.panel;
    Label("Text", panel, {w / 2, 440}, {w - 100, 200}, "Watch a video to deal a new game?", 40, false,
          Color::FromRGB(kInk));
    s->_returnBtn = TextButton("ReturnBtn", panel, {230, 150}, {340, 140}, "Sprites/btn_blue", "RETURN", 44);
    s->_yesBtn = VideoButton("YesBtn", panel, {w - 230, 150}, {340, 140}, "YES");
    s->_yesBtn->onClick.AddListener([s] { s->OnYesBtnTrigger(); });
    s->_returnBtn->onClick.AddListener([s] { s->OnReturnBtnTrigger(); });
    return win.root;
}

void ChangeAgainScreen::OnYesBtnTrigger() {
    ClickSound();
    StageManager* sm = StageManager::Instance();
    if (sm && sm->isDealing) return;
    SDKManager* sdk = SDKManager::Instance();
    auto noVideo = [] {
        if (TipPanel* t = TipPanel::Instance()) t->ButtonOpen({GameData::VIDEO_NO_PLAY});
    };
    if (!sdk) {
        noVideo();
        return;
    }
    sdk->PlayRewardVideo(
        AdPlacement::RestartThisGame,
        [] {
            GUIManager::Instance().PopUI();
            // The table's own deal-again sequence: the game left is counted, the counters start
            // again and a fresh pair is drawn.
            if (StageManager* stage = StageManager::Instance())
                if (auto* shortcuts = stage->GetComponent<StageShortcuts>()) shortcuts->DealNewGame();
        },
        noVideo);
}

void ChangeAgainScreen::OnReturnBtnTrigger() {
    closeSound();
    GUIManager::Instance().PopUI();
}
