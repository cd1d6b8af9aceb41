// Runs the real time server (tools/time-server) on a loopback port of its choosing, for the tests of
// the server itself, of the time component and of the game.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace test_support {

class TimeServer {
public:
    /// Starts the server with `args` (and --port 0); waits until it says where it listens.
    explicit TimeServer(const std::vector<std::string>& args = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<std::string> all{GUAJI_TIME_SERVER_BINARY, "--port", "0"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(GUAJI_TIME_SERVER_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
        const std::string first = readLine(10000);
        const std::size_t colon = first.rfind(':');
        if (first.rfind("time-server: listening on http://", 0) == 0 && colon != std::string::npos)
            port_ = std::stoi(first.substr(colon + 1));
    }
    ~TimeServer() {
        stop();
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

    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    int status_ = -1;
};

}  // namespace test_support
