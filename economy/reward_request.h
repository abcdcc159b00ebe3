#pragma once
// A reward to present and pay: the kind of offer, the prize, an optional price, the video
// placement, the title, and what to run once the reward has been paid. Every reward of the game
// goes through the reward screen with one of these (see reward_screen.h).
#include <functional>
#include <string>

#include "frame/resource_type.h"

enum class eShowRewardType {
    OnlyGet = 0,           // a take button
    OnlyPlayAD = 1,        // a video button; the prize is paid after the video
    OnlyBuy = 2,           // a buy button
    PlayADAndBuy = 3,      // video and buy buttons
    GetAndADMultiple = 4,  // the prize at once, or three times it after a video
};

struct RewardRequest {
    eShowRewardType type = eShowRewardType::GetAndADMultiple;
    ResourceType resource = ResourceType::GOLD;
    float amount = 0;
    ResourceType costType = ResourceType::None;  // no cost
    float costValue = 0;
    std::string adPlacement;  // empty: the screen picks one by the resource
    std::string title;        // empty: the screen's own "SURPRISE"
    bool refresh = false;     // run onFinish also when the reward is simply taken
    bool topLayer = false;    // shown over everything, else pushed over the opener
    bool hideOpener = false;  // pushed with the opener hidden (the table's own rewards)
    std::function<void()> onFinish;
    // Runs once the screen is gone, whether the reward was paid or given up: what opened it may be
    // asked again from then on (a claim is refused while its reward screen is up).
    std::function<void()> onClosed;
};
