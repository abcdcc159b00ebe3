#pragma once
// Raw input of one frame, as the window backend (or a test, or the autoplayer) delivers it.
// The event system reads the queue at the start of the frame and turns it into pointer and key
// events on UI elements. Positions are game-view pixels, origin bottom-left, y up (see Screen).
#include <cstdint>
#include <vector>

#include "platform/math.h"

class World;

// Keys the game binds, independent of the window library. Letters and digits are their lower-case
// ASCII codes ('h', 'n', 'z', '1').
namespace Key {
constexpr int Escape = 27;
constexpr int Enter = 13;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Space = 32;
constexpr int Left = 0x101;
constexpr int Right = 0x102;
constexpr int Up = 0x103;
constexpr int Down = 0x104;
constexpr int F1 = 0x111;  // F1..F12 follow
}  // namespace Key

namespace KeyMod {
constexpr int Ctrl = 1;
constexpr int Shift = 2;
constexpr int Alt = 4;
}  // namespace KeyMod

struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Quit };
    Type type = Type::PointerMove;
    Vector2 position;   // pointer events: game-view pixels
    Vector2 wheel;      // Wheel: scrolled amount, y up
    int pointerId = 0;  // mouse: 0; touch: finger index + 1
    int button = 0;     // 0 left, 1 right, 2 middle
    int key = 0;        // Key codes above
    int mods = 0;       // KeyMod bits
};

class InputQueue {
public:
    InputQueue() = default;
    explicit InputQueue(World&) {}  // one per world: world.Service<InputQueue>()
    void Push(const InputEvent& e) { events_.push_back(e); }
    // Hands over everything queued so far and empties the queue.
    std::vector<InputEvent> Take() {
        std::vector<InputEvent> out;
        out.swap(events_);
        return out;
    }
    bool empty() const { return events_.empty(); }

private:
    std::vector<InputEvent> events_;
};
