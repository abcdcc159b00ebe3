#pragma once
// Where the game's window opens: the size asked for (or the one remembered from the last run),
// fitted into the display's usable area so that the whole window, title bar included, is seen.
// No windowing library here, so the rule can be tested on its own.

struct WindowPlacement {
    int x = 0, y = 0;  // top-left of the window's drawable area, in display coordinates
    int width = 0, height = 0;
    bool positioned = false;  // false: centred on the display
    bool fullscreen = false;  // over the whole display; the size and place are the window's own
    bool operator==(const WindowPlacement&) const = default;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;  // the usable area (without panels and docks)
};

// Room kept above the drawable area for a window manager's title bar.
inline constexpr int kTitleBarRoom = 40;

// A window taller than the usable area (less the title bar) shrinks to fit, keeping its shape;
// a position is moved so the window lies inside the area. An empty area changes nothing.
WindowPlacement FitWindow(WindowPlacement wanted, const DisplayArea& usable, int minWidth, int minHeight);
