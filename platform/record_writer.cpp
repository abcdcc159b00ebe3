#include "platform/record_writer.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/file_util.h"
#include "platform/frame_probe.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace records {
namespace {
using Clock = std::chrono::steady_clock;

struct Item {
    fs::path path;
    std::string data;
    std::string failure;
    bool remove = false;
    std::string record;     // its RecordName, empty for a file outside the journal
    fs::path journal;       // where the journal of its round goes
    uint64_t seq = 0;       // when its newest text was handed over
    int failures = 0;       // failed writes of this file in a row
    int drainFailures = 0;  // of them, while a drain waited
    Clock::time_point notBefore{};
};

// Removes a file through the file calls; a file already gone is no failure.
bool RemoveFile(const fs::path& path, std::string* error) {
    if (files::Calls().unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (error) *error = "cannot remove " + path.string() + ": " + std::strerror(errno);
    return false;
}

class Writer {
public:
    ~Writer() {
        Drain();
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Hand(const fs::path& path, std::string data, std::string failure, bool remove = false) {
        {
            std::lock_guard lock(mutex_);
            ++figures_.handed;
            std::string record = records::RecordName(path);
            fs::path journal = record.empty() ? fs::path() : JournalPath();
            Put(inFrame_ ? frame_ : queue_,
                {path, std::move(data), std::move(failure), remove, std::move(record), std::move(journal)});
            if (inFrame_) return;
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void BeginFrame() {
        std::lock_guard lock(mutex_);
        inFrame_ = true;
    }

    void EndFrame() {
        {
            std::lock_guard lock(mutex_);
            inFrame_ = false;
            if (frame_.empty()) return;
            for (Item& item : frame_) Put(queue_, std::move(item));
            frame_.clear();
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    bool Drain() {
        std::unique_lock lock(mutex_);
        // What the running frame has handed over so far goes first.
        for (Item& item : frame_) Put(queue_, std::move(item));
        frame_.clear();
        if (!queue_.empty() && !thread_.joinable()) thread_ = std::thread([this] { Run(); });
        if (!thread_.joinable()) return true;
        ++draining_;
        const int gaveUpBefore = gaveUp_;
        wake_.notify_all();
        done_.wait(lock, [&] { return idle(); });
        --draining_;
        return gaveUp_ == gaveUpBefore;
    }

    bool Waiting(const fs::path& path) {
        std::lock_guard lock(mutex_);
        if (std::find(busy_.begin(), busy_.end(), path) != busy_.end()) return true;
        auto same = [&](const Item& i) { return i.path == path; };
        return std::any_of(queue_.begin(), queue_.end(), same) ||
               std::any_of(frame_.begin(), frame_.end(), same);
    }

    void SetRetryDelay(std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        retry_ = delay;
    }

    Figures Take() {
        std::lock_guard lock(mutex_);
        return figures_;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        figures_ = {};
    }

private:
    // Into `line`: a newer text of a file takes the older one's place; a file waiting out a
    // failure keeps its wait.
    void Put(std::deque<Item>& line, Item item) {
        item.seq = ++handedSeq_;
        auto it = std::find_if(line.begin(), line.end(), [&](const Item& i) { return i.path == item.path; });
        if (it == line.end()) {
            line.push_back(std::move(item));
            return;
        }
        it->data = std::move(item.data);
        it->failure = std::move(item.failure);
        it->remove = item.remove;
        it->record = std::move(item.record);
        it->journal = std::move(item.journal);
        it->seq = item.seq;
        ++figures_.replaced;
    }

    // The next round: every file waiting, in the order of its newest hand-over. A frame's
    // hand-overs enter the line together at its end, and a round takes the whole line at once, so
    // a round holds whole frames only; while a file waits out a failure the whole line waits with
    // it (unless a drain cuts the wait short), so no frame is split between two rounds. Newer texts
    // gather for the next round meanwhile, so every file gets its turn however fast frames come.
    bool Next(Clock::time_point now, Clock::time_point* next, std::vector<Item>* out) {
        *next = Clock::time_point::max();
        if (queue_.empty()) return false;
        if (draining_ == 0) {
            Clock::time_point wait = Clock::time_point::min();
            for (const Item& i : queue_) wait = std::max(wait, i.notBefore);
            if (wait > now) {
                *next = wait;
                return false;
            }
        }
        out->assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
        std::sort(out->begin(), out->end(), [](const Item& a, const Item& b) { return a.seq < b.seq; });
        return true;
    }

    struct Timing {
        double ms = 0, fileFlush = 0, folderFlush = 0;
    };
    template <typename F>
    static bool Timed(Timing* t, F&& work) {
        frame_probe::Take();
        const auto start = Clock::now();
        const bool ok = work();
        t->ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (const auto& mark : frame_probe::Take()) {
            if (mark.what == "fsync") t->fileFlush += mark.ms;
            if (mark.what == "folder flush") t->folderFlush += mark.ms;
        }
        return ok;
    }
    void Count(const Timing& t, const fs::path& path) {
        figures_.writeMs += t.ms;
        figures_.fileFlushMs += t.fileFlush;
        figures_.folderFlushMs += t.folderFlush;
        if (t.ms > figures_.slowestWriteMs) {
            figures_.slowestWriteMs = t.ms;
            figures_.slowestFile = path.filename().string();
        }
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            Clock::time_point next;
            std::vector<Item> round;
            if (!Next(Clock::now(), &next, &round)) {
                if (stop_) return;
                if (next == Clock::time_point::max())
                    wake_.wait(lock);
                else
                    wake_.wait_until(lock, next);
                continue;
            }
            busy_.clear();
            for (const Item& i : round) busy_.push_back(i.path);
            lock.unlock();
            WriteRound(round, lock);
            busy_.clear();
            if (idle()) done_.notify_all();
        }
    }

    // Writes one round; returns with the lock held. The records of a round of two or more (or any
    // round while an earlier journal is still on the disk) go through the journal: once it is
    // flushed the round is safe, the records follow with their data flushed and their folders
    // flushed once at the end, and then the journal goes. A file outside the known records is
    // written on its own, as before.
    void WriteRound(std::vector<Item>& round, std::unique_lock<std::mutex>& lock) {
        std::vector<JournalEntry> entries;
        for (const Item& i : round)
            if (!i.record.empty()) {
                entries.push_back({i.record, i.data, i.remove});
                lastJournal_ = i.journal;
            }
        const fs::path journal = lastJournal_;
        const bool journaled = !entries.empty();

        std::string journalError;
        Timing journalTiming;
        bool journalOk = true;
        if (journaled) {
            // Named before it is flushed, so a kill right after the frame already finds the round
            // whole; the records wait for the flush. Over an earlier journal still needed (a round
            // whose records failed) the safe order is kept: flushed first, then renamed.
            const std::string text = JournalText(entries);
            journalOk = Timed(&journalTiming, [&] {
                return journalOnDisk_ ? files::WriteAtomic(journal, text, &journalError)
                                      : files::WriteRenamedThenFlushed(journal, text, &journalError);
            });
            if (journalOk) {
                journalOnDisk_ = true;
            } else if (!journalOnDisk_) {
                // A journal named but not flushed holds a whole round and may stay; better gone.
                std::string why;
                journalOnDisk_ = !RemoveFile(journal, &why);
            }
        } else if (journalRemovalUnflushed_ && !journal.empty()) {
            // The last journal's removal reaches the disk before any record changes without one,
            // so a power cut cannot bring back a journal older than the records.
            std::string why;
            if (files::FlushFolder(journal.parent_path(), &why)) journalRemovalUnflushed_ = false;
        }

        struct Outcome {
            bool ok = true;
            std::string error;
            Timing timing;
        };
        std::vector<Outcome> outcomes(round.size());
        std::vector<fs::path> folders;
        bool recordsOk = journalOk;
        for (size_t k = 0; k < round.size(); ++k) {
            Item& item = round[k];
            Outcome& o = outcomes[k];
            const bool inJournal = journaled && !item.record.empty();
            if (inJournal && !journalOk) {
                o.ok = false;
                o.error = journalError;
                continue;
            }
            o.ok = Timed(&o.timing, [&] {
                if (item.remove) return RemoveFile(item.path, &o.error);
                if (inJournal) return files::WriteAtomicUnflushedName(item.path, item.data, &o.error);
                return files::WriteAtomic(item.path, item.data, &o.error);
            });
            if (inJournal) {
                recordsOk = recordsOk && o.ok;
                if (std::find(folders.begin(), folders.end(), item.path.parent_path()) == folders.end())
                    folders.push_back(item.path.parent_path());
            }
        }
        Timing endTiming;
        if (journaled && recordsOk) {
            // The records' names made durable, then the journal is no longer needed. Its removal
            // is flushed with the next folder flush; a journal that comes back after a power cut
            // holds exactly what the records hold, and applying it again changes nothing.
            std::string why;
            const bool done = Timed(&endTiming, [&] {
                for (const fs::path& folder : folders)
                    if (!files::FlushFolder(folder, &why)) return false;
                return RemoveFile(journal, &why);
            });
            if (done) {
                journalOnDisk_ = false;
                journalRemovalUnflushed_ = true;
            } else {
                Log::Warn("records journal kept: " + why);
            }
        }

        lock.lock();
        if (journaled) {
            ++figures_.journals;
            Count(journalTiming, journal);
            Count(endTiming, journal);
        }
        for (size_t k = 0; k < round.size(); ++k) {
            Item& item = round[k];
            Count(outcomes[k].timing, item.path);
            if (outcomes[k].ok) {
                ++figures_.written;
                if (item.failures > 0)
                    Log::Info(item.path.filename().string() + " written after " +
                              std::to_string(item.failures) + " failed tries");
            } else {
                ++figures_.failed;
                Failed(std::move(item), outcomes[k].error);
            }
        }
    }

    bool idle() const { return queue_.empty() && busy_.empty(); }

    // A failed write goes back in line for the next round unless a newer text of the file came
    // meanwhile; it waits a little longer after each failure, so a full disk is not hammered.
    void Failed(Item item, const std::string& error) {
        ++item.failures;
        if (draining_ > 0) ++item.drainFailures;
        const bool newer =
            std::any_of(queue_.begin(), queue_.end(), [&](const Item& i) { return i.path == item.path; });
        if (newer) {
            Log::Error(item.failure + error + "; a newer save of it follows");
            return;
        }
        if (item.drainFailures >= kDrainAttempts) {
            ++gaveUp_;
            Log::Error(item.failure + error + "; given up, the file on the disk stays as it was");
            return;
        }
        const auto wait = retry_ * (1 << std::min(item.failures - 1, 5));
        Log::Error(item.failure + error + "; tried again in " + std::to_string(wait.count()) + " ms");
        item.notBefore = Clock::now() + wait;
        queue_.push_back(std::move(item));  // its old place in the order is kept
    }

public:
    // At start-up, before the writer has anything to do.
    void Recover() {
        std::lock_guard lock(mutex_);
        journalOnDisk_ = false;
        journalRemovalUnflushed_ = false;
        const fs::path journal = JournalPath();
        lastJournal_ = journal;
        std::error_code ec;
        const auto status = fs::symlink_status(journal, ec);
        if (!fs::exists(status)) return;
        std::optional<std::string> text;
        std::vector<JournalEntry> entries;
        std::string why;
        bool tooBig = false;
        if (!fs::is_regular_file(status))
            why = "not a plain file";
        else if (!(text = files::ReadAll(journal, kMaxJournalBytes, &tooBig)))
            why = tooBig ? "over " + std::to_string(kMaxJournalBytes) + " bytes" : "cannot be read";
        if (!why.empty() || !ParseJournal(*text, &entries, &why)) {
            const fs::path aside = files::MoveAside(journal);
            if (aside.empty())
                Log::Error("records journal unreadable (" + why +
                           "), could not be kept aside; the records stay as they are");
            else
                Log::Error("records journal unreadable (" + why + "), kept as " + aside.string() +
                           "; the records stay as they are");
            return;
        }
        for (const JournalEntry& e : entries) {
            const fs::path path = RecordPath(e.record);
            std::string error;
            const bool ok = e.remove ? RemoveFile(path, &error) : files::WriteAtomic(path, e.data, &error);
            if (!ok) {
                // Kept for the next start, which tries again.
                journalOnDisk_ = true;
                Log::Error("records journal not applied: " + error + "; kept for the next start");
                return;
            }
        }
        std::string error;
        if (!RemoveFile(journal, &error) || !files::FlushFolder(journal.parent_path(), &error)) {
            journalOnDisk_ = true;
            Log::Warn("records journal applied but kept: " + error);
        }
        Log::Info("records journal: a save cut short finished, " + std::to_string(entries.size()) +
                  " records as the last frame left them");
    }

private:
    static constexpr size_t kMaxJournalBytes = size_t(64) << 20;

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Item> queue_;
    uint64_t handedSeq_ = 0;
    std::deque<Item> frame_;  // handed over by the running frame, not yet in line
    bool inFrame_ = false;
    std::vector<fs::path> busy_;            // the round being written
    bool journalOnDisk_ = false;            // a journal not yet removed (a round not finished)
    bool journalRemovalUnflushed_ = false;  // the last journal's removal not yet flushed
    fs::path lastJournal_;
    std::thread thread_;
    bool stop_ = false;
    int draining_ = 0;
    int gaveUp_ = 0;
    std::chrono::milliseconds retry_{200};
    Figures figures_;
};

Writer& W() {
    static Writer writer;
    return writer;
}
}  // namespace

void Hand(const fs::path& path, std::string data, std::string failure) {
    frame_probe::Scope probe("file hand-over", path.filename().string());
    W().Hand(path, std::move(data), std::move(failure));
}

void BeginFrame() {
    W().BeginFrame();
}

void EndFrame() {
    W().EndFrame();
}

void Remove(const fs::path& path) {
    W().Hand(path, {}, "cannot remove " + path.filename().string() + ": ", true);
}

bool Drain() {
    return W().Drain();
}

void Settle(const fs::path& path) {
    if (W().Waiting(path)) W().Drain();
}

bool Waiting(const fs::path& path) {
    return W().Waiting(path);
}

void SetRetryDelay(std::chrono::milliseconds delay) {
    W().SetRetryDelay(delay);
}

void Recover() {
    W().Recover();
}

Figures Take() {
    return W().Take();
}

void ResetFigures() {
    W().Reset();
}

std::string Format(const Figures& f) {
    char buf[400];
    const double writing = std::max(0.0, f.writeMs - f.fileFlushMs - f.folderFlushMs);
    std::snprintf(buf, sizeof buf,
                  "writer: %d files written of %d handed over (%d replaced before written, %d failed), "
                  "%.1f ms in all: %.1f ms file write, %.1f ms file flush, %.1f ms folder flush; slowest "
                  "%.2f ms (%s)",
                  f.written, f.handed, f.replaced, f.failed, f.writeMs, writing, f.fileFlushMs,
                  f.folderFlushMs, f.slowestWriteMs, f.slowestFile.empty() ? "none" : f.slowestFile.c_str());
    return buf;
}

}  // namespace records
