// The game program run to its end as a player's or a balancing run's process: its wall time, the
// processor time it used and its peak resident memory (what `/usr/bin/time -f %M` reports).
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <chrono>
#include <string>
#include <vector>

namespace 基准 {

struct 进程结果 {
    bool 成功 = false;        ///< started and exited with status 0
    double 秒 = 0;            ///< wall time from start to exit
    double 处理器秒 = 0;      ///< user and system time
    double 峰值内存MB = 0;    ///< peak resident set; never below the benchmark's own peak before the start,
                              ///< which Linux carries across the exec (`/usr/bin/time` spawns from a small process)
};

/// Runs the game program (GUAJI_GAME_BINARY) with `参数`, its output thrown away.
inline 进程结果 运行游戏(std::vector<std::string> 参数) {
    参数.insert(参数.begin(), GUAJI_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& a : 参数) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    posix_spawn_file_actions_addopen(&动作, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&动作, 2, "/dev/null", O_WRONLY, 0);
    进程结果 r;
    const auto 起 = std::chrono::steady_clock::now();
    pid_t 子 = -1;
    const bool 起了 = ::posix_spawn(&子, argv[0], &动作, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&动作);
    if (!起了) return r;
    int 状态 = 0;
    rusage 用量{};
    if (::wait4(子, &状态, 0, &用量) != 子) return r;
    r.秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
    r.处理器秒 = static_cast<double>(用量.ru_utime.tv_sec + 用量.ru_stime.tv_sec) +
                 static_cast<double>(用量.ru_utime.tv_usec + 用量.ru_stime.tv_usec) / 1e6;
    r.峰值内存MB = static_cast<double>(用量.ru_maxrss) / 1024.0;
    r.成功 = WIFEXITED(状态) && WEXITSTATUS(状态) == 0;
    return r;
}

}  // namespace 基准
