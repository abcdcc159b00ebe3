/*
 * Compares the cards of view and engine at intervals and reports differences. StartTesting stores
 * both sides as plain pointers and restarts the clock, Tick uses up the start delay and then the
 * interval, and RunTests takes a snapshot of each side and pairs the cards by id. A differing
 * number of cards raises an exception, while differing cards are only logged.
 */
#include "engine/debug_game.h"

#include <stdexcept>
#include <string>

#include "engine/engine_log.h"

namespace {

constexpr int kFullDeck = 52;

}  // namespace

void DebugGame::StartTesting(const IDebugGame& viewGame, const IDebugGame& engineGame) {
    view = &viewGame;
    engine = &engineGame;
    waitLeft = kStartDelay;
    timer = 0.0;
}

void DebugGame::StopTesting() {
    view = nullptr;
    engine = nullptr;
}

void DebugGame::Tick(float deltaTime) {
    if (!IsTesting()) return;
    // The frame that uses up the delay adds nothing to the timer: with frames of 0.5 s, four pass
    // here, two more bring the timer to exactly 1.0, and the seventh compares.
    if (waitLeft > 0.0) {
        waitLeft -= deltaTime;
        return;
    }
    timer += deltaTime;
    if (timer <= kInterval) return;
    // Reset first: a failing check raises, and the next second should check again.
    timer = 0.0;
    RunTests(*view, *engine);
}

int DebugGame::RunTests(const IDebugGame& view, const IDebugGame& engine) {
    const std::vector<IDebugCardInfo> viewCards = view.GetAllCards();
    const std::vector<IDebugCardInfo> engineCards = engine.GetAllCards();
    if (viewCards.size() != engineCards.size()) {
        throw std::logic_error("Error count cards View cards: " + std::to_string(viewCards.size()) +
                               " Logic: " + std::to_string(engineCards.size()));
    }
    int matched = 0;
    for (const IDebugCardInfo& viewCard : viewCards) {
        bool found = false;
        for (const IDebugCardInfo& engineCard : engineCards) {
            if (engineCard.id != viewCard.id) continue;
            if (engineCard == viewCard) {
                found = true;
            } else {
                EngineLog(EngineLogLevel::Error, "Cards not equal: \nView:   " + viewCard.ToString() +
                                                     "\nLogic: " + engineCard.ToString());
            }
        }
        // Counted once per view card, even if the engine lists the same id twice.
        if (found) ++matched;
    }
    if (matched < kFullDeck) {
        EngineLog(EngineLogLevel::Error,
                  "DEBUG: Mached Cards Test Error: matched count " + std::to_string(matched));
    }
    return matched;
}
