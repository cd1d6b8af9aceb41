// Runs the real announcement server (tools/announce-server) on a loopback port the system picks, for
// tests of the server and of the game against it. Stopped with SIGTERM when the object goes.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace test_support {

class AnnounceServer {
public:
    /// Starts the server with `args` (after --port 0) and waits until it has printed its address.
    explicit AnnounceServer(const std::vector<std::string>& args) {
        std::vector<std::string> argv{GUAJI_ANNOUNCE_SERVER_BINARY, "--port", "0"};
        argv.insert(argv.end(), args.begin(), args.end());
        process_.start(argv, [this] {
            if (!std::freopen(out_.c_str(), "w", stdout) || !std::freopen(err_.c_str(), "w", stderr)) ::_exit(126);
        });
        const std::string mark = "监听 127.0.0.1:";
        for (int i = 0; i < 500 && port == 0; ++i) {
            std::string text = output();
            if (auto at = text.find(mark); at != std::string::npos && text.find('\n', at) != std::string::npos) {
                port = static_cast<std::uint16_t>(std::stoi(text.substr(at + mark.size())));
            } else if (process_.exited()) {  // it refused to start
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    AnnounceServer(const AnnounceServer&) = delete;
    AnnounceServer& operator=(const AnnounceServer&) = delete;

    /// Sends SIGTERM (once) and returns the exit status, or -1 when it did not exit normally.
    int stop() { return process_.stop(); }

    /// The server's standard output so far (its log: one line per request).
    std::string output() const { return readFile(out_); }
    std::string errors() const { return readFile(err_); }
    /// "127.0.0.1:PORT".
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    std::uint16_t port = 0;  ///< 0 when the server did not come up

private:
    TempDir dir_;
    std::string out_ = dir_.file("out.txt"), err_ = dir_.file("err.txt");
    ChildProcess process_;  // last: stopped before the folder with its output goes
};

}  // namespace test_support
