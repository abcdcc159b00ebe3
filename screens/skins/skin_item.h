#pragma once
// One look in the skin shop's lists: its picture, name and description, a buy button with the
// price while the player does not own it, and an apply button once they do ("Applied" on the look
// in use). Applying a look that is not in use asks for a rewarded video first.
#include <string>

#include "platform/object.h"
#include "screens/skins/image_settings.h"

class Button;
class GameObject;
class Image;
class Text;

// The shop's three pages, and the kind of each look.
enum class eSkinShopCurPage { cardBack = 0, cardFont = 1, playBG = 2 };

class SkinItem : public Component {
public:
    static constexpr float kWidth = 920, kHeight = 236;

    // Builds an item's objects (the parts InitDataM looks up by path) under `parent`.
    static SkinItem* Create(GameObject* parent, const std::string& name);

    void InitDataM(int index, const SkinData& data, eSkinShopCurPage kind);
    void OnBuyBtnTrigger();
    void OnApplyBtnTrigger();
    void ChangeSkin();
    // Another item of `kind` was applied: this one shows whether it is the one in use.
    void CheckStage(eSkinShopCurPage kind);
    void RefashDetail();

    void OnEnable() override;
    void OnDisable() override;

    Image* icon = nullptr;
    Text* nameText = nullptr;
    Text* desText = nullptr;
    GameObject* buyBtn = nullptr;
    Text* priceText = nullptr;
    GameObject* applyBtn = nullptr;
    Text* applyText = nullptr;

    eSkinShopCurPage type = eSkinShopCurPage::cardBack;
    int _index = 0;
    int _price = 0;
    bool _ifHave = false;
    bool _isApplied = false;
    // The frame of the purchase: a double tap on BUY buys; its second press, which lands on the
    // APPLY button shown in BUY's place, asks for no video. And one video at a time.
    int _boughtFrame = -1;
    bool _videoAsked = false;

private:
    int selectedIndex() const;
    int listener_ = 0;
};
