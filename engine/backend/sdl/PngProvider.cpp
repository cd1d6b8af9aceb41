#include "engine/backend/sdl/PngProvider.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/media/Resources.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

PngProvider::PngProvider(std::string assetsRoot) : root_(std::move(assetsRoot)) {}

bool PngProvider::safePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen as an empty last part: for "UI/"
    // start becomes 3, the size, and the path is refused. "a//b" fails the same way.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Sprite> PngProvider::load(std::string_view path) {
    if (root_.empty() || !safePath(path)) return nullptr;
    fs::path file = fs::path(root_) / fs::path(std::string(path) + ".png");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Debug::Log("图片无法读取 " + utf8::oneLine(file.string()) + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto pixels = std::make_shared<Sprite::Pixels>(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels->data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto sprite = std::make_shared<Sprite>(std::string(path), rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return sprite;
}

std::string PngProvider::findAssetsRoot() {
    std::error_code ec;
    const std::string& variable = Application::product().assetsVariable;
    // A variable that is set but names no folder gives "", without trying the places below.
    if (const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str()); env && *env)
        return fs::is_directory(env, ec) ? env : "";
    if (char* base = SDL_GetBasePath()) {
        fs::path dir = base;
        SDL_free(base);
        if (!dir.has_filename()) dir = dir.parent_path();  // "…/app/" names the folder itself
        // From /a/b/c/app this tries app, c, b, a and then /; the root is its own parent, which
        // also ends the loop.
        for (int up = 0; up <= 4 && !dir.empty(); ++up) {
            if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
            if (!dir.has_parent_path() || dir.parent_path() == dir) break;
            dir = dir.parent_path();
        }
    }
    // Made absolute so that a later change of working directory does not move the root.
    if (fs::is_directory("assets", ec)) return fs::absolute("assets", ec).string();
    return "";
}

std::string registerPngProvider() {
    std::string root = PngProvider::findAssetsRoot();
    if (!root.empty()) Resources::addProvider(std::make_shared<PngProvider>(root));
    return root;
}

}  // namespace engine
