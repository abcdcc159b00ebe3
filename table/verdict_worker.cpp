/*
 * Runs searches one at a time on a single thread, with the waiting job, the cancel flag and the
 * mailbox shared under one mutex. A job moves from the waiting slot to the search, and its answer
 * to the mailbox. The search itself runs unlocked, so the table can submit, cancel or collect
 * meanwhile.
 */
#include "table/verdict_worker.h"

#include <chrono>
#include <exception>

#include "platform/log.h"

VerdictWorker::VerdictWorker() : thread([this] { Run(); }) {}

VerdictWorker::~VerdictWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        waiting.reset();
        if (runningCancel) runningCancel->store(true);
    }
    wake.notify_all();
    // Joined only after the lock is released, since Run() needs the mutex to finish and see the
    // stop.
    thread.join();
}

void VerdictWorker::Submit(uint64_t serial, const deals::Position& position,
                           const deals::SolveLimits& limits) {
    {
        std::lock_guard lock(mutex);
        if (runningCancel) runningCancel->store(true);
        // Each job owns its flag, so cancelling the old search leaves the new one alone. The
        // solver's raw pointer stays valid because the job shares ownership.
        Job job{serial, position, limits, std::make_shared<std::atomic<bool>>(false)};
        job.limits.cancel = job.cancel.get();
        waiting = std::move(job);
    }
    wake.notify_one();
}

void VerdictWorker::CancelAll() {
    std::lock_guard lock(mutex);
    waiting.reset();
    if (runningCancel) runningCancel->store(true);
}

std::optional<VerdictWorker::Answer> VerdictWorker::TakeAnswer() {
    std::lock_guard lock(mutex);
    if (mailbox.empty()) return std::nullopt;
    Answer a = std::move(mailbox.front());
    mailbox.erase(mailbox.begin());
    return a;
}

bool VerdictWorker::WaitForAnswer(uint64_t serial, int64_t timeoutMs) {
    std::unique_lock lock(mutex);
    return answered.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Answer& a : mailbox)
            if (a.serial >= serial) return true;
        return !busy && !waiting;
    });
}

void VerdictWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || waiting.has_value(); });
            if (stopping) return;
            job = std::move(*waiting);
            waiting.reset();
            // Set under the lock that empties the waiting slot, so Submit() and CancelAll() find
            // the job in one place or the other.
            runningCancel = job.cancel;
            busy = true;
        }
        if (beforeSearch) beforeSearch(job.serial);
        Answer answer;
        answer.serial = job.serial;
        answer.thread = std::this_thread::get_id();
        try {
            answer.result = deals::solvePosition(job.position, job.limits);
        } catch (const std::exception& e) {
            // Out of memory or a solver fault: no verdict for this position, the table goes on.
            Log::Error(std::string("verdict: ") + e.what());
            answer.result = {};
        }
        if (afterSearch) afterSearch(job.serial);
        {
            std::lock_guard lock(mutex);
            // Read under the lock, so a cancel either marks this answer or comes after it was
            // delivered.
            answer.cancelled = job.cancel->load();
            mailbox.push_back(std::move(answer));
            runningCancel.reset();
            busy = false;
        }
        answered.notify_all();
    }
}
