// Sprites drawn from a folder of single-colour SVG icons (one file "<name>.svg" per icon, its shapes
// filled with "currentColor"), chosen by a table the game supplies: the table names the icon for a
// resource path, its tint and a turn. The sprite carries the recoloured SVG document and no pixels: the
// window backend rasterises it at the size it is drawn. Each icon gets a dark rim (the same shapes,
// stroked, beneath the tinted fill) so it reads on light and dark grounds alike. A path the table does
// not name, or whose file is missing, is not this provider's, so the next provider is asked.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/media/ResourceProvider.h"

namespace engine {

struct IconStyle {
    std::string name;           ///< file name without ".svg"
    std::uint32_t tint = 0xFFFFFF;  ///< 0xRRGGBB the icon is filled with
    int turn = 0;               ///< degrees clockwise about the centre
    bool mirror = false;        ///< flipped left to right (before the turn)
};

/// The table: the icon for a resource path, or nothing for paths it does not cover.
using IconTable = std::function<std::optional<IconStyle>(std::string_view path)>;

class IconSet : public ResourceProvider {
public:
    /// The side of the square every icon is drawn in, in SVG units.
    static constexpr int kSide = 512;

    IconSet(std::string folder, IconTable table);

    std::shared_ptr<Sprite> load(std::string_view path) override;

    /// The icon file's inner content (what lies between its <svg …> and </svg>), empty when the text is
    /// not an SVG document.
    static std::string body(std::string_view svgFile);
    /// A standalone SVG document of `body` drawn in `style` (its name is not read).
    static std::string compose(std::string_view body, const IconStyle& style);
    /// Icon names may hold lower-case letters, digits and '-' only, so that a name never leaves the folder.
    static bool validName(std::string_view name);

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    IconTable table_;
    std::map<std::string, std::string, std::less<>> bodies_;  ///< file contents by icon name ("" = unreadable)
};

/// The icon folder below an assets folder ("<assets>/game-icons"), or empty when it holds no icon.
std::string iconFolderIn(const std::string& assetsRoot);

}  // namespace engine
