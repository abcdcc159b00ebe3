/*
 * Builds one card of label and value rows and lets a caller replace the values with ready-made
 * text. Build lays out the card, its header and the rows, and stores the value Text of each row in
 * the member that the matching setter writes. The setters do no formatting, so rounding, units and
 * time format are up to the caller. Until its setter is called, a value reads "0".
 */
#include "screens/stats/stats_group.h"

#include "hud/window_look.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr Color kInk = Color::FromRGB(0x1E2A38);
constexpr Color kHeader = Color::FromRGB(0x2F4F7A);
constexpr float kHeaderHeight = 64;
constexpr float kRowHeight = 45;
constexpr float kMargin = 22;

// A null target is skipped, so the setters may be called on a StatsGroup whose Text members Build
// never filled.
void set(Text* t, const std::string& v) {
    if (t) t->SetText(v);
}

// One row: the label on the left, the value on the right, `row` rows below the header.
Text* addRow(GameObject* card, int row, const std::string& label) {
    GameObject* line = CreateUIObject(label, card);
    auto* rect = EnsureRectTransform(line);
    // Anchored to both top corners, the row stretches with the card, and the negative size delta
    // takes kMargin off each side: in a card 470 wide the row is 470 - 44 = 426.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-2 * kMargin, kRowHeight});
    // The pivot is the row's top edge, so y is where the row starts, measured down from the card's
    // top. Row 0 starts at 64 + 10 = 74 and row 7 at 74 + 7 * 45 = 389, ending at 434, so the card
    // has to be at least that tall.
    rect->SetAnchoredPosition({0, -(kHeaderHeight + 10 + kRowHeight * float(row))});
    Text* name = WindowLook::AddText(line, "Label", 28, false, kInk);
    name->alignment = TextAnchor::MiddleLeft;
    name->SetText(label);
    Text* value = WindowLook::AddText(line, "Value", 30, true, kInk);
    value->alignment = TextAnchor::MiddleRight;
    value->SetText("0");
    return value;
}

}  // namespace

void StatsGroup::SetHighScores(const std::string& v) {
    set(HighScores, v);
}
void StatsGroup::SetGamesPlayed(const std::string& v) {
    set(GamesPlayed, v);
}
void StatsGroup::SetGamesWon(const std::string& v) {
    set(GamesWon, v);
}
void StatsGroup::SetWinRate(const std::string& v) {
    set(WinRate, v);
}
void StatsGroup::SetShortestTime(const std::string& v) {
    set(ShortestTime, v);
}
void StatsGroup::SetCurrentWinning(const std::string& v) {
    set(currentWinning, v);
}
void StatsGroup::SetCurrentLosingStreak(const std::string& v) {
    set(currentLosingStreak, v);
}
void StatsGroup::SetMaxWinningStreak(const std::string& v) {
    set(maxWinningStreak, v);
}

StatsGroup* StatsGroup::Build(GameObject* parent, const std::string& name, const std::string& title,
                              Vector2 offset, Vector2 size) {
    GameObject* card = WindowLook::Centred(name, parent, offset, size);
    auto* bg = card->AddComponent<Image>();
    bg->SetSprite("Sprites/panel");
    bg->SetColor(Color::FromRGB(0xFFFFFF));
    bg->raycastTarget = false;

    GameObject* header = CreateUIObject("Header", card);
    auto* headerRect = EnsureRectTransform(header);
    headerRect->SetAnchors({0, 1}, {1, 1});
    headerRect->SetPivot({0.5f, 1});
    headerRect->SetSizeDelta({0, kHeaderHeight});
    auto* headerImage = header->AddComponent<Image>();
    headerImage->SetSprite("Sprites/panel_header");
    headerImage->SetColor(kHeader);
    headerImage->raycastTarget = false;
    WindowLook::AddText(header, "Title", 30, true, Color::White())->SetText(title);

    auto* group = card->AddComponent<StatsGroup>();
    // The row number only sets the place on the card; two rows with the same number would lie on
    // top of each other.
    group->HighScores = addRow(card, 0, "High score");
    group->GamesPlayed = addRow(card, 1, "Games played");
    group->GamesWon = addRow(card, 2, "Games won");
    group->WinRate = addRow(card, 3, "Win rate");
    group->ShortestTime = addRow(card, 4, "Shortest time");
    group->currentWinning = addRow(card, 5, "Winning streak");
    group->currentLosingStreak = addRow(card, 6, "Losing streak");
    group->maxWinningStreak = addRow(card, 7, "Best streak");
    return group;
}
