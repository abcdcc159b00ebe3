#pragma once
// A multicast hook: subscribers by id, called in subscription order.
#include <functional>
#include <utility>
#include <vector>

template <class... A>
class Multicast {
public:
    using Fn = std::function<void(A...)>;
    int Add(Fn fn) {
        int id = next_++;
        subs_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(int id) {
        std::erase_if(subs_, [&](auto& s) { return s.first == id; });
    }
    bool HasSubscribers() const { return !subs_.empty(); }
    void Clear() { subs_.clear(); }
    void operator()(A... args) const {
        auto copy = subs_;  // a subscriber may unsubscribe while called
        for (auto& s : copy) s.second(args...);
    }

private:
    std::vector<std::pair<int, Fn>> subs_;
    int next_ = 1;
};
