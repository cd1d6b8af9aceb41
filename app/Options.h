// The game's command line. The options are stable: tests and tools rely on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The smallest window the game's text stays readable in, in points.
inline constexpr std::uint32_t kSmallestWindowWidth = 360;
inline constexpr std::uint32_t kSmallestWindowHeight = 780;

struct Options {
    std::string dataDir;              ///< --data-dir DIR: where the save lives
    bool headless = false;            ///< --headless: no window, font or sound
    double seconds = 0;               ///< --seconds S: stop after S seconds of game time (0: run on)
    std::optional<std::uint32_t> seed;  ///< --seed N: repeatable randomness
    std::string script;               ///< --script FILE: commands to run against the game (empty: none)
    std::string adFail;               ///< --ad-fail load|verify: the game's own video service fails so (empty: works)
    bool listObjects = false;         ///< --list-objects: print the first scene's objects and exit
    bool loading = false;             ///< --loading: a headless run (or the listing) starts in the loading scene
    bool noLoading = false;           ///< --no-loading: a window run starts in the main scene
    std::string announce;             ///< --announce HOST[:PORT]: the announcement server (empty: the setting)
    std::string screenshot;           ///< --screenshot FILE: save the last frame when the run ends
    int autotap = 0;                  ///< --autotap N: N boss taps a second through the player's tap
    double report = 0;                ///< --report S: a CSV line of progress every S game seconds
    int dungeonRuns = 0;              ///< --dungeon-run N: play N whole dream-dungeon runs by a policy, then quit
    std::string policy = "default";   ///< --policy NAME: how those runs choose ("default" or "random")
    int windowWidth = 0;              ///< --window WxH: the window's first size in points (0: fit the screen)
    int windowHeight = 0;
    std::optional<std::string> timeUrl;  ///< --time-url URL: the network time endpoint (http or https)
    bool help = false;                ///< --help
};

/// Parses the arguments after the program name. On a bad option or value returns nothing and sets
/// `error` to a message for the player.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// True when `dir` can hold the save: a folder the game may read, write and search. A missing folder is
/// made first, with its missing parents (with `make`; without, a missing folder is fine as it is: for a
/// run that writes nothing). Otherwise false with a message that says why.
bool checkDataFolder(const std::string& dir, bool make, std::string& error);

/// True when the run starts in the loading scene: a window run unless --no-loading, any other run only
/// with --loading.
bool startsInLoadingScene(const Options& options);

/// The text printed by --help.
std::string usageText();
