#include "view/dance_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "view/card_image.h"
#include "view/view_settings.h"

void DanceManager::MakeCards() {
    // The cards are made once and kept hidden between dances. The loop starts at the current size,
    // so a set left incomplete is topped up, and the three vectors stay in step by index.
    if (int(cardObj.size()) == kCards) return;
    if (!cardDancePrefab) throw std::logic_error("The dance has no card prefab");
    for (int i = int(cardObj.size()); i < kCards; ++i) {
        CardImage* face = cardDancePrefab(gameObject());
        GameObject* go = face->gameObject();
        go->SetName("Dancer " + std::to_string(i));
        go->SetActive(false);
        cardObj.push_back(go);
        cardRT.push_back(EnsureRectTransform(go));
        cardsImage.push_back(face);
    }
}

void DanceManager::Init(std::array<RectTransform*, 4> anchors, DancerData figure) {
    if (figure.TotalCards() != kCards) throw std::logic_error("A dance figure takes 52 cards");
    MakeCards();
    const float scale = ViewSettings::CardScale();
    for (int s = 0; s < 4; ++s) {
        // A missing anchor does not stop the dance: its suit starts from the middle of the dance
        // area, or from the origin without one.
        RectTransform* anchor = anchors[size_t(s)];
        const Vector2 at = anchor ? anchor->WorldRect().center()
                                  : (dancePlace ? dancePlace->WorldRect().center() : Vector2{});
        for (int r = 0; r < 13; ++r) {
            // Suit 2, rank 4 is card 2 * 13 + 4 = 30. The same index serves cardObj, cardRT,
            // cardsImage and danceCard.
            const int i = s * 13 + r;
            cardRT[size_t(i)]->SetLocalScale({scale, scale, 1});
            Place(i, at);
            cardsImage[size_t(i)]->SetCard(s, r);
        }
    }
    danceCard = {};
    startOutsizeCardPos.clear();
    finalOutsizeCardPos.clear();
    dancerData = std::move(figure);
    // PointAt reads the lengths measured here, and the clocks must start from zero even if the
    // caller has already run Init() on the figure.
    dancerData.Init();
    inited = true;
}

void DanceManager::Run(std::function<void()> onEnd) {
    if (!inited) throw std::logic_error("The dance runs after Init");
    callback = std::move(onEnd);
    for (GameObject* go : cardObj) {
        go->SetActive(true);
        go->SetAsLastSibling();  // the deck's order: diamonds at the bottom, spades on top
    }
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    isWakingDeck = true;
    isCircleAnimate = false;
    isOutsideFlying = false;
    isAnimate = true;
}

void DanceManager::DanceStop() {
    // A second call during the fly-out is ignored; otherwise it would restart the flight from
    // where the cards are.
    if (!isAnimate || isOutsideFlying) return;
    StartOutsideFly();
}

void DanceManager::Abort() {
    StopDance(false);
}

void DanceManager::FixedUpdate() {
    if (!isAnimate) return;
    // The player's animation speed plays the dance faster, or skips it at the instant speed.
    const float pace = ViewSettings::AnimationTimeScale();
    if (pace <= 0) {
        StopDance(true);
        return;
    }
    Advance(Time::deltaTime() / pace);
}

void DanceManager::Advance(float dt) {
    if (!isAnimate) return;
    // Time is counted before the phase runs, and each change of phase sets it back to 0, so the
    // limits below are lengths of one phase and not times since Run.
    workAnimationTime += dt;
    if (isWakingDeck) {
        WakeUpDeck(dt);
        if (workAnimationTime > kFlyInTime) {
            // Every card is on its track's start by now; a flight a step short ends there.
            for (size_t i = 0; i < danceCard.size(); ++i) {
                DancerCard& card = danceCard[i];
                if (card.isFlyingToStart) Place(int(i), card.toStartPosition);
                card.isFlyingToStart = false;
                card.isFlyingInfinity = true;
            }
            isWakingDeck = false;
            isCircleAnimate = true;
            workAnimationTime = 0;
        }
    } else if (isCircleAnimate) {
        CircleAnimate(dt);
        if (workAnimationTime > autoStopTime) StartOutsideFly();
    } else if (isOutsideFlying) {
        OutsideFly();
    }
}

void DanceManager::WakeUpDeck(float dt) {
    startDeckCurrentTime = std::min(startDeckCurrentTime + dt, WAKE_UP_DECK_TIME);
    // Half of the wake-up time in, half of each track's cards are on their way.
    const float share = startDeckCurrentTime * 0.5f;
    int first = 0;
    for (size_t k = 0; k < dancerData.track.size(); ++k) {
        const int count = dancerData.cardCount[k];
        // Rounded down, so cards leave one by one: with 13 cards, 1 second in gives a share of 0.5
        // and int(6.5) = 6 awake. At 2 seconds the share is 1 and the whole track is awake, which
        // leaves the last card 0.6 seconds to fly.
        const int awake = std::min(count, int(share * float(count)));
        const Vector2 start = TrackPoint(k, 0);
        for (int j = 0; j < awake; ++j) {
            DancerCard& card = danceCard[size_t(first + j)];
            if (!card.IsSleep()) continue;
            card.isFlyingToStart = true;
            card.fromStartPosition = CardPosition(first + j);
            card.toStartPosition = start;
            card.totalTimeStartFlying = START_FLY_TIME;
            card.currentTimeStartFlying = 0;
        }
        first += count;
    }
    for (size_t i = 0; i < danceCard.size(); ++i) {
        DancerCard& card = danceCard[i];
        if (!card.isFlyingToStart) continue;
        card.currentTimeStartFlying += dt;
        const float t = std::min(card.currentTimeStartFlying / card.totalTimeStartFlying, 1.f);
        Place(int(i), Vector2::Lerp(card.fromStartPosition, card.toStartPosition, t));
        if (t >= 1) {
            card.isFlyingToStart = false;
            card.isFlyingInfinity = true;
        }
    }
}

void DanceManager::CircleAnimate(float dt) {
    int first = 0;
    for (size_t k = 0; k < dancerData.track.size(); ++k) {
        const int count = dancerData.cardCount[k];
        const float loop = dancerData.circleTime[k];
        float& now = dancerData.currentTime[k];
        now += dt;
        if (now > loop) {
            // Keeps the overshoot, so the pace does not depend on the step: with a loop of 5, a
            // clock of 5.01 goes on from 0.01.
            now = std::fmod(now, loop);
            dancerData.isLoop[k] = true;
        }
        const float n = now / loop;
        // Until the first loop is done the line grows out of the track's start: card j follows
        // j / count of the track behind the first one.
        const int shown = dancerData.isLoop[k] ? count : std::min(count, int(float(count) * n));
        // The cards are spaced evenly by 1 / count of the track. The position goes below 0 for
        // cards behind the start, and PointAt wraps it: 0.1 - 0.25 becomes 0.85.
        for (int j = 0; j < shown; ++j) Place(first + j, TrackPoint(k, n - float(j) / float(count)));
        first += count;
    }
}

void DanceManager::StartOutsideFly() {
    isWakingDeck = false;
    isCircleAnimate = false;
    isOutsideFlying = true;
    workAnimationTime = 0;
    startOutsizeCardPos.clear();
    finalOutsizeCardPos.clear();
    // Both ends of each flight are fixed here once, from wherever the card is, so the fly-out can
    // begin in any phase, even with cards still on their foundations.
    for (int i = 0; i < int(cardObj.size()); ++i) {
        const Vector2 from = CardPosition(i);
        startOutsizeCardPos.push_back(from);
        finalOutsizeCardPos.push_back(OutsidePoint(from));
    }
}

void DanceManager::OutsideFly() {
    const float f = std::min(workAnimationTime / kFlyOutTime, 1.f);
    for (size_t i = 0; i < startOutsizeCardPos.size(); ++i)
        Place(int(i), Vector2::Lerp(startOutsizeCardPos[i], finalOutsizeCardPos[i], f));
    if (f >= 1) StopDance(true);
}

void DanceManager::StopDance(bool runCallback) {
    for (GameObject* go : cardObj) go->SetActive(false);
    isAnimate = false;
    isWakingDeck = false;
    isCircleAnimate = false;
    isOutsideFlying = false;
    inited = false;
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    danceCard = {};
    // The callback is taken out and the state cleared before it is called, so it may set up and
    // run a new dance without this function wiping it afterwards.
    auto done = std::move(callback);
    callback = nullptr;
    if (runCallback && done) done();
}

Vector2 DanceManager::TrackPoint(size_t k, float position) const {
    const Vector2 p = dancerData.PointAt(k, position);
    if (!dancePlace) return p;
    const Rect area = dancePlace->WorldRect();
    return {area.x + p.x * area.width, area.y + p.y * area.height};
}

Vector2 DanceManager::OutsidePoint(Vector2 from) {
    // Without a dance area the rectangle has no size and its centre is the card itself, so the
    // card stays where it is until it is hidden.
    const Rect area = dancePlace ? dancePlace->WorldRect() : Rect{from.x, from.y, 0, 0};
    const Vector2 c = area.center();
    auto unit = [this] { return float(utils.RandomInt(0, 10001)) / 10000.f; };
    // Within twice the area, on the card's side of the centre, outside the area itself.
    const float sx = from.x >= c.x ? 1.f : -1.f;
    const float sy = from.y >= c.y ? 1.f : -1.f;
    Vector2 p = from;
    for (int tries = 0; tries < 64; ++tries) {
        // The area reaches half its width and height from the centre, the offsets up to the whole
        // of them, so a point is outside once either random factor is above 0.5.
        p = {c.x + sx * unit() * area.width, c.y + sy * unit() * area.height};
        if (!area.Contains(p)) return p;
    }
    return {c.x + sx * area.width, c.y + sy * area.height};  // the region's far corner
}

void DanceManager::Place(int i, Vector2 world) {
    cardRT[size_t(i)]->SetPosition({world.x, world.y, 0});
}

Vector2 DanceManager::CardPosition(int i) const {
    const Vector3 p = cardRT.at(size_t(i))->position();
    return {p.x, p.y};
}
