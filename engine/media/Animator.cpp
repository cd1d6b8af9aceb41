/*
 * Parameters act as requests and clips_ as the list that serves them. Whenever nothing plays,
 * startPending() picks the first clip whose parameter is true; advance() ends it, clears that
 * parameter and picks again. current_ and elapsed_ hold the whole playback state, which the query
 * methods only read.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

void Animator::addClip(std::string name, std::string parameter, float lengthSeconds) {
    clips_.push_back({std::move(name), std::move(parameter), std::max(0.0f, lengthSeconds)});
    // The parameter may have been set before its clip was added.
    if (!playing()) startPending();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto it = parameters_.find(name); it != parameters_.end())
        it->second = value;
    else
        parameters_.emplace(std::string(name), value);
    // Setting false does not stop a clip that is already playing.
    if (value && !playing()) startPending();
}

bool Animator::GetBool(std::string_view name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

const std::string& Animator::currentClip() const {
    // Gives the idle case a string that outlives the call, as a reference is returned.
    static const std::string none;
    return playing() ? clips_[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    if (!playing()) return 0;
    float length = clips_[static_cast<std::size_t>(current_)].length;
    return length > 0 ? std::min(1.0f, elapsed_ / length) : 1.0f;
}

float Animator::pulse() const {
    // A quarter of the way through a clip this is sin(π/4), about 0.71.
    return playing() ? static_cast<float>(std::sin(std::numbers::pi * normalizedTime())) : 0.0f;
}

// A clip that ends clears its parameter and hands over to the next triggered clip, which starts from
// its beginning: time left over from the ended clip is dropped, as a transition would.
void Animator::advance(float seconds) {
    if (!playing()) return;
    elapsed_ += std::max(0.0f, seconds);
    const Clip& clip = clips_[static_cast<std::size_t>(current_)];
    if (elapsed_ < clip.length) return;
    // Must precede startPending(), or the clip that just ended would be picked again.
    SetBool(clip.parameter, false);
    current_ = -1;
    elapsed_ = 0;
    startPending();
}

void Animator::Update() { advance(Time::deltaTime()); }

// The order of adding decides between several true parameters, not the order in which they were
// set.
void Animator::startPending() {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (GetBool(clips_[i].parameter)) {
            current_ = static_cast<int>(i);
            elapsed_ = 0;
            return;
        }
    }
}

}  // namespace engine
