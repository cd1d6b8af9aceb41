// Sprites from PNG files: the resource path "UI/setting_icon_sound" is the file
// "<assets root>/UI/setting_icon_sound.png", decoded through SDL2_image into RGBA pixels (top row
// first). Paths that could leave the assets folder (absolute paths, ".." parts, backslashes) are
// refused; a path without a file is simply not this provider's, so the next provider is asked.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/ResourceProvider.h"

namespace engine {

class PngProvider : public ResourceProvider {
public:
    /// Reads files below `assetsRoot` (a folder).
    explicit PngProvider(std::string assetsRoot);

    std::shared_ptr<Sprite> load(std::string_view path) override;

    const std::string& root() const { return root_; }

    /// True for relative resource paths that stay inside the assets folder.
    static bool safePath(std::string_view path);
    /// The assets folder: the product's assets variable (Application::product()) if set, else the first
    /// "assets" folder found next to the executable or up to four folders above it, else "assets" in the
    /// working directory. Empty when none exists.
    static std::string findAssetsRoot();

private:
    std::string root_;
};

/// Adds a PngProvider for the assets folder to Resources, if there is one. Call it before the
/// placeholder art is registered so that real pictures win; returns the folder used (empty: none).
std::string registerPngProvider();

}  // namespace engine
