/*
 * Turns pointer strokes into brush stamps that remove cover tiles, and reports by messages when a
 * card is started, lacks a ticket or is scratched enough. It takes no ticket itself; the screen
 * does that on the message. A touch must have started the card before drags count, and Cover and
 * Rest are both needed for a fresh card: one restores the tiles, the other the flags.
 */
#include "screens/scratch/draw_mask.h"

#include <algorithm>
#include <cmath>

#include "economy/game_data_manager.h"
#include "frame/app_facade.h"
#include "frame/noti_const.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"

namespace {
float distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
Vector2 centreOf(GameObject* go) {
    auto* rt = EnsureRectTransform(go);
    return rt->TransformPoint(rt->rect().center());
}
int tickets() {
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    return p ? p->mLottoTicket : 0;
}
}  // namespace

// Each of the two messages goes out once per card: the flags are set before sending and stay until
// Rest, so lifting and touching again neither spends another ticket nor repeats the offer.
void DrawMask::OnPointerDown(PointerEventData& e) {
    const Vector2 touch = e.worldPosition();
    onStartDraw.Invoke(touch);
    penultPos = touch;
    twoPoints = false;
    if (tickets() > 0) {
        if (!mIsStart) {
            mIsStart = true;
            AppFacade::Instance().SendMessageCommand(NotiConst::SCRATCHERS_USETACKET);
        }
    } else if (!mIsStart && !mNeedTicketSend) {
        mNeedTicketSend = true;
        AppFacade::Instance().SendMessageCommand(NotiConst::SCRATCHERS_SHOWBUYTIPPANEL);
    }
}

void DrawMask::OnDrag(PointerEventData& e) {
    drag(e.worldPosition());
}

void DrawMask::drag(Vector2 touch) {
    if (!mIsStart || isFinished || !mCanDraw) return;
    if (!twoPoints) {
        lastPos = touch;
        twoPoints = true;
        return;
    }
    // Tiny moves only shift the start point and leave no stamp.
    if (distance(lastPos, touch) <= 0.5f) {
        lastPos = touch;
        return;
    }
    // Stamps lie about one radius apart: a move of 210 with radius 70 gives 3 segments, so four
    // stamps with both ends.
    const int segments = std::max(1, int(distance(lastPos, touch) / radius));
    std::vector<Vector2> points{lastPos};
    for (int i = 1; i < segments; ++i) {
        const float t = float(i) / float(segments);
        // Curve weights that add up to 1; at a third of the way they are 4/9, 4/9 and 1/9.
        const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
        points.push_back(
            {a * lastPos.x + b * penultPos.x + c * touch.x, a * lastPos.y + b * penultPos.y + c * touch.y});
    }
    points.push_back(touch);
    for (Vector2 p : points) Stamp(p);
    drawing.Invoke(touch);
    lastPos = touch;
    penultPos = points.size() >= 2 ? points[points.size() - 2] : touch;

    bool all = true;
    for (size_t i = 0; i < _importPoint.size(); ++i) {
        if (GameObject* point = _importPoint[i]; point && !_finishPoint[i]) {
            const float width = EnsureRectTransform(point)->rect().width;
            // Measured from the touch, not from the stamps between. A missing point never counts
            // as reached.
            if (distance(centreOf(point), touch) <= width) _finishPoint[i] = true;
        }
        all = all && _finishPoint[i];
    }
    if (all) {
        ShowAll();
        AppFacade::Instance().SendMessageCommand(NotiConst::SCRATCHERS_FINISHED);
    }
}

void DrawMask::OnPointerUp(PointerEventData& e) {
    onEndDraw.Invoke(e.worldPosition());
    twoPoints = false;
    brushShown_ = false;
}

void DrawMask::Stamp(Vector2 world) {
    if (!brushShown_ && stamps.empty()) Log::Info("InstanceBrush");
    brushShown_ = true;
    stamps.push_back(world);
    if (label) label->SetActive(false);
    for (GameObject* tile : tiles) {
        if (!tile->activeSelf()) continue;
        Rect r = EnsureRectTransform(tile)->WorldRect();
        // The nearest point of the tile to the brush centre lies within the brush.
        const float nx = std::clamp(world.x, r.x, r.x + r.width),
                    ny = std::clamp(world.y, r.y, r.y + r.height);
        if (distance({nx, ny}, world) <= radius) tile->SetActive(false);
    }
}

void DrawMask::Cover() {
    for (GameObject* tile : tiles) tile->SetActive(true);
    if (label) label->SetActive(true);
    stamps.clear();
}

// Only marks the card finished, which stops drags; hiding the cover is the owner's task.
void DrawMask::ShowAll() {
    brushShown_ = false;
    isFinished = true;
}

void DrawMask::Rest() {
    stamps.clear();
    brushShown_ = false;
    _finishPoint.fill(false);
    mIsStart = false;
    mNeedTicketSend = false;
    isFinished = false;
    mCanDraw = true;
}
