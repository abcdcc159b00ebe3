#pragma once
// One offer row of the coin cash-out screen, and one entry of its country list.
#include <string>

#include "economy/table_records.h"
#include "platform/object.h"

class Button;
class Text;
class Toggle;

class CashOutItem : public Component {
public:
    static GameObject* Build(GameObject* parent);

    void Init(const CashOutData& data);
    void OnBuyBtnTrigger();
    // The row belongs to the country of the option text "abbr name".
    bool ChackName(const std::string& text) const;

    Text* _moneyText = nullptr;
    Text* _goldText = nullptr;
    Button* _buyBtn = nullptr;
    CashOutData _data;
};

class CashDropDownItem : public Component {
public:
    void Awake() override;
    Toggle* _toggle = nullptr;
    std::string _countryName;
};
