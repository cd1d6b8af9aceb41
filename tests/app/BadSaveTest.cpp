// The real game started on a table of bad saves: whatever lies under Save.data, the game starts, plays
// (taps included) and quits without crashing or hanging, keeps what it could not read aside with its
// bytes, and leaves a save that loads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::writeFile;

// A table row pairs a function that plants something at the Save.data path with the fate expected
// of it: loaded, or moved beside it under a Save.data.broken- name. One test walks the rows, each
// in a fresh temporary folder. It notes the type, size and bytes before the game runs, because the
// run replaces what lies at that path, then compares them with what was set aside. Whatever the
// row, the Save.data left at the end must decode and hold at least one hero.
基础 某个记录() { return 基础::新存档(*日期时间::从日期(2026, 12, 1, 8, 0, 0)); }

/// How the bad file must be found after the run.
enum class 结局 { 载入, 保留在旁 };

// A row carries a function instead of bytes because some cases are not plain files: a directory, a
// FIFO, a symbolic link. 类型 is looked at only when 应当 is 保留在旁.
struct 坏存档 {
    const char* 名字;
    std::function<void(const std::string& 路径)> 做;
    结局 应当;
    fs::file_type 类型 = fs::file_type::regular;  ///< of what is kept aside
};

std::string 存档(const 基础& r) { return 存档文本::编码存档(r); }

const std::vector<坏存档>& 表() {
    static const std::vector<坏存档> 例子 = {
        {"空文件", [](const std::string& p) { writeFile(p, ""); }, 结局::保留在旁},
        {"垃圾", [](const std::string& p) { writeFile(p, "\x01garbage"); }, 结局::保留在旁},
        {"截断一半", [](const std::string& p) { const auto s = 存档(某个记录()); writeFile(p, s.substr(0, s.size() / 2)); },
         结局::保留在旁},
        {"别的秘钥", [](const std::string& p) { writeFile(p, 存档文本::编码存档(某个记录(), *存档文本::解析秘钥("abcdefg"))); },
         结局::保留在旁},
        {"不是UTF-8", [](const std::string& p) { writeFile(p, "\xff\xfe\x00\x01{"); }, 结局::保留在旁},
        {"中间有NUL", [](const std::string& p) { auto s = 存档(某个记录()); s[s.size() / 2] = '\0'; writeFile(p, s); },
         结局::保留在旁},
        {"空对象", [](const std::string& p) { writeFile(p, *存档文本::编码JSON("{}")); }, 结局::载入},
        {"没有英雄", [](const std::string& p) { writeFile(p, *存档文本::编码JSON("{\"角色\":[],\"关卡\":3}")); }, 结局::载入},
        {"极大的值",
         [](const std::string& p) {
             基础 r = 某个记录();
             // These counters start at the top of int, so adding even 1 in plain int arithmetic
             // would overflow. The row still expects a normal load, with nothing set aside.
             r.关卡 = r.通关最大关卡数 = r.招募等级 = r.宝箱等级 = INT_MAX;
             r.兽肉 = r.魂晶 = r.钻石 = r.精魄 = INT_MAX;
             r.金币 = std::numeric_limits<double>::max();
             r.角色[0].成长值 = 3e10;
             // 1 << 30 is 1073741824, and doubling it gives 2147483648, one more than INT_MAX.
             r.凡品聚灵阵等级 = 1 << 30;
             writeFile(p, 存档(r));
         },
         结局::载入},
        {"目录", [](const std::string& p) { fs::create_directory(p); }, 结局::保留在旁, fs::file_type::directory},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 结局::保留在旁, fs::file_type::fifo},
        {"指向/dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, 结局::保留在旁,
         fs::file_type::symlink},
        {"2GB稀疏文件", [](const std::string& p) { writeFile(p, "x"); fs::resize_file(p, std::uintmax_t{2} << 30); },
         结局::保留在旁},
    };
    return 例子;
}

TEST(BadSave, EveryBadSaveStartsPlaysAndKeepsItsBytes) {
    for (const 坏存档& c : 表()) {
        SCOPED_TRACE(c.名字);
        test_support::TempDir dir;
        const std::string data = dir.file("data");
        fs::create_directory(data);
        const std::string 路径 = data + "/Save.data";
        c.做(路径);
        // symlink_status does not follow links, so the /dev/zero row is noted as a symlink and not
        // as the device behind it.
        const fs::file_status 原状 = fs::symlink_status(路径);
        // The type test comes first because file_size fails on a directory or FIFO. Opening the
        // FIFO would wait for a writer, and /dev/zero has no end. The sparse file of 2147483648
        // bytes is over the limit, so its text stays empty and only its size is compared.
        const std::string 原字节 =
            原状.type() == fs::file_type::regular && fs::file_size(路径) < 1000000 ? readFile(路径) : std::string();
        const auto 原大小 = 原状.type() == fs::file_type::regular ? fs::file_size(路径) : 0;

        // Taps go through the player's tap path (the hero at index 0); two seconds include periodic saves.
        const auto r = test_support::runGame(dir, {"--headless", "--seconds", "2", "--autotap", "8", "--data-dir", data},
                                             {}, 60);
        // A failed ASSERT leaves the whole test, so the rows after the first bad status are not
        // run. The trace above names the row.
        ASSERT_EQ(r.status, 0) << (r.status == test_support::kHung ? "hung" : "crashed") << "\n" << r.err;

        std::vector<fs::path> 在旁;
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().starts_with("Save.data.broken-")) 在旁.push_back(e.path());
        if (c.应当 == 结局::载入) {
            EXPECT_TRUE(在旁.empty());
        } else {
            // Exactly one: the saves that follow the first must not set anything aside again. It
            // is an ASSERT because the next lines index element 0.
            ASSERT_EQ(在旁.size(), 1u);
            EXPECT_EQ(fs::symlink_status(在旁[0]).type(), c.类型);
            if (c.类型 == fs::file_type::regular) {
                EXPECT_EQ(fs::file_size(在旁[0]), 原大小);
                if (原大小 < 1000000) {
                    EXPECT_EQ(readFile(在旁[0].string()), 原字节) << "kept byte for byte";
                }
            }
        }
        const auto 之后 = 存档文本::解码存档(readFile(路径));
        ASSERT_TRUE(之后) << 之后.错误;
        // This also covers the row whose 角色 array is empty: it counts as loadable, yet a hero must
        // exist by the end of the run.
        EXPECT_FALSE(之后.值->角色.empty());
    }
}

}  // namespace
