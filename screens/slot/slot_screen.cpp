#include "screens/slot/slot_screen.h"

#include <cmath>
#include <vector>

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "economy/table_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/common.h"
#include "frame/game_const.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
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
constexpr float kPanelW = 980, kPanelH = 1500;
constexpr float kReelW = 250, kReelH = 330, kCellH = 220;
constexpr int kSymbols = 11;

// The symbol art of the reels, symbols 1 to 11.
const char* const kSymbolSprites[kSymbols] = {
    "Sprites/icon_GOLD",         "Sprites/icon_Score",       "Sprites/icon_slotPrizePool",
    "Sprites/icon_MONEY",        "Sprites/img_cjwp_1",       "Sprites/icon_Undo",
    "Sprites/icon_Tips",         "Sprites/icon_iphonePiece", "Sprites/icon_amazonPiece1",
    "Sprites/icon_amazonPiece2", "Sprites/icon_lottoTicket"};

void tip(const std::string& text) {
    if (TipPanel* t = TipPanel::Instance()) t->ButtonOpen({text});
}

const SlotSettingTableData* rowWithId(int id) {
    for (auto& row : TableDataManager::mSlotSettingTableData)
        if (row.mBaseID == id) return &row;
    return nullptr;
}

// Removes what it returns, so draws from one pool do not repeat until it is empty; an empty pool
// gives symbol 1.
int takeRandom(std::vector<int>& pool) {
    if (pool.empty()) return 1;
    const size_t at = size_t(Common::RandomBelow(int(pool.size())));
    const int v = pool[at];
    pool.erase(pool.begin() + long(at));
    return v;
}
}  // namespace

GameObject* SlotScreen::BuildLayout(GameObject* parent) {
    GameObject* root = ScreenRoot("SlotScreen", parent);
    auto* s = root->AddComponent<SlotScreen>();
    GameObject* panel = Box("Panel", root, {540, 960}, {kPanelW, kPanelH});
    Fill(panel, Color::FromRGB(kNight), "Sprites/panel");
    s->_lightRoot = Box("Lights", panel, {kPanelW / 2, kPanelH / 2}, {kPanelW, kPanelH});
    for (int layer = 0; layer < 2; ++layer) {
        GameObject* l =
            Box(layer ? "Light2" : "Light1", s->_lightRoot, {kPanelW / 2, kPanelH / 2}, {kPanelW, kPanelH});
        for (int i = 0; i < 12; ++i) {
            if (i % 2 != layer) continue;
            const float x = 80 + float(i) * (kPanelW - 160) / 11;
            for (float y : {kPanelH - 40, 40.0f}) {
                Image* bulb =
                    Fill(Box("Bulb", l, {x, y}, {34, 34}), Color::FromRGB(0xFFF59D), "Sprites/circle");
                bulb->type = Image::Type::Simple;
                bulb->raycastTarget = false;
            }
        }
        (layer ? s->_light2 : s->_light1) = l;
    }
    s->_titleEffect = Box("TitleEffect", panel, {kPanelW / 2, kPanelH - 170}, {700, 140});
    Fill(s->_titleEffect, Color::FromRGB(kGold, 0.25f), "Sprites/panel")->raycastTarget = false;
    Label("Title", panel, {kPanelW / 2, kPanelH - 170}, {800, 140}, "SLOT MACHINE", 76, true,
          Color::FromRGB(kGold));
    s->_poolText =
        Label("Pool", panel, {kPanelW / 2, kPanelH - 290}, {800, 70}, "", 36, false, Color::White());

    // The three reels: each a window onto a column of the eleven symbols, three times over.
    GameObject* reels = Box("Reels", panel, {kPanelW / 2, 860}, {kReelW * 3 + 80, kReelH + 40});
    Fill(reels, Color::FromRGB(kGold), "Sprites/panel");
    for (int r = 0; r < 3; ++r) {
        const float x = 40 + kReelW / 2 + float(r) * (kReelW + 0) + 0;
        GameObject* window =
            Box("Reel" + std::to_string(r), reels, {x, (kReelH + 40) / 2}, {kReelW - 16, kReelH});
        Fill(window, Color::White(), "Sprites/panel");
        window->AddComponent<RectMask2D>();
        GameObject* column =
            Box("Strip", window, {(kReelW - 16) / 2, 0}, {kReelW - 16, kCellH * kSymbols * 3});
        for (int copy = 0; copy < 3; ++copy)
            for (int k = 0; k < kSymbols; ++k) {
                // Symbol 1 at the top of each copy; the strip moves up as its offset grows.
                const float y = kCellH * float(kSymbols * 3) - (float(copy * kSymbols + k) + 0.5f) * kCellH;
                GameObject* cell =
                    Box("Symbol" + std::to_string(k + 1), column, {(kReelW - 16) / 2, y}, {150, 150});
                auto* img = cell->AddComponent<Image>();
                img->SetSprite(kSymbolSprites[k]);
                img->raycastTarget = false;
            }
        s->_imageGroup[size_t(r)] = column;
        GameObject* effect =
            Box("ItemEffect", window, {(kReelW - 16) / 2, kReelH / 2}, {kReelW - 16, kReelH});
        Fill(effect, Color::FromRGB(kGold, 0.35f), "Sprites/panel")->raycastTarget = false;
        s->_itemEffect[size_t(r)] = effect;
    }
    s->_finishedEffect = Box("FinishedEffect", panel, {kPanelW / 2, 860}, {kReelW * 3 + 120, kReelH + 80});
    Fill(s->_finishedEffect, Color::FromRGB(0xFFF59D, 0.3f), "Sprites/panel")->raycastTarget = false;

    s->_goldBtn =
        TextButton("GoldPlayBtn", panel, {260, 430}, {400, 150}, "Sprites/btn_green", "SPIN 1000", 46);
    s->_adBtn = VideoButton("ADPlayBtn", panel, {kPanelW - 260, 430}, {400, 150}, "FREE");
    s->_goldBtn->onClick.AddListener([s] { s->OnGoldPlayBtnTrigger(); });
    s->_adBtn->onClick.AddListener([s] { s->OnADPlayBtnTrigger(); });
    s->_tipBtn = TextButton("TipBtn", panel, {kPanelW / 2, 240}, {300, 110}, "Sprites/btn_blue", "HELP", 40);
    s->_tipBtn->onClick.AddListener([s] { s->OnTipBtnTrigger(); });
    s->_tipRoot = Box("TipRoot", panel, {kPanelW / 2, 860}, {kReelW * 3 + 80, kReelH + 40});
    Fill(s->_tipRoot, Color::White(), "Sprites/panel");
    Label("Text", s->_tipRoot, {(kReelW * 3 + 80) / 2, (kReelH + 40) / 2}, {kReelW * 3 + 20, kReelH},
          "Three equal symbols win their prize.\nA spin costs 1000 coins or a video.", 36, false,
          Color::FromRGB(kInk));
    s->_closeBtn = CloseButton(panel, {kPanelW - 70, kPanelH - 70});
    s->_closeBtn->onClick.AddListener([s] { s->OnCloseBtnTrigger(); });
    s->_ani = root->AddComponent<Animator>();
    s->showReels();
    return root;
}

// The flag keeps registering and removing in pairs, so a repeated call changes nothing, and
// OnDestroy may call it even if the screen was never initialised.
void SlotScreen::listen(bool on) {
    if (on == listening_) return;
    const std::vector<std::string> names = {NotiConst::HUD_CUROPEN_CLOSE,
                                            NotiConst::SHOWREWARDSCREEN_GETFINISH,
                                            NotiConst::PLAYERDATA_UPDATERES, NotiConst::SETTINGSCREEN_ENABLE};
    if (on)
        RegisterMessage(this, names);
    else
        RemoveMessage(this, names);
    listening_ = on;
}

void SlotScreen::OnDestroy() {
    listen(false);
}

void SlotScreen::InitUI() {
    UIBase::InitUI();
    if (!inited_) InitDataM();
}

void SlotScreen::InitDataM() {
    inited_ = true;
    listen(true);
    _tipRoot->SetActive(false);
    _lightRoot->SetActive(true);
    _light1->SetActive(true);
    _light2->SetActive(false);
    _titleEffect->SetActive(true);
    for (GameObject* e : _itemEffect) e->SetActive(false);
    _itemEffectIsShow = false;
    Rest();
}

void SlotScreen::Rest() {
    _finishedEffect->SetActive(false);
    _showItemGoup = {-1, -1, -1};
    _curResInfo.reset();
    _isRuning = false;
    _reelOffset = {_imageDefaultOffset, _imageDefaultOffset, _imageDefaultOffset};
    StopCoroutine(run_);
    StopCoroutine(lights_);
    showReels();
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    _poolText->SetText("Prize pool: " + std::to_string(p ? p->GetResouce(ResourceType::slotPrizePool) : 0) +
                       " / " + std::to_string(GameConst::mMaxPrizePool));
}

void SlotScreen::showReels() {
    for (size_t r = 0; r < 3; ++r) {
        if (!_imageGroup[r]) continue;
        // The fraction of the offset selects the symbol in the window: 1/11 per symbol, symbol 1
        // at -0.045. The middle copy of the strip is the one shown.
        const float f = _reelOffset[r] - std::floor(_reelOffset[r]);
        // Example with symbol 4's stop, 0.227: (0.227 + 0.045) * 11 is about 2.99, so cell is
        // close to 3, the fourth symbol. The default -0.045 has the fraction 0.955 and comes to
        // 11, which fmod brings back to 0; if rounding leaves it just under 11, the third copy's
        // symbol 1 is centred and looks the same.
        const float cell = std::fmod((f + 0.045f) * float(kSymbols), float(kSymbols));
        const float stripH = kCellH * float(kSymbols * 3);
        // Puts the wanted cell on the window's middle: cell 0 gives 165 - 3630 + 11.5 * 220 =
        // -935, and each further symbol raises the strip by 220.
        const float y = kReelH / 2 - stripH / 2 + (float(kSymbols) + cell + 0.5f) * kCellH;
        EnsureRectTransform(_imageGroup[r])->SetAnchoredPosition({(kReelW - 16) / 2, y});
    }
}

void SlotScreen::raisePrizePool() {
    PlayerData& p = GameDataManager::Instance().playerData();
    if (p.GetResouce(ResourceType::slotPrizePool) <= GameConst::mMaxPrizePool - 1)
        p.AddResource(ResourceType::slotPrizePool, 1);
    _poolText->SetText("Prize pool: " + std::to_string(p.GetResouce(ResourceType::slotPrizePool)) + " / " +
                       std::to_string(GameConst::mMaxPrizePool));
}

// The callers must set _isRuning and draw the symbols first: Lights ends once it finds the flag
// false, and Run reads the stop symbols to aim the reels. Old coroutines are stopped so that two
// never drive the same lights or prize.
void SlotScreen::startSpin() {
    StopCoroutine(lights_);
    StopCoroutine(run_);
    lights_ = StartCoroutine(Lights(this));
    run_ = StartCoroutine(Run(this));
}

void SlotScreen::OnGoldPlayBtnTrigger() {
    ClickSound();
    if (_isRuning) return;
    ManagerLogic wallet;
    if (!wallet.CheckGold(GameConst::mSlotPlayCost)) {
        tip("Not enough coins");
        return;
    }
    _isRuning = true;
    _getedItem = false;
    wallet.CostGold(GameConst::mSlotPlayCost);
    raisePrizePool();
    GetTargeItem();
    startSpin();
}

void SlotScreen::OnADPlayBtnTrigger() {
    ClickSound();
    if (_isRuning) return;
    SDKManager* sdk = SDKManager::Instance();
    auto noVideo = [] { tip(GameData::VIDEO_NO_PLAY); };
    if (!sdk) {
        noVideo();
        return;
    }
    Ref<SlotScreen> self(this);
    sdk->PlayRewardVideo(
        AdPlacement::Slot_Play,
        [self] {
            if (!self || self->_isRuning) return;
            self->_isRuning = true;
            self->_getedItem = false;
            self->GetTargeItem();
            self->startSpin();
            self->raisePrizePool();
        },
        noVideo);
}

void SlotScreen::GetTargeItem() {
    const auto& rows = TableDataManager::mSlotSettingTableData;
    // The picked position is used directly as a row index, so the weight group must be in the
    // table's row order. A failed pick empties _curResInfo; the reels still spin, and Run ends
    // without a reward.
    const int pick = PickWeightedRow(SlotSettingTableData::mPercentageGroup(),
                                     Common::RandomBelow(int(SlotSettingTableData::maxRange())));
    if (pick < 0 || size_t(pick) >= rows.size()) {
        Log::Error("SlotScreen: no prize drawn");
        _curResInfo.reset();
        return;
    }
    _curResInfo = rows[size_t(pick)];
    const PlayerData& p = GameDataManager::Instance().playerData();
    // A resource the player already holds to its limit is swapped for row 12, for example a phone
    // piece drawn when mPhonePiece has reached mMaxIphonePiece. If the table has no row 12, the
    // drawn row stays.
    auto cap = [&](ResourceType type, bool reached) {
        if (_curResInfo->mRewardItemType == type && reached)
            if (const SlotSettingTableData* r = rowWithId(12)) _curResInfo = *r;
    };
    cap(ResourceType::MONEY, p.mCash >= GameConst::mMaxCash);
    cap(ResourceType::iphonePiece, p.mPhonePiece >= GameConst::mMaxIphonePiece);
    cap(ResourceType::amazonPiece1, p.mAmazonPiece1 >= GameConst::mMaxAmazonPiece1);
    cap(ResourceType::amazonPiece2, p.mAmazonPiece2 >= GameConst::mMaxAmazonPiece2);
    cap(ResourceType::amazonPiece3, p.mAmazonPiece3 >= GameConst::mMaxAmazonPiece3);
    Log::Info("GetTargeItem------" + std::to_string(_curResInfo->mBaseID));

    std::vector<int> pool;
    for (int k = 1; k <= kSymbols; ++k) pool.push_back(k);
    // Takes symbols 8, 9 and 10, the three piece pictures, out of the random filler, leaving eight
    // symbols.
    auto dropBigSymbols = [&pool] { std::erase_if(pool, [](int k) { return k >= 8 && k <= 10; }); };
    if (_curResInfo->mRewardItemType == ResourceType::None) {
        dropBigSymbols();
        // Each draw leaves the pool, so a losing spin shows three different symbols and cannot
        // look like a win.
        for (int& symbol : _showItemGoup) symbol = takeRandom(pool);
        return;
    }
    if (_curResInfo->mBaseID >= 12 && _curResInfo->mBaseID <= 28) dropBigSymbols();
    const std::vector<std::string> fixed = _curResInfo->mShowItemIndex.value_or(std::vector<std::string>{});
    // A place holding 1 to 11 is a set symbol; 0, a missing entry, unreadable text or a number out
    // of range means a random one. A set symbol leaves the pool, so later random places cannot
    // repeat it: "5", "5", "0" gives two 5s and another symbol.
    for (size_t r = 0; r < 3; ++r) {
        int symbol = 0;
        if (r < fixed.size()) {
            try {
                symbol = std::stoi(fixed[r]);
            } catch (const std::exception&) {
                Log::Warn("SlotScreen: bad showItemIndex \"" + fixed[r] + "\" in row " +
                          std::to_string(_curResInfo->mBaseID));
            }
        }
        if (symbol < 0 || symbol > kSymbols) symbol = 0;
        if (symbol != 0) {
            std::erase(pool, symbol);
            _showItemGoup[r] = symbol;
        } else {
            _showItemGoup[r] = takeRandom(pool);
        }
    }
    // Shuffles which reel shows which symbol, so the row's order does not fix the reels; three
    // equal symbols are unaffected.
    for (size_t i = 0; i < 3; ++i) std::swap(_showItemGoup[i], _showItemGoup[size_t(Common::RandomBelow(3))]);
}

// Spins one reel for _duration seconds, then sets the stop offset outright instead of slowing into
// it. Time ends the loop but the step is per frame: at 0.01 a frame the strip moves 0.11 cells and
// takes 100 frames for a full turn.
Routine SlotScreen::RunSolt(SlotScreen* s, int index, float offsetY) {
    const size_t r = size_t(index);
    s->reelStopped_[r] = false;
    float spun = 0;
    while (spun < s->_duration) {
        co_await NextFrame();
        spun += Time::deltaTime();
        s->_reelOffset[r] += s->_minSpeed;
        s->showReels();
    }
    s->PlayAudio(4);
    s->_reelOffset[r] = offsetY;
    s->showReels();
    s->reelStopped_[r] = true;
}

Routine SlotScreen::Run(SlotScreen* s) {
    s->PlayAudio(3);
    s->_ani->SetTrigger("RokerRun");
    co_await Wait(0.151f);
    s->PlayAudio(Common::RandomBelow(3));
    // The whole turns do not change where a reel stops: symbol 2 gives 0.048 + 15 = 15.048, and
    // showReels keeps just the fraction. A symbol outside 1 to 11, such as the initial -1, falls
    // back to the default offset, symbol 1.
    auto target = [s](size_t r) {
        const int symbol = s->_showItemGoup[r];
        const float base =
            symbol >= 1 && symbol <= kSymbols ? kOffsets[size_t(symbol - 1)] : _imageDefaultOffset;
        return base + float(s->_targetRound);
    };
    // Reels start 0.2 seconds apart and spin equally long, so they stop in the same order, left to
    // right.
    s->StartCoroutine(RunSolt(s, 0, target(0)));
    co_await Wait(0.2f);
    s->StartCoroutine(RunSolt(s, 1, target(1)));
    co_await Wait(0.2f);
    s->StartCoroutine(RunSolt(s, 2, target(2)));
    // reelStopped_[2] may still be true from the last spin or from its initial value; the frame's
    // wait lets the third RunSolt clear it before it is tested.
    co_await NextFrame();
    co_await Until([s] { return s->reelStopped_[2]; });
    co_await Wait(0.253f);
    if (!s->_curResInfo || s->_getedItem) {
        s->_isRuning = false;
        co_return;
    }
    const bool lost = s->_curResInfo->mRewardItemType == ResourceType::None;
    if (!lost) {
        s->PlayAudio(5);
        for (GameObject* e : s->_itemEffect) e->SetActive(true);
        s->_itemEffectIsShow = true;
        co_await Wait(1.5f);
    }
    s->_finishedEffect->SetActive(true);
    for (GameObject* e : s->_itemEffect) e->SetActive(false);
    s->_itemEffectIsShow = false;
    s->_titleEffect->SetActive(false);
    // Set before the reward request, so the same draw cannot be paid twice.
    s->_getedItem = true;
    if (lost) {
        co_await NextFrame();
        s->_isRuning = false;
        co_return;
    }
    RewardRequest r;
    r.resource = s->_curResInfo->mRewardItemType;
    r.amount = s->_curResInfo->mRewardItemCount;
    if (Common::CanGetMultiple(r.resource)) {
        r.type = eShowRewardType::GetAndADMultiple;
        r.adPlacement = "Solt_multiple";
    } else {
        r.type = eShowRewardType::OnlyGet;
    }
    RewardScreenLink::Get().ShowReward(r);
    s->_isRuning = false;
}

Routine SlotScreen::Lights(SlotScreen* s) {
    s->_lightRoot->SetActive(true);
    s->_light1->SetActive(true);
    s->_light2->SetActive(false);
    // One layer is lit at a time, as both flip together from opposite states. The loop ends by
    // itself at the first half-second tick that finds _isRuning false.
    while (true) {
        co_await Wait(0.5f);
        if (!s->_isRuning) co_return;
        s->_light1->SetActive(!s->_light1->activeSelf());
        s->_light2->SetActive(!s->_light2->activeSelf());
    }
}

void SlotScreen::PlayAudio(int i) {
    // The machine's clips are the game's own cues: the lever and reels tick, a stop knocks, a win
    // rings.
    Sound* s = Sound::Instance();
    if (!s) return;
    if (i == 5)
        s->Win();
    else if (i == 4)
        s->TouchCard();
    else if (i == 3)
        s->Up();
}

void SlotScreen::OnTipBtnTrigger() {
    ClickSound();
    const bool show = !_tipRoot->activeSelf();
    _tipRoot->SetActive(show);
    _titleEffect->SetActive(!show);
    if (_itemEffectIsShow) {
        for (GameObject* e : _itemEffect) e->SetActive(false);
        _itemEffectIsShow = false;
    }
}

void SlotScreen::OnCloseBtnTrigger() {
    ClickSound();
    GUIManager::Instance().PopUI();
}

void SlotScreen::OnMessage(const IMessage& message) {
    const std::string& name = message.Name();
    if (name == NotiConst::SETTINGSCREEN_ENABLE) {
        // The body says whether the settings screen is open. any_cast on a pointer gives null for
        // another type, which then counts as closed and shows the effects. The win frames return
        // only if their flag is still set.
        const bool* on = std::any_cast<bool>(&message.Body());
        const bool shown = !(on && *on);
        for (GameObject* e : _itemEffect) e->SetActive(shown && _itemEffectIsShow);
        _titleEffect->SetActive(shown);
    } else if (name == NotiConst::SHOWREWARDSCREEN_GETFINISH) {
        _titleEffect->SetActive(true);
    } else if (name == NotiConst::HUD_CUROPEN_CLOSE) {
        GUIManager::Instance().PopUI();
    }
}
