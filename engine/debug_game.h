#pragma once

#include "engine/debug_card_info.h"

// A development check that the view and the engine show the same cards. Its owner calls Tick()
// every frame with the frame time. After StartTesting it waits two seconds (the deal animation),
// then compares the two snapshots about once a second until StopTesting.
class DebugGame {
public:
    static constexpr double kStartDelay = 2.0;  // seconds before the first comparison
    static constexpr double kInterval = 1.0;    // comparisons happen when the timer exceeds this

    // Both sides must stay alive until StopTesting or the next StartTesting.
    void StartTesting(const IDebugGame& view, const IDebugGame& engine);
    void StopTesting();
    bool IsTesting() const { return view != nullptr; }

    // Throws std::logic_error when the two sides list different numbers of cards.
    void Tick(float deltaTime);

    // Both comparisons at once. Returns how many view cards matched an engine card; mismatches are
    // logged. Throws std::logic_error ("Error count cards View cards: ...") when the counts differ.
    static int RunTests(const IDebugGame& view, const IDebugGame& engine);

private:
    const IDebugGame* view = nullptr;
    const IDebugGame* engine = nullptr;
    double waitLeft = 0.0;
    double timer = 0.0;
};
