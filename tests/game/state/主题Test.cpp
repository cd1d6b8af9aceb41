#include "game/state/主题.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::Color;
namespace 色 = 主题::色;

/// The colour literals written in game code outside the theme, as "file:line: text" (comments skipped).
/// A colour literal is a Color made from numbers, a setColor given a braced value, four numbers returned
/// as a braced value, 8-bit channels written as numbers, or a 0xRRGGBB tint outside the art table (whose per-picture tints describe the
/// pictures themselves).
std::vector<std::string> 主题外的颜色(const std::filesystem::path& 根) {
    const std::regex 字面(R"(\bColor\s*(?:[^\s=;{(]+\s*)?[{(]\s*-?[0-9.])"
                          R"(|setColor\(\s*\{)"
                          R"(|std::uint8_t, [34]>\s*\{\s*[0-9])"
                          R"(|return\s*\{\s*[0-9.]+f?\s*,\s*[0-9.]+f?\s*,\s*[0-9.]+f?\s*,\s*[0-9.]+f?\s*\})");
    const std::regex 色值(R"(\b0x[0-9A-Fa-f]{6}\b)");
    std::vector<std::string> 发现;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(根)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string 名 = std::filesystem::relative(entry.path(), 根).generic_string();
        if (名 == "state/主题.h") continue;
        std::ifstream in(entry.path());
        int 行号 = 0;
        for (std::string line; std::getline(in, line);) {
            ++行号;
            if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
            if (std::regex_search(line, 字面) || (名 != "scenes/美术资源.cpp" && std::regex_search(line, 色值)))
                发现.push_back(名 + ":" + std::to_string(行号) + ": " + line);
        }
    }
    return 发现;
}

TEST(主题Test, 游戏代码的颜色都在主题里) {
    const auto 发现 = 主题外的颜色(std::filesystem::path(GUAJI_SOURCE_DIR) / "game");
    for (const std::string& f : 发现) ADD_FAILURE() << f << "\n  name the colour in game/state/主题.h";
}

TEST(主题Test, 检查认出各种写法的颜色) {
    const auto 目录 = std::filesystem::temp_directory_path() / ("主题Test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(目录 / "state");
    {
        std::ofstream(目录 / "a.cpp") << "constexpr engine::Color 走过色{0.30f, 0.62f, 0.40f, 1};\n"
                                      << "    底->setColor({0.30f, 0.30f, 0.34f, 1});\n"
                                      << "        case 2: return {0, 1, 0, 1};\n"
                                      << "    engine::Color 白色{255, 255, 255, 255};\n"
                                      << "    t.emplace(\"x\", engine::IconStyle{\"upgrade\", 0xFFC83D});\n"
                                      << "    底->setColor(主题::色::节点走过);  // Color{1, 1, 1, 1} in a comment\n"
                                      << "    const float gain[4] = {0.22f, 0.1f, 0.1f, 0.1f};\n"
                                      << "    auto fill = std::array<std::uint8_t, 3>{230, 140, 40};\n";
        std::ofstream(目录 / "state" / "主题.h") << "inline constexpr Color 白{1, 1, 1, 1};\n";
    }
    const auto 发现 = 主题外的颜色(目录);
    std::filesystem::remove_all(目录);
    std::set<std::string> 行;
    for (const std::string& f : 发现) 行.insert(f.substr(0, f.find(": ")));
    EXPECT_EQ(行, (std::set<std::string>{"a.cpp:1", "a.cpp:2", "a.cpp:3", "a.cpp:4", "a.cpp:5", "a.cpp:8"}));
}

// What the player sees: the game's colours draw at full intensity for every non-zero channel.
TEST(主题Test, 游戏的颜色按满亮度画出) {
    EXPECT_EQ(颜色::橙色.clamped(), 颜色::黄色.clamped());
    EXPECT_EQ(颜色::紫色.clamped(), (Color{1, 0, 1, 1}));
    EXPECT_EQ(颜色::黑色.clamped(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(颜色::青色.clamped(), (Color{0, 1, 1, 1}));
    EXPECT_EQ(色::品质[3].clamped(), (Color{1, 0, 1, 1})) << "the purple quality draws as magenta";
}

// Colours that tell states apart must look different where they are drawn.
TEST(主题Test, 区分状态的颜色看得出不同) {
    const std::vector<std::vector<Color>> 组{
        {色::品质[0], 色::品质[1], 色::品质[2], 色::品质[3]},
        {色::属性变好, 色::属性变差, 色::属性不变},
        {色::节点可选, 色::节点走过, 色::节点锁定},
        {色::节点图标, 色::节点图标暗},
        {色::已上阵, 色::未上阵},
        {色::回复数字, 色::伤害数字},
        {色::已装备文字, 色::装备文字},
        {色::品级[0], 色::品级[1], 色::品级[2], 色::品级[3], 色::品级[4], 色::品级[5]},
    };
    for (std::size_t g = 0; g < 组.size(); ++g)
        for (std::size_t i = 0; i < 组[g].size(); ++i)
            for (std::size_t j = i + 1; j < 组[g].size(); ++j)
                EXPECT_NE(组[g][i].clamped(), 组[g][j].clamped()) << "group " << g << ": " << i << " and " << j;
    const std::set<std::uint32_t> 图标(色::品级图标.begin(), 色::品级图标.end());
    EXPECT_EQ(图标.size(), 色::品级图标.size());
    const auto& 七色 = 颜色::颜色数组;
    for (std::size_t i = 0; i < 七色.size(); ++i)
        for (std::size_t j = i + 1; j < 七色.size(); ++j) EXPECT_NE(七色[i], 七色[j]) << "as written: " << i << " and " << j;
}

}  // namespace
