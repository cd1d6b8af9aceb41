#include "engine/core/Component.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

void Component::reportUnwired(std::string_view name) const {
    if (std::find(unwired_.begin(), unwired_.end(), name) != unwired_.end()) return;
    unwired_.emplace_back(name);
    const std::string where = owner_ ? owner_->path() : std::string("?");
    Debug::Log(where + ": " + std::string(name) + " is not wired");
}

bool Component::isActiveAndEnabled() const { return enabled && !destroyed_ && owner_->activeInHierarchy(); }

namespace {
std::int64_t toMicros(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e6)); }
}  // namespace

void Component::schedule(MethodKey key, std::function<void()> call, double delay, double period, std::string name) {
    if (destroyed_) return;
    Scene& scene = owner_->scene();
    std::int64_t periodMicros = period > 0 ? std::max<std::int64_t>(1, toMicros(period)) : 0;
    const std::int64_t due = Time::timeMicros() + std::max<std::int64_t>(0, toMicros(delay));
    scene.timers_.push_back({this, key, std::move(call), due, periodMicros, scene.timerSequence_++, std::move(name)});
    scene.nextDueMicros_ = std::min(scene.nextDueMicros_, due);
}

void Component::cancel(const MethodKey& key, bool all) {
    auto& timers = owner_->scene().timers_;
    for (auto& t : timers)
        if (t.owner == this && (all || t.key == key)) t.owner = nullptr;  // removed by the next timer pass
}

bool Component::invoking(const MethodKey& key) const {
    for (auto& t : owner_->scene().timers_)
        if (t.owner == this && t.key == key) return true;
    return false;
}

}  // namespace engine
