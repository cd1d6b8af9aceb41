// Runs the real announcement server (tools/announce-server) on a loopback port the system picks, for
// tests of the server and of the game against it. Stopped with SIGTERM when the object goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace test_support {

class AnnounceServer {
public:
    /// Starts the server with `args` (after --port 0) and waits until it has printed its address.
    explicit AnnounceServer(const std::vector<std::string>& args) {
        pid_ = ::fork();
        if (pid_ == 0) {
            std::vector<char*> argv{const_cast<char*>(GUAJI_ANNOUNCE_SERVER_BINARY), const_cast<char*>("--port"),
                                    const_cast<char*>("0")};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            if (!std::freopen(out_.c_str(), "w", stdout) || !std::freopen(err_.c_str(), "w", stderr)) ::_exit(126);
            ::execv(GUAJI_ANNOUNCE_SERVER_BINARY, argv.data());
            ::_exit(127);
        }
        const std::string mark = "监听 127.0.0.1:";
        for (int i = 0; i < 500 && port == 0; ++i) {
            std::string text = output();
            if (auto at = text.find(mark); at != std::string::npos && text.find('\n', at) != std::string::npos) {
                port = static_cast<std::uint16_t>(std::stoi(text.substr(at + mark.size())));
            } else if (int status = 0; ::waitpid(pid_, &status, WNOHANG) == pid_) {  // it refused to start
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = -1;
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    ~AnnounceServer() { stop(); }
    AnnounceServer(const AnnounceServer&) = delete;
    AnnounceServer& operator=(const AnnounceServer&) = delete;

    /// Sends SIGTERM (once) and returns the exit status, or -1 when it did not exit normally.
    int stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        return status_;
    }

    /// The server's standard output so far (its log: one line per request).
    std::string output() const { return readFile(out_); }
    std::string errors() const { return readFile(err_); }
    /// "127.0.0.1:PORT".
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    std::uint16_t port = 0;  ///< 0 when the server did not come up

private:
    TempDir dir_;
    std::string out_ = dir_.file("out.txt"), err_ = dir_.file("err.txt");
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace test_support
