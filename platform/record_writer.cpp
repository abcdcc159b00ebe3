#include "platform/record_writer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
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
    uint64_t seq = 0;       // when its newest text was handed over
    int failures = 0;       // failed writes of this file in a row
    int drainFailures = 0;  // of them, while a drain waited
    Clock::time_point notBefore{};
};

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
            Put(inFrame_ ? frame_ : queue_, {path, std::move(data), std::move(failure), remove});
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
        if (busy_ && *busy_ == path) return true;
        auto same = [&](const Item& i) { return i.path == path; };
        return std::any_of(queue_.begin(), queue_.end(), same) ||
               std::any_of(round_.begin(), round_.end(), same) ||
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
        it->seq = item.seq;
        ++figures_.replaced;
    }

    // The next file to write. The writer goes through the line in rounds: a round takes every
    // file waiting (whose wait after a failure is over; while a drain waits, waits are cut
    // short) and writes them in the order of their newest hand-over, while newer texts gather for
    // the next round. So every file gets its turn however fast the frames hand over, and a file
    // never reaches the disk with a frame's change before a file that frame changed first (the
    // saved game's step before the coins it paid).
    bool Next(Clock::time_point now, Clock::time_point* next, Item* out) {
        *next = Clock::time_point::max();
        if (round_.empty()) {
            for (auto it = queue_.begin(); it != queue_.end();) {
                if (draining_ > 0 || it->notBefore <= now) {
                    round_.push_back(std::move(*it));
                    it = queue_.erase(it);
                } else {
                    *next = std::min(*next, it->notBefore);
                    ++it;
                }
            }
            std::sort(round_.begin(), round_.end(),
                      [](const Item& a, const Item& b) { return a.seq < b.seq; });
        }
        if (round_.empty()) return false;
        *out = std::move(round_.front());
        round_.pop_front();
        return true;
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            Clock::time_point next;
            Item item;
            if (!Next(Clock::now(), &next, &item)) {
                if (stop_) return;
                if (next == Clock::time_point::max())
                    wake_.wait(lock);
                else
                    wake_.wait_until(lock, next);
                continue;
            }
            busy_ = item.path;
            lock.unlock();

            std::string error;
            frame_probe::Take();
            const auto start = Clock::now();
            bool ok = true;
            if (item.remove) {
                std::error_code ec;
                fs::remove(item.path, ec);
                if (ec) ok = false, error = "cannot remove " + item.path.string() + ": " + ec.message();
            } else {
                ok = files::WriteAtomic(item.path, item.data, &error);
            }
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            double fileFlush = 0, folderFlush = 0;
            for (const auto& mark : frame_probe::Take()) {
                if (mark.what == "fsync") fileFlush += mark.ms;
                if (mark.what == "folder flush") folderFlush += mark.ms;
            }

            lock.lock();
            busy_.reset();
            figures_.writeMs += ms;
            figures_.fileFlushMs += fileFlush;
            figures_.folderFlushMs += folderFlush;
            if (ms > figures_.slowestWriteMs) {
                figures_.slowestWriteMs = ms;
                figures_.slowestFile = item.path.filename().string();
            }
            if (ok) {
                ++figures_.written;
                if (item.failures > 0)
                    Log::Info(item.path.filename().string() + " written after " +
                              std::to_string(item.failures) + " failed tries");
            } else {
                ++figures_.failed;
                Failed(std::move(item), error);
            }
            if (idle()) done_.notify_all();
        }
    }

    bool idle() const { return queue_.empty() && round_.empty() && !busy_; }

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
        queue_.push_back(std::move(item));
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Item> queue_;
    std::deque<Item> round_;  // taken from the line, being written one after the other
    uint64_t handedSeq_ = 0;
    std::deque<Item> frame_;  // handed over by the running frame, not yet in line
    bool inFrame_ = false;
    std::optional<fs::path> busy_;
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
