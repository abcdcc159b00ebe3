/*
 * Shrinks a window too big for the usable area, then moves a positioned one inside it.
 */
#include "platform/render/window_placement.h"

#include <algorithm>

WindowPlacement FitWindow(WindowPlacement wanted, const DisplayArea& usable, int minWidth, int minHeight) {
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    WindowPlacement out = wanted;
    const int roomHeight = std::max(minHeight, usable.height - kTitleBarRoom);
    const int roomWidth = std::max(minWidth, usable.width);
    // Keep the portrait shape of the game: shrink both sides by the same factor.
    const double scale = std::min({1.0, double(roomHeight) / std::max(1, wanted.height),
                                   double(roomWidth) / std::max(1, wanted.width)});
    // With small minimums, 1000 x 2000 in a usable 1920 x 1040 has 1000 pixels of height left, so
    // it becomes 500 x 1000.
    if (scale < 1.0) {
        out.width = std::max(minWidth, int(wanted.width * scale));
        out.height = std::max(minHeight, int(wanted.height * scale));
    }
    if (out.positioned) {
        // The inner max keeps the upper bound from dropping below the lower one, as std::clamp
        // requires.
        out.x = std::clamp(out.x, usable.x, std::max(usable.x, usable.x + usable.width - out.width));
        out.y = std::clamp(out.y, usable.y + kTitleBarRoom,
                           std::max(usable.y + kTitleBarRoom, usable.y + usable.height - out.height));
    }
    return out;
}
