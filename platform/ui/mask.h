#pragma once
// Masks: the children of a masked object are drawn (and hit) only inside its rectangle.
// Clipping is by the axis-aligned world bounds of the rectangle, which is exact for the
// unrotated scroll views and panels that use it.
#include "platform/object.h"

// Clips the children to the rectangle; draws nothing itself.
class RectMask2D : public Component {
public:
    // Shrinks the clip rectangle on each side: left, bottom, right, top (world units).
    float paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

// Clips the children to the rectangle of the object's graphic, which is shown unless
// showMaskGraphic is off (it still takes the pointer then).
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};
