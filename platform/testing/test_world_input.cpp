// Pointer and key injection of the headless world.
#include <stdexcept>
#include <string>

#include "platform/input_queue.h"
#include "platform/object.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace {
// Events carry screen positions, as the window's do, so the world point is converted here with the
// screen size in force at the time of the call.
InputEvent Pointer(InputEvent::Type type, Vector2 world, int pointerId) {
    InputEvent e;
    e.type = type;
    e.position = Screen::WorldToScreen(world);
    e.pointerId = pointerId;
    return e;
}
}  // namespace

void TestWorld::Push(const InputEvent& e) {
    world_->Service<InputQueue>().Push(e);
}

Vector2 TestWorld::WorldCenter(const GameObject* go) {
    // A rectangle's centre is in its own local space and has to be transformed; it need not
    // coincide with the object's position.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
        return rt->TransformPoint(rt->rect().center());
    return go->transform()->position().xy();
}

Vector2 TestWorld::WorldCenter(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) throw std::logic_error("no active object " + std::string(path));
    return WorldCenter(go);
}

void TestWorld::PressAt(Vector2 world, int pointerId) {
    Push(Pointer(InputEvent::Type::PointerDown, world, pointerId));
    Step();
}
// The centre is taken before the frame is stepped, so it is where the object stood when the call
// was made.
void TestWorld::PressAt(std::string_view path, int pointerId) {
    PressAt(WorldCenter(path), pointerId);
}
void TestWorld::MoveTo(Vector2 world, int pointerId) {
    Push(Pointer(InputEvent::Type::PointerMove, world, pointerId));
    Step();
}
void TestWorld::ReleaseAt(Vector2 world, int pointerId) {
    Push(Pointer(InputEvent::Type::PointerUp, world, pointerId));
    Step();
}
// Looks the object up again: if it moved since the press, the release lands at its new place, and
// if it became inactive, this throws.
void TestWorld::ReleaseAt(std::string_view path, int pointerId) {
    ReleaseAt(WorldCenter(path), pointerId);
}
void TestWorld::ClickAt(Vector2 world, int pointerId) {
    PressAt(world, pointerId);
    ReleaseAt(world, pointerId);
}
// The centre is resolved once, so press and release share one point even when the press frame
// moves or hides the object.
void TestWorld::ClickAt(std::string_view path, int pointerId) {
    ClickAt(WorldCenter(path), pointerId);
}

void TestWorld::ClickTwiceInOneFrame(Vector2 world, int pointerId) {
    for (int i = 0; i < 2; ++i) {
        Push(Pointer(InputEvent::Type::PointerDown, world, pointerId));
        Push(Pointer(InputEvent::Type::PointerUp, world, pointerId));
    }
    Step();
}

// Takes steps + 2 frames: the press, the moves and the release. From x = 0 to x = 100 in 4 steps,
// the moves land at 25, 50, 75 and 100, so the pointer is already at `to` when it is released.
void TestWorld::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    // Keeps the division below away from zero and guarantees one move.
    if (steps < 1) steps = 1;
    PressAt(from, pointerId);
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, float(i) / float(steps)), pointerId);
    ReleaseAt(to, pointerId);
}
void TestWorld::Drag(std::string_view path, Vector2 to, int steps, int pointerId) {
    Drag(WorldCenter(path), to, steps, pointerId);
}

void TestWorld::Scroll(Vector2 world, Vector2 amount) {
    InputEvent e = Pointer(InputEvent::Type::Wheel, world, 0);
    e.wheel = amount;
    Push(e);
    Step();
}

// Both events are queued before the single step, so down and up arrive in the same frame. The
// second reuses the key and modifiers of the first.
void TestWorld::KeyPress(int key, int mods) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.mods = mods;
    Push(e);
    e.type = InputEvent::Type::KeyUp;
    Push(e);
    Step();
}

void TestWorld::SetScreenSize(int widthPixels, int heightPixels) {
    Screen::SetSize(widthPixels, heightPixels);
}
