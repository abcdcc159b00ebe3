#include "screens/scratch/scratchers_screen.h"

#include <algorithm>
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
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/reward/reward_kit.h"
#include "screens/scratch/draw_mask.h"
#include "screens/tasks/screen_kit.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"

using namespace screenkit;
using namespace rewardkit;

namespace {
constexpr float kPanelW = 960, kPanelH = 1560;
constexpr float kCardW = 840, kCardH = 1000, kCellW = 260, kCellH = 230;
constexpr float kTile = 60;  // the cover's tile size

void tip(const std::string& text) {
    if (TipPanel* t = TipPanel::Instance()) t->ButtonOpen({text});
}
// Cells 0 to 8 are the three rows of the card's play field; 9 to 11 the prize row below them.
Vector2 cellCentre(int i) {
    const int row = i / 3, col = i % 3;
    return {kCardW / 2 + float(col - 1) * (kCellW + 20), kCardH - 140 - float(row) * (kCellH + 10)};
}
}  // namespace

// ---- a cell

void ScratchersItem::SetData(int16_t id, const std::string& spriteName) {
    // The id is what the reveal compares, so it has to match the symbol shown. The effect is
    // switched off in case the last card left it on.
    mID = id;
    mSeted = true;
    mImage->SetSprite("Sprites/" + spriteName);
    mImage->gameObject()->SetActive(true);
    ShowEffect(false);
}

void ScratchersItem::Rest() {
    // Minus one marks a cell without a symbol.
    mID = -1;
    mSeted = false;
    mImage->gameObject()->SetActive(false);
    Show(false);
    ShowEffect(false);
}

// The animation flag and the highlight change together, so a cell cannot be lit in one and dark in
// the other.
void ScratchersItem::Show(bool on) {
    mAni->SetBool("Show", on);
    _highlight->SetActive(on);
}

void ScratchersItem::ShowEffect(bool on) {
    _particle->SetActive(on);
}

// ---- the screen

GameObject* ScratchersScreen::BuildLayout(GameObject* parent) {
    GameObject* root = ScreenRoot("ScratchersScreen", parent);
    auto* s = root->AddComponent<ScratchersScreen>();
    GameObject* panel = Box("Panel", root, {540, 960}, {kPanelW, kPanelH});
    Fill(panel, Color::FromRGB(kNight), "Sprites/panel");
    Label("Title", panel, {kPanelW / 2, kPanelH - 90}, {700, 120}, "SCRATCH CARDS", 70, true,
          Color::FromRGB(kGold));
    s->_closeBtn = CloseButton(panel, {kPanelW - 70, kPanelH - 90});
    s->_closeBtn->onClick.AddListener([] { GUIManager::Instance().PopUI(); });
    s->_ticketCountText =
        Label("Tickets", panel, {kPanelW / 2, kPanelH - 200}, {600, 70}, "", 40, true, Color::White());

    s->_bgTra = Box("Card", panel, {kPanelW / 2, 800}, {kCardW, kCardH});
    Fill(s->_bgTra, Color::FromRGB(0xFFF4D6), "Sprites/panel");
    Label("PrizeRow", s->_bgTra, {kCardW / 2, 300}, {kCardW, 50}, "PRIZE", 30, true,
          Color::FromRGB(0x8A5A00));
    for (int i = 0; i < 12; ++i) {
        GameObject* cell = Box("Item" + std::to_string(i), s->_bgTra, cellCentre(i), {kCellW, kCellH});
        auto* item = cell->AddComponent<ScratchersItem>();
        item->_highlight = Box("Highlight", cell, {kCellW / 2, kCellH / 2}, {kCellW, kCellH});
        Fill(item->_highlight, Color::FromRGB(kGold, 0.55f), "Sprites/panel")->raycastTarget = false;
        item->_particle = Box("Effect", cell, {kCellW / 2, kCellH / 2}, {kCellW - 20, kCellH - 20});
        Fill(item->_particle, Color::FromRGB(0xFFFFFF, 0.45f), "Sprites/circle")->raycastTarget = false;
        item->mImage = Box("Image", cell, {kCellW / 2, kCellH / 2}, {170, 170})->AddComponent<Image>();
        item->mImage->raycastTarget = false;
        item->mImage->preserveAspect = true;
        item->mAni = cell->AddComponent<Animator>();
        s->randomItemGroup[size_t(i)] = item;
    }
    // The cover: silver tiles over the whole card, scratched away under the pointer.
    s->_mask = Box("Mask", s->_bgTra, {kCardW / 2, kCardH / 2}, {kCardW, kCardH});
    Image* catcher = Fill(s->_mask, Color(0, 0, 0, 0));  // takes the touches over the whole card
    catcher->raycastTarget = true;
    s->_drawMask = s->_mask->AddComponent<DrawMask>();
    for (float y = kTile / 2; y < kCardH; y += kTile)
        for (float x = kTile / 2; x < kCardW; x += kTile) {
            GameObject* tile = Box("Tile", s->_mask, {x, y}, {kTile, kTile});
            const bool light = (int(x / kTile) + int(y / kTile)) % 2 == 0;
            tile->AddComponent<Image>()->SetColor(Color::FromRGB(light ? 0xB8BCC6 : 0xA9AEB9));
            tile->GetComponent<Image>()->raycastTarget = false;
            s->_drawMask->tiles.push_back(tile);
        }
    Text* coverText = Label("CoverText", s->_mask, {kCardW / 2, kCardH / 2}, {kCardW, 120}, "SCRATCH HERE",
                            64, true, Color::White());
    coverText->raycastTarget = false;
    s->_drawMask->label = coverText->gameObject();
    for (int i = 0; i < 9; ++i) {
        GameObject* point = Box("Point" + std::to_string(i), s->_bgTra, cellCentre(i), {120, 120});
        s->_drawMask->_importPoint[size_t(i)] = point;
    }
    s->_hint = Box("Hint", panel, {kPanelW / 2, 800}, {10, 10});

    s->_adCanvas = Box("ADCanvas", panel, {kPanelW / 2, 170}, {kPanelW, 200});
    s->_adBtn = VideoButton("ADPlayBtn", s->_adCanvas, {kPanelW / 2 + 170, 100}, {460, 150}, "REVEAL");
    s->_adBtn->onClick.AddListener([s] { s->OnADPlayBtnTrigger(); });
    s->_detailBtn = TextButton("DetailBtn", panel, {200, 170}, {260, 120}, "Sprites/btn_blue", "PRIZES", 40);
    s->_detailBtn->onClick.AddListener([s] { s->ShowDetailBtnTrigger(); });
    s->_detailRoot = Box("DetailRoot", panel, {kPanelW / 2, 800}, {kCardW, kCardH});
    Fill(s->_detailRoot, Color::White(), "Sprites/panel");
    Label("Text", s->_detailRoot, {kCardW / 2, kCardH / 2}, {kCardW - 60, kCardH - 60},
          "Scratch the cover away.\nTwo equal symbols light up;\nthe prize row shows what you win.\nA ticket "
          "a card, "
          "three a day.",
          40, false, Color::FromRGB(kInk));
    s->_detailRoot->SetActive(false);
    return root;
}

// Does nothing when the state is already right. InitDataM asks for listening on every deal, and
// the guard keeps the screen from being registered twice.
void ScratchersScreen::listen(bool on) {
    if (on == listening_) return;
    const std::vector<std::string> names = {
        NotiConst::SCRATCHERS_USETACKET, NotiConst::SCRATCHERS_SHOWBUYTIPPANEL,
        NotiConst::SCRATCHERS_FINISHED,  NotiConst::SHOWREWARDSCREEN_GETFINISH,
        NotiConst::HUD_CUROPEN_CLOSE,    NotiConst::SETTINGSCREEN_ENABLE};
    if (on)
        RegisterMessage(this, names);
    else
        RemoveMessage(this, names);
    listening_ = on;
}

void ScratchersScreen::OnDestroy() {
    // Unregisters before the screen goes, so that no message is delivered to a destroyed object.
    listen(false);
}

// Searches by id, which need not equal the row's position in the table. Null when there is no such
// row.
const ScratchersTableData* ScratchersScreen::rowWithId(int id) {
    for (auto& row : TableDataManager::mScratchersTableData)
        if (row.mBaseID == id) return &row;
    return nullptr;
}

void ScratchersScreen::RestData() {
    showItemCountDic.clear();
    for (ScratchersItem* item : randomItemGroup) item->Rest();
    tempGroup.fill(-1);
    _curResInfo.reset();
    _useTicket = false;
    _itemPaid = false;
    _videoAsked = false;
    _drawMask->Cover();
    _mask->SetActive(true);
    StopAllCoroutines();
}

void ScratchersScreen::InitUI() {
    UIBase::InitUI();
    // A card dealt before the interface is set up is kept, not dealt again.
    if (!inited_) InitDataM();
}

// Deals a fresh card. RestData has to run before the draw, because the draw fills only cells
// marked free. It does not touch the flags inside DrawMask; those are reset by its own Rest.
void ScratchersScreen::InitDataM() {
    inited_ = true;
    listen(true);
    RestData();
    CulcRewardItemGoup();
    _adPlayed = false;
    _adCanvas->SetActive(true);
    _detailRoot->SetActive(false);
    UpdateTicketCountText();
}

void ScratchersScreen::UpdateTicketCountText() {
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    _ticketCountText->SetText("Tickets: " + std::to_string(p ? p->mLottoTicket : 0));
}

// Picks the prize, places it three times and fills the other nine cells with symbols that appear
// at most twice, so the prize is the only symbol with three copies. Without a drawn row it logs
// and leaves the card empty, and GetItem then has nothing to pay.
void ScratchersScreen::CulcRewardItemGoup() {
    const auto& rows = TableDataManager::mScratchersTableData;
    const int pick = PickWeightedRow(ScratchersTableData::mPercentageGroup(),
                                     Common::RandomBelow(int(ScratchersTableData::maxRange())));
    if (pick < 0 || size_t(pick) >= rows.size()) {
        Log::Error("ScratchersScreen: no prize drawn");
        return;
    }
    _curResInfo = rows[size_t(pick)];
    const PlayerData& p = GameDataManager::Instance().playerData();
    // A prize whose limit the player has already reached is exchanged for the row with id 8. If
    // the table lacks that row, the drawn prize stays.
    auto cap = [&](ResourceType type, bool reached) {
        if (_curResInfo->mRewardItemType == type && reached)
            if (const ScratchersTableData* r = rowWithId(8)) _curResInfo = *r;
    };
    cap(ResourceType::MONEY, p.mCash >= GameConst::mMaxCash);
    cap(ResourceType::iphonePiece, p.mPhonePiece >= GameConst::mMaxIphonePiece);
    cap(ResourceType::amazonPiece1, p.mAmazonPiece1 >= GameConst::mMaxAmazonPiece1);
    cap(ResourceType::amazonPiece2, p.mAmazonPiece2 >= GameConst::mMaxAmazonPiece2);
    cap(ResourceType::amazonPiece3, p.mAmazonPiece3 >= GameConst::mMaxAmazonPiece3);

    const int prize = _curResInfo->mBaseID;
    // One copy goes into cells 9 to 11, so the prize row shows the prize on each card.
    tempGroup[size_t(9 + Common::RandomBelow(3))] = prize;
    for (int n = 0; n < 2; ++n) {
        // The list of free cells is built anew for each copy, since the one before has taken a
        // place. Both copies may land in any free cell, the prize row included.
        std::vector<size_t> empty;
        for (size_t i = 0; i < tempGroup.size(); ++i)
            if (tempGroup[i] < 0) empty.push_back(i);
        tempGroup[empty[size_t(Common::RandomBelow(int(empty.size())))]] = prize;
    }
    for (size_t i = 0; i < tempGroup.size(); ++i) {
        if (tempGroup[i] >= 0) continue;
        std::vector<int> fillers;
        for (auto& row : rows) {
            if (row.mBaseID == prize) continue;
            // A symbol seen once may be added again, one seen twice may not. Nine cells at two per
            // symbol need at least five rows besides the prize; with fewer, the remaining cells
            // stay empty and an error is logged.
            if (std::count(tempGroup.begin(), tempGroup.end(), int(row.mBaseID)) <= 1)
                fillers.push_back(row.mBaseID);
        }
        if (fillers.empty()) {
            Log::Error("ScratchersScreen: the scratch table has too few symbols to fill a card");
            continue;
        }
        tempGroup[i] = fillers[size_t(Common::RandomBelow(int(fillers.size())))];
    }
    for (size_t i = 0; i < tempGroup.size(); ++i)
        if (const ScratchersTableData* row = rowWithId(tempGroup[i]))
            randomItemGroup[i]->SetData(row->mBaseID, row->mIcon);
    // Counts only the play field. Symbols 4, 4 and 7 in the first three cells give 4 a count of 2
    // and 7 a count of 1.
    for (size_t i = 0; i < 9; ++i)
        if (tempGroup[i] >= 0) showItemCountDic[tempGroup[i]] += 1;
}

void ScratchersScreen::ShowBuyPanel() {
    // Scratching is locked while the offer is open; the message sent when the reward screen
    // finishes unlocks it again.
    _drawMask->mCanDraw = false;
    _hint->SetActive(false);
    RewardRequest r;
    // Three tickets, either for a video or for gold.
    r.type = eShowRewardType::PlayADAndBuy;
    r.resource = ResourceType::lottoTicket;
    r.amount = 3;
    r.costType = ResourceType::GOLD;
    r.costValue = float(kTicketPrice);
    r.title = "Buy tickets";
    RewardScreenLink::Get().ShowReward(r);
}

void ScratchersScreen::ShowDetailBtnTrigger() {
    ClickSound();
    _detailRoot->SetActive(!_detailRoot->activeSelf());
}

void ScratchersScreen::OnADPlayBtnTrigger() {
    if (_videoAsked || _itemPaid) return;  // one video at a time; a paid card reveals no more
    ClickSound();
    PlayerData& p = GameDataManager::Instance().playerData();
    if (p.mLottoTicket <= 0 && !_useTicket) {
        ShowBuyPanel();
        return;
    }
    if (!_useTicket) {
        p.mLottoTicket -= 1;
        _useTicket = true;
        // The cover counts as started, so a touch afterwards takes no second ticket.
        _drawMask->mIsStart = true;
        UpdateTicketCountText();
    }
    if (_adPlayed) return;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) {
        tip(GameData::VIDEO_NO_PLAY);
        return;
    }
    // The video reveals and pays the card; a scratched card's own payout waits for its outcome.
    _videoAsked = true;
    StopAllCoroutines();
    Ref<ScratchersScreen> self(this);
    sdk->PlayRewardVideo(
        AdPlacement::Scratchers_Play,
        [self] {
            if (!self) return;
            self->_videoAsked = false;
            self->_hint->SetActive(false);
            self->_adCanvas->SetActive(false);
            self->_mask->SetActive(false);
            self->_drawMask->ShowAll();
            self->_showCount = 3;
            self->restartReveal();
            self->_adPlayed = true;
        },
        [self] {
            tip(GameData::VIDEO_NO_PLAY);
            if (!self) return;
            self->_videoAsked = false;
            if (self->_drawMask->isFinished && !self->_itemPaid) {
                self->_showCount = 2;
                self->restartReveal();
            }
        });
}

void ScratchersScreen::restartReveal() {
    // Only one reveal may run at a time; two would fight over the same highlights.
    StopAllCoroutines();
    StartCoroutine(ShowSpecialItem(this));
}

Routine ScratchersScreen::ShowSpecialItem(ScratchersScreen* s) {
    for (ScratchersItem* item : s->randomItemGroup) item->Show(false);
    if (s->_showCount == 3) {
        co_await NextFrame();
        const int prize = s->_curResInfo ? s->_curResInfo->mBaseID : -1;
        for (ScratchersItem* item : s->randomItemGroup)
            if (item->mID == prize) {
                item->Show(true);
                item->ShowEffect(true);
            }
        co_await Wait(3);
        for (ScratchersItem* item : s->randomItemGroup) item->ShowEffect(false);
        s->GetItem();
        co_return;
    }
    // The equal symbols light up group by group, each held 2 seconds; after the first walk the card
    // is paid, and the walk goes on behind the reward screen until a new card is dealt.
    bool paid = false;
    while (true) {
        bool found = false;
        const std::map<int, int> counts = s->showItemCountDic;
        for (auto& [id, count] : counts) {
            if (count < 2) continue;
            found = true;
            for (ScratchersItem* item : s->randomItemGroup) item->Show(item->mID == id);
            co_await Wait(2);
        }
        if (!paid) {
            co_await Wait(3);
            s->GetItem();
            paid = true;
        }
        if (!found) co_return;
    }
}

void ScratchersScreen::GetItem() {
    // One payout a card, however it was revealed (scratched, by video, or both at once).
    if (_itemPaid) return;
    _itemPaid = true;
    _adCanvas->SetActive(false);  // a video could reveal no more
    if (!_curResInfo || _curResInfo->mRewardItemType == ResourceType::None) return;
    RewardRequest r;
    r.resource = _curResInfo->mRewardItemType;
    r.amount = _curResInfo->mRewardItemCount;
    if (Common::CanGetMultiple(r.resource)) {
        r.type = eShowRewardType::GetAndADMultiple;
        r.adPlacement = "Scratchers_multiple";
    } else {
        r.type = eShowRewardType::OnlyGet;
    }
    RewardScreenLink::Get().ShowReward(r);
}

void ScratchersScreen::OnMessage(const IMessage& message) {
    const std::string& name = message.Name();
    if (name == NotiConst::SCRATCHERS_USETACKET) {
        PlayerData& p = GameDataManager::Instance().playerData();
        // The ticket of a scratched card is taken here; DrawMask sends this message once per card,
        // after checking that a ticket exists.
        p.mLottoTicket -= 1;
        _useTicket = true;
        _hint->SetActive(false);
        UpdateTicketCountText();
    } else if (name == NotiConst::SCRATCHERS_SHOWBUYTIPPANEL) {
        ShowBuyPanel();
    } else if (name == NotiConst::SCRATCHERS_FINISHED) {
        // The video has already revealed this card, and its reveal must not be replaced.
        if (_adPlayed) return;
        StopAllCoroutines();
        _mask->SetActive(false);
        // Selects the part of the reveal that shows pairs.
        _showCount = 2;
        StartCoroutine(ShowSpecialItem(this));
    } else if (name == NotiConst::SHOWREWARDSCREEN_GETFINISH) {
        // Arrives whenever a reward screen ends, whether it showed the prize or the ticket offer.
        InitDataM();
        _drawMask->mNeedTicketSend = false;
        _drawMask->mCanDraw = true;
        // InitDataM has put the tiles back, but the started and finished flags and the check
        // points are cleared only here. Without this the new card would count as already
        // scratched.
        _drawMask->Rest();
        _hint->SetActive(false);
        UpdateTicketCountText();
    } else if (name == NotiConst::HUD_CUROPEN_CLOSE) {
        // Dealing afresh also stops a running reveal before the screen is popped.
        InitDataM();
        GUIManager::Instance().PopUI();
    } else if (name == NotiConst::SETTINGSCREEN_ENABLE) {
        // The pointer form of any_cast gives null for a body of another type, which then counts as
        // false instead of throwing.
        const bool* on = std::any_cast<bool>(&message.Body());
        const bool b = on && *on;
        // Scratching and the hint are off while the flag is true and return when it turns false.
        _drawMask->mCanDraw = !b;
        _hint->SetActive(!b);
        // A card scratched away or revealed keeps its cover off.
        if (!_drawMask->isFinished && !_adPlayed) _mask->SetActive(!b);
    }
}
