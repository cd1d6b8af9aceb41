// A list of handlers a widget calls when something happens to it (a click, a new value). Handlers run in
// the order they were added. Calling the event works on a copy of the list, so a handler may add or
// remove handlers, or destroy the widget's object, without disturbing the call in progress.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Appends a handler; an empty one is ignored.
    void AddListener(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void RemoveAllListeners() { handlers_.clear(); }
    /// Calls every handler present when the call starts.
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        std::vector<Handler> copy = handlers_;
        for (auto& h : copy) h(args...);
    }
    std::size_t listenerCount() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
