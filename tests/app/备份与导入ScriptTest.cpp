// The save's backups, restore, export and import on the real binary, driven by scripts as a player
// would: backups appear on schedule in game time, a restore plays the chosen backup after keeping the
// current game, a broken backup cannot be chosen, an exported text imported into another data folder
// gives the same record (read with savetool), and texts that do not read are refused with nothing changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::lastPrintedText;
using test_support::printedLines;
using test_support::readFile;
using test_support::writeFile;

/// The files of `folder` whose names start with `prefix`, sorted (oldest first).
std::vector<std::string> 文件(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    if (!fs::exists(folder)) return found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

/// Plays `seconds` of game time headless in `data`.
void 玩(const test_support::TempDir& dir, const std::string& data, const std::string& seconds) {
    const auto r = test_support::runGame(dir, {"--headless", "--seconds", seconds, "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.err;
}

/// Runs `lines` as a script on `data` (the settings panel open first); what it printed.
std::string 脚本(const test_support::TempDir& dir, const std::string& data, const std::string& lines) {
    writeFile(dir.file("s.txt"), "click Canvas/离线奖励/关闭按钮\nclick Canvas/设置按钮\n" + lines + "quit\n");
    const auto r = test_support::runGame(dir, {"--headless", "--data-dir", data, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

/// The record's JSON with the time of saving left out (it moves on with every periodic write).
std::string 记录(const std::string& file) {
    auto r = 存档文本::解码存档(file);
    if (!r) return "unreadable: " + r.错误;
    r.值->存档时间 = {};
    return 存档文本::写JSON(*r.值);
}

#ifdef GUAJI_SAVETOOL_BINARY
/// savetool's JSON of a save file or an export text.
std::string 解码(const test_support::TempDir& dir, const std::string& file) {
    const std::string out = dir.file("decoded.json");
    fs::remove(out);
    EXPECT_EQ(std::system((std::string(GUAJI_SAVETOOL_BINARY) + " decode '" + file + "' '" + out + "'").c_str()), 0);
    return readFile(out);
}
#endif

TEST(存档备份, 每玩十分钟备份一次_只留最新六份_每天第一份另留) {
    const struct {
        const char* 秒;
        std::size_t 滚动;
    } 例子[] = {{"590", 0}, {"1300", 2}, {"4300", 6}};
    for (const auto& e : 例子) {
        test_support::TempDir dir;
        玩(dir, dir.file("data"), e.秒);
        const std::string 备份 = dir.file("data/备份");
        EXPECT_EQ(文件(备份, "备份-").size(), e.滚动) << e.秒;
        EXPECT_EQ(文件(备份, "每日-").size(), 1u) << e.秒;
        for (const auto& f : 文件(备份, "")) EXPECT_TRUE(存档文本::解码存档(readFile(f))) << f;
    }
}

TEST(存档备份, 恢复先留下当前存档再玩选中的备份_坏备份不能选) {
    test_support::TempDir dir;
    const std::string data = dir.file("data");
    玩(dir, data, "4300");
    const auto 滚动 = 文件(data + "/备份", "备份-");
    ASSERT_EQ(滚动.size(), 6u);
    writeFile(滚动.front(), "\x01broken");  // the oldest: the list's sixth row
    const std::string 每日 = 文件(data + "/备份", "每日-").at(0);
    const std::string 之前 = readFile(data + "/Save.data");

    const std::string out = 脚本(dir, data,
                                 "click Canvas/设置/恢复备份按钮\n"
                                 "print Canvas/恢复备份/列表/内容/5\n"
                                 "click Canvas/恢复备份/列表/内容/5\n"
                                 "print Canvas/恢复备份/确认框\n"
                                 "print Canvas/恢复备份/列表/内容/6\n"
                                 "print Canvas/恢复备份/列表/内容/7\n"
                                 "click Canvas/恢复备份/列表/内容/6\n"
                                 "print Canvas/恢复备份/确认框/对话框/文本\n"
                                 "click Canvas/恢复备份/确认框/对话框/确定\n"
                                 "wait 0.2\n"
                                 "print Canvas/提示/文本\n"
                                 "print Canvas/恢复备份\n");
    const auto 坏行 = printedLines(out, "Canvas/恢复备份/列表/内容/5");
    ASSERT_EQ(坏行.size(), 1u) << out;
    EXPECT_NE(坏行[0].find("noninteractable"), std::string::npos) << 坏行[0];
    EXPECT_NE(坏行[0].find("无法读取"), std::string::npos) << 坏行[0];
    EXPECT_NE(printedLines(out, "Canvas/恢复备份/确认框").at(0).find("\tinactive\t"), std::string::npos)
        << "a broken backup asks nothing";
    EXPECT_NE(lastPrintedText(out, "Canvas/恢复备份/列表/内容/6").find("每日 "), std::string::npos) << out;
    EXPECT_NE(printedLines(out, "Canvas/恢复备份/列表/内容/7").at(0).find("\tinactive\t"), std::string::npos);
    EXPECT_NE(lastPrintedText(out, "Canvas/恢复备份/确认框/对话框/文本").find("当前存档会先保留为备份"), std::string::npos);
    EXPECT_NE(lastPrintedText(out, "Canvas/提示/文本").find("已恢复"), std::string::npos) << out;
    EXPECT_NE(printedLines(out, "Canvas/恢复备份").at(0).find("\tinactive\t"), std::string::npos)
        << "the main scene started again on the restored game";

    EXPECT_EQ(readFile(data + "/Save.data"), readFile(每日)) << "the day's first save is the game now";
    const auto 之后 = 文件(data + "/备份", "备份-");
    ASSERT_EQ(之后.size(), 6u);
    EXPECT_EQ(std::count(之后.begin(), 之后.end(), 滚动.front()), 0) << "the oldest made room";
    const auto 留下 = 存档文本::解码存档(readFile(之后.back()));
    ASSERT_TRUE(留下);
    EXPECT_GE(留下.值->金币, 存档文本::解码存档(之前).值->金币) << "the game before the restore is the newest backup";
}

TEST(存档导入, 导出再导入到别的文件夹得到同样的记录) {
    test_support::TempDir dir;
    const std::string a = dir.file("a"), b = dir.file("b");
    玩(dir, a, "1300");
    玩(dir, b, "1");
    const std::string 导出 = 脚本(dir, a, "click Canvas/设置/导出存档按钮\nprint Canvas/提示/文本\n");
    const auto 文本文件 = 文件(a + "/导出", "存档-");
    ASSERT_EQ(文本文件.size(), 1u);
    EXPECT_NE(lastPrintedText(导出, "Canvas/提示/文本").find(文本文件[0]), std::string::npos) << "the prompt says where";
    std::string 文本 = readFile(文本文件[0]);
    ASSERT_EQ(std::count(文本.begin(), 文本.end(), '\n'), 1) << "one line";
    文本.pop_back();
    const std::string 原来的b = readFile(b + "/Save.data");

    const std::string out = 脚本(dir, b,
                                 "click Canvas/设置/导入存档按钮\n"
                                 "paste " + 文本 + "\n"
                                 "print Canvas/导入存档/当前存档\n"
                                 "print Canvas/导入存档/导入的存档\n"
                                 "click Canvas/导入存档/确认导入\n"
                                 "wait 0.2\n"
                                 "print Canvas/提示/文本\n");
    const auto 导入的 = 存档文本::解码存档(readFile(a + "/Save.data"));
    ASSERT_TRUE(导入的);
    EXPECT_NE(lastPrintedText(out, "Canvas/导入存档/导入的存档")
                  .find("金币 " + std::to_string(static_cast<long long>(导入的.值->金币))),
              std::string::npos)
        << out;
    EXPECT_NE(lastPrintedText(out, "Canvas/导入存档/当前存档").find("金币 1000"), std::string::npos) << out;
    EXPECT_NE(lastPrintedText(out, "Canvas/提示/文本").find("存档已导入"), std::string::npos) << out;
#ifdef GUAJI_SAVETOOL_BINARY
    EXPECT_EQ(解码(dir, b + "/Save.data"), 解码(dir, 文本文件[0]));
#else
    EXPECT_EQ(readFile(b + "/Save.data"), *存档文本::读导出文本(文本).值);
#endif
    const auto 留下 = 文件(b + "/备份", "备份-");
    ASSERT_EQ(留下.size(), 1u);
    EXPECT_EQ(记录(readFile(留下[0])), 记录(原来的b)) << "b's own game became a backup";
}

TEST(存档导入, 读不了的文字被拒绝且什么都不变) {
    test_support::TempDir dir;
    const std::string data = dir.file("data");
    玩(dir, data, "1");
    const std::string 好 = 存档文本::导出文本(readFile(data + "/Save.data"));
    const std::vector<std::string> 坏文字 = {
        好.substr(0, 好.size() - 9),                                                      // cut
        好.substr(0, 好.size() / 2 / 4 * 4),                                              // cut where base64 still reads
        std::string(存档文本::导出标记) + "TWFu\xff\xfe",                                  // not UTF-8
        "IdleGame2:eyJnb2xkIjoxMDB9",                                                     // another game's
        存档文本::导出文本(存档文本::编码存档(基础{}, *存档文本::解析秘钥("abcdefg"))),  // another key
    };
    std::string lines = "click Canvas/设置/导入存档按钮\nclick Canvas/导入存档/确认导入\nprint Canvas/导入存档/提示\n";
    for (const auto& t : 坏文字)
        lines += "click Canvas/导入存档/清空\npaste " + t +
                 "\nprint Canvas/导入存档/提示\nprint Canvas/导入存档/确认导入\nclick Canvas/导入存档/确认导入\n";
    lines += "print Canvas/导入存档\n";
    const std::string 之前 = readFile(data + "/Save.data");
    const std::string out = 脚本(dir, data, lines);

    const auto 提示 = test_support::printedTexts(out, "Canvas/导入存档/提示");
    ASSERT_EQ(提示.size(), 坏文字.size() + 1) << out;
    EXPECT_NE(提示[0].find("粘贴"), std::string::npos) << "empty: " << 提示[0];
    for (std::size_t i = 1; i < 提示.size(); ++i) EXPECT_NE(提示[i].find("无法导入"), std::string::npos) << i << ": " << 提示[i];
    for (const auto& l : printedLines(out, "Canvas/导入存档/确认导入"))
        EXPECT_NE(l.find("noninteractable"), std::string::npos) << l;
    EXPECT_NE(printedLines(out, "Canvas/导入存档").at(0).find("\tactive\t"), std::string::npos) << "still open";
    EXPECT_EQ(记录(readFile(data + "/Save.data")), 记录(之前));
    EXPECT_TRUE(文件(data + "/备份", "备份-").empty()) << "no game was replaced";
}

}  // namespace
