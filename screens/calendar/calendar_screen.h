#pragma once
// The calendar of daily challenges: a month at a time, from the month the player started to this
// one. Each day shows its number, its draw mode and the medal won; today is ringed; days to come are
// locked. A tap on a day that can be played selects it, PLAY deals its challenge. The rewards of new
// medals and trophies wait behind CLAIM and are paid once through the reward screen. Opened by name
// ("CalendarScreen"), by the key D at the table and from the settings.
#include <array>
#include <vector>

#include "frame/ui_base.h"
#include "table/daily_challenges.h"

class Button;
class GameObject;
class Image;
class Text;

class CalendarScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/CalendarScreen";
    static constexpr int kCells = 42;  // six weeks of seven days, Monday first

    static void RegisterLayout();
    static void Open();
    static GameObject* BuildLayout(GameObject* parent);

    // Shows the month of `date` (kept within the first month and this one) with `date` selected
    // when it can be played.
    void ShowMonth(int year, int month);
    void PreviousMonth();
    void NextMonth();
    // A tap on cell `index` of the grid: selects its day when it can be played.
    void OnCell(int index);
    // Deals the selected day's challenge and closes the calendar.
    bool OnPlay();
    // Pays the waiting medal and trophy coins through the reward screen.
    bool OnClaim();
    void OnClose();

    CalendarDate Selected() const { return selected; }
    int Year() const { return year; }
    int Month() const { return month; }
    // The date shown in cell `index`, or an invalid date for an empty cell.
    CalendarDate CellDate(int index) const;

    struct Cell {
        GameObject* root = nullptr;
        Button* button = nullptr;
        Image* face = nullptr;
        Image* medal = nullptr;
        Image* ring = nullptr;
        Image* lock = nullptr;
        Text* number = nullptr;
        Text* draw = nullptr;
    };
    std::array<Cell, kCells> cells{};
    Text* monthText = nullptr;
    Text* infoText = nullptr;
    Text* countsText = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
    Button* play = nullptr;
    Button* claim = nullptr;
    Text* claimText = nullptr;
    GameObject* panel = nullptr;

protected:
    void OnAddListener() override;
    void InitUI() override;
    void OnRemoveListener() override;

private:
    void refresh();
    int firstCellOffset() const;

    int year = 0, month = 0;
    CalendarDate selected;
    bool leaving = false;  // PLAY was pressed: later presses of this screen do nothing
    std::vector<int> keyBindings;
};

// The key D opens the calendar while the table is live.
class CalendarScreenKey : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int binding = 0;
};
