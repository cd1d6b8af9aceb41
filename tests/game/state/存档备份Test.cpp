#include "game/state/存档备份.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/PosixFileSystem.h"
#include "support/FaultFileSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const 存档文本::秘钥 键 = *存档文本::解析秘钥("ABCDEFG");
constexpr std::int64_t 毫秒每天 = 86'400'000;
constexpr std::int64_t 正午 = 1'798'200'000'000 / 毫秒每天 * 毫秒每天 + 毫秒每天 / 2;  // noon UTC: the same date in every zone

std::string 存档(int 关卡) {
    基础 r = 基础::新存档(*日期时间::从日期(2027, 1, 2, 9, 0, 0));
    r.关卡 = 关卡;
    return 存档文本::编码存档(r, 键);
}

std::vector<std::string> 文件们(const std::string& 目录) {
    std::vector<std::string> 名;
    for (const auto& e : fs::directory_iterator(目录)) 名.push_back(e.path().filename().string());
    std::sort(名.begin(), 名.end());
    return 名;
}

// Rolling copies keep the newest six, day copies the first save of each of the newest seven days; the list
// comes newest first, each with what the game in it is, and copies within one second do not overwrite
// each other.
TEST(存档备份, 滚动留六份每日留七天) {
    test_support::TempDir dir;
    engine::PosixFileSystem files;
    存档备份 备份(files, dir.path, 键);
    for (int k = 0; k < 9; ++k) ASSERT_TRUE(备份.写滚动(存档(k + 1), 正午 + k * 600'000));
    ASSERT_TRUE(备份.写滚动(存档(10), 正午 + 8 * 600'000));  // the same second as the one before
    for (int d = 0; d < 9; ++d) {
        备份.写每日(存档(100 + d), 正午 + d * 毫秒每天);
        备份.写每日(存档(200 + d), 正午 + d * 毫秒每天 + 1000);  // later the same day: the first stays
    }
    const auto 名 = 文件们(备份.目录());
    EXPECT_EQ(std::count_if(名.begin(), 名.end(), [](const std::string& n) { return n.starts_with("备份-"); }), 6);
    EXPECT_EQ(std::count_if(名.begin(), 名.end(), [](const std::string& n) { return n.starts_with("每日-"); }), 7);

    const auto 列表 = 备份.列表();
    ASSERT_EQ(列表.size(), 13u);
    std::vector<int> 关卡;
    for (const auto& e : 列表) {
        ASSERT_TRUE(e.记录) << e.路径;
        关卡.push_back(e.记录->关卡);
    }
    // The newest day (day 8) is after every rolling copy (all of day 0); the first save of each day is kept.
    EXPECT_EQ(关卡, (std::vector<int>{108, 107, 106, 105, 104, 103, 102, 10, 9, 8, 7, 6, 5}));
    EXPECT_TRUE(列表[0].每日);
    EXPECT_EQ(列表[7].时间.size(), std::string("2027-01-02 09:30:05").size());
}

TEST(存档备份, 读不了的备份列为无法读取) {
    test_support::TempDir dir;
    engine::PosixFileSystem files;
    存档备份 备份(files, dir.path, 键);
    ASSERT_TRUE(备份.写滚动(存档(3), 正午));
    test_support::writeFile(备份.目录() + "/备份-20300101-120000-00.data", "\x01garbage");
    test_support::writeFile(备份.目录() + "/每日-20300102.data", 存档文本::编码存档(基础{}, *存档文本::解析秘钥("abcdefg")));
    const auto 列表 = 备份.列表();
    ASSERT_EQ(列表.size(), 3u);
    EXPECT_FALSE(列表[0].记录);
    EXPECT_FALSE(列表[1].记录);
    EXPECT_TRUE(列表[0].文件.empty());
    ASSERT_TRUE(列表[2].记录);
    EXPECT_EQ(列表[2].文件, 存档(3));
}

// What a killed write leaves (the atomic replace's temporary names) goes; the copies themselves stay.
TEST(存档备份, 清除中断写入留下的临时文件) {
    test_support::TempDir dir;
    engine::PosixFileSystem files;
    存档备份 备份(files, dir.path, 键);
    ASSERT_TRUE(备份.写滚动(存档(1), 正午));
    const auto 留下 = 文件们(备份.目录());
    test_support::writeFile(备份.目录() + "/备份-20270102-120000-01.data.tmp-0123456789abcdef", "half");
    test_support::writeFile(备份.目录() + "/每日-20270102.data.tmp-fedcba9876543210", "");
    test_support::writeFile(备份.目录() + "/说明.txt.tmp-", "not ours: no suffix");
    EXPECT_EQ(存档备份::清除临时文件(files, 备份.目录()), 2);
    auto 期望 = 留下;
    期望.push_back("说明.txt.tmp-");
    std::sort(期望.begin(), 期望.end());
    EXPECT_EQ(文件们(备份.目录()), 期望);
    EXPECT_EQ(存档备份::清除临时文件(files, dir.file("没有这个目录")), 0);
}

// A failing write says so once until one works again, and leaves nothing behind.
TEST(存档备份, 写入失败只记一次) {
    engine::test::FaultFileSystem files;
    ASSERT_TRUE(files.createDirectories("/data").ok());
    存档备份 备份(files, "/data", 键);
    test_support::LogCapture log;
    files.failAt(engine::test::Op::Write, ENOSPC, 0, true);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(备份.写滚动(存档(1), 正午 + k * 600'000));
    EXPECT_EQ(log.count("备份写入失败"), 1) << testing::PrintToString(log.lines);
    std::vector<std::string> 名;
    ASSERT_TRUE(files.listDirectory(备份.目录(), 名).ok());
    EXPECT_TRUE(名.empty()) << testing::PrintToString(名);
    files.clearFailures();
    EXPECT_TRUE(备份.写滚动(存档(1), 正午 + 4 * 600'000));
    EXPECT_EQ(log.count("备份又能写入了"), 1);
    EXPECT_EQ(备份.列表().size(), 1u);
}

}  // namespace
