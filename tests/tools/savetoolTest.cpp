// Runs the real savetool program on files in a fresh temporary folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/state/存档文本.h"

namespace {

namespace fs = std::filesystem;

class 存档工具 : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        目录 = fs::temp_directory_path() / ("savetool_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(目录);
    }
    void TearDown() override { fs::remove_all(目录); }

    std::string 路径(const std::string& 名) const { return (目录 / 名).string(); }

    static void 写(const std::string& p, std::string_view 内容) {
        std::ofstream f(p, std::ios::binary);
        f << 内容;
    }
    static std::string 读(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    /// Runs savetool with the given arguments; returns its exit code and keeps stdout and stderr.
    int 运行(const std::string& 参数) {
        // The arguments go to the shell as they are, so a test can put a pipe or an input
        // redirection in them. The two output redirections come last and therefore apply to the
        // last command of a pipe, whose exit code is also the one returned. The shell empties both
        // files on each run, so nothing from an earlier run remains.
        const std::string cmd = std::string("'") + GUAJI_SAVETOOL_BINARY + "' " + 参数 + " >'" + 路径("stdout") +
                                "' 2>'" + 路径("stderr") + "'";
        const int st = std::system(cmd.c_str());
        输出 = 读(路径("stdout"));
        错误 = 读(路径("stderr"));
        // system() returns a wait status, not an exit code. The -1 for an abnormal end cannot be
        // confused with the tool's own 0, 1 and 2.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    // The quotes are for the shell; use 路径 instead where C++ code opens the file itself.
    std::string 文件(const std::string& 名) const { return "'" + 路径(名) + "'"; }

    fs::path 目录;
    std::string 输出, 错误;
};

基础 某个存档() {
    // A fixed date instead of the current time, so the save does not depend on when the test runs.
    基础 r = 基础::新存档(*日期时间::从日期(2026, 12, 17, 17, 47, 40));
    r.金币 = 1234567890123456789.0;
    r.角色[0].名字 = "齐天大圣";
    装备 e;
    e.装备名称 = "青锋剑";
    e.装备属性 = {{1, 0.25}};
    r.武器.push_back(e);
    return r;
}

TEST_F(存档工具, 解码成缩进JSON再编码回同样的字节) {
    const std::string 原存档 = 存档文本::编码存档(某个存档());
    写(路径("Save.data"), 原存档);
    ASSERT_EQ(运行("decode " + 文件("Save.data") + " " + 文件("out.json")), 0) << 错误;
    const std::string json = 读(路径("out.json"));
    // The 19-digit amount is printed with 15 significant digits: 1.234567890123456789e18 rounds to
    // 1.23456789012346e+18. The line break and two spaces in the pattern check the indentation as
    // well.
    EXPECT_NE(json.find("\n  \"金币\": 1.23456789012346e+18,\n"), std::string::npos) << json;
    EXPECT_NE(json.find("\"名字\": \"齐天大圣\""), std::string::npos);
    // If the first key were missing, find would give npos, the largest value, and the comparison
    // would fail.
    EXPECT_LT(json.find("\"存档时间\""), json.find("\"灵魂加成数组\""));  // keys keep the file's order

    ASSERT_EQ(运行("encode " + 文件("out.json") + " " + 文件("again.data")), 0) << 错误;
    EXPECT_EQ(读(路径("again.data")), 原存档);
}

TEST_F(存档工具, 编码出的存档游戏能读) {
    写(路径("in.json"), R"({"金币":5,"关卡":12,"角色":[{"名字":"主角","是否上阵":true}],"旧的":1})");
    ASSERT_EQ(运行("encode " + 文件("in.json") + " " + 文件("Save.data")), 0) << 错误;
    // An unknown key is only a warning: it appears on stderr although the exit code is 0.
    EXPECT_NE(错误.find("旧的"), std::string::npos);  // unknown keys are listed
    const auto r = 存档文本::解码存档(读(路径("Save.data")));
    ASSERT_TRUE(r) << r.错误;
    EXPECT_EQ(r.值->金币, 5);
    EXPECT_EQ(r.值->关卡, 12);
    EXPECT_EQ(r.值->角色.at(0).名字, "主角");
}

TEST_F(存档工具, 输入不对就报错且不动输出文件) {
    写(路径("junk.data"), "this is not a save");
    写(路径("bad.json"), "{\"金币\":");
    写(路径("wrong.json"), R"({"金币":"很多"})");
    写(路径("bin.data"), "\xff\xfe\x00\x01");
    struct 例 {
        std::string 参数;
        const char* 原因;
    };
    // The cases cover an input that does not exist, one that cannot be decoded, bytes that are not
    // UTF-8, JSON cut off in the middle and a value of the wrong type. Each message has to name
    // its cause.
    const 例 表[] = {
        {"decode " + 文件("missing.data") + " " + 文件("out"), "missing.data"},
        {"decode " + 文件("junk.data") + " " + 文件("out"), "秘钥不对"},
        {"decode " + 文件("bin.data") + " " + 文件("out"), "UTF-8"},
        {"encode " + 文件("bad.json") + " " + 文件("out"), "JSON"},
        {"encode " + 文件("wrong.json") + " " + 文件("out"), "金币"},
        {"encode " + 文件("missing.json") + " " + 文件("out"), "missing.json"},
    };
    for (const auto& [参数, 原因] : 表) {
        // Written anew for each case, so that damage done by one cannot affect the check of the
        // next.
        写(路径("out"), "old content");
        EXPECT_EQ(运行(参数), 1) << 参数;
        EXPECT_NE(错误.find(原因), std::string::npos) << 参数 << "\n" << 错误;
        EXPECT_EQ(读(路径("out")), "old content") << 参数;
    }
    // Nothing but the files made above: no temporary files left behind.
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(目录)) ++n;
    EXPECT_EQ(n, 7);  // four inputs, out, stdout, stderr
}

// decode X X, encode J J and decode - X < X used to replace their own input.
TEST_F(存档工具, 输出就是输入时拒绝) {
    const std::string 存档 = 存档文本::编码存档(某个存档());
    写(路径("Save.data"), 存档);
    写(路径("in.json"), R"({"钻石":9})");
    fs::create_hard_link(路径("Save.data"), 路径("link.data"));
    for (const std::string& 参数 : {"decode " + 文件("Save.data") + " " + 文件("Save.data"),
                                  "decode " + 文件("Save.data") + " " + 文件("link.data"),
                                  "decode " + 文件("Save.data") + " '" + 目录.string() + "/./Save.data'",
                                  "encode " + 文件("in.json") + " " + 文件("in.json"),
                                  // standard input is the output file
                                  "decode - " + 文件("Save.data") + " <" + 文件("Save.data"),
                                  "encode - " + 文件("link.data") + " <" + 文件("Save.data"),
                                  "encode - " + 文件("in.json") + " <" + 文件("in.json")}) {
        EXPECT_EQ(运行(参数), 2) << 参数;
        EXPECT_NE(错误.find("输出文件就是输入文件"), std::string::npos) << 错误;
    }
    EXPECT_EQ(读(路径("Save.data")), 存档);
    EXPECT_EQ(读(路径("in.json")), R"({"钻石":9})");
}

// "-" is standard input or output, so the tool can sit in a pipe.
TEST_F(存档工具, 横线是标准输入输出) {
    const std::string 存档 = 存档文本::编码存档(某个存档());
    写(路径("Save.data"), 存档);
    ASSERT_EQ(运行("decode " + 文件("Save.data") + " - | '" + GUAJI_SAVETOOL_BINARY + "' encode - -"), 0) << 错误;
    // Exact equality also shows that the tool adds no message or line break of its own to standard
    // output.
    EXPECT_EQ(输出, 存档);
    ASSERT_EQ(运行("decode - " + 文件("out.json") + " <" + 文件("Save.data")), 0) << 错误;
    EXPECT_NE(读(路径("out.json")).find("齐天大圣"), std::string::npos);
}

TEST_F(存档工具, 另用秘钥) {
    写(路径("in.json"), R"({"钻石":9})");
    ASSERT_EQ(运行("--key 'abcdefg' encode " + 文件("in.json") + " " + 文件("Save.data")), 0) << 错误;
    // Without --key the default key is used, which does not fit this save. That is a failure of
    // the data, hence 1 and not the 2 of a usage error.
    EXPECT_EQ(运行("decode " + 文件("Save.data") + " " + 文件("out.json")), 1);
    ASSERT_EQ(运行("--key abcdefg decode " + 文件("Save.data") + " " + 文件("out.json")), 0) << 错误;
    EXPECT_NE(读(路径("out.json")).find("\"钻石\": 9"), std::string::npos);
}

TEST_F(存档工具, 帮助与用法错误) {
    EXPECT_EQ(运行("--help"), 0);
    EXPECT_NE(输出.find("savetool decode SAVE OUT.json"), std::string::npos);
    // In order: no command, no files, an unknown command, one file too few, a key of 5 characters
    // instead of 7, and an unknown option.
    for (const char* 参数 : {"", "decode", "frobnicate a b", "decode a", "--key short decode a b", "--what"}) {
        EXPECT_EQ(运行(参数), 2) << 参数;
        EXPECT_NE(错误.find("用法"), std::string::npos) << 参数;
    }
}

}  // namespace
