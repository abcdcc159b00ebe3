/*
 * Builds and refreshes a block of chips under a heading, with a fallback line for an empty list.
 * Build creates the full fixed set of hidden chips once; Show then only switches them on or off
 * and rewrites their text, so no object is created per refresh. chips and chipTexts are filled in
 * step and share an index, which Show and Shown both rely on.
 */
#include "screens/stats/last_won_deals.h"

#include <string>

#include "hud/window_look.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"
#include "table/stats_settings.h"

using namespace screenkit;

namespace {
constexpr Vector2 kChip{180, 52};
constexpr float kHeading = 36;
constexpr float kGap = 14;
}  // namespace

LastWonDeals* LastWonDeals::Build(GameObject* parent, Vector2 offset, Vector2 size) {
    GameObject* block = WindowLook::Centred("LastWonDeals", parent, offset, size);
    auto* self = block->AddComponent<LastWonDeals>();
    Label("Heading", block, {size.x / 2, size.y - kHeading / 2}, {size.x, kHeading}, "LAST DEALS WON", 30,
          true, Color::FromRGB(kMuted));
    // Every row starts at the same left edge: five chips and four gaps make 5 * 180 + 4 * 14 =
    // 956, so in a block 980 wide the first chip's centre is at 12 + 90 = 102.
    const float rowWidth = kChip.x * kPerRow + kGap * (kPerRow - 1);
    const float left = (size.x - rowWidth) / 2 + kChip.x / 2;
    for (int i = 0; i < kChips; ++i) {
        const int row = i / kPerRow, col = i % kPerRow;
        const Vector2 centre{left + float(col) * (kChip.x + kGap),
                             size.y - kHeading - 6 - kChip.y / 2 - float(row) * (kChip.y + 8)};
        GameObject* chip = Box("Deal" + std::to_string(i), block, centre, kChip);
        Fill(chip, Color::FromRGB(0xE3E8F0), "Sprites/panel")->raycastTarget = false;
        Text* t = Label("Text", chip, {kChip.x / 2, kChip.y / 2}, kChip, "", 28, true, Color::FromRGB(kInk));
        t->raycastTarget = false;
        chip->SetActive(false);
        self->chips.push_back(chip);
        self->chipTexts.push_back(t);
    }
    self->none = Label("None", block, {size.x / 2, size.y - kHeading - 6 - kChip.y / 2}, {size.x, kChip.y},
                       "No numbered deal won yet", 30, false, Color::FromRGB(kMuted));
    return self;
}

void LastWonDeals::Show(const std::vector<WonDeal>& deals) {
    // The loop runs over the chips, not the deals: three deals fill chips 0 to 2 and hide the
    // rest, and deals past the last chip are ignored. A hidden chip keeps its old text.
    for (size_t i = 0; i < chips.size(); ++i) {
        const bool shown = i < deals.size();
        chips[i]->SetActive(shown);
        if (shown)
            chipTexts[i]->SetText(std::to_string(deals[i].deal) + " \xC2\xB7 " +
                                  (deals[i].oneCard ? "D1" : "D3"));
    }
    if (none) none->gameObject()->SetActive(deals.empty());
}

std::vector<std::string> LastWonDeals::Shown() const {
    std::vector<std::string> out;
    // Hidden chips may still hold the text of an earlier Show, so the active flag decides, not the
    // text.
    for (size_t i = 0; i < chips.size(); ++i)
        if (chips[i]->activeSelf()) out.push_back(chipTexts[i]->text());
    return out;
}
