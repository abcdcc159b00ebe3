#pragma once
// The game view in pixels and the mapping between screen pixels and world units.
//
// World units are reference pixels (y up, origin at the bottom-left of the game view). The
// game view is the whole window; its scale against the current reference ("expand": the whole
// reference fits) gives the pixels per world unit. The reference is the portrait 1080 x 1920
// unless the game sets another (its landscape layout works in 1920 x 1080).
#include "platform/math.h"

class Screen {
public:
    static int width();
    static int height();
    // Sets the game view size in pixels (the window backend does this on every resize).
    static void SetSize(int widthPixels, int heightPixels);

    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;
    // The reference the world is laid out in; {1080, 1920} by default.
    static Vector2 reference();
    static void SetReference(Vector2 size);
    // Pixels per world unit of the reference scaler.
    static float scale();
    // The same for a view of that size.
    static float ScaleFor(int widthPixels, int heightPixels);
    // World size of the game view (1080 x 1920 when the aspect is the reference's).
    static Vector2 worldSize();

    // Screen positions are pixels with the origin at the bottom-left, y up.
    static Vector2 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector2 world);

    // Where the game view lies in a window of that size: the largest rectangle of the reference
    // aspect, centred (bars left and right or above and below). Pixels from the window's corner.
    struct ViewRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static ViewRect LetterBox(int windowWidth, int windowHeight);

    // How far a pressed pointer must move before the press becomes a drag.
    static float dragThresholdPixels();
};
