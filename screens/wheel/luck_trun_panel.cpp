#include "screens/wheel/luck_trun_panel.h"

#include "economy/amount_text.h"
#include "economy/culc_tools.h"
#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "frame/common.h"
#include "frame/game_const.h"
#include "frame/gui_manager.h"
#include "platform/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/reward/reward_kit.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"
#include "table/stage_manager.h"

using namespace screenkit;
using namespace rewardkit;

namespace {
constexpr float kWheel = 860;  // the wheel's diameter
constexpr float kFrameW = 1000, kFrameH = 1300;

}  // namespace

void LuckTrunItem::SetData(const LuckTrunTableData& row) {
    mIcon->SetSprite("Sprites/" + row.mIcon);
    mValue->SetText(row.mRewardItemType == ResourceType::MONEY ? "$" : CoinText(row.mRewardItemCount));
}

GameObject* LuckTrunPanel::BuildLayout(GameObject* parent) {
    GameObject* root = ScreenRoot("LuckTrunPanel", parent);
    auto* s = root->AddComponent<LuckTrunPanel>();
    s->_frameRect = Box("Frame", root, s->_endPoint, {kFrameW, kFrameH});
    GameObject* frame = s->_frameRect;
    Label("Title", frame, {kFrameW / 2, kFrameH - 90}, {kFrameW - 200, 120}, "LUCKY WHEEL", 76, true,
          Color::FromRGB(kGold));
    const Vector2 centre{kFrameW / 2, 600};
    // Two rings of bulbs around the wheel, lit in turn while it spins.
    s->_lightRoot = Box("Lights", frame, centre, {kWheel + 80, kWheel + 80});
    s->_light1 =
        Box("Light1", s->_lightRoot, {(kWheel + 80) / 2, (kWheel + 80) / 2}, {kWheel + 80, kWheel + 80});
    s->_light1->AddComponent<Image>()->SetSprite("Sprites/wheel_lights_a");
    s->_light2 =
        Box("Light2", s->_lightRoot, {(kWheel + 80) / 2, (kWheel + 80) / 2}, {kWheel + 80, kWheel + 80});
    s->_light2->AddComponent<Image>()->SetSprite("Sprites/wheel_lights_b");
    s->zhuanpan = Box("zhuanpan", frame, centre, {kWheel, kWheel});
    s->zhuanpan->AddComponent<Image>()->SetSprite("Sprites/wheel_face");
    for (int i = 0; i < 8; ++i) {
        // Slot i sits i x 45 degrees clockwise from the top, so a turn of i x 45 brings it under the
        // pointer.
        GameObject* arm = Box("Slot" + std::to_string(i), s->zhuanpan, {kWheel / 2, kWheel / 2}, {10, 10});
        arm->transform()->SetLocalRotation(-45.0f * float(i));
        GameObject* item = Box("Item", arm, {5, 5 + kWheel * 0.31f}, {170, 240});
        auto* slot = item->AddComponent<LuckTrunItem>();
        slot->mIcon = Box("Icon", item, {85, 150}, {120, 120})->AddComponent<Image>();
        slot->mIcon->preserveAspect = true;
        slot->mValue = Label("Value", item, {85, 50}, {170, 70}, "", 50, true, Color::White());
        s->itemsGroup[size_t(i)] = slot;
    }
    GameObject* hub = Box("Hub", frame, centre, {190, 190});
    hub->AddComponent<Image>()->SetSprite("Sprites/wheel_hub");
    GameObject* pointer = Box("Pointer", frame, {centre.x, centre.y + kWheel / 2 + 10}, {110, 130});
    pointer->AddComponent<Image>()->SetSprite("Sprites/wheel_pointer");
    s->_effectRoot = Box("EffectRoot", frame, {centre.x, centre.y + kWheel * 0.31f}, {260, 300});
    s->_effect = Box("Effect", s->_effectRoot, {130, 150}, {260, 300});
    Image* glow = Fill(s->_effect, Color::FromRGB(kGold, 0.45f), "Sprites/circle");
    glow->type = Image::Type::Simple;
    glow->raycastTarget = false;
    s->_closeBtn = CloseButton(frame, {kFrameW - 70, kFrameH - 90});
    s->_closeBtn->onClick.AddListener([s] { s->ButtonClose(); });
    return root;
}

// The pointer leads into the table itself, so it holds only while the table stays unchanged. It is
// null when no row has the id.
const LuckTrunTableData* LuckTrunPanel::rowWithId(int id) {
    for (auto& row : TableDataManager::mLuckTrunTableData)
        if (row.mBaseID == id) return &row;
    return nullptr;
}

const LuckTrunTableData* LuckTrunPanel::fallbackRow() {
    auto payable = [](const LuckTrunTableData& row) {
        return row.mRewardItemType != ResourceType::None &&
               !LuckTrunTableData::IsRewardCashType(row.mRewardItemType);
    };
    if (const LuckTrunTableData* one = rowWithId(1); one && payable(*one)) return one;
    for (auto& row : TableDataManager::mLuckTrunTableData)
        if (payable(row)) {
            Log::Warn("LuckTrunPanel: wheel row 1 pays cash; row " + std::to_string(row.mBaseID) +
                      " stands in for the prizes the wheel may not pay");
            return &row;
        }
    Log::Error("LuckTrunPanel: the wheel table has no prize other than cash");
    return nullptr;
}

void LuckTrunPanel::InitDataM() {
    _effect->SetActive(false);
    for (int i = 0; i < 8; ++i) {
        const LuckTrunTableData* row = rowWithId(i);
        if (row && !StageManager::showMoney && LuckTrunTableData::IsRewardCashType(row->mRewardItemType))
            row = fallbackRow();
        if (!row) {
            Log::Warn("LuckTrunPanel: no wheel row for slot " + std::to_string(i));
            continue;
        }
        itemsGroup[size_t(i)]->SetData(*row);
    }
    _lightRoot->SetActive(true);
    _light1->SetActive(true);
    _light2->SetActive(false);
    frameTween_.Kill();
    RectTransform* rect = EnsureRectTransform(_frameRect);
    rect->SetAnchoredPosition(_startPoint);
    Ref<LuckTrunPanel> self(this);
    frameTween_ = DOAnchorPosY(rect, _endPoint.y, 1.0f).SetEase(Ease::OutCubic).OnComplete([self] {
        if (self && !self->_test) self->Run();
    });
}

void LuckTrunPanel::Run() {
    ClickSound();
    if (!IsPlay) LuckPlay();
}

std::optional<LuckTrunTableData> LuckTrunPanel::GetRandomItemTableData() {
    const int r = Common::RandomBelow(int(LuckTrunTableData::maxRange()));
    // pick is a position in the table, not an mBaseID. A negative or too large one gives no prize,
    // and LuckPlay then ends without spinning.
    const int pick = PickWeightedRow(LuckTrunTableData::mPercentageGroup(), r);
    if (pick < 0 || size_t(pick) >= TableDataManager::mLuckTrunTableData.size()) {
        Log::Error("LuckTrunPanel: no prize for the draw " + std::to_string(r));
        return std::nullopt;
    }
    return TableDataManager::mLuckTrunTableData[size_t(pick)];
}

void LuckTrunPanel::LuckPlay() {
    IsPlay = true;
    _targetData = GetRandomItemTableData();
    if (!_targetData) {
        IsPlay = false;
        return;
    }
    const float cash = GameDataManager::Instance().playerData().mCash;
    const bool capped = _targetData->mRewardItemType == ResourceType::MONEY && cash >= GameConst::mMaxCash;
    const bool hidden =
        !StageManager::showMoney && LuckTrunTableData::IsRewardCashType(_targetData->mRewardItemType);
    if (capped || hidden) {
        const LuckTrunTableData* stand = fallbackRow();
        if (!stand) {
            IsPlay = false;  // nothing the wheel may pay: no spin
            return;
        }
        _targetData = *stand;
    }
    index = _targetData->mBaseID;
    zhuanpan->transform()->SetLocalRotation(0);
    StartCoroutine(Lights());
    Ref<LuckTrunPanel> self(this);
    DOLocalRotate(zhuanpan->transform(), float(index) * 45.0f - float(_targeRound) * 360.0f, _duration,
                  RotateMode::FastBeyond360)
        .OnComplete([self] {
            if (!self) return;
            self->_effect->SetActive(true);
            DODelay(kLandingPause, self.get()).OnComplete([self] {
                if (self) self->LuckTrunFinish();
            });
        });
    TaskDataManager::Instance().AppendTaskInfo(eTaskType::useLuckTurn, ResourceType::None, 1);
}

Routine LuckTrunPanel::Lights() {
    _lightRoot->SetActive(true);
    _light1->SetActive(true);
    _light2->SetActive(false);
    // The rings start in opposite states and flip together, so one is lit at a time. IsPlay stays
    // true through the landing pause, so they blink for about 4 + 2 = 6 seconds with the default
    // times.
    while (IsPlay) {
        co_await Wait(0.5f);
        _light1->SetActive(!_light1->activeSelf());
        _light2->SetActive(!_light2->activeSelf());
    }
}

void LuckTrunPanel::LuckTrunFinish() {
    if (!_test) Receive();
    IsPlay = false;
}

void LuckTrunPanel::Receive() {
    ClickSound();
    _effect->SetActive(false);
    if (!_targetData) return;
    const ResourceType type = _targetData->mRewardItemType;
    const float amount = type == ResourceType::MONEY
                             ? CulcTools::CulcCash(GameDataManager::Instance().playerData().mCash)
                             : float(_targetData->mRewardItemCount);
    GUIManager::Instance().ShowUI<RandomMultScreen>(
        "RandomMultScreen", false, true, [type, amount](RandomMultScreen* m) { m->InitDataM(type, amount); });
}

// Closing does not wait for IsPlay. The self checks in the tween callbacks cover a panel that is
// gone by the time they run, and then nothing is paid.
void LuckTrunPanel::ButtonClose() {
    if (Sound* s = Sound::Instance()) s->Down();
    GUIManager::Instance().PopUI();
}

void LuckTrunPanel::CloseSelf(GameObject* node) {
    if (Sound* s = Sound::Instance()) s->Down();
    if (node) node->SetActive(false);
}
