#pragma once
// Graphics: the UI components that draw and that the pointer can hit.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

struct DrawList;
struct DrawQuad;
class Canvas;

// Where a graphic is drawn: its local-to-world matrix, the group alpha and the clip rectangle.
struct DrawState {
    Affine2 matrix;
    float alpha = 1;
    int clip = -1;
};

class Graphic : public Component {
public:
    void Awake() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    // The colour of a button's state, multiplied with the colour when drawn.
    Color transitionTint() const { return tint_; }
    void SetTransitionTint(Color c) { tint_ = c; }

    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether a world point hits this graphic (inside its rectangle by default).
    virtual bool Raycast(Vector2 world) const;
    // Appends what the graphic shows.
    virtual void Emit(DrawList& out, const DrawState& state) const = 0;

protected:
    DrawQuad& AddQuad(DrawList& out, const DrawState& state) const;
    Color DrawColor(const DrawState& state) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};
