// The network time of the real game binary: headless runs against the real time server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/TimeServer.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::writeFile;

constexpr std::int64_t 每小时毫秒 = 3'600'000;

std::int64_t 本机毫秒() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The zone of the game: UTC, so local time is the server's time.
const test_support::Environment 世界时 = {{"TZ", "UTC0"}};

// 25 hours after the save time the panel pays 24 hours, and two runs with the same seed write the same
// save (all but the save time, which follows the device clock): the game clock waited for the answer.
TEST(联网时间, 无窗口运行等时间服务器回答并付离线奖励) {
    TempDir dir;
    const std::int64_t 现在 = 本机毫秒();
    test_support::TimeServer 服务器({"--at", std::to_string(现在)});
    ASSERT_TRUE(服务器.running());

    // A new game, then its save time set back 25 hours and its main hero fighting with attack 25 every second.
    ASSERT_EQ(test_support::runGame(dir, {"--headless", "--seconds", "0.1", "--data-dir", dir.file("a")}, 世界时).status, 0);
    auto 记录 = 存档文本::解码存档(readFile(dir.file("a/Save.data")));
    ASSERT_TRUE(记录) << 记录.错误;
    记录.值->存档时间 = 日期时间::从Unix毫秒(现在 - 25 * 每小时毫秒);
    记录.值->角色[0].攻击力 = 25;
    记录.值->角色[0].攻击速度 = 1;
    记录.值->角色[0].是否上阵 = true;
    std::filesystem::remove(dir.file("a/Save.data.bak"));
    writeFile(dir.file("a/Save.data"), 存档文本::编码存档(*记录.值));
    std::filesystem::create_directory(dir.file("b"));
    std::filesystem::copy_file(dir.file("a/Save.data"), dir.file("b/Save.data"));

    writeFile(dir.file("s.txt"),
              "print Canvas/离线奖励/离线时间文本\nprint Canvas/离线奖励/伤害\nprint Canvas/角色界面/角色界面1/关卡\n"
              "wait 2\nquit\n");
    std::string 存档[2];
    for (int i = 0; i < 2; ++i) {
        const std::string data = dir.file(i == 0 ? "a" : "b");
        auto r = test_support::runGame(dir, {"--headless", "--seed", "7", "--data-dir", data, "--time-url", 服务器.url(),
                                             "--script", dir.file("s.txt")},
                                       世界时);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/离线奖励/离线时间文本"),
                  std::vector<std::string>{"离线24小时0分钟0秒\\n获得以下奖励："});
        EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/离线奖励/伤害"), std::vector<std::string>{"2160000"});
        auto 之后 = 存档文本::解码存档(readFile(data + "/Save.data"));
        ASSERT_TRUE(之后) << 之后.错误;
        EXPECT_EQ(之后.值->关卡, 4) << "stages 1 to 3 killed while away";
        EXPECT_GE(之后.值->存档时间, 日期时间::从Unix毫秒(现在).整秒()) << "the save time follows the clock";
        之后.值->存档时间 = {};
        存档[i] = 存档文本::编码存档(*之后.值);
    }
    EXPECT_EQ(存档[0], 存档[1]) << "a seeded headless run repeats";
    EXPECT_GE(服务器.stop(), 0);
    EXPECT_EQ(服务器.logLines().size(), 2u) << "one request per start";
}

TEST(联网时间, 无窗口运行不指定接口就不请求只显示失败) {
    TempDir dir;
    writeFile(dir.file("s.txt"), "print Canvas/离线奖励/离线时间文本\nquit\n");
    auto r = test_support::runGame(dir, {"--headless", "--data-dir", dir.file("d"), "--script", dir.file("s.txt")},
                                   {{"GUAJI_TIME_ENDPOINT", ""}});  // unset: headless asks no default endpoint
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/离线奖励/离线时间文本"),
              std::vector<std::string>{"联网时间获取失败！请检查网络。"});
}

TEST(联网时间, 只接受http和https接口) {
    TempDir dir;
    auto r = test_support::runGame(dir, {"--headless", "--seconds", "1", "--data-dir", dir.file("d"), "--time-url", "file:///etc/passwd"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--time-url"), std::string::npos) << r.err;
    r = test_support::runGame(dir, {"--headless", "--seconds", "1", "--data-dir", dir.file("d")},
                              {{"GUAJI_TIME_ENDPOINT", "ftp://127.0.0.1/"}});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("GUAJI_TIME_ENDPOINT"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("d/Save.data"))) << "nothing touched";
}

}  // namespace
