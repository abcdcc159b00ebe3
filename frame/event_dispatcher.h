#pragma once
// String-named events with argument arrays. One-shot handlers fire once; saved ones stay until
// removed. The pools are process-wide; an EventDispatcher object is only a way in.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using EventArgs = std::vector<std::any>;

// A handler with an identity, so the same handler can be recognised when added twice or removed.
class eventHandlerObj {
public:
    eventHandlerObj() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const EventArgs&>>>
    eventHandlerObj(F f) : fn_(std::make_shared<std::function<void(const EventArgs&)>>(std::move(f))) {}

    void operator()(const EventArgs& args) const {
        if (fn_ && *fn_) (*fn_)(args);
    }
    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const eventHandlerObj& o) const { return fn_ == o.fn_; }

private:
    std::shared_ptr<std::function<void(const EventArgs&)>> fn_;
};

class EventDispatcher {
public:
    using HandlerList = std::vector<eventHandlerObj>;
    using Pool = std::map<std::string, HandlerList>;

    void AddEvent(const std::string& id, const eventHandlerObj& handler, bool save);
    void DoEvent(const std::string& id, const EventArgs& args);
    // With no handler, drops the id from both pools.
    void RemoveEvent(const std::string& id, const eventHandlerObj& handler = {});
    // Removes every event whose name contains `id` (one-shot pool; saved pool too when isAll);
    // an empty id empties the pools.
    void ClearEvent(const std::string& id, bool isAll);

    static Pool& eventPool();
    static Pool& savedPool();
};
