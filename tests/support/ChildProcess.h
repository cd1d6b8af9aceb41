// One program of ours (or a helper such as Xvfb) run as a child process for a test; stopped with SIGTERM
// and reaped when the test is done with it, so no test leaves a process behind.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace test_support {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Forks; the child runs `prepare` (to point its output somewhere) and then `argv` (argv[0] is the
    /// program, looked up in PATH when it has no slash). False when the fork failed.
    template <class Prepare>
    bool start(std::vector<std::string> argv, Prepare&& prepare) {
        stop();
        pid_ = ::fork();
        if (pid_ == 0) {
            std::forward<Prepare>(prepare)();
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        status_ = -1;
        return pid_ > 0;
    }

    /// True (and the exit status kept for stop()) once the child has ended; never waits.
    bool exited() {
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) return pid_ <= 0;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        return true;
    }

    /// Sends SIGTERM (once), waits for the child and returns its exit status, or -1 when it did not exit
    /// normally; later calls return the same.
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

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace test_support
