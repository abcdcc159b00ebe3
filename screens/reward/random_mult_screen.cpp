#include "screens/reward/random_mult_screen.h"

#include <cmath>

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/reward_screen.h"
#include "economy/table_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/base.h"
#include "frame/common.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/reward/reward_kit.h"
#include "screens/reward/reward_text.h"
#include "screens/tasks/screen_kit.h"
#include "services/ad_placements.h"
#include "services/sdk_manager.h"
#include "sound/sound.h"
#include "table/stage_manager.h"

using namespace screenkit;
using namespace rewardkit;

namespace {
constexpr float kPanelW = 900, kPanelH = 1000;
constexpr float kCellW = 200, kWindowW = 760, kWindowH = 170;
constexpr int kCells = 9;

void noVideo() {
    if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({GameData::VIDEO_NO_PLAY});
}
}  // namespace

GameObject* RandomMultScreen::BuildLayout(GameObject* parent) {
    const auto win = TitledScreen<RandomMultScreen>("RandomMultScreen", parent,
                                                    {.size = {kPanelW, kPanelH}, .title = "MULTIPLIER"},
                                                    &RandomMultScreen::OnCloseBtnTrigger);
    auto* s = win.screen;
    s->_closeBtn = win.close;
    GameObject* panel = win.panel;
    s->_icon = Box("Icon", panel, {kPanelW / 2 - 150, 700}, {150, 150})->AddComponent<Image>();
    s->_icon->raycastTarget = false;
    s->_valueText =
        Label("Value", panel, {kPanelW / 2 + 90, 700}, {420, 120}, "", 80, true, Color::FromRGB(kGoldInk));

    // The strip: nine cells x1 .. x5 three times over, seen through a window with a gold pointer.
    GameObject* window = Box("StripWindow", panel, {kPanelW / 2, 460}, {kWindowW, kWindowH});
    Fill(window, Color::FromRGB(kNight), "Sprites/panel");
    window->AddComponent<RectMask2D>();
    s->_strip = Box("Strip", window, {0, kWindowH / 2}, {kCellW * kCells * 3, kWindowH - 20});
    for (int copy = 0; copy < 3; ++copy)
        for (int i = 0; i < kCells; ++i) {
            const float x = (float(copy * kCells + i) + 0.5f) * kCellW;
            GameObject* cell = Box("Cell", s->_strip, {x, (kWindowH - 20) / 2}, {kCellW - 16, kWindowH - 40});
            Fill(cell, Color::FromRGB(i % 2 ? 0x2C3A66 : 0x24305A), "Sprites/panel")->raycastTarget = false;
            Label("Text", cell, {(kCellW - 16) / 2, (kWindowH - 40) / 2}, {kCellW - 16, kWindowH - 40},
                  "x" + FloatText(kMultiples[size_t(i)]), 60, true, Color::FromRGB(kGold));
        }
    GameObject* pointer = Box("Pointer", panel, {kPanelW / 2, 460}, {kCellW, kWindowH + 16});
    Image* frame = Fill(pointer, Color::FromRGB(kGold, 0.35f), "Sprites/panel");
    frame->raycastTarget = false;

    Label("Hint", panel, {kPanelW / 2, 300}, {kPanelW - 80, 100},
          "Watch a video to multiply your prize,\nor close to take it as it is.", 34, false,
          Color::FromRGB(kInk));
    s->_playADBtn = VideoButton("PlayADBtn", panel, {kPanelW / 2, 140}, {520, 140}, "SPIN");
    s->_playADBtn->onClick.AddListener([s] { s->OnPlayADBtnTrigger(); });
    // The layout's strip tuning: full speed in about a third of a second, settled about two seconds
    // later (the construction defaults would take over a minute to speed up).
    s->_addSpeed = 300;
    s->_removeSpeed = 4;
    ScaleIn(panel);
    s->showOffset();
    return win.root;
}

float RandomMultScreen::MultipliedValue(ResourceType type, float value, int index) {
    if (index < 0 || index >= int(kMultiples.size())) throw std::logic_error("Multiplier index out of range");
    const float v = value * kMultiples[size_t(index)];
    // Money keeps its fraction; other resources are cut to whole units, so 37.5 pays 37.
    return type == ResourceType::MONEY ? v : float(int(v));
}

void RandomMultScreen::listen(bool on) {
    // Lets InitDataM run again without registering twice, and OnDestroy follow the removal in
    // OnMessage.
    if (on == listening_) return;
    if (on)
        RegisterMessage(this, {NotiConst::SHOWREWARDSCREEN_GETFINISH});
    else
        RemoveMessage(this, {NotiConst::SHOWREWARDSCREEN_GETFINISH});
    listening_ = on;
}

void RandomMultScreen::OnDestroy() {
    listen(false);
}

void RandomMultScreen::InitDataM(ResourceType type, float value) {
    listen(true);
    _targetIndex = -1;
    _offset = kRestOffset;
    phase_ = Phase::Rest;
    _isRuning = false;
    _getedItem = false;
    _adBtnTrigger = false;
    if (const ResData* r = ResSettings::Instance().GetResouce(type)) _curData = *r;
    _type = type;
    _value = value;
    _icon->SetSprite("Sprites/icon_" + ResourceTypeName(type));
    _valueText->SetText(AmountText(type, value));
    _valueText->SetColor(Color::FromRGB(type == ResourceType::MONEY ? kMoneyGreen : kGoldInk));
    showOffset();
}

void RandomMultScreen::OnPlayADBtnTrigger() {
    ClickSound();
    if (_adBtnTrigger) return;
    _adBtnTrigger = true;
    SDKManager* sdk = SDKManager::Instance();
    Ref<RandomMultScreen> self(this);
    auto failed = [self] {
        noVideo();
        if (self) self->_adBtnTrigger = false;
    };
    if (!sdk) {
        failed();
        return;
    }
    sdk->PlayRewardVideo(
        AdPlacement::PlayRandomAddRate,
        [self] {
            if (self) self->startSpin();
        },
        failed);
}

void RandomMultScreen::startSpin() {
    struct Spin {
        // The screen is a parameter, not a lambda capture: a coroutine copies its parameters into
        // its frame, while captures would go with a lambda object that ends before the wait does.
        static Routine Run(RandomMultScreen* s) {
            co_await Wait(0.5f);
            auto& rows = TableDataManager::mRandomMultData;
            const int pick = PickWeightedRow(RandomMultData::mPercentageGroup(),
                                             Common::RandomBelow(int(RandomMultData::maxRange())));
            // Leaving here keeps phase_ at Rest and _isRuning false, so the close button can still
            // pay the plain prize.
            if (pick < 0 || size_t(pick) >= rows.size()) {
                Log::Error("RandomMultScreen: no multiplier row drawn");
                co_return;
            }
            int index = rows[size_t(pick)].mBaseID;
            if (index < 0 || index >= int(kMultiples.size())) {
                Log::Error("RandomMultScreen: multiplier id out of range " + std::to_string(index));
                index = 0;
            }
            s->_targetIndex = index;
            s->_isRuning = true;
            s->speed_ = s->_minSpeed;
            // Only the fraction of an offset picks the cell, so the rounds added make the strip
            // travel further without changing the result.
            s->target_ = kOffsets[size_t(index)] + float(s->_defaluttargetRound);
            s->phase_ = Phase::Accelerate;
        }
    };
    StartCoroutine(Spin::Run(this));
}

void RandomMultScreen::Update() {
    if (phase_ == Phase::Rest) return;
    const float dt = Time::deltaTime();
    switch (phase_) {
        case Phase::Accelerate:
            if (speed_ <= _maxSpeed) {
                speed_ += dt * 0.01f * _addSpeed;
                _offset += speed_;
                break;
            }
            // At full speed the offset starts over from kRestOffset, so the rest of the run does
            // not depend on how far the strip got while speeding up.
            _offset = kRestOffset;
            target_ = target_ + float(_defaluttargetRound) + std::floor(kRestOffset);
            phase_ = Phase::Run;
            [[fallthrough]];
        case Phase::Run:
            if (int(_offset) < _defaluttargetRound) {
                _offset += speed_;
                break;
            }
            phase_ = Phase::Settle;
            [[fallthrough]];
        case Phase::Settle:
            // Each frame covers a share of the distance left: at 60 frames a second and
            // _removeSpeed 4 that is about 1/15. The cap at 1 keeps a frame longer than a quarter
            // of a second from overshooting.
            _offset += (target_ - _offset) * std::min(1.0f, dt * _removeSpeed);
            // The easing takes ever smaller steps, so the last 0.001, under 2 units of strip, is
            // jumped. Rest is set before landed is called, so a landing is handled once.
            if (std::fabs(target_ - _offset) < 0.001f) {
                _offset = target_;
                phase_ = Phase::Rest;
                showOffset();
                landed();
                return;
            }
            break;
        case Phase::Rest:
            break;
    }
    showOffset();
}

void RandomMultScreen::showOffset() {
    if (!_strip) return;
    // The fraction of the offset picks the multiplier under the pointer: 0.11 per cell, x1 at -0.445.
    // Before a spin the strip's rest offset would show x5, a prize nobody has won: the pointer
    // shows x1, what closing the screen pays, until the spin starts.
    const float shown = phase_ == Phase::Rest && _targetIndex < 0 ? kOffsets[0] : _offset;
    const float u = shown - std::floor(shown + 0.5f);
    float cell = (u + 0.445f) / 0.11f;
    cell = std::fmod(cell + float(kCells), float(kCells));
    const float x = kWindowW / 2 - (float(kCells) + cell + 0.5f) * kCellW + kCellW * kCells * 1.5f;
    EnsureRectTransform(_strip)->SetAnchoredPosition({x, kWindowH / 2});
}

void RandomMultScreen::landed() {
    _isRuning = false;
    // The close button still works during the wait before the spin, so the plain prize may have
    // been claimed already; _getedItem lets only one of the two be paid.
    if (_getedItem || _targetIndex < 0) return;
    _getedItem = true;
    openReward(MultipliedValue(_type, _value, _targetIndex));
}

void RandomMultScreen::openReward(float amount) {
    RewardRequest r;
    r.type = eShowRewardType::OnlyGet;
    r.resource = _type;
    r.amount = amount;
    r.costType = ResourceType::MONEY;
    r.costValue = 0;
    r.refresh = true;
    r.topLayer = true;
    RewardScreenLink::Get().ShowReward(r);
}

void RandomMultScreen::OnCloseBtnTrigger() {
    // Once its video is asked for, the window keeps its promise: the video spins the multiplier
    // and the multiplied prize is paid (a failed or cut video frees the close again).
    if (_adBtnTrigger || _isRuning || _getedItem) return;
    _getedItem = true;
    openReward(_value);
    _adBtnTrigger = false;
}

void RandomMultScreen::OnMessage(const IMessage& message) {
    if (message.Name() != NotiConst::SHOWREWARDSCREEN_GETFINISH) return;
    // Dropped first, so that a second message cannot end the game twice.
    listen(false);
    Ref<RandomMultScreen> self(this);
    auto next = [self] {
        if (self) self->finishGame();
    };
    // The same next goes in for both callbacks and runs directly without an SDK, so the game moves
    // on whichever way the ad turns out.
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->PlayInterstitialAD(AdPlacement::ChangeSkin, next, next);
    else
        next();
}

void RandomMultScreen::finishGame() {
    StageManager* sm = StageManager::Instance();
    if (sm) sm->GameEnd().FinishWonGame();
    GUIManager& gui = GUIManager::Instance();
    if (gui.GetTopUIObj() == gameObject())
        gui.PopUI();
    else
        CloseM(true);
    if (sm) sm->GeneralNewGame();
}
