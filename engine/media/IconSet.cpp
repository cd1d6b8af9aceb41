/*
 * Turns a resource path into a sprite holding an SVG document. The table gives the style, the
 * icon's file is read and cut down to its inner shapes, and these are wrapped in a new document
 * with rim, tint and placement. The shapes are cached by icon name but the document is composed on
 * each load, so paths that share an icon in different tints cost one file read. An empty string
 * means no usable icon, both in the cache and in the results of the helpers.
 */
#include "engine/media/IconSet.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <utility>

#include "engine/media/Sprite.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Inserted text is not searched again, so a replacement that contains `from` cannot cause a loop.
// `from` must not be empty, as it would match at the same place for ever.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text.substr(at, hit - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

// The mask keeps the result at six digits, so '#', the digits and the terminator fill the eight
// bytes exactly: 0x181820 gives "#181820".
std::string hex(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return buffer;
}

constexpr std::uint32_t kRim = 0x181820;

}  // namespace

IconSet::IconSet(std::string folder, IconTable table) : folder_(std::move(folder)), table_(std::move(table)) {}

// Neither '.' nor '/' passes, so "../x" is refused before it becomes part of a file path.
bool IconSet::validName(std::string_view name) {
    if (name.empty() || name.front() == '-') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

std::string IconSet::body(std::string_view svgFile) {
    // Starting at "<svg" skips an XML prolog, and taking the last "</svg>" keeps nested svg
    // elements whole.
    std::size_t open = svgFile.find("<svg");
    if (open == std::string_view::npos) return "";
    std::size_t start = svgFile.find('>', open);
    std::size_t end = svgFile.rfind("</svg>");
    // The order check also keeps the length below from wrapping around. For <svg
    // a="1"><path/></svg>, start is 10 and end is 18, which leaves the 7 characters of <path/>.
    if (start == std::string_view::npos || end == std::string_view::npos || end <= start) return "";
    return std::string(svgFile.substr(start + 1, end - start - 1));
}

// The shapes are shrunk a little about the centre so the rim, half of whose width lies outside them, stays
// inside the square; the rim copy is drawn first so the tinted fill covers its inner half. The placement is
// one matrix: SVG rasterisers differ in how they compose a list of transforms.
std::string IconSet::compose(std::string_view body, const IconStyle& style) {
    // The negative x scale mirrors before the rotation, and with SVG's y axis pointing down a
    // positive angle turns clockwise. The last two matrix entries are the centre minus its own
    // image, which keeps the centre fixed. Without turn or mirror they are 256 - 230.4 = 25.6, so
    // 0..512 lands on 25.6..486.4.
    const double angle = style.turn * std::numbers::pi / 180, c = kSide / 2.0;
    const double sx = style.mirror ? -0.9 : 0.9, sy = 0.9;
    const double a = std::cos(angle) * sx, b = std::sin(angle) * sx, cc = -std::sin(angle) * sy, d = std::cos(angle) * sy;
    char place[160];
    std::snprintf(place, sizeof place, "matrix(%.5f %.5f %.5f %.5f %.3f %.3f)", a, b, cc, d, c - (a * c + cc * c),
                  c - (b * c + d * c));
    const std::string side = std::to_string(kSide);
    std::string out;
    out.reserve(body.size() * 2 + 400);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side + "\" viewBox=\"0 0 " +
           side + " " + side + "\">";
    out += std::string("<g transform=\"") + place + "\">";
    // Half of the stroke, 15 units, lies outside a shape; scaled by 0.9 that is 13.5, within the
    // 25.6 left free at each side of an unturned icon.
    out += "<g stroke=\"" + hex(kRim) + "\" stroke-width=\"30\" stroke-linejoin=\"round\">";
    out += replaceAll(body, "currentColor", hex(kRim));
    out += "</g>";
    out += replaceAll(body, "currentColor", hex(style.tint));
    out += "</g></svg>";
    return out;
}

std::shared_ptr<Sprite> IconSet::load(std::string_view path) {
    if (!table_ || folder_.empty()) return nullptr;
    std::optional<IconStyle> style = table_(path);
    if (!style || !validName(style->name)) return nullptr;
    auto it = bodies_.find(style->name);
    if (it == bodies_.end()) {
        std::ifstream in(fs::path(folder_) / (style->name + ".svg"), std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // A file that cannot be read is stored as an empty body, so later loads of that icon fail
        // without touching the disk again.
        it = bodies_.emplace(style->name, in ? body(text.str()) : std::string()).first;
    }
    if (it->second.empty()) return nullptr;
    // The sprite is named after the resource path, not the icon, since several paths may share one
    // icon.
    auto sprite = std::make_shared<Sprite>(std::string(path), kSide, kSide);
    sprite->vector = std::make_shared<const std::string>(compose(it->second, *style));
    return sprite;
}

std::string iconFolderIn(const std::string& assetsRoot) {
    if (assetsRoot.empty()) return "";
    fs::path folder = fs::path(assetsRoot) / "game-icons";
    // With the error code, a folder that cannot be opened gives an empty range, so a missing one
    // ends in the empty result.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") return folder.string();
    return "";
}

}  // namespace engine
