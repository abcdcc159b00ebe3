#pragma once
// The live verdict: after every change of the table (a move, an undo, a deal, a restart, a resumed
// game) the position is handed to the solver on the verdict's worker thread, and the HUD shows
// what is known of it: nothing yet, "can be won", or "no win from here" once the solver has proved
// it. A proven loss offers to undo back to the last position that could be won; while a solution of
// the position on the table is known, the hint follows it. The option `isVerdictSet` switches all
// of it off: no worker, no mark. Added to the stage manager's object by the stage manager.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/contract_command.h"
#include "engine/solver/record.h"
#include "platform/object.h"
#include "table/i_stage_hud.h"

class StageManager;
class VerdictWorker;
struct VerdictPosition;

class StageVerdict : public Component {
public:
    // Expanded states a position may take: enough to decide all but a few of the shipped deals
    // from their first position, in a tenth of a second on average and about a second at most,
    // with some hundred megabytes at the peak.
    static constexpr uint64_t kStateBudget = 400'000;
    // The budget of each search (a test lowers it to make searches give up undecided).
    uint64_t stateBudget = kStateBudget;
    static constexpr const char* kOfferTitle = "NO WIN FROM HERE";
    // The offer is the dialog's text: on a button of the dialog's row it would not fit.
    static constexpr const char* kOfferText = "Undo to the last position that could be won";
    static constexpr const char* kOfferButton = "Undo";
    static constexpr const char* kKeepButton = "Keep playing";

    StageVerdict();
    ~StageVerdict() override;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    TableVerdict Verdict() const { return shown; }
    // The solver's next move for the position on the table, when a solution of it is known.
    std::optional<ContractCommand> SolverHint();
    // The offer's action, paid like an undo (the undo shop when none is in stock): undoes, one real
    // undo after another, until the position is known to be winnable or nothing is left to undo.
    void UndoToWinnable();
    bool IsRewinding() const { return rewinding; }

    // ---- What the tests watch
    struct AnswerNote {
        uint64_t serial = 0;
        TableVerdict verdict = TableVerdict::Unknown;
        bool cancelled = false;
        bool stale = false;  // for an older position: dropped
        uint64_t states = 0;
        std::thread::id thread;
    };
    VerdictWorker* Worker() { return worker.get(); }
    uint64_t Serial() const { return serial; }  // the number of the position being shown
    // Every answer taken from the worker, in order.
    const std::vector<AnswerNote>& Answers() const { return answers; }

private:
    struct Known {
        TableVerdict verdict = TableVerdict::Unknown;
        std::vector<deals::Record> solution;  // from this position, when winnable
    };

    StageManager* stage();
    bool live(StageManager& sm) const;
    void switchOff();
    void drainAnswers();
    void onPosition(const VerdictPosition& vp);
    void apply(const Known& known);
    void show(TableVerdict verdict);
    void offer(StageManager& sm);
    void rewindStep(StageManager& sm);
    bool readPosition(StageManager& sm, VerdictPosition& out) const;

    std::unique_ptr<VerdictWorker> worker;
    const void* deal = nullptr;  // the engine the cache belongs to
    int dealSerial = -1;         // and its deal: a new engine may take the old one's address
    std::unordered_map<std::string, Known> cache;
    std::map<uint64_t, std::string> pending;  // submitted positions, by number
    std::string currentKey;
    uint64_t serial = 0;
    bool answered = false;  // the position being shown has its answer
    TableVerdict current = TableVerdict::Unknown;
    TableVerdict shown = TableVerdict::Off;
    std::string offeredKey;
    bool rewinding = false;
    std::vector<AnswerNote> answers;
    const IStageHud* hudSeen = nullptr;  // the HUD last told; a new one is told the mark again
};
