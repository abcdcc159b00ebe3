#pragma once
// A text in the DejaVu fonts: size in world units, colour, alignment in its rectangle, wrapping.
#include <string>

#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold };

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // wraps at the rectangle's width; otherwise one line per line break
    float lineSpacing = 1;
    // A font file of the DejaVu family ("DejaVuSans", "DejaVuSerif-Bold", ...); empty: DejaVuSans
    // (Bold with FontStyle::Bold).
    std::string font;

    void Emit(DrawList& out, const DrawState& state) const override;

private:
    std::string text_;
};
