#pragma once
// What a claiming screen asks of the reward screen: the kind of offer, the prize, the video
// placement, and what to run once the reward has been paid. The reward screen implements
// IRewardOffer; a claim opens "ShowRewardScreen" through the screen manager and fills it.
#include <functional>
#include <string>

#include "frame/resource_type.h"

enum class RewardShowType {
    OnlyPlayAD,        // the prize is paid after a video
    GetAndADMultiple,  // the prize at once, or three times it after a video
};

struct RewardRequest {
    RewardShowType type = RewardShowType::GetAndADMultiple;
    ResourceType resource = ResourceType::GOLD;
    float amount = 0;
    ResourceType costType = ResourceType::None;  // no cost
    std::string adPlacement;
    std::string title;      // the screen's title; empty: its own
    bool refresh = false;   // run onFinish once the reward is paid
    bool topLayer = false;  // shown over everything (the gift screens), else over the opener
    std::function<void()> onFinish;
};

class IRewardOffer {
public:
    virtual ~IRewardOffer() = default;
    virtual void FillReward(const RewardRequest& request) = 0;
};
