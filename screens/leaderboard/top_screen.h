#pragma once
// The leaderboard: two pages of twenty winners each, "recent" and "win", drawn at random from the
// leaderboard table once a day and kept in the preferences until a later day, and the total bonus.
// The win page ranks its winners by amount, with the player's own row placed among them by the
// money the player holds. Both lists recycle their rows (RecycledList). Opened over the package
// screen, as its child.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/table_records.h"
#include "frame/ui_base.h"
#include "screens/leaderboard/select_btn.h"

class GameObject;
class RecycledList;
class Text;

class TopScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/TopScreen";
    static constexpr const char* kRowTemplate = "Prefabs/TopItem";
    // When the two stored lists were drawn (milliseconds, as text): a later day draws them again.
    static constexpr const char* kDrawnAtKey = "CurDayTopSettingsTime";
    static constexpr int kListLength = 20;
    static GameObject* BuildLayout(GameObject* parent);
    static GameObject* BuildRow(GameObject* parent);

    void InitUI() override;
    void InitDataM();
    // Shown again: back on the first page.
    void OnAddListener() override;
    void OnChangePageTrigger(int page);
    void OnCloseTrigger();

    // Twenty ids taken from `defaultList` (refilled from the table when it is empty); a draw never
    // repeats an id, so the two lists of one day share none.
    std::vector<int> GetRadomTwenty();
    // The ids of one list for today: the stored ones, or a fresh draw stored under `key`.
    std::vector<int> ListFor(const std::string& key, bool newDay);

    // What each page shows, top first; the win page holds the player's row at `playerIndex`.
    std::vector<TopSettingTableData> recentRows;
    std::vector<TopSettingTableData> winRows;
    int playerIndex = -1;
    static inline const std::string kPlayerName = "You";

    Text* _totalBonusText = nullptr;
    RecycledList* _recentRoot = nullptr;
    RecycledList* _winRoot = nullptr;
    std::vector<SelectBtn> _pageBtnGroup;
    std::vector<int> defaultList;
    int page = 0;
    bool built = false;

private:
    void build();
    void selectPage(int page);
    void bindRecent(GameObject* row, int index);
    void bindWin(GameObject* row, int index);
};
