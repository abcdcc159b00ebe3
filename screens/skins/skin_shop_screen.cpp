#include "screens/skins/skin_shop_screen.h"

#include "economy/amount_text.h"
#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "frame/gui_manager.h"
#include "frame/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/skins/image_settings.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/player_pref_api.h"
#include "view/stage_view_helper.h"

using namespace screenkit;

namespace {

// As large as the settings' panel: opened from the settings, the shop covers them whole.
constexpr float kPanelW = 1000, kPanelH = 1860, kTitleH = 140;
constexpr const char* kPageNames[3] = {"CARD BACKS", "CARD FACES", "TABLES"};

ScrollRect* list(const std::string& name, GameObject* panel) {
    return VerticalList(name, panel, {kPanelW / 2, 840}, {kPanelW - 40, 1280});
}

}  // namespace

// The signal is a function static, so each caller gets the same one. The first call also ties it
// to the world's teardown, which drops the listeners and clears the flag, so the next world's
// first call registers the hook again. Without that, listeners left from the old world could still
// be called.
Signal<eSkinShopCurPage>& SkinShopScreen::OnSkinChangeAction() {
    static Signal<eSkinShopCurPage> signal;
    static bool tied = false;
    if (!tied)
        tied = FrameReset::OnWorldTeardown([] {
            signal.RemoveAllListeners();
            tied = false;
        });
    return signal;
}

GameObject* SkinShopScreen::BuildLayout(GameObject* parent) {
    const auto w = TitledScreen<SkinShopScreen>(
        "SkinShopScreen", parent, {.size = {kPanelW, kPanelH}, .title = "SKINS"}, &SkinShopScreen::OnBack);
    auto* s = w.screen;
    GameObject* panel = w.panel;
    const float tabW = (kPanelW - 80) / 3;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box(std::string("Page") + std::to_string(i + 1), panel,
                             {40 + tabW * (float(i) + 0.5f), kPanelH - kTitleH - 80}, {tabW - 12, 110});
        go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
        s->pageButtons[i] = go->AddComponent<Button>();
        const Vector2 half{(tabW - 12) / 2, 55};
        s->pageNormal[i] = Box("Normal", go, half, {tabW - 12, 110});
        Fill(s->pageNormal[i], Color::FromRGB(kTabIdle), "Sprites/panel")->raycastTarget = false;
        Label("Text", s->pageNormal[i], half, {tabW - 30, 110}, kPageNames[i], 32, true, Color::White());
        s->pageSelected[i] = Box("Selected", go, half, {tabW - 12, 110});
        Fill(s->pageSelected[i], Color::FromRGB(kTitleBlue), "Sprites/panel")->raycastTarget = false;
        Label("Text", s->pageSelected[i], half, {tabW - 30, 110}, kPageNames[i], 32, true, Color::White());
        s->pageButtons[i]->onClick.AddListener([s, i] { s->OnChangePageTrigger(i + 1); });
    }
    // The player's coins, so a price reads against what they have.
    GameObject* coins = Box("Coins", panel, {kPanelW / 2, kPanelH - kTitleH - 185}, {400, 70});
    GameObject* coinIcon = Box("Icon", coins, {90, 35}, {60, 60});
    coinIcon->AddComponent<Image>()->SetSprite("Sprites/icon_coin_1");
    s->coinText = Label("Number", coins, {250, 35}, {260, 70}, "0", 44, true, Color::FromRGB(kInk));
    s->coinText->alignment = TextAnchor::MiddleLeft;
    s->_cardBackTra = list("CardBackList", panel);
    s->_cardFontTra = list("CardFaceList", panel);
    s->_playBGFontTra = list("BackgroundList", panel);
    // The main action: back to where the shop was opened from.
    Button* back =
        TextButton("BackBtn", panel, {kPanelW / 2, 95}, {560, 130}, "Sprites/btn_green", "DONE", 50);
    back->onClick.AddListener([s] { s->OnBack(); });
    s->OnChangePageTrigger(1);
    return w.root;
}

void SkinShopScreen::InitUI() {
    UIBase::InitUI();
    if (!_isInit) Init();
}

void SkinShopScreen::fill(ScrollRect* list, const std::vector<SkinData>& looks, eSkinShopCurPage kind) {
    GameObject* content = list->content->gameObject();
    for (size_t i = 0; i < looks.size(); ++i) {
        SkinItem* item = SkinItem::Create(content, "Item " + std::to_string(i));
        item->InitDataM(int(i), looks[i], kind);
        items.emplace_back(item);
    }
}

void SkinShopScreen::Init() {
    _isInit = true;
    // Clearing first lets Init run again without doubling the rows; items is emptied with them, as
    // its refs point at those rows.
    for (ScrollRect* l : {_cardBackTra, _cardFontTra, _playBGFontTra})
        for (auto& child : l->content->gameObject()->children()) Object::Destroy(child.get());
    items.clear();
    const ImageSettings& art = ImageSettings::Instance();
    // items ends up holding the backgrounds, then the card backs, then the card faces, so a
    // position in it is not a look's index; that index restarts at 0 for each kind.
    fill(_playBGFontTra, art.backgrounds, eSkinShopCurPage::playBG);
    fill(_cardBackTra, art.cardbackHiResolurions, eSkinShopCurPage::cardBack);
    fill(_cardFontTra, art.cardFacesIcons, eSkinShopCurPage::cardFont);
    RefreshCoins();
    OnChangePageTrigger(1);
}

void SkinShopScreen::RefreshCoins() {
    if (coinText) coinText->SetText(CoinText(GameDataManager::Instance().playerData().mGold));
}

// Pages count from 1 while the kinds count from 0, so page 2 is cardFont (1). A number outside 1
// to 3 hides all three lists and leaves no tab selected.
void SkinShopScreen::OnChangePageTrigger(int page) {
    _curPage = page;
    _cardBackTra->gameObject()->SetActive(page == 1);
    _cardFontTra->gameObject()->SetActive(page == 2);
    _playBGFontTra->gameObject()->SetActive(page == 3);
    for (int i = 0; i < 3; ++i) {
        pageSelected[i]->SetActive(page == i + 1);
        pageNormal[i]->SetActive(page != i + 1);
    }
}

void SkinShopScreen::OnBack() {
    auto& settings = GameSettings::Instance();
    if (settings.isSoundSet) Sound::Instance()->Down();
    // The warning needs a calendar game whose own one-card flag differs from the current setting,
    // for example calendarIsOneCardSet true and isOneCardSet false. It only informs; neither flag
    // is changed here.
    if (settings.isCalendarGame && settings.isOneCardSet != settings.calendarIsOneCardSet) {
        StageDialogRequest warning;
        warning.title = "CAN NOT BE CHANGED!";
        warning.text = "You cannot change game mode of Daily Challenges.";
        warning.buttons.push_back({"Close", 2, [] {
                                       if (GUIManager::Exists()) GUIManager::Instance().PopTopUI();
                                   }});
        GameEndWindowsLink::Get().ShowDialog(warning);
    }
    if (SolitaireStageViewHelperClass* table = SolitaireStageViewHelperClass::Instance())
        table->UpdateViewSettings();
    PlayerPrefAPI::Set();
    CloseM(true);
}
