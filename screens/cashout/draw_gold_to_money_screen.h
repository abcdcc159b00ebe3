#pragma once
// The coin cash-out screen: per country, offers of coins for dollars from the cash-out table. No
// balance moves and no request is sent; every attempt ends in a tip.
#include <map>
#include <vector>

#include "economy/table_records.h"
#include "frame/ui_base.h"

class Button;
class CashOutItem;
class Dropdown;
class GameObject;

class DrawGoldToMoneyScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/DrawGoldToMoneyScreen";
    static GameObject* BuildLayout(GameObject* parent);

    // Every offer the screen has listed, kept for the life of the process; each opening appends
    // one copy of the table and the rows below skip the repeats.
    static inline std::vector<CashOutData> mCashOutDataList;

    void OnAddListener() override;
    void Init();
    void OnDropDownItemTrigger(int index);
    void OnPointerClickTrigger(int value);
    void OnCloseBtnTrigger();
    void OnShowTipBtnTrigger();
    CashOutItem* CreateItem(const CashOutData& data);
    void Clear();

    Button* _closeBtn = nullptr;
    Button* _tipBtn = nullptr;
    GameObject* _root = nullptr;  // the offer rows
    Dropdown* _deopDown = nullptr;
    std::map<int, CashOutItem*> _cashOutItemDic;

private:
    bool built_ = false;
};

// The money cash-out screen: the balance and a withdraw button, which only ever explains.
class DrawCashToMoneyScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/DrawCashToMoneyScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void OnAddListener() override {
        if (_moneyText) Init();
    }
    void Init();
    void OnShowTipBtnTrigger();
    void OnDrawMoneyBtnTrigger();
    void OnCloseBtnTrigger();

    class Text* _moneyText = nullptr;
    Button* _drawBtn = nullptr;
    Button* _closeBtn = nullptr;
    Button* _tipBtn = nullptr;
};

// Offers a fresh deal for a video.
class ChangeAgainScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/ChangeAgainScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void OnYesBtnTrigger();
    void OnReturnBtnTrigger();

    Button* _yesBtn = nullptr;
    Button* _returnBtn = nullptr;
    Button* _exitBtn = nullptr;
};
