/*
 * Adds one quad holding the string, its rectangle and its style, with no measuring or wrapping
 * done here; empty text adds nothing.
 */
#include "platform/ui/text.h"

void Text::Emit(DrawList& out, const DrawState& state) const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    DrawQuad& q = AddQuad(out, state);
    q.kind = DrawQuad::Kind::Text;
    q.name = text_;
    q.local = rt->rect();
    q.fontSize = fontSize;
    q.alignment = alignment;
    q.bold = fontStyle == FontStyle::Bold;
    q.wrap = wrap;
    q.lineSpacing = lineSpacing;
    q.font = font;
}
