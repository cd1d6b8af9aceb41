// Named bool parameters driving named clips, the small part of an animation controller the game needs:
// setting a clip's parameter to true plays the clip once for its length, and the end of the clip sets the
// parameter back to false (the hurt flash of a boss works that way). Clips are presentation only, so the
// animator advances per frame by Time::deltaTime(); nothing in the game's logic waits on a clip.
//
// While a clip plays, setting its parameter again does not restart it (the end of the clip clears it all
// the same); a clip whose parameter is set while another plays starts when that one ends. Renderers read
// currentClip(), normalizedTime() and pulse() to scale or tint what they draw.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    /// Adds a clip played when `parameter` becomes true; clips are tried in the order they were added.
    void addClip(std::string name, std::string parameter, float lengthSeconds);

    /// Sets a parameter (creating it); true starts the clip it triggers if none is playing.
    void SetBool(std::string_view name, bool value);
    /// The parameter's value; false for a parameter never set.
    bool GetBool(std::string_view name) const;

    /// Name of the clip playing, or empty.
    const std::string& currentClip() const;
    bool playing() const { return current_ >= 0; }
    /// How far the current clip is, 0 at its start to 1 at its end; 0 when idle.
    float normalizedTime() const;
    /// sin(π · normalizedTime): 0 when idle and at both ends of a clip, 1 halfway through.
    float pulse() const;

    /// Moves the current clip on by `seconds`; called by Update with the frame's delta time.
    void advance(float seconds);
    void Update() override;

private:
    struct Clip {
        std::string name;
        std::string parameter;
        float length;
    };
    void startPending();

    std::map<std::string, bool, std::less<>> parameters_;
    std::vector<Clip> clips_;
    int current_ = -1;    ///< index into clips_, -1 when idle
    float elapsed_ = 0;   ///< seconds into the current clip
};

}  // namespace engine
