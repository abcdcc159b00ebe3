#pragma once
// The win dance, frame by frame: 52 fresh card faces rise from the four foundations to the
// starts of the figure's tracks (fly-in), travel the tracks for 20 seconds (circle) and leave
// the area outwards (fly-out); then the cards are hidden and the callback runs.
#include <array>
#include <functional>
#include <vector>

#include "engine/utils.h"
#include "platform/object.h"
#include "view/dancer_card.h"
#include "view/dancer_data.h"

class CardImage;
class RectTransform;

class DanceManager : public Component {
public:
    static constexpr float autoStopTime = 20.0f;
    static constexpr float WAKE_UP_DECK_TIME = 2.0f;
    static constexpr float START_FLY_TIME = 0.6f;
    static constexpr float kFlyInTime = WAKE_UP_DECK_TIME + START_FLY_TIME;
    static constexpr float kFlyOutTime = 0.5f;
    static constexpr int kCards = 52;

    // Lays card suit * 13 + rank on the foundation of its suit (diamonds, hearts, clubs, spades)
    // and takes the figure. A figure whose card counts do not add up to 52 is a programming error.
    void Init(std::array<RectTransform*, 4> anchors, DancerData figure);
    // Shows the cards and starts the fly-in; `callback` runs once the cards have left.
    void Run(std::function<void()> callback);
    // Straight to the fly-out.
    void DanceStop();
    // Hides the cards and forgets the dance without its callback: a new deal has replaced the win.
    void Abort();

    void FixedUpdate() override;
    // One step of `dt` seconds of the running dance.
    void Advance(float dt);
    bool IsDancing() const { return isAnimate; }
    // Where card i stands now, in world units.
    Vector2 CardPosition(int i) const;

    std::function<void()> callback;
    // Makes one dancing card under the given parent: a card face with its CardImage.
    std::function<CardImage*(GameObject* parent)> cardDancePrefab;
    std::vector<GameObject*> cardObj;
    std::vector<RectTransform*> cardRT;
    std::vector<CardImage*> cardsImage;
    RectTransform* dancePlace = nullptr;
    DancerData dancerData;
    bool isAnimate = false;
    float startDeckCurrentTime = 0;
    bool isWakingDeck = false;
    float workAnimationTime = 0;
    bool isCircleAnimate = false;
    std::array<DancerCard, kCards> danceCard{};
    bool inited = false;
    bool isOutsideFlying = false;
    std::vector<Vector2> startOutsizeCardPos;
    std::vector<Vector2> finalOutsizeCardPos;
    int countCard = kCards;

private:
    void MakeCards();
    void WakeUpDeck(float dt);
    void CircleAnimate(float dt);
    void StartOutsideFly();
    void OutsideFly();
    void StopDance(bool runCallback);
    Vector2 TrackPoint(size_t k, float position) const;
    Vector2 OutsidePoint(Vector2 from);
    void Place(int i, Vector2 world);

    Utils utils;
};
