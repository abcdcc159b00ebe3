#pragma once
// The one background thread that asks the solver about table positions, so that no frame ever
// waits for a search. The table hands it a position with a number; a newer position cancels the
// search of an older one (through the solver's cancel flag) and takes the place of one still
// waiting. Answers come back in a mailbox that the frame update empties; the table keeps only the
// answer for the position it is showing. The thread is started with the worker and joined when the
// worker goes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/solver/position.h"

class VerdictWorker {
public:
    struct Answer {
        uint64_t serial = 0;
        deals::SolveResult result;
        bool cancelled = false;  // a newer position came while it was searched
        std::thread::id thread;  // where the search ran
    };

    VerdictWorker();
    ~VerdictWorker();
    VerdictWorker(const VerdictWorker&) = delete;
    VerdictWorker& operator=(const VerdictWorker&) = delete;

    // Searches `position` next; the search under way, if any, is cancelled.
    void Submit(uint64_t serial, const deals::Position& position, const deals::SolveLimits& limits);
    // Cancels the search under way and drops the one waiting.
    void CancelAll();
    // The oldest answer not yet taken, if any (never blocks).
    std::optional<Answer> TakeAnswer();
    // Blocks until the answer to `serial` (or to a later position) is in the mailbox, or the worker
    // has nothing left to do; false when that took longer than `timeoutMs`.
    bool WaitForAnswer(uint64_t serial, int64_t timeoutMs = 120'000);

    // Called on the worker's thread right before and right after each search (tests hold the
    // search there to line up a move with it). Set only while the worker is idle.
    std::function<void(uint64_t serial)> beforeSearch;
    std::function<void(uint64_t serial)> afterSearch;

private:
    struct Job {
        uint64_t serial = 0;
        deals::Position position;
        deals::SolveLimits limits;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    void Run();

    std::mutex mutex;
    std::condition_variable wake;      // a job or the stop
    std::condition_variable answered;  // an answer or idle
    std::optional<Job> waiting;
    std::shared_ptr<std::atomic<bool>> runningCancel;
    bool busy = false;
    bool stopping = false;
    std::vector<Answer> mailbox;
    std::thread thread;  // last: started once everything above exists
};
