#include "platform/frame_probe.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace frame_probe {
namespace {
// On or off for every thread; each thread keeps its own marks, so the record writer's work is
// never counted in the frame that happens to run beside it.
std::atomic<bool> g_on{false};
struct State {
    std::vector<Mark> marks;
};
State& S() {
    thread_local State s;
    return s;
}
}  // namespace

void SetEnabled(bool on) {
    g_on = on;
    S().marks.clear();
}

bool Enabled() {
    return g_on;
}

void Add(std::string_view kind, std::string_view name, double ms) {
    auto& s = S();
    if (!g_on) return;
    std::string what(kind);
    if (!name.empty()) what.append(" ").append(name);
    for (Mark& m : s.marks) {
        if (m.what == what) {
            ++m.count;
            m.ms += ms;
            return;
        }
    }
    s.marks.push_back({std::move(what), 1, ms});
}

std::vector<Mark> Take() {
    std::vector<Mark> out;
    out.swap(S().marks);
    std::stable_sort(out.begin(), out.end(), [](const Mark& a, const Mark& b) { return a.ms > b.ms; });
    return out;
}

Scope::Scope(const char* kind, std::string_view name) : kind_(kind), on_(g_on) {
    if (!on_) return;
    name_ = name;
    start_ = std::chrono::steady_clock::now();
}

Scope::~Scope() {
    if (!on_) return;
    Add(kind_, name_,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
}

void SlowFrames::Offer(int frame, double ms, std::vector<Mark> marks) {
    if (keep_ == 0) return;
    if (frames_.size() == keep_ && ms <= frames_.back().ms) return;
    // Finds the first strictly faster frame, so order holds and ties go after earlier frames. With
    // 30, 20 and 10 ms kept and room for three, 25 goes before 20 and 10 drops out.
    auto at = std::find_if(frames_.begin(), frames_.end(), [ms](const SlowFrame& f) { return ms > f.ms; });
    frames_.insert(at, {frame, ms, std::move(marks)});
    if (frames_.size() > keep_) frames_.pop_back();
}

std::string Format(const std::vector<SlowFrame>& frames) {
    std::string out;
    char buf[160];
    for (const SlowFrame& f : frames) {
        std::snprintf(buf, sizeof buf, "frame %d: %.2f ms", f.frame, f.ms);
        out += buf;
        // The few costliest kinds of work say what the frame was; the rest is noise.
        const size_t shown = std::min<size_t>(f.marks.size(), 5);
        // snprintf cuts an entry to fit the buffer, so a very long name can lose its time.
        for (size_t i = 0; i < shown; ++i) {
            const Mark& m = f.marks[i];
            if (m.count > 1)
                std::snprintf(buf, sizeof buf, "%s x%d %.2f ms", m.what.c_str(), m.count, m.ms);
            else
                std::snprintf(buf, sizeof buf, "%s %.2f ms", m.what.c_str(), m.ms);
            out += i == 0 ? " (" : "; ";
            out += buf;
        }
        if (shown > 0) out += ")";
        out += "\n";
    }
    return out;
}

}  // namespace frame_probe
