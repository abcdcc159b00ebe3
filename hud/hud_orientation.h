#pragma once
// The HUD's two layouts over one set of objects, so that turning the table loses nothing (a
// counter rolling, a badge, an open offer). Portrait is the layout as it was built; each object
// that moves remembers its portrait place and says where it goes in landscape: the status band
// stays across the top, the action buttons and the tabs stand in a column at the player's side
// (the left-hand setting picks the side), the offers and notes go where that leaves free felt.
#include <functional>
#include <vector>

#include "platform/object.h"

class HudOrientation : public Component {
public:
    // Where a rectangle sits in its parent.
    struct Place {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    // The landscape place from the portrait one, the world's size and the side (left-handed).
    using LandscapeFn = std::function<Place(const Place& portrait, Vector2 world, bool left)>;

    // The side column's figures in world units (the table keeps clear of the column).
    static constexpr float kColumnWidth = 420;
    static constexpr float kTabsBlock = 216;  // the four tabs, two by two, at the column's foot
    static constexpr float kButtonPitchX = 132, kButtonPitchY = 172;
    static constexpr int kButtonColumns = 3;

    // Remembers `go`'s place now as its portrait place.
    void Track(GameObject* go, LandscapeFn landscape);
    void Apply(bool landscape, bool left);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isLandscape() const { return landscape_; }

    // A place in the side column (x from the column's left edge, y down from the window's top),
    // held there by the anchors of that side's top corner.
    static Place AtSide(bool left, Vector2 centreFromColumnTopLeft, Vector2 size);

private:
    struct Tracked {
        Ref<GameObject> go;
        Place portrait;
        LandscapeFn landscape;
    };
    std::vector<Tracked> tracked_;
    int listener_ = 0;
    bool landscape_ = false;
};
