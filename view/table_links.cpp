/*
 * Hands out the one TableLinks object, created on the first call and kept until the program ends.
 */
#include "view/table_links.h"

#include <algorithm>

TableLinks& TableLinks::Get() {
    static TableLinks links;
    return links;
}

Vector2& ViewScreen::Size() {
    static Vector2 size{1080, 1920};
    return size;
}

float ViewScreen::Ratio() {
    const Vector2 s = Size();
    const float shortSide = std::min(s.x, s.y);
    return shortSide > 0 ? std::max(s.x, s.y) / shortSide : 1.f;
}
