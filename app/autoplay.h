#pragma once
// `--autoplay solution`: a small player that plays the deal's stored solution through the real
// input path. It presses, drags and releases the pointer at the cards' places on the screen and
// taps the stock, pushing raw events into the input queue as the window would, so every gesture
// goes through the event system, the card handlers, the view and the stage manager.
//
// It waits for the table to be at rest before each gesture (no card moving), and in a window also
// keeps a pace a person can follow; headless it goes as fast as the frames allow. Once the game is
// won it stops; headless it then ends the run, so that the game quits and saves.
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay_plan.h"
#include "platform/math.h"
#include "platform/object.h"

class Solitaire;
class World;

class Autoplayer : public Component {
public:
    // Pace in a window, in seconds.
    static constexpr double kWindowStepPause = 0.45;  // rest before each gesture
    static constexpr int kWindowDragFrames = 14;      // frames a drag takes from card to target
    static constexpr int kHeadlessDragFrames = 3;
    static constexpr int kSettleFrames = 2;       // settled frames in a row that mean "at rest"
    static constexpr int kRetries = 3;            // attempts of a gesture the table ignored
    static constexpr double kQuitAfterWin = 1.5;  // headless: seconds of the win sequence kept

    explicit Autoplayer(bool headless, int stopAfter = -1) : headless(headless), stopAfter(stopAfter) {}

    // Puts the player into the world when the mode asks for one: "solution" plays the whole
    // solution; "solution:K" plays its first K gestures and then waits, the run going on until it is
    // ended from outside; "undo" takes a resumed game back to its deal (UndoWalker). An unknown mode
    // is logged and ignored. The player survives the load of the table scene.
    static void Install(World& world, const std::string& mode, bool headless);

    void Update() override;

    // No new gesture is begun; one under way is finished first.
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    // Between gestures: no pointer is held.
    bool idle() const { return phase == Phase::Wait; }
    bool finished() const { return done; }
    int stepsPlayed() const { return stepIndex; }

private:
    enum class Phase { Wait, Pressing, Dragging, Releasing, Check };

    bool tableAtRest();
    void begin(const AutoplayStep& step);
    void push(int type, Vector2 world);
    bool stepTookEffect() const;
    Vector2 grabPoint(int id) const;  // where the card shows, above any card lying on it
    Vector2 dropPoint(int id) const;  // the centre of the card or slot
    Vector2 stockPoint() const;

    bool headless;
    int stopAfter;  // gestures to play; -1 the whole solution
    bool reportedDeal = false;
    bool done = false;
    bool paused = false;
    const Solitaire* planned = nullptr;
    std::vector<AutoplayStep> plan;
    int stepIndex = 0;
    int attempts = 0;
    Phase phase = Phase::Wait;
    int frame = 0;
    double restSince = 0;
    int stillFrames = 0;
    size_t commandsBefore = 0;
    Vector2 from, to;
    double wonAt = -1;
};
