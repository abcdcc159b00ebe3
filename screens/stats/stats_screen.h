#pragma once
// The statistics screen: per game type the best score, games played and won, the win rate, the
// shortest time and the streaks, the numbers of the last deals won, with a reset behind a confirmation
// dialog. The win rate is worked out when the screen is shown. Opened by name ("StatsScreen") and by the key
// S.
#include <array>
#include <vector>

#include "frame/ui_base.h"

class GameObject;
class LastWonDeals;
class StatsGroup;
class Text;

class StatsScreen : public UIBase {
public:
    static constexpr int COUNT_GAME_TYPE = 6;
    static constexpr const char* kLayout = "GUI/StatsScreen";

    // Registers "GUI/StatsScreen" (and the dialog it opens), once.
    static void RegisterLayout();
    // Opens the screen over what is shown.
    static void Open();
    // The layout builder of "GUI/StatsScreen".
    static GameObject* BuildLayout(GameObject* parent);

    void Init();
    void CalculateStats();
    void ShowStats();
    void OnResetPressed();
    void OnBackPressed();

    std::array<StatsGroup*, COUNT_GAME_TYPE> statsGroups{};
    Text* textCrowns = nullptr;
    Text* textTropy = nullptr;
    int crowns = 0;
    int tropy = 0;
    int positionStats = 0;
    GameObject* panel = nullptr;
    LastWonDeals* lastWon = nullptr;

protected:
    void OnAddListener() override;
    void InitUI() override;
};

// The key S opens the statistics while the table is live.
class StatsScreenKey : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int binding = 0;
};
