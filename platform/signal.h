#pragma once
// A list of callbacks called in the order they were added: the UI widgets' events
// (button->onClick.AddListener(fn)) and the game's own notifications use it alike.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    Signal& operator+=(Fn fn) {
        AddListener(std::move(fn));
        return *this;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }
    // Listeners may add or remove listeners while being called; the call uses the list as it was.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};
