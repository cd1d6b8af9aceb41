/*
 * Holds entries in the order added, which is also their drawing order. Update ages, moves and
 * compacts them in place, and every change goes through touch() so the renderer sees a new
 * revision.
 */
#include "engine/ui/NumberBatch.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void NumberBatch::setFontSize(int value) {
    if (value == fontSize_) return;
    fontSize_ = value;
    touch();
}

void NumberBatch::add(Vector2 position, float speed, float lifeSeconds, std::string_view text) {
    Entry e;
    e.position = position;
    e.speed = speed;
    e.lifeMicros = std::llround(static_cast<double>(lifeSeconds) * 1e6);
    for (char c : text)
        if (e.length < kMaxLength && kAlphabet.find(c) != std::string_view::npos) e.text[e.length++] = c;
    entries_.push_back(e);
    touch();
}

void NumberBatch::clear() {
    if (entries_.empty()) return;
    entries_.clear();
    touch();
}

void NumberBatch::Update() {
    if (entries_.empty()) return;
    const std::int64_t now = Time::timeMicros();
    const float rise = Time::deltaTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // The clock starts here, not in add: a life of 0.5 s first seen at 2,000,000 µs ends at
        // 2,500,000.
        if (e.endMicros < 0) e.endMicros = now + e.lifeMicros;
        if (now >= e.endMicros) continue;
        e.position.y += e.speed * rise;
        // Survivors slide down over expired entries, which preserves their order without erasing
        // one by one.
        if (kept != i) entries_[kept] = e;
        ++kept;
    }
    entries_.resize(kept);
    touch();
}

}  // namespace engine
