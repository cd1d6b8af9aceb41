// What the engine needs of a platform: events in, frames out, and waiting for the next due step.
// The SDL backend and the headless backend implement the same interface; one factory picks one.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Scene;

class Backend {
public:
    virtual ~Backend() = default;
    /// Reads pending window, key and pointer events into Input and Application (quit).
    virtual void pollEvents() = 0;
    /// Draws the scene if anything visible changed since the last frame presented.
    virtual void present(Scene& scene) = 0;
    /// Sleeps until an event arrives or `microseconds` pass. Headless returns at once.
    virtual void waitFor(std::int64_t microseconds) = 0;
    /// True for backends that run in real time (a window); false means run as fast as possible.
    virtual bool realTime() const = 0;
    /// Saves the frame last drawn as a PNG file. False with a reason when this backend draws nothing
    /// or the file cannot be written.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
    /// Puts `text` (UTF-8) on the clipboard: the system's for a window, one of its own in memory headless.
    /// False with a reason when the system refuses it.
    virtual bool setClipboardText(const std::string& text, std::string& error) = 0;
    /// The clipboard's text (empty when it holds none).
    virtual std::string clipboardText() = 0;
};

}  // namespace engine
