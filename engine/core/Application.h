// Facts about the running application and the few things it asks of the platform: the product it is
// (name, version, folders, layout size), the folder for persistent data, quitting, opening a web
// address, and the device clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Product.h"

namespace engine {

class Application {
public:
    /// The product being run; the program sets it before it makes a backend. Until then the neutral
    /// defaults of `Product` hold.
    static void setProduct(Product product);
    static const Product& product();
    /// The version string of the build (the product's).
    static const std::string& version() { return product().version; }

    /// The folder for the save and other persistent files, created on first use. Chosen in this order,
    /// with D the product's data folder name: the command-line override (`setPersistentDataPath`), the
    /// product's data folder variable, $XDG_DATA_HOME/D, $HOME/.local/share/D, and finally ./D-data.
    static std::string persistentDataPath();
    /// The same folder without creating it (for looking only, and for checking it before use).
    static std::string chosenDataPath();
    static void setPersistentDataPath(std::string path) { dataPathOverride_ = std::move(path); }
    /// The folder for what can be found again when lost (not created here): $XDG_CACHE_HOME/D,
    /// $HOME/.cache/D, else the data folder (chosenDataPath).
    static std::string cachePath();

    /// Asks the engine to stop after the current frame. Components get OnApplicationQuit first.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void clearQuit() { quitRequested_ = false; }

    /// Opens an http or https address in the system browser. Other schemes are refused (logged),
    /// so a bad setting cannot start arbitrary programs.
    static bool OpenURL(std::string_view url);
    using UrlOpener = std::function<bool(std::string_view)>;
    /// The backend installs how addresses are opened; tests install a recorder.
    static void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    /// The device clock: milliseconds since 1970-01-01 UTC. Game code reads wall time only here, so
    /// tests can set the clock.
    static std::int64_t nowUnixMillis();
    using Clock = std::function<std::int64_t()>;
    static void setClock(Clock clock) { clock_ = std::move(clock); }

    /// The device's time zone at an instant: seconds to add to UTC to get local wall-clock time (TZ
    /// and the system's zone rules, daylight saving included).
    static std::int64_t utcOffsetSeconds(std::int64_t unixMillis);

private:
    static inline std::string dataPathOverride_;
    static inline bool quitRequested_ = false;
    static inline UrlOpener urlOpener_;
    static inline Clock clock_;
};

}  // namespace engine
