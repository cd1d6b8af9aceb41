// Runs the real game binary as a child process, for end-to-end tests.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace test_support {

using Environment = std::vector<std::pair<std::string, std::string>>;

/// Real frames without a display and no sound device: SDL's offscreen video and dummy audio drivers.
inline const Environment kOffscreen = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

/// Starts the game with `args` and the extra environment `env` (an empty value removes the variable);
/// its standard output and error go to the given files (/dev/null when empty). Returns the child's pid.
inline pid_t startGame(const std::vector<std::string>& args, const std::string& outFile = {},
                       const std::string& errFile = {}, const Environment& env = {}) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("GUAJI_TIME_ENDPOINT", "", 1);  // no time request (the failure panel shows) unless `env` sets one
        for (auto& [name, value] : env) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(GUAJI_GAME_BINARY)};
        // A window starts in the loading scene; tests of the main screen start there directly, and the
        // loading scene's own tests say --loading.
        bool loading = false;
        for (const auto& a : args) loading = loading || a == "--loading" || a == "--no-loading";
        if (!loading) argv.push_back(const_cast<char*>("--no-loading"));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const char* out = outFile.empty() ? "/dev/null" : outFile.c_str();
        const char* err = errFile.empty() ? "/dev/null" : errFile.c_str();
        if (!std::freopen(out, "w", stdout) || !std::freopen(err, "w", stderr)) ::_exit(126);
        ::execv(GUAJI_GAME_BINARY, argv.data());
        ::_exit(127);
    }
    return pid;
}

/// Waits for the child; its exit status, or -1 when it did not exit normally.
inline int waitGame(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Exit status given for a child that had to be killed because it ran past its time.
constexpr int kHung = -2;

/// Waits at most `seconds` for the child; its exit status, -1 when it did not exit normally, kHung (after
/// killing it) when it was still running.
inline int waitGameFor(pid_t pid, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.01) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return kHung;
}

struct GameResult {
    int status = -1;
    std::string out, err;
};

/// Runs the game to its end (killed after `limit` seconds, status kHung), collecting standard output and
/// error (through files in `dir`).
inline GameResult runGame(const TempDir& dir, const std::vector<std::string>& args, const Environment& env = {},
                          double limit = 240) {
    const std::string outFile = dir.file("stdout.txt"), errFile = dir.file("stderr.txt");
    GameResult r;
    r.status = waitGameFor(startGame(args, outFile, errFile, env), limit);
    r.out = readFile(outFile);
    r.err = readFile(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return r;
}

/// The lines a script's `print PATH` wrote for exactly `path`, in order.
inline std::vector<std::string> printedLines(const std::string& out, const std::string& path) {
    std::istringstream in(out);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(path + "\t", 0) == 0) found.push_back(line);
    return found;
}

/// The label texts of those lines (what follows "text="), in order.
inline std::vector<std::string> printedTexts(const std::string& out, const std::string& path) {
    std::vector<std::string> texts;
    for (const std::string& line : printedLines(out, path)) {
        auto at = line.find("text=");
        texts.push_back(at == std::string::npos ? std::string() : line.substr(at + 5));
    }
    return texts;
}

/// The text of the last print of `path`, or "?" when it was not printed.
inline std::string lastPrintedText(const std::string& out, const std::string& path) {
    auto texts = printedTexts(out, path);
    return texts.empty() ? "?" : texts.back();
}

}  // namespace test_support
