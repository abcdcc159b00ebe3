#include "screens/leaderboard/top_item.h"

#include "economy/amount_text.h"
#include "frame/res_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/leaderboard/package_item.h"

namespace {
// Null when either the child or its component is absent.
template <class T>
T* part(GameObject* row, const std::string& path) {
    GameObject* go = row->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

std::string SmallIconOf(ResourceType type) {
    const ResData* res = ResSettings::Instance().GetResouce(type);
    return res && !res->mSmallIcon.empty() ? "Sprites/" + res->mSmallIcon : "";
}

void TopItem::Awake() {
    findParts();
}

void TopItem::findParts() {
    // A row made under a hidden page is filled before it ever wakes.
    if (found_) return;
    // Set before the lookups and regardless of what they find, so children added to the row later
    // are not picked up.
    found_ = true;
    GameObject* row = gameObject();
    mHeadIcon = part<Image>(row, "HeadRoot/Icon");
    mNameText = part<Text>(row, "TitleText");
    mRewardIcon = part<Image>(row, "RewardRoot/ItemIcon");
    mMoneyText = part<Text>(row, "Money");
    mTimeText = part<Text>(row, "Time");
    mSelfMark = row->FindChild("Self");
}

void TopItem::SetData(const TopSettingTableData& row) {
    findParts();
    if (mHeadIcon && !row.mIcon.empty()) mHeadIcon->SetSprite("Sprites/" + row.mIcon);
    if (mNameText) mNameText->SetText(row.mName);
    if (mRewardIcon) mRewardIcon->SetSprite(SmallIconOf(row.mItemType));
    if (mMoneyText) mMoneyText->SetText(MoneyText(row.mMoney));
    if (mTimeText) mTimeText->SetText(row.mTimes);
    if (mSelfMark) mSelfMark->SetActive(false);
}

void TopItem::SetPlayer(const std::string& name, float cash) {
    findParts();
    if (mHeadIcon) mHeadIcon->SetSprite("Sprites/head_self");
    if (mNameText) mNameText->SetText(name);
    if (mRewardIcon) mRewardIcon->SetSprite(SmallIconOf(ResourceType::MONEY));
    if (mMoneyText) mMoneyText->SetText(MoneyText(cash));
    if (mTimeText) mTimeText->SetText("Today");
    if (mSelfMark) mSelfMark->SetActive(true);
}
