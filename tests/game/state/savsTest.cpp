/*
 * Runs the save store through first start, periodic writing, loading, repair and disk failure.
 * Each test prepares the files, calls 启动 to load a scene with the store in it, and then compares
 * three things: the live record 全局数据::数据, the file contents and the log. Files and settings have
 * to be in place before 启动, because the store reads them while the scene loads. Notices for the
 * player reach the prompt line one frame later.
 */
#include "game/state/savs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/media/PlaceholderArt.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局技能.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"
#include "support/FaultFileSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using test_support::readFile;
using test_support::writeFile;

/// A main scene reduced to the save store, the tutorial overlay, the boss picture and the prompt line.
class 存档测试 : public test_support::EngineFixture {
protected:
    // The data path points to a temporary directory before any store exists. The art provider
    // answers for the boss pictures by prefix, so sprites load without real image files.
    存档测试() {
        engine::Application::setPersistentDataPath(dir.path);
        auto art = std::make_shared<engine::PlaceholderArt>();
        art->addPrefix("guaiwu/creature_");
        engine::Resources::clear();
        engine::Resources::addProvider(art);
    }
    // File layer, data path and resource providers are shared by the whole process, so they are
    // reset for the next test.
    ~存档测试() override {
        engine.scenes().unloadAll();
        savs::文件层 = nullptr;
        engine::Application::setPersistentDataPath("");
        engine::Resources::clear();
    }

    // Starts the store on the given file system, or on the real disk when `fs` is null. The scene
    // builder runs during loadScene, and only then do `store`, `guide` and `boss` point to the new
    // scene's objects.
    void 启动(engine::FileSystem* fs = nullptr) {
        savs::文件层 = fs;
        engine.scenes().registerScene("存档", [this](engine::Scene& s) {
            store = &s.createObject("savs").AddComponent<savs>();
            guide = &s.createObject("新手引导");
            guide->SetActive(false);
            store->新手引导 = guide;
            boss = &s.createObject("BOSS").AddComponent<engine::Image>();
            store->BOSS图像 = boss;
            auto& prompt = s.createObject("提示");
            auto& t = prompt.AddComponent<TXTwenben>();
            t.文本 = &prompt.createChild("文本").AddComponent<engine::Text>();
        });
        engine.scenes().loadScene("存档");
    }

    std::string 存档路径() const { return dir.file("Save.data"); }

    test_support::TempDir dir;
    test_support::LogCapture log;
    savs* store = nullptr;
    engine::GameObject* guide = nullptr;
    engine::Image* boss = nullptr;
};

TEST_F(存档测试, 首次启动立即写入新存档并读回) {
    启动();
    ASSERT_TRUE(std::filesystem::exists(存档路径()));
    EXPECT_EQ(store->PATH, 存档路径());
    EXPECT_EQ(全局技能::技能.size(), 26u) << "the store fills the skill catalogue on wake";
    auto 成功 = std::find(log.lines.begin(), log.lines.end(), "存档成功");
    auto 新建 = std::find(log.lines.begin(), log.lines.end(), "新建存档");
    ASSERT_NE(成功, log.lines.end());
    ASSERT_NE(新建, log.lines.end());
    // The success line has to come before the new-save line: the file is written before the new
    // game is announced.
    EXPECT_LT(成功, 新建);

    auto 文件 = 存档文本::解码存档(readFile(存档路径()));
    ASSERT_TRUE(文件) << 文件.错误;
    EXPECT_EQ(存档文本::写JSON(*文件.值), 存档文本::写JSON(全局数据::数据));
    // The text form keeps whole seconds only, so a time without a fraction shows that the record
    // went through the file.
    EXPECT_EQ(全局数据::数据.存档时间, 全局数据::数据.存档时间.整秒()) << "the live record is the read-back copy";
    EXPECT_EQ(全局数据::数据.金币, 1000);
    ASSERT_TRUE(boss->sprite);
    EXPECT_EQ(boss->sprite->path, "guaiwu/creature_1");
}

TEST_F(存档测试, 每五十一步写一次存档) {
    启动();
    全局数据::数据.金币 = 777;
    auto 文件金币 = [&] {
        // Waits for a pending write to end, as the file is read directly right after.
        store->等待写入();
        return 存档文本::解码存档(readFile(存档路径())).值->金币;
    };
    // Fifty steps leave the file alone and the next one writes. The second round gives the same
    // count, so counting starts afresh after each write.
    engine.fixedSteps(50);
    EXPECT_EQ(文件金币(), 1000);
    engine.fixedSteps(1);
    EXPECT_EQ(文件金币(), 777);
    全局数据::数据.金币 = 778;
    engine.fixedSteps(50);
    EXPECT_EQ(文件金币(), 777);
    engine.fixedSteps(1);
    EXPECT_EQ(文件金币(), 778);
}

TEST_F(存档测试, 不写入的步激活新手引导并倒数双倍时间) {
    启动();
    engine.fixedSteps(1);
    EXPECT_TRUE(guide->activeSelf());
    // One step above and these 49 make the fifty that do not write, so the following step is the
    // writing one.
    engine.fixedSteps(49);
    guide->SetActive(false);
    engine.fixedSteps(1);  // the writing step leaves the overlay alone
    EXPECT_FALSE(guide->activeSelf());

    全局数据::数据.双倍时间 = 0.01;
    // One step takes off 0.02: 0.01 becomes -0.01. Ten more steps change nothing, because the
    // countdown stops once the value is below zero.
    engine.fixedSteps(1);
    EXPECT_NEAR(全局数据::数据.双倍时间, -0.01, 1e-12);
    engine.fixedSteps(10);
    EXPECT_NEAR(全局数据::数据.双倍时间, -0.01, 1e-12);
}

TEST_F(存档测试, 已有存档载入为活动记录并加载BOSS图像) {
    基础 记录 = 基础::新存档(*日期时间::从日期(2026, 12, 17, 17, 47, 40));
    记录.金币 = 1234567890123456789.0;
    记录.BOSS图像 = "guaiwu/creature_3";
    writeFile(存档路径(), 存档文本::编码存档(记录));
    启动();
    EXPECT_EQ(log.count("新建存档"), 0);
    // The text holds fifteen significant digits, so 1234567890123456789 comes back as
    // 1.23456789012346E+18.
    EXPECT_EQ(全局数据::数据.金币, 1.23456789012346E+18);
    EXPECT_EQ(store->jichu.金币, 全局数据::数据.金币);
    ASSERT_TRUE(boss->sprite);
    EXPECT_EQ(boss->sprite->path, "guaiwu/creature_3");
    store->加();
    EXPECT_EQ(全局数据::数据.钻石, 记录.钻石 + 1);
    // The scramble is an exclusive or with the key, so applying it twice gives the text back.
    EXPECT_EQ(store->加密(store->加密("英雄{\"a\":1}")), "英雄{\"a\":1}");
}

// A save that parses but holds no hero used to load, and the first tap then read hero 0 of an empty
// roster on every start.
TEST_F(存档测试, 没有英雄的存档补上主角) {
    // One save lacks the roster key and the other has an empty roster. The second also holds 77
    // gold and runs last, which the check after the loop relies on.
    for (const std::string json : {"{}", "{\"角色\":[],\"金币\":77.0}"}) {
        SCOPED_TRACE(json);
        writeFile(存档路径(), *存档文本::编码JSON(json));
        启动();
        ASSERT_EQ(全局数据::数据.角色.size(), 1u);
        EXPECT_EQ(全局数据::数据.角色[0].名字, ::角色::主角().名字);
        EXPECT_EQ(store->jichu.角色.size(), 1u);
        EXPECT_EQ(log.count("存档中没有英雄, 已补上主角"), 1);
        engine.frames(1);
        EXPECT_EQ(TXTwenben::Instance()->文本->text(), "存档中没有英雄, 已补上主角");
        // The next round needs a fresh store and an empty log, or the repair line would be counted
        // twice.
        engine.scenes().unloadAll();
        log.lines.clear();
    }
    EXPECT_EQ(全局数据::数据.金币, 77) << "the rest of the record is kept";
}

TEST_F(存档测试, 损坏的存档保留在旁并载入备份) {
    基础 旧 = 基础::新存档(*日期时间::从日期(2026, 1, 2));
    // An amount that a new game does not have, so the check tells the backup from a fresh start.
    旧.金币 = 4242;
    writeFile(存档路径() + ".bak", 存档文本::编码存档(旧));
    writeFile(存档路径(), "\x01garbage, not a save");
    启动();
    EXPECT_EQ(全局数据::数据.金币, 4242);
    std::vector<std::string> 保留;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        if (e.path().filename().string().starts_with("Save.data.broken-")) 保留.push_back(e.path().string());
    ASSERT_EQ(保留.size(), 1u);
    EXPECT_EQ(readFile(保留[0]), "\x01garbage, not a save") << "the broken save is kept byte for byte";
    engine.frames(1);
    ASSERT_NE(TXTwenben::Instance(), nullptr);
    EXPECT_NE(TXTwenben::Instance()->文本->text().find("已载入上一份备份"), std::string::npos);
    EXPECT_TRUE(TXTwenben::Instance()->文本->gameObject().activeSelf());
}

TEST_F(存档测试, 没有可用备份时开始新游戏而不覆盖损坏的存档) {
    // No .bak file is written here, so the store finds nothing to fall back on.
    writeFile(存档路径(), "{not scrambled json");
    启动();
    EXPECT_EQ(log.count("新建存档"), 1);
    EXPECT_EQ(全局数据::数据.金币, 1000);
    int 保留 = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        if (e.path().filename().string().starts_with("Save.data.broken-")) {
            ++保留;
            EXPECT_EQ(readFile(e.path().string()), "{not scrambled json");
        }
    EXPECT_EQ(保留, 1);
    engine.frames(1);
    EXPECT_NE(TXTwenben::Instance()->文本->text().find("开始新游戏"), std::string::npos);
}

TEST_F(存档测试, 写入失败时游戏继续且只记录一次) {
    engine::test::FaultFileSystem fs;
    启动(&fs);
    const std::string 目录 = engine::FileSystem::directoryOf(store->PATH);
    // A copy taken before the failures begin, to compare the file with afterwards.
    std::string 写好的 = *fs.contents(store->PATH);
    fs.failAt(engine::test::Op::SyncData, ENOSPC, 0, true);
    全局数据::数据.金币 = 5;
    // Five rounds of 51 steps reach the writing step five times, yet the log may hold a single
    // failure line.
    for (int i = 0; i < 5; ++i) {
        engine.fixedSteps(51);
        store->等待写入();
    }
    EXPECT_EQ(log.count("Save failed"), 1) << "a failing disk is reported once, not on every retry";
    EXPECT_EQ(*fs.contents(store->PATH), 写好的) << "the old save stays byte for byte";
    // Only the save and its backup may remain, so a failed write must not leave a temporary file
    // behind.
    for (const auto& name : fs.names(目录)) EXPECT_TRUE(name == "Save.data" || name == "Save.data.bak") << name;
    EXPECT_EQ(全局数据::数据.金币, 5);

    fs.clearFailures();
    // Once the disk works again the next writing step stores the live record: earlier failures do
    // not switch saving off.
    engine.fixedSteps(51);
    store->等待写入();
    EXPECT_EQ(存档文本::解码存档(*fs.contents(store->PATH)).值->金币, 5);
}

}  // namespace
