#include "engine/ui/ScriptRunner.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <ostream>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SceneLister.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

using Kind = Script::Command::Kind;

constexpr std::string_view kBlanks = " \t";
/// Longest wait accepted, so that the microsecond count cannot overflow.
constexpr double kMaxWaitSeconds = 1e9;

// Returns a view into `s`. Blank input needs its own exit, because substr throws when its start is
// npos.
std::string_view trim(std::string_view s) {
    std::size_t begin = s.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    std::size_t end = s.find_last_not_of(kBlanks);
    return s.substr(begin, end - begin + 1);
}

// The words are views into `s` and last only as long as its characters do. A run of blanks
// separates once, so "1 \t 2" gives two words.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        std::size_t begin = s.find_first_not_of(kBlanks);
        if (begin == std::string_view::npos) break;
        s.remove_prefix(begin);
        std::size_t end = s.find_first_of(kBlanks);
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end);
    }
    return out;
}

// Succeeds only if the whole word is used and the value is finite: "12px" stops early at 'p',
// while "inf" and "nan" are read but then refused by isfinite. `out` may already be changed when
// this returns false.
template <class T>
bool number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::optional<KeyCode> keyNamed(std::string_view name) {
    if (name == "back") return KeyCode::Back;
    if (name == "1") return KeyCode::Alpha1;
    if (name == "2") return KeyCode::Alpha2;
    if (name == "3") return KeyCode::Alpha3;
    if (name == "4") return KeyCode::Alpha4;
    if (name == "5") return KeyCode::Alpha5;
    if (name == "space") return KeyCode::Space;
    if (name == "return") return KeyCode::Return;
    if (name == "backspace") return KeyCode::Backspace;
    if (name == "paste") return KeyCode::Paste;
    return std::nullopt;
}

std::string where(const std::string& name, int line, std::string_view source) {
    return "脚本 " + utf8::oneLine(name) + " 第 " + std::to_string(line) + " 行 \"" + utf8::oneLine(source) + "\": ";
}

/// Fills `c` from the command word and the rest of the line; returns a reason on failure.
std::string parseCommand(std::string_view word, std::string_view rest, Script::Command& c) {
    auto numbers = [&](std::size_t count, const char* usage) -> std::string {
        auto parts = words(rest);
        if (parts.size() != count) return std::string("用法: ") + usage;
        for (std::size_t i = 0; i < count; ++i)
            if (!number(parts[i], c.points[i])) return "不是数字: " + std::string(parts[i]);
        return {};
    };
    auto text = [&](const char* usage) -> std::string {
        if (rest.empty()) return std::string("用法: ") + usage;
        c.argument = std::string(rest);
        return {};
    };
    auto none = [&](const char* usage) -> std::string { return rest.empty() ? std::string() : std::string("用法: ") + usage; };

    if (word == "wait") {
        c.kind = Kind::Wait;
        auto parts = words(rest);
        double seconds = 0;
        if (parts.size() != 1) return "用法: wait 秒数";
        if (!number(parts[0], seconds) || seconds < 0 || seconds > kMaxWaitSeconds)
            return "等待的秒数须为不小于 0 的数: " + std::string(parts[0]);
        c.waitMicros = std::llround(seconds * 1e6);
        return {};
    }
    if (word == "click") {
        c.kind = Kind::Click;
        return text("click 对象路径");
    }
    if (word == "tap") {
        c.kind = Kind::Tap;
        return numbers(2, "tap X Y");
    }
    if (word == "drag") {
        c.kind = Kind::Drag;
        return numbers(4, "drag X1 Y1 X2 Y2");
    }
    if (word == "key") {
        c.kind = Kind::Key;
        auto key = keyNamed(rest);
        if (!key) return "未知按键 \"" + std::string(rest) + "\" (可用: back 1 2 3 4 5 space return backspace paste)";
        c.key = *key;
        return {};
    }
    if (word == "type") {
        c.kind = Kind::Type;
        return text("type 文字");
    }
    if (word == "paste") {
        c.kind = Kind::Paste;
        return text("paste 文字");
    }
    if (word == "print") {
        c.kind = Kind::Print;
        return text("print 对象路径");
    }
    if (word == "screenshot") {
        c.kind = Kind::Screenshot;
        return text("screenshot 文件");
    }
    if (word == "quit") {
        c.kind = Kind::Quit;
        return none("quit");
    }
    return "未知命令 \"" + std::string(word) + "\" (可用: wait click tap drag key type paste print screenshot quit)";
}

}  // namespace

std::optional<Script> Script::parse(std::string_view text, std::string name, std::string& error) {
    Script script;
    script.name = std::move(name);
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        std::size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;

        std::size_t split = line.find_first_of(kBlanks);
        std::string_view word = line.substr(0, split);
        std::string_view rest = split == std::string_view::npos ? std::string_view{} : trim(line.substr(split));
        Command c;
        c.line = lineNumber;
        c.source = std::string(line);
        std::string why = parseCommand(word, rest, c);
        if (!why.empty()) {
            error = where(script.name, lineNumber, line) + utf8::oneLine(why);
            return std::nullopt;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    // Read as saves are: only a regular file within the limit, and never waited on (a FIFO, a terminal
    // or a device is refused at once).
    std::string text;
    const IoResult read = PosixFileSystem().readFile(path, text, kMaxBytes);
    if (!read.ok()) {
        std::string why;
        switch (read.error) {
            case EISDIR: why = "这是一个目录"; break;
            case EINVAL: why = "不是普通文件 (管道、终端或设备不能作脚本)"; break;
            case EFBIG: why = "超过 " + std::to_string(kMaxBytes >> 20) + " MiB 的上限"; break;
            default: why = std::generic_category().message(read.error);
        }
        error = "无法读取脚本 " + utf8::oneLine(path) + ": " + why;
        return std::nullopt;
    }
    return parse(text, path, error);
}

ScriptRunner::ScriptRunner(Script script, std::ostream& out) : script_(std::move(script)), out_(out) {}

// Turns already queued see the cleared flag or an expired pointer and do nothing. A key still held
// is released here, since no later turn will do it.
ScriptRunner::~ScriptRunner() {
    *alive_ = false;
    if (release_) Input::releaseKey(*release_);
}

void ScriptRunner::start(Engine& engine) {
    engine_ = &engine;
    queueTurn();
}

void ScriptRunner::queueTurn() {
    // The posted task can outlive the runner, so it holds only a weak reference and touches `this`
    // after the flag has been checked.
    std::weak_ptr<bool> alive = alive_;
    engine_->post([this, alive] {
        if (auto a = alive.lock(); a && *a) turn();
    });
}

// Scales the offset from the centre of the reference layout and applies it to the centre of the
// screen. With a reference size of 800 by 600, a screen of 1600 by 1200 and a scale of 2, the
// point (100, 300) becomes (800, 600) + (-300, 0) * 2 = (200, 600).
Vector2 ScriptRunner::referenceToScreen(Vector2 reference) {
    const Vector2 size = CanvasScaler::productReference();
    const float s = CanvasScaler::scaleFor(Screen::width(), Screen::height(), size);
    const Vector2 centre{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
    return centre + (reference - size * 0.5f) * s;
}

void ScriptRunner::turn() {
    if (finished_) return;
    // Done before any further command, so that two `key` lines in a row give a release between the
    // presses; otherwise the second would overwrite release_ while the first key was still down.
    if (release_) {
        Input::releaseKey(*release_);
        release_.reset();
    }
    if (waitUntil_) {
        // Once the time is reached, this same turn goes on to the next command. For `wait 0` the
        // deadline is the moment the line ran, so it costs one turn.
        if (Time::timeMicros() < *waitUntil_) {
            queueTurn();
            return;
        }
        waitUntil_.reset();
    }
    while (next_ < script_.commands.size()) {
        // next_ moves on before the command runs, so a command that ends the turn is not repeated
        // in the next one. After a failure position() is therefore one past the failed command.
        const Script::Command& command = script_.commands[next_++];
        switch (run(command)) {
            case Outcome::Continue: continue;
            case Outcome::EndTurn: queueTurn(); return;
            case Outcome::Stop: finished_ = true; return;
        }
    }
    // A key pressed by the last line still needs its release on the next frame.
    if (release_)
        queueTurn();
    else
        finished_ = true;
}

// Reports the failure itself, so a caller that gets nullptr has only to return Outcome::Stop.
GameObject* ScriptRunner::resolve(const Script::Command& command) {
    Scene* scene = engine_->activeScene();
    GameObject* object = scene ? scene->find(command.argument) : nullptr;
    if (!object) fail(command, "找不到对象 " + command.argument);
    return object;
}

void ScriptRunner::fail(const Script::Command& command, const std::string& why) {
    error_ = where(script_.name, command.line, command.source) + utf8::oneLine(why);
    Application::Quit();
}

ScriptRunner::Outcome ScriptRunner::run(const Script::Command& c) {
    switch (c.kind) {
        case Kind::Wait:
            waitUntil_ = Time::timeMicros() + c.waitMicros;
            return Outcome::EndTurn;
        case Kind::Click: {
            GameObject* object = resolve(c);
            if (!object) return Outcome::Stop;
            if (!object->GetComponent<Button>() && !object->GetComponent<Toggle>()) {
                fail(c, c.argument + " 上没有按钮 (Button) 或开关 (Toggle)");
                return Outcome::Stop;
            }
            if (!EventSystem::click(*object))
                Debug::Log(where(script_.name, c.line, c.source) + "点击被拒绝 (对象未激活或不可交互)");
            return Outcome::EndTurn;
        }
        case Kind::Tap:
        case Kind::Drag: {
            if (!EventSystem::instance) {
                fail(c, "场景里没有 EventSystem, 无法发送指针事件");
                return Outcome::Stop;
            }
            Vector2 from = referenceToScreen({c.points[0], c.points[1]});
            if (c.kind == Kind::Tap)
                EventSystem::tap(from);
            else
                EventSystem::drag(from, referenceToScreen({c.points[2], c.points[3]}));
            return Outcome::EndTurn;
        }
        case Kind::Key:
            Input::pressKey(c.key);
            release_ = c.key;
            return Outcome::EndTurn;
        case Kind::Type:
            Input::typeText(c.argument);
            return Outcome::EndTurn;
        case Kind::Paste: {
            std::string why;
            if (!engine_->backend().setClipboardText(c.argument, why)) {
                fail(c, "无法放入剪贴板: " + why);
                return Outcome::Stop;
            }
            Input::pressKey(KeyCode::Paste);
            release_ = KeyCode::Paste;
            return Outcome::EndTurn;
        }
        case Kind::Print: {
            GameObject* object = resolve(c);
            if (!object) return Outcome::Stop;
            out_ << SceneLister::describe(*object, SceneLister::TextSource::OwnOrDescendant) << '\n' << std::flush;
            return Outcome::Continue;
        }
        case Kind::Screenshot: {
            std::string why;
            if (!engine_->backend().saveScreenshot(c.argument, why)) {
                fail(c, why.empty() ? "截图失败: " + c.argument : why);
                return Outcome::Stop;
            }
            return Outcome::Continue;
        }
        case Kind::Quit:
            Application::Quit();
            return Outcome::Stop;
    }
    return Outcome::Stop;
}

}  // namespace engine
