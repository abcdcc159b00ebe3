#pragma once
// One row of the leaderboard: a head icon, the winner's name, the prize's icon, the amount and when
// it was won. The row's parts are found by their paths under the row, so any row object with
// "HeadRoot/Icon", "TitleText", "RewardRoot/ItemIcon", "Money" and "Time" can show one.
#include <string>

#include "economy/table_records.h"
#include "platform/object.h"

class Image;
class Text;

class TopItem : public Component {
public:
    // Finds the parts under the row's object; a missing part is skipped when filling.
    void Awake() override;
    // A row of the leaderboard table.
    void SetData(const TopSettingTableData& row);
    // The player's own row: the name, the money held, marked as the player's.
    void SetPlayer(const std::string& name, float cash);

    Image* mHeadIcon = nullptr;
    Text* mNameText = nullptr;
    Image* mRewardIcon = nullptr;
    Text* mMoneyText = nullptr;
    Text* mTimeText = nullptr;
    GameObject* mSelfMark = nullptr;  // the highlight of the player's own row ("Self")

private:
    void findParts();
    bool found_ = false;
};

// "Sprites/<small icon>" of a resource type from the resource settings; empty when it has none.
std::string SmallIconOf(ResourceType type);
