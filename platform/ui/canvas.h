#pragma once
// Canvases: the roots of everything drawn. Each has a sorting layer ("Default" below "Top") and
// an order; canvases are drawn sorted by (layer, order), each in hierarchy order. A canvas with
// no canvas above it covers the game view; a nested one draws inline with its parent unless it
// overrides the sorting.
#include <string>

#include "platform/object.h"
#include "platform/ui/camera.h"
#include "platform/ui/rect_transform.h"

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    void Awake() override;
    void OnDestroy() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    // A root canvas whose rectangle is its scaler's reference (a panel of that size, centred and
    // scaled to fit the window) instead of the whole window: screens laid out for one reference
    // keep their layout in a window of any shape.
    bool panelOfReference = false;
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    float planeDistance = 100;
    bool pixelPerfect = false;
    Ref<Camera> worldCamera;  // kept for the screens that set it; every camera sees the same world

    int sortingLayerIndex() const { return SortingLayerIndex(sortingLayerName); }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels per canvas unit: from the canvas scaler of the root canvas, 1 without one.
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Layers in drawing order; unknown names sort with "Default".
    static int SortingLayerIndex(const std::string& name);
    static void AddSortingLayer(const std::string& name);  // appended above the others
};

// Scales a root canvas against the reference resolution.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // Takes the screen's current reference instead (Screen::reference()), so a canvas of the
    // table follows the layout when it turns; screens laid out in one reference keep theirs.
    bool followScreenReference = false;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 1;
    float scaleFactor = 1;  // ConstantPixelSize

    // Pixels per canvas unit for the current game view.
    float ComputeScaleFactor() const;
};

// Fades a subtree and can make it ignore the pointer or refuse interaction.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Marks a canvas as taking pointer input; a canvas whose raycaster is disabled takes none.
// Canvases without one take input too.
class GraphicRaycaster : public Component {};

// A root canvas as the game's screens make them: the given layer and order, the reference
// scaler (the screen's current reference, expand) and a raycaster.
Canvas* CreateCanvas(std::string name, const std::string& sortingLayer = "Default", int order = 0,
                     GameObject* parent = nullptr);
