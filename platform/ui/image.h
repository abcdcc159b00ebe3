#pragma once
// An image: a sprite (by name, "Sprites/card_back_8") tinted with the colour, or a solid
// rectangle of the colour when it has no sprite.
#include <functional>
#include <string>

#include "platform/ui/graphic.h"

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    bool hasSprite() const { return !sprite_.empty(); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;     // Filled: the shown part, 0..1
    bool fillOrigin = false;  // Filled: false fills from the left/bottom, true from the right/top
    bool preserveAspect = false;
    // Sliced: the sprite's borders in its pixels (left, bottom, right, top) keep their size while
    // the middle stretches; sprite pixels per world unit.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 1;
    // The part of the picture shown, in 0..1 of its width and height, v down from the top (a
    // window into a strip of symbols).
    Rect uvRect{0, 0, 1, 1};

    // Sprite sizes in pixels come from the sprite registry, which sets this look-up.
    static std::function<bool(const std::string&, Vector2&)>& SpriteSizeLookup();

    void Emit(DrawList& out, const DrawState& state) const override;

private:
    bool SpriteSize(Vector2& size) const;
    void EmitSliced(DrawList& out, const DrawState& state, Rect r, Vector2 spriteSize) const;
    std::string sprite_;
};
