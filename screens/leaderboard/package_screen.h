#pragma once
// The package screen, the HUD's "Packages" tab: six goals (money, phone pieces, coins and the three
// kinds of gift-card pieces), each the amount held over the amount needed, the way to the coin
// cash-out screen (the coins goal) and the way to the leaderboard. It covers the space between the
// HUD's status bar and its tabs, so the tabs stay in reach; another tab closes it.
#include <array>

#include "frame/ui_base.h"
#include "hud/hud_tab_screen.h"

class Button;
class GameObject;
class PackageItem;

class PackageScreen : public UIBase, public IHudTabScreen {
public:
    static constexpr const char* kLayout = "GUI/PackageScreen";
    static GameObject* BuildLayout(GameObject* parent);

    // Goals in order: 0 money, 1 phone pieces, 2 coins, 3 to 5 gift-card pieces of kinds 1 to 3.
    static constexpr int kGoals = 6;

    void InitDataM() override;
    void SetItemData(int index, float value);
    // The goals' buttons, numbered from 1: 1 money, 2 phone pieces, 3 coins (the cash-out screen),
    // any other a gift card.
    void ShowTip(int index);
    void ShowTopScreen();
    void OnMessage(const IMessage& message) override;
    // Esc while the screen is up: closes what is open over it, else goes back to the table's tab,
    // so the table is never left hidden behind an empty tab.
    void Back();
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDestroy() override;

    std::array<PackageItem*, kGoals> itemGroup{};
    Button* _topBtn = nullptr;

private:
    void bindBack(bool on);
    bool listening_ = false;
    int backBinding_ = 0;
};
