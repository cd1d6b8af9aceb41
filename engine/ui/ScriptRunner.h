// Drives a running game from a script file, for end-to-end tests and demonstrations.
//
// A script holds one command a line; blank lines and lines whose first non-blank character is '#' are
// skipped. Words are separated by spaces or tabs; a PATH or FILE is the rest of the line, so it may
// contain spaces.
//   wait SECONDS        let SECONDS (≥ 0) of game time pass; always lets at least one frame pass
//   click PATH          clicks the Button or Toggle on the object at PATH as the player would
//                       (EventSystem::click: a refused click, e.g. a non-interactable button, is no
//                       error and changes nothing); an object without either is an error
//   tap X Y             a pointer press and release at X Y in reference units (the product's reference
//                       layout size, origin at the bottom left, y up), through the scene's EventSystem
//   drag X1 Y1 X2 Y2    a press at the first point, a move to the second and a release there
//   key NAME            presses a key and releases it on the next frame: back, 1 … 5, space, return,
//                       backspace, paste (Ctrl+V: the clipboard's text into the text field shown)
//   type TEXT           TEXT (the rest of the line) arrives as typed text, as from the keyboard
//   paste TEXT          puts TEXT on the clipboard (Backend::setClipboardText; the system's in a window)
//                       and presses Ctrl+V
//   print PATH          writes SceneLister::describe of the object (its own Text, else the first Text
//                       below it) as one line to the output
//   screenshot FILE     Backend::saveScreenshot of the current frame; a failure is an error
//   quit                asks the application to quit
// PATH is the object path from the scene root, names joined by '/', resolved when the line runs.
//
// Timing: the runner takes its turn at the start of each frame (a main-thread task, after that frame's
// fixed steps, before Update). In a turn lines run one after another; `print` and `screenshot` go
// straight on, `click`, `tap`, `drag`, `key`, `type` and `paste` end the turn so the game gets a frame to react before
// the next line, and `wait` ends it until enough game time has passed. With the headless backend a
// frame is exactly one fixed step, so `wait 1` lasts exactly 50 steps.
//
// Errors: the whole script is parsed before it runs, so an unknown command or a bad argument fails
// before the game starts. A PATH that names no object, a click on an object with nothing to click,
// a tap or drag with no EventSystem and a failed screenshot stop the script when their line runs and
// ask the application to quit. Every message names the script, the line number and the line.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;

/// A parsed script.
struct Script {
    struct Command {
        enum class Kind { Wait, Click, Tap, Drag, Key, Type, Paste, Print, Screenshot, Quit };
        Kind kind = Kind::Wait;
        int line = 0;                    ///< 1-based line number in the file
        std::string source;              ///< the line as written, trimmed
        std::string argument;            ///< PATH or FILE
        std::array<float, 4> points{};   ///< tap and drag coordinates in reference units
        std::int64_t waitMicros = 0;     ///< wait length in game microseconds
        KeyCode key = KeyCode::Back;
    };

    std::string name;  ///< the file name, for messages
    std::vector<Command> commands;

    /// Parses `text`; nothing, with `error` naming the line, on an unknown command or a bad argument.
    static std::optional<Script> parse(std::string_view text, std::string name, std::string& error);
    /// The largest script file read.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    /// Reads and parses the file at `path`: only a regular file of at most kMaxBytes, opened without
    /// waiting, so a FIFO, a terminal or a device fails at once (as does a folder or a larger file).
    static std::optional<Script> load(const std::string& path, std::string& error);
};

class ScriptRunner {
public:
    /// Runs `script`, writing `print` lines to `out` (which must outlive the runner).
    ScriptRunner(Script script, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Starts running in `engine`: the first turn comes at the start of its next frame, and each turn
    /// queues the next until the script is done. A runner destroyed early simply stops.
    void start(Engine& engine);

    /// True once every line ran (including the release of a last key), `quit` ran, or an error stopped it.
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    /// The message of the error that stopped the script (empty if none).
    const std::string& error() const { return error_; }
    /// Index of the next command to run.
    std::size_t position() const { return next_; }

    /// Converts a point in reference units to screen pixels for the current Screen size, the way the
    /// root canvas is scaled (CanvasScaler: uniform scale about the screen centre).
    static Vector2 referenceToScreen(Vector2 reference);

private:
    enum class Outcome { Continue, EndTurn, Stop };
    void turn();
    void queueTurn();
    Outcome run(const Script::Command& command);
    GameObject* resolve(const Script::Command& command);
    void fail(const Script::Command& command, const std::string& why);

    Script script_;
    std::ostream& out_;
    Engine* engine_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< queued turns check it
    std::size_t next_ = 0;
    std::optional<std::int64_t> waitUntil_;  ///< game time a wait ends at
    std::optional<KeyCode> release_;         ///< key to release at the next turn
    bool finished_ = false;
    std::string error_;
};

}  // namespace engine
