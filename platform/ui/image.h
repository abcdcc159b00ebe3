#pragma once
// An image: a sprite (by name, "Sprites/card_back_8") tinted with the colour, or a solid
// rectangle of the colour when it has no sprite.
#include <string>

#include "platform/ui/graphic.h"

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    bool hasSprite() const { return !sprite_.empty(); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;      // Filled: the shown part, 0..1
    bool fillOrigin = false;   // Filled: false fills from the left/bottom, true from the right/top
    bool preserveAspect = false;
    // Horizontal texture offset, wrapping (a strip that scrolls through its picture).
    float uvOffsetX = 0;
    float uvWidth = 1;

    void Emit(DrawList& out, const DrawState& state) const override;

private:
    std::string sprite_;
};
