// A single-slot mailbox between two threads: one thread puts a value, another takes it out. The slot
// holds at most one value; a put replaces a value not yet taken. Both sides go through one lock, so a
// taker never sees a half-written value and a value is taken at most once.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class Mailbox {
public:
    /// Puts `value` into the slot (any thread).
    void put(T value) {
        std::lock_guard lock(mutex_);
        slot_ = std::move(value);
    }

    /// Takes the value out and leaves the slot empty; nothing when it is empty (any thread).
    std::optional<T> take() {
        std::lock_guard lock(mutex_);
        std::optional<T> value = std::move(slot_);
        slot_.reset();
        return value;
    }

    bool empty() const {
        std::lock_guard lock(mutex_);
        return !slot_.has_value();
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> slot_;
};

}  // namespace engine
