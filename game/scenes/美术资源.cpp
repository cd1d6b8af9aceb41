#include "game/scenes/美术资源.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/PlaceholderArt.h"
#include "engine/media/ResourceProvider.h"
#include "engine/media/Resources.h"
#include "game/shell/设置.h"
#include "game/state/主题.h"

namespace 美术资源 {

namespace {

/// A channel of 0..1 as an 8-bit pixel value.
std::uint8_t 字节(float 通道) { return static_cast<std::uint8_t>(std::lround(std::clamp(通道, 0.0f, 1.0f) * 255.0f)); }

/// Button and bar backgrounds: flat rounded panels (orange for the orange button, slate for the
/// others), so the captions on them stay readable without real art.
class 按钮底图 : public engine::ResourceProvider {
public:
    explicit 按钮底图(bool 画像素) : 画像素_(画像素) {}

    std::shared_ptr<engine::Sprite> load(std::string_view path) override {
        if (!path.starts_with("UI/UI_Button") && !path.starts_with("UI/UI_Bar")) return nullptr;
        bool orange = path.find("Orange") != std::string_view::npos;
        const engine::Color 底色 = orange ? 主题::色::橙色底图 : 主题::色::底图;
        const std::array<std::uint8_t, 3> fill{字节(底色.r), 字节(底色.g), 字节(底色.b)};
        constexpr int w = 192, h = 64, r = 16;
        if (!画像素_) return std::make_shared<engine::Sprite>(std::string(path), w, h);
        auto pixels = std::make_shared<engine::Sprite::Pixels>(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distance outside the rounded corner decides the edge's coverage.
                float dx = static_cast<float>(std::max({r - x, 0, x - (w - 1 - r)}));
                float dy = static_cast<float>(std::max({r - y, 0, y - (h - 1 - r)}));
                float outside = std::sqrt(dx * dx + dy * dy) - static_cast<float>(r);
                float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
                bool rim = y < 3 || y >= h - 3 || x < 3 || x >= w - 3 || outside > -3.0f;
                std::uint8_t* p = pixels->data() + (static_cast<std::size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c) p[c] = rim ? static_cast<std::uint8_t>(fill[c] * 0.7f) : fill[c];
                p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
            }
        return std::make_shared<engine::Sprite>(std::string(path), w, h, std::move(pixels));
    }

private:
    bool 画像素_;
};


/// One boss a stage, weakest first: vermin and beasts, then the undead and giants, then the great
/// monsters and the dragons of the last stages. Neighbouring stages differ in shape and colour.
constexpr std::array<std::pair<const char*, std::uint32_t>, 49> 怪物{{
    {"slime", 0x7ED957},          {"frog", 0x4FC3F7},        {"bat", 0x9575CD},
    {"rat", 0xBCAAA4},            {"snake", 0xAED581},       {"spider-face", 0xE57373},
    {"scorpion", 0xFFB74D},       {"boar", 0xA1887F},        {"wolf-head", 0x90A4AE},
    {"goblin", 0x81C784},         {"fox", 0xFF8A65},         {"crab", 0xEF5350},
    {"flying-beetle", 0x4DB6AC},  {"centipede", 0xD4E157},   {"imp", 0xF06292},
    {"bear-head", 0x8D6E63},      {"gorilla", 0x78909C},     {"troll", 0x9CCC65},
    {"octopus", 0xBA68C8},        {"werewolf", 0xB0BEC5},    {"shambling-zombie", 0x8BC34A},
    {"mummy-head", 0xE6D3A3},     {"ghost", 0xE0F7FA},       {"ogre", 0xC0CA33},
    {"minotaur", 0xD84315},       {"cyclops", 0x26A69A},     {"harpy", 0xCE93D8},
    {"gargoyle", 0x9E9E9E},       {"rock-golem", 0xBF9B7A},  {"ice-golem", 0x80DEEA},
    {"tiger-head", 0xFFA726},     {"lion", 0xFFCA28},        {"elephant", 0x90A4AE},
    {"mammoth", 0xA1887F},        {"velociraptor", 0x66BB6A}, {"dinosaur-rex", 0x43A047},
    {"sea-serpent", 0x29B6F6},    {"kraken-tentacle", 0xAB47BC}, {"medusa-head", 0x9CCC65},
    {"vampire-dracula", 0xE53935}, {"witch-face", 0x7E57C2}, {"grim-reaper", 0xB0BEC5},
    {"daemon-skull", 0xFF7043},   {"hydra", 0x26C6DA},       {"wyvern", 0x8E24AA},
    {"griffin-symbol", 0xFFD54F}, {"spiked-dragon-head", 0x5C6BC0}, {"dragon-head", 0xF44336},
    {"double-dragon", 0xFFC107},
}};

/// A silhouette per item kind, in the order of the kind's icon prefix; an item's number picks the
/// variant (number modulo the count). Items are drawn light: the cards tint them by quality.
struct 装备图标组 {
    // Everything before the item's number, including the underscore, since 编号 expects only digits
    // to follow.
    const char* 前缀;
    // Must not be empty, because the lookup divides by its size. Inserting, removing or reordering
    // entries changes which picture existing item numbers get.
    std::vector<const char*> 变体;
};
// Built on the first call and kept until the program ends, so references and name pointers taken
// from it stay usable.
const std::array<装备图标组, 5>& 装备图标() {
    static const std::array<装备图标组, 5> 组{{
        {"wuqi/Sword_", {"broadsword", "pointy-sword", "rune-sword", "katana", "shining-sword", "two-handed-sword",
                         "ancient-sword", "piercing-sword", "sparkling-sabre", "energy-sword", "croc-sword", "relic-blade"}},
        {"yifu/Chest_", {"chest-armor", "leather-armor", "armor-vest", "mail-shirt", "robe", "layered-armor",
                         "leather-vest", "spiked-armor", "fur-shirt", "ninja-armor"}},
        {"kuzi/Pants_", {"trousers", "armored-pants", "armor-cuisses", "leg-armor", "shorts", "metal-skirt"}},
        {"xiezi/Boots_", {"boots", "leather-boot", "metal-boot", "walking-boot", "fur-boot", "steeltoe-boots",
                          "cowboy-boot", "tabi-boot", "winged-leg"}},
        {"shoutao/Gloves_", {"gloves", "gauntlet", "mailed-fist", "winter-gloves", "metal-hand", "fist"}},
    }};
    return 组;
}
constexpr std::uint32_t 装备底色 = 0xF4F4F4;

/// Qi grades 凡品, 灵品, 圣品, 仙品, 神品, 混沌: their emblems (tinted 主题::色::品级图标).
constexpr std::array<const char*, 6> 灵气图标{"swirl-string", "leaf-swirl", "star-swirl", "magic-swirl", "fluffy-swirl", "vortex"};
constexpr std::uint32_t 金色 = 主题::色::金币图标;

const std::map<std::string, engine::IconStyle, std::less<>>& 固定图标() {
    namespace 路 = 路径;
    static const std::map<std::string, engine::IconStyle, std::less<>> 表 = [] {
        std::map<std::string, engine::IconStyle, std::less<>> t{
            {路::金币, {"two-coins", 金色}},
            {路::钻石, {"cut-diamond", 0x6FD6FF}},
            {路::兽肉, {"meat", 0xE57368}},
            {路::魂晶, {"crystal-growth", 0xB388FF}},
            {路::精魄, {"spark-spirit", 0x64FFDA}},
            {路::潜力丹, {"pill", 0xFF9E40}},
            {路::疾风丹, {"medicine-pills", 0x4DD0E1}},
            {路::混沌之气, {"yin-yang", 0xE0E0E0}},
            {路::锁, {"padlock", 0xCFD8DC}},
            {路::新功能, {"sparkles", 0xFFEB3B}},
            {路::设置, {"cog", 0xE0E0E0}},
            {路::时间, {"stopwatch", 0xE0E0E0}},
            {路::英雄, {"swordman", 0xE0E0E0}},
            {路::伤害, {"sword-wound", 0xFF8A80}},
            // The comparison with the equipped item: better, worse, unchanged.
            {"UI/UI_Icon_ArrowUp", {"plain-arrow", 0x69F0AE, 180}},
            {"UI/UI_Icon_ArrowDown", {"plain-arrow", 0xFF5252}},
            {"UI/UI_Icon_ArrowLeftRight", {"horizontal-flip", 0xFFD740}},
            // The settings' switches, on and off ("sound" is the music, "bgm" the sound effects).
            {设置::音乐开图标, {"musical-notes", 0xFFD54F}},
            {设置::音乐关图标, {"musical-notes", 0x6E6E6E}},
            {设置::音效开图标, {"speaker", 0x81D4FA}},
            {设置::音效关图标, {"speaker-off", 0x6E6E6E}},
            {设置::低损耗开图标, {"battery-25", 0xA5D6A7}},
            {设置::低损耗关图标, {"battery-100", 0x6E6E6E}},
            {设置::数字显示开图标, {"two-coins", 0xFFD54F}},
            {设置::数字显示关图标, {"two-coins", 0x6E6E6E}},
            // The dream dungeon: a node's picture is "fuben1/" + its event tag; the enemies of its
            // battles are "fuben1/敌人_" + the battle kind.
            {"fuben1/休息事件", {"campfire", 0xFFB74D}},
            {"fuben1/随机事件", {"perspective-dice-six-faces-random", 0x80DEEA}},
            {"fuben1/喽啰事件", {"sword-clash", 0xE0E0E0}},
            {"fuben1/商店事件", {"shop", 0xFFD54F}},
            {"fuben1/boss事件", {"crowned-skull", 0xFF5252}},
            {"fuben1/敌人_喽啰", {"goblin-head", 0x9CCC65}},
            {"fuben1/敌人_精英", {"orc-head", 0xFF8A65}},
            {"fuben1/敌人_boss", {"dragon-head", 0xFF5252}},
        };
        t.emplace(std::string(路::升级档前缀) + "0", engine::IconStyle{"upgrade", 金色});
        for (int i = 0; i < 6; ++i) {
            t.emplace(std::string(路::灵气前缀) + std::to_string(i + 1), engine::IconStyle{灵气图标[static_cast<std::size_t>(i)], 主题::色::品级图标[static_cast<std::size_t>(i)]});
            t.emplace(std::string(路::升级档前缀) + std::to_string(i + 1), engine::IconStyle{"upgrade", 主题::色::品级图标[static_cast<std::size_t>(i)]});
        }
        return t;
    }();
    return 表;
}

/// The number at the end of `路径` after `前缀`, or -1.
int 编号(std::string_view 路径, std::string_view 前缀) {
    // At least one character must follow the prefix, and at most six, which keeps the value well
    // inside an int.
    if (!路径.starts_with(前缀) || 路径.size() == 前缀.size() || 路径.size() - 前缀.size() > 6) return -1;
    int n = -1;
    auto [end, ec] = std::from_chars(路径.data() + 前缀.size(), 路径.data() + 路径.size(), n);
    // The number has to reach the end of the path: "12" gives 12, but "12b" stops early and gives
    // -1.
    return ec == std::errc() && end == 路径.data() + 路径.size() ? n : -1;
}

}  // namespace

std::optional<engine::IconStyle> 图标(std::string_view 路径) {
    const auto& 固定 = 固定图标();
    // Exact paths come first, so an entry in the fixed table would win over a numbered rule for
    // the same path.
    if (auto it = 固定.find(路径); it != 固定.end()) return it->second;
    // Stages count from 1: "guaiwu/creature_1" is the slime and 49 the double dragon. Stage 0 or
    // 50 fails the range test, matches no item prefix below and ends as nothing.
    if (int stage = 编号(路径, "guaiwu/creature_"); stage >= 1 && stage <= static_cast<int>(怪物.size())) {
        const auto& [name, tint] = 怪物[static_cast<std::size_t>(stage - 1)];
        return engine::IconStyle{name, tint};
    }
    for (const 装备图标组& 组 : 装备图标())
        if (int n = 编号(路径, 组.前缀); n >= 0) return engine::IconStyle{组.变体[static_cast<std::size_t>(n) % 组.变体.size()], 装备底色};
    return std::nullopt;
}

// The views point at names held by the static tables, not at copies, so they outlive this call.
std::vector<std::string_view> 用到的图标() {
    std::vector<std::string_view> names;
    for (const auto& [path, style] : 固定图标()) names.emplace_back(style.name);
    for (const auto& [name, tint] : 怪物) names.emplace_back(name);
    for (const 装备图标组& 组 : 装备图标())
        for (const char* name : 组.变体) names.emplace_back(name);
    // std::unique drops only neighbouring repeats, so the sort has to come first. "dragon-head",
    // for one, is both a stage boss and a dungeon enemy, and is listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void 注册占位美术(bool 画像素) {
    // Goes in ahead of the general art, whose "UI/" prefix also takes in the button and bar paths.
    engine::Resources::addProvider(std::make_shared<按钮底图>(画像素));
    auto art = std::make_shared<engine::PlaceholderArt>(128, 画像素);
    for (const char* prefix : {"guaiwu/creature_", "wuqi/Sword_", "yifu/Chest_", "kuzi/Pants_", "xiezi/Boots_",
                               "shoutao/Gloves_", "UI/", "fuben1/"})
        art->addPrefix(prefix);
    // Added after its prefixes are set, so it already covers its paths when it joins the list.
    engine::Resources::addProvider(art);
}

}  // namespace 美术资源
