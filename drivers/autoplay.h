#pragma once
// `--autoplay solution`: a small player that plays the deal's stored solution through the real
// input path. It presses, drags and releases the pointer at the cards' places on the screen and
// taps the stock, pushing raw events into the input queue as the window would, so every gesture
// goes through the event system, the card handlers, the view and the stage manager.
//
// It waits for the table to be at rest before each gesture (no card moving), and in a window also
// keeps a pace a person can follow; headless it goes as fast as the frames allow. Once the game is
// won it goes through the win and result windows, pressing
// their buttons, to the next deal; once it has won the games it was asked for (one for "solution")
// it stops, and headless it then ends the run, so that the game quits and saves.
#include <memory>
#include <string>
#include <vector>

#include "drivers/autoplay_plan.h"
#include "drivers/autoplay_rewards.h"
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
    static constexpr int kSettleFrames = 2;         // settled frames in a row that mean "at rest"
    static constexpr int kRetries = 3;              // attempts of a gesture the table ignored
    static constexpr double kStatsSeconds = 1.0;    // "stats": the screen is shown this long
    static constexpr double kWindowsTimeout = 120;  // seconds from a win to the next deal at most

    static constexpr double kButtonPause = 0.6;  // a window's button is pressed once it is this old

    // `games`: how many won deals to play before the run ends (headless).
    // `stopAfter`: with "solution:K", the gestures to play before it waits for the run to be ended
    // from outside; -1 plays the whole solution.
    explicit Autoplayer(bool headless, int games = 1, int stopAfter = -1)
        : headless(headless), rewards(headless), gamesToPlay(games), stopAfter(stopAfter) {}

    // Puts the player into the world when the mode asks for one ("solution", or "games:N" for N
    // deals in a row, each through the win and result windows, or "stats" to open the statistics
    // screen with its key, "packages" the package screen with its tab's key, "leaderboard" the
    // leaderboard through the package screen's button, "skins" the skin shop through the
    // settings' button, or "solution:K" for the first K gestures of
    // the solution and then a table left as it is, or "undo" to take a resumed game back to its
    // deal, see UndoWalker); an unknown mode is logged and ignored. The player survives the load
    // of the table scene.
    static void Install(World& world, const std::string& mode, bool headless);
    // Whether Install knows the mode; the command line refuses any other.
    static bool KnownMode(const std::string& mode);
    // Every mode with a line on what it does, for --help.
    static const char* const kModesHelp;

    void Update() override;

    // No new gesture is begun; one under way is finished first.
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    // Between gestures: no pointer is held.
    bool idle() const { return phase == Phase::Wait; }
    bool finished() const { return done; }
    // With no game to play: "stats", "packages" or "leaderboard", the screen to open.
    std::string screenMode;
    // "daily": today's challenge is dealt before the first gesture.
    bool dailyToStart = false;
    int stepsPlayed() const { return stepIndex; }
    int gamesWon() const { return wins; }

private:
    enum class Phase { Wait, Pressing, Dragging, Releasing, Check };

    bool tableAtRest();
    // Begins the step's gesture; it waits in Phase::Wait while the flying gift covers its points.
    void begin(const AutoplayStep& step);
    bool giftInTheWay(Vector2 point) const;
    void push(int type, Vector2 world);
    bool stepTookEffect() const;
    Vector2 grabPoint(int id) const;  // where the card shows, above any card lying on it
    Vector2 dropPoint(int id) const;  // the centre of the card or slot
    Vector2 stockPoint() const;
    // After a win: presses the result window's way on to the next deal, as a player would.
    void playWindows();
    // "stats", "packages", "leaderboard": presses the screen's key on the table (and the
    // leaderboard's button), and headless ends the run a moment later.
    void openStats();
    // Presses the guide's close button while the guide is open; true while it is.
    bool closeGuide();

    bool headless;
    bool done = false;
    bool paused = false;
    const Solitaire* planned = nullptr;
    int plannedDeal = -1;  // the stage manager's deal serial of the plan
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
    RewardScreensPresser rewards;
    int gamesToPlay = 1;
    int stopAfter = -1;
    bool reportedDeal = false;
    int wins = 0;
    double resultSince = -1;
    bool pressedNext = false;
    double guideSince = -1;
};
