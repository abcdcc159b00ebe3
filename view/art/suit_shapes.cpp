/*
 * Builds suit symbols from curves given in a unit square, then scaled and moved to the requested
 * place. AddSuitPath only adds to the current path, so its caller must begin and paint that path.
 * DrawSuit does both and restores the painter's state afterwards.
 */
#include "view/art/suit_shapes.h"

bool IsRedSuit(int suit) {
    return suit == 0 || suit == 1;
}

void AddSuitPath(Painter& p, int suit, float cx, float cy, float s) {
    // Unit shapes span -0.5..0.5 on both axes.
    auto X = [&](float u) { return cx + u * s; };
    // The v axis points down: with cy = 100 and s = 40, v = -0.5 gives 80, the top of the symbol.
    auto Y = [&](float v) { return cy + v * s; };
    switch (suit) {
        case 0:  // diamond, slightly hollow sides
            p.MoveTo(X(0), Y(-0.5f))
                .QuadTo(X(0.14f), Y(-0.16f), X(0.39f), Y(0))
                .QuadTo(X(0.14f), Y(0.16f), X(0), Y(0.5f))
                .QuadTo(X(-0.14f), Y(0.16f), X(-0.39f), Y(0))
                .QuadTo(X(-0.14f), Y(-0.16f), X(0), Y(-0.5f))
                .ClosePath();
            break;
        case 1:  // heart
            p.MoveTo(X(0), Y(0.47f))
                .CurveTo(X(-0.12f), Y(0.3f), X(-0.5f), Y(0.08f), X(-0.5f), Y(-0.17f))
                .CurveTo(X(-0.5f), Y(-0.44f), X(-0.18f), Y(-0.55f), X(0), Y(-0.29f))
                .CurveTo(X(0.18f), Y(-0.55f), X(0.5f), Y(-0.44f), X(0.5f), Y(-0.17f))
                .CurveTo(X(0.5f), Y(0.08f), X(0.12f), Y(0.3f), X(0), Y(0.47f))
                .ClosePath();
            break;
        case 2:  // club: three leaves and a flared stem
            p.Circle(X(0), Y(-0.24f), 0.215f * s);
            p.Circle(X(-0.25f), Y(0.07f), 0.215f * s);
            p.Circle(X(0.25f), Y(0.07f), 0.215f * s);
            // The middle lies 0.24 to 0.26 from the leaves' centres, outside their radius of
            // 0.215, so a fourth circle closes the gap.
            p.Circle(X(0), Y(0.0f), 0.12f * s);
            p.MoveTo(X(-0.05f), Y(0.05f))
                .CurveTo(X(-0.05f), Y(0.28f), X(-0.1f), Y(0.42f), X(-0.21f), Y(0.5f))
                .LineTo(X(0.21f), Y(0.5f))
                .CurveTo(X(0.1f), Y(0.42f), X(0.05f), Y(0.28f), X(0.05f), Y(0.05f))
                .ClosePath();
            break;
        // Any number other than 0, 1 or 2 ends up here, out-of-range ones included.
        default:  // spade
            p.MoveTo(X(0), Y(-0.5f))
                .CurveTo(X(0.1f), Y(-0.32f), X(0.5f), Y(-0.12f), X(0.5f), Y(0.12f))
                .CurveTo(X(0.5f), Y(0.36f), X(0.2f), Y(0.42f), X(0.05f), Y(0.24f))
                .CurveTo(X(0.06f), Y(0.36f), X(0.11f), Y(0.44f), X(0.21f), Y(0.5f))
                .LineTo(X(-0.21f), Y(0.5f))
                .CurveTo(X(-0.11f), Y(0.44f), X(-0.06f), Y(0.36f), X(-0.05f), Y(0.24f))
                .CurveTo(X(-0.2f), Y(0.42f), X(-0.5f), Y(0.36f), X(-0.5f), Y(0.12f))
                .CurveTo(X(-0.5f), Y(-0.12f), X(-0.1f), Y(-0.32f), X(0), Y(-0.5f))
                .ClosePath();
            break;
    }
}

void DrawSuit(Painter& p, int suit, float cx, float cy, float size, const Paint& paint, bool upsideDown) {
    p.Save();
    // Rotation is about the origin, so the origin moves to the symbol's centre first. The centre
    // then becomes zero, or the offset would be applied twice.
    if (upsideDown) {
        p.Translate(cx, cy).Rotate(180);
        cx = cy = 0;
    }
    p.BeginPath();
    AddSuitPath(p, suit, cx, cy, size);
    p.Fill(paint);
    p.Restore();
}
