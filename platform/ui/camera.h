#pragma once
// A camera stand-in. Every camera of the game looks at the same world of reference pixels laid
// over the game view (see Screen), so the conversions need no projection; the fields the game
// sets are kept for what reads them back. Camera::main() is the newest enabled main camera.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/screen.h"

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = Screen::kReferenceHeight / 2;
    float depth = 0;
    bool isMainCamera = false;  // the "MainCamera" tag

    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels (origin bottom-left) to world units and back; z passes through.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    static Camera* main();
};
