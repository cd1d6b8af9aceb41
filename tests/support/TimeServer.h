// Runs the real time server (tools/time-server) on a loopback port of its choosing, for the tests of
// the server itself, of the time component and of the game.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace test_support {

class TimeServer {
public:
    /// Starts the server with `args` (and --port 0); waits until it says where it listens.
    explicit TimeServer(const std::vector<std::string>& args = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::vector<std::string> argv{GUAJI_TIME_SERVER_BINARY, "--port", "0"};
        argv.insert(argv.end(), args.begin(), args.end());
        process_.start(argv, [&fds] {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
        });
        ::close(fds[1]);
        out_ = fds[0];
        const std::string first = readLine(10000);
        const std::size_t colon = first.rfind(':');
        if (first.rfind("time-server: listening on http://", 0) == 0 && colon != std::string::npos)
            port_ = std::stoi(first.substr(colon + 1));
    }
    ~TimeServer() {
        process_.stop();
        if (out_ >= 0) ::close(out_);
    }
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    std::string url(const std::string& path = "/time") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Stops the server (SIGTERM) and returns its exit status; later calls return the same.
    int stop() { return process_.stop(); }

    /// The lines the server wrote after its first one; call after stop().
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        for (std::string line = readLine(1000); !line.empty(); line = readLine(1000)) lines.push_back(line);
        return lines;
    }

private:
    /// One line of the server's output without its line break; empty at the end or after `ms` of silence.
    std::string readLine(int ms) {
        std::string line;
        char c;
        pollfd p{out_, POLLIN, 0};
        while (::poll(&p, 1, ms) > 0 && ::read(out_, &c, 1) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }

    ChildProcess process_;
    int out_ = -1;
    int port_ = 0;
};

}  // namespace test_support
