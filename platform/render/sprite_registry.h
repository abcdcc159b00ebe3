#pragma once
// Named sprites ("Sprites/icon_coin_1", "Cards/skin3/h_12"): each is painted on first use by
// the painter registered for its name, or for the longest registered prefix of it (a key ending
// in '*', "Cards/skin3/*"), and the picture is kept, so it is painted once per pixel scale.
//
// Sizes are the sprite's native size in world units (reference pixels); the renderer asks for
// the picture at its own pixels per unit, so cards stay sharp at any window size.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/painter.h"

class SpriteRegistry {
public:
    // Paints `name` (the full sprite name, useful for prefix painters) into a painter of the
    // native size; coordinates run 0..w, 0..h.
    using PaintFn = std::function<void(Painter& p, const std::string& name, float w, float h)>;
    // The native size of a prefix painter may depend on the name; return {0, 0} for names the
    // prefix does not know.
    using SizeFn = std::function<Vector2(const std::string& name)>;

    // `key` is a full name, or a prefix ending in '*'. Registering a key again replaces it.
    static void RegisterPainter(const std::string& key, Vector2 nativeSize, PaintFn paint);
    static void RegisterPainter(const std::string& key, SizeFn size, PaintFn paint);
    static bool Has(const std::string& name);
    // The native size in world units; false for an unknown sprite.
    static bool NativeSize(const std::string& name, Vector2& size);
    // The picture at `scale` pixels per unit, painted now or taken from the cache; null for an
    // unknown sprite (logged once per name) or a painter that threw (logged, and kept null).
    static std::shared_ptr<const SpriteImage> Get(const std::string& name, float scale = 1);

    // Scales are rounded to this step so small resizes reuse pictures.
    static float QuantizeScale(float scale);
    // Forgets the painted pictures (not the painters).
    static void ClearCache();
    // Forgets everything (tests).
    static void Reset();
    // How many pictures were painted so far.
    static int paintCount();
    // Every full name registered (not the prefixes), sorted.
    static std::vector<std::string> Names();
};
