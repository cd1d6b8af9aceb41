// Window start to first frame: the game program started as a player starts it, under SDL's offscreen
// video driver and dummy audio, timed from just before it is started to the end of its first present.
// A probe library preloaded into it (probe/FirstFrameProbe.cpp) reports that moment and ends the process.
// 首次: nothing remembered (a new data folder and cache folder each run, so fontconfig is asked);
// 再次: the same folders each run, after one start before the timing (the font is remembered).
// Each repetition is one start; the aggregates (median first) are what to read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// One start in `folder` (data/ and cache/ below it): seconds to the end of the first present, or a
/// negative number when the program did not get there.
double 启动一次(const fs::path& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    std::vector<std::string> settings = {"FIRST_FRAME_FD=" + std::to_string(pipe[1]),
                                         std::string("LD_PRELOAD=") + GUAJI_FIRST_FRAME_PROBE,
                                         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                         "XDG_CACHE_HOME=" + (folder / "cache").string()};
    for (const char* keep : {"HOME", "PATH", "LANG", "TMPDIR"})
        if (const char* value = std::getenv(keep)) settings.push_back(std::string(keep) + "=" + value);
    std::vector<char*> environment;
    for (std::string& s : settings) environment.push_back(s.data());
    environment.push_back(nullptr);
    std::string program = GUAJI_GAME_BINARY, dataFlag = "--data-dir", data = (folder / "data").string();
    char* argv[] = {program.data(), dataFlag.data(), data.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Spawned, not forked: copying this process's page tables would be timed too.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const bool started = ::posix_spawn(&child, argv[0], &actions, nullptr, argv, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::int64_t ended = 0;
    const bool reported = started && ::read(pipe[0], &ended, sizeof ended) == static_cast<ssize_t>(sizeof ended);
    ::close(pipe[0]);
    int status = 0;
    if (started) ::waitpid(child, &status, 0);
    if (!reported) return -1;
    const auto since = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ended)) - start;
    return std::chrono::duration<double>(since).count();
}

void BM_窗口启动到首帧(benchmark::State& state, bool 记住的) {
    const fs::path root = fs::temp_directory_path() / "guaji-bench-start";
    fs::remove_all(root);
    int run = 0;
    if (记住的 && 启动一次(root / "0") < 0) state.SkipWithError("the game did not draw its first frame");
    for (auto _ : state) {
        const fs::path folder = root / std::to_string(记住的 ? 0 : ++run);
        const double seconds = 启动一次(folder);
        if (seconds < 0) {
            state.SkipWithError("the game did not draw its first frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(root);
}

BENCHMARK_CAPTURE(BM_窗口启动到首帧, 首次, false)
    ->UseManualTime()->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_窗口启动到首帧, 再次, true)
    ->UseManualTime()->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
