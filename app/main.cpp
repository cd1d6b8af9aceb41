// The game's entry point: hands the engine the game's product record, reads the command line, picks the
// backend and runs the first scene (the loading scene in a window, the main scene headless; see
// startsInLoadingScene).
//
// Exit status: 0 after a normal run, 1 when the window cannot be opened or another copy of the game
// plays on the same data folder (nothing is touched), 2 for a bad option (nothing is touched), 3 when a script fails (unreadable, a bad line, a missing object, a failed screenshot) or
// the --screenshot at the end cannot be saved.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"
#include "Platform.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/net/HttpGet.h"
#include "engine/ui/SceneLister.h"
#include "engine/ui/ScriptRunner.h"
#include "game/dungeon/梦境模拟.h"
#include "game/idle/战况报告.h"
#include "game/idle/自动点击.h"
#include "game/scenes/场景注册.h"
#include "game/startup/文件夹占用.h"
#include "game/shell/声音.h"
#include "game/state/savs.h"
#include "game/state/产品.h"
#include "game/state/运行设置.h"

namespace {

constexpr int kWindowFailed = 1;
constexpr int kFolderInUse = 1;
constexpr int kBadOption = 2;
constexpr int kScriptFailed = 3;

/// One message on standard error, whole even when it holds a NUL byte.
void say(const std::string& message) {
    const std::string line = "guaji: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// A fresh empty folder under the system's temporary folder, removed again when it goes.
struct TemporaryFolder {
    std::string path;
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "guaji-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    // The engine holds no name of its own: it learns the game's title, folders, variables and layout here.
    engine::Application::setProduct(产品::记录());
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        say(error);
        return kBadOption;
    }
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }

    // The script is read and checked before anything starts, so a bad line costs no run.
    std::optional<engine::Script> script;
    if (!options->script.empty()) {
        script = engine::Script::load(options->script, error);
        if (!script) {
            say(error);
            return kScriptFailed;
        }
    }

    // Simulated dungeon runs without a data folder play a new game in memory: a fresh empty folder is
    // the data folder, read only, so nothing is read and nothing is written.
    std::optional<TemporaryFolder> memoryGame;
    if (options->dungeonRuns > 0 && options->dataDir.empty()) {
        memoryGame.emplace();
        if (memoryGame->path.empty()) {
            say("无法建立临时目录");
            return kBadOption;
        }
        engine::Application::setPersistentDataPath(memoryGame->path);
        savs::只读 = true;
    }
    // The time endpoint: the command line's, else the environment's, else (in the window only) the build's,
    // so that a headless run asks no server unless told to.
    const bool 无窗口 = options->headless || options->listObjects || options->dungeonRuns > 0;
    if (options->timeUrl)
        运行设置::设定时间接口(*options->timeUrl);
    else if (无窗口 && !std::getenv("GUAJI_TIME_ENDPOINT"))
        运行设置::设定时间接口("");
    if (const std::string url = 运行设置::时间接口(); !url.empty() && !engine::HttpGet::isWebAddress(url)) {
        say("联网时间接口只接受 http:// 或 https:// 网址 (GUAJI_TIME_ENDPOINT): " + engine::utf8::oneLine(url));
        return kBadOption;
    }

    if (!options->dataDir.empty()) engine::Application::setPersistentDataPath(options->dataDir);
    // An unusable folder is said at once: the game would otherwise play on without saving. Listing the
    // screen writes nothing, not even the folder.
    if (!checkDataFolder(engine::Application::chosenDataPath(), !options->listObjects, error)) {
        say(error);
        return kBadOption;
    }
    if (!options->adFail.empty()) 运行设置::设定广告失败(options->adFail);
    // Listing the screen only looks: it reads the save but writes nothing.
    if (options->listObjects) savs::只读 = true;
    if (!options->announce.empty()) 运行设置::改服务器地址(options->announce);
    if (options->seed)
        engine::Random::seed(*options->seed);
    else
        engine::Random::seedFromClock();

    // Listing the objects needs no window.
    Platform platform(options->headless || options->listObjects, options->windowWidth, options->windowHeight);
    // One game per data folder: a second copy would save over the first one's progress. Listing the screen
    // and the in-memory dungeon runs write nothing and may run beside a game.
    engine::PosixFileSystem files;
    std::optional<engine::FolderLock> folderLock;
    if (!savs::只读) {
        // checkDataFolder made the folder above.
        const std::string folder = engine::Application::chosenDataPath();
        folderLock.emplace(files, folder + "/" + savs::锁文件名);
        if (folderLock->busy()) {
            文件夹占用::消息 = "游戏已在运行，数据文件夹被占用：" + engine::utf8::oneLine(folder);
            say(文件夹占用::消息);
            // A window says it in the window (its own scene, nothing of the game) until it is closed.
            if (platform.headless()) return kFolderInUse;
        } else if (!folderLock->held()) {
            say("存档目录 " + engine::utf8::oneLine(folder) + " 不可用: " + folderLock->result().message);
            return kBadOption;
        }
    }
    auto backend = platform.makeBackend(error);
    if (!backend) {
        say(error + "\n(没有显示器时可以用 --headless 无窗口运行)");
        return kWindowFailed;
    }
    engine::Engine engine(std::move(backend));
    platform.registerPictures();
    // A headless run that no script drives and nothing lists is watched by nobody: what only a picture
    // would show is not kept up.
    engine::Screen::setWatched(!platform.headless() || script || options->listObjects || !options->screenshot.empty());
    // Headless makes no sound. The window's first frame waits for neither the sound output nor the
    // music: from the second frame on (a task posted by a task of the first, so that neither competes with
    // the first frame for the processor and fresh memory) the output is installed once its libraries are
    // open, and the music is synthesised, each on a thread of its own; both futures wait for their
    // threads before the engine goes. Whichever comes last starts the music on the output: sounds begun
    // on the silent device before the output came are not heard.
    auto 放音乐 = [&engine] { 声音::放音乐(engine); };
    std::future<void> 声音输出, 音乐;
    const bool 占用 = folderLock && folderLock->busy();
    if (!platform.headless() && !options->listObjects && !占用)
        engine.post([&engine, &platform, &声音输出, &音乐, 放音乐] {
            engine.post([&engine, &platform, &声音输出, &音乐, 放音乐] {
                声音输出 = platform.installAudio(engine, 放音乐);
                音乐 = 声音::后台注册(engine, 放音乐);
            });
        });
    场景注册::注册全部(engine.scenes());
    // The balancing helpers join the main scene whenever it becomes active, also after the loading scene.
    engine.scenes().setSceneLoaded([&options, &memoryGame](engine::Scene& scene) {
        if (options->listObjects || scene.name() != 场景注册::主场景) return;
        if (options->autotap > 0) scene.createObject("自动点击").AddComponent<自动点击>(options->autotap);
        if (options->dungeonRuns > 0)
            scene.createObject("梦境模拟").AddComponent<梦境模拟>(options->dungeonRuns, options->policy, std::cout,
                                                                memoryGame.has_value());
        if (options->report > 0) scene.createObject("战况报告").AddComponent<战况报告>(options->report, std::cout);
    });
    engine::Scene* scene =
        engine.scenes().loadScene(占用                             ? 场景注册::占用场景
                                  : startsInLoadingScene(*options) ? 场景注册::载入场景
                                                                   : 场景注册::主场景);

    int status = 0;
    if (options->listObjects) {
        if (scene) engine::SceneLister::list(*scene, std::cout);
        std::cout.flush();
    } else {
        std::optional<engine::ScriptRunner> runner;
        if (script) {
            runner.emplace(std::move(*script), std::cout);
            runner->start(engine);
        }
        engine.run(options->seconds);
        std::cout.flush();
        if (runner && runner->failed()) {
            say(runner->error());
            status = kScriptFailed;
        } else if (!options->screenshot.empty()) {
            if (!engine.backend().saveScreenshot(options->screenshot, error)) {
                say(error);
                status = kScriptFailed;
            }
        }
    }
    // Sources stop while the mixer still exists; the mixer closes before the window's SDL goes.
    engine.scenes().unloadAll();
    platform.releaseAudio();
    return 占用 && status == 0 ? kFolderInUse : status;
}
