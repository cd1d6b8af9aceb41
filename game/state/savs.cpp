#include "game/state/savs.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/Utf8.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局技能.h"
#include "game/state/全局数据.h"
#include "game/state/封顶.h"

namespace {

std::string 文件名(const std::string& path) { return engine::FileSystem::nameOf(path); }

}  // namespace

void savs::Awake() {
    数据目录_ = 只读 ? engine::Application::chosenDataPath() : engine::Application::persistentDataPath();
    PATH = 数据目录_ + "/Save.data";
    全局技能::技能初始化();

    fs_ = 文件层;
    if (!fs_) {
        自有文件层_ = std::make_unique<engine::PosixFileSystem>();
        fs_ = 自有文件层_.get();
    }
    if (!只读)
        if (auto made = fs_->createDirectories(engine::FileSystem::directoryOf(PATH)); !made.ok())
            engine::Debug::Log("无法创建存档目录: " + made.message);
    存档槽_ = std::make_unique<engine::SaveSlot>(*fs_, PATH, engine::SaveSlot::Clock{},
                                                只读 ? engine::SaveSlot::Access::ReadOnly
                                                     : engine::SaveSlot::Access::ReadWrite);

    if (!存档槽_->removedTemporaries().empty())
        engine::Debug::Log("清除了上次中断写入留下的临时文件 " + std::to_string(存档槽_->removedTemporaries().size()) + " 个");
    if (!读取()) {  // no save, or none that could be read: a new game
        if (只读) {
            全局数据::数据 = 基础::新存档(日期时间::设备现在());
            return;
        }
        新建存档();
        engine::Debug::Log("新建存档");
    }
    if (!只读) {
        // A run that is not real time writes its snapshots at most every 快进写入间隔 of real time.
        engine::Engine* 引擎 = engine::Engine::current();
        写入器_ = std::make_unique<engine::BackgroundWriter>(
            *存档槽_, 引擎 && !引擎->backend().realTime() ? 快进写入间隔 : std::chrono::milliseconds{0});
        备份_ = std::make_unique<存档备份>(*fs_, 数据目录_, 秘钥);
        // Only one game plays on the folder (the lock), so a temporary file here is a killed write's.
        const int 清除 = 存档备份::清除临时文件(*fs_, 备份_->目录()) + 存档备份::清除临时文件(*fs_, 数据目录_ + "/导出");
        if (清除 > 0) engine::Debug::Log("清除了备份和导出目录里中断写入留下的临时文件 " + std::to_string(清除) + " 个");
    }
}

void savs::Start() {
    if (待提示_.empty()) 待提示_ = std::move(换后提示_);
    换后提示_.clear();
    if (!待提示_.empty() && TXTwenben::Instance()) TXTwenben::Instance()->提示文本(待提示_, 3);
    待提示_.clear();
}

/// Moves the loaded record into the live record; false when there is none.
bool savs::载入(std::optional<基础> 记录) {
    if (!记录) return false;
    全局数据::数据 = std::move(*记录);
    if (jichu.角色.empty()) {
        // Every screen and the tap assume the main hero exists.
        jichu.角色.push_back(::角色::主角());
        engine::Debug::Log("存档中没有英雄, 已补上主角");
        if (待提示_.empty()) 待提示_ = "存档中没有英雄, 已补上主角";
    }
    if (BOSS图像) BOSS图像->sprite = engine::Resources::Load(全局数据::数据.BOSS图像);
    return true;
}

void savs::读取存档() { 读取(); }

/// Loads the save, else its backup; false when neither could be read. The record decoded to check the
/// file is the one the game goes on with.
bool savs::读取() {
    std::optional<基础> 记录;
    engine::LoadReport 报告 = 存档槽_->load([&](const std::string& bytes) {
        auto 读出 = 存档文本::解码存档(bytes, 秘钥);
        if (!读出) {
            engine::Debug::Log("存档无法读取: " + 读出.错误);
            return false;
        }
        记录 = std::move(读出.值);
        return true;
    });
    for (const auto& 问题 : 报告.problems) engine::Debug::Log(问题);
    for (const auto& 路径 : 报告.movedAside) engine::Debug::Log("无法读取的存档已保留为 " + engine::utf8::oneLine(路径));
    if (!报告.movedAside.empty()) {
        std::string 保留 = 文件名(报告.movedAside.front());
        待提示_ = 报告.source == engine::SaveSource::Backup ? "存档损坏, 已保留为 " + 保留 + ", 已载入上一份备份"
                                                          : "存档损坏, 已保留为 " + 保留 + ", 开始新游戏";
    }
    if (报告.source == engine::SaveSource::Backup) engine::Debug::Log("已从备份载入存档: " + engine::utf8::oneLine(存档槽_->backupPath()));
    return 载入(std::move(记录));
}

void savs::新建存档() {
    全局数据::数据 = 基础::新存档(日期时间::设备现在());
    engine::IoResult 结果 = 存档槽_->commit(存档文本::编码存档(全局数据::数据, 秘钥));
    if (!结果.ok()) {
        // The game still runs on the new record; the periodic write tries again.
        engine::Debug::Log("新存档写入失败: " + 结果.message);
        if (待提示_.empty()) 待提示_ = "存档无法写入, 游戏进度暂时不会保存";
        return;
    }
    engine::Debug::Log("存档成功");
    读取存档();
}

std::string savs::加密(std::string_view 文本) const { return 存档文本::加密(文本, 秘钥).value_or(std::string(文本)); }

void savs::加() { 封顶::加(全局数据::数据.钻石, 1); }

/// The bytes are written into the memory of a snapshot the writer is done with (the last save's).
void savs::写入() {
    if (!写入器_) return;
    写入器_->poll();  // results are logged by the slot; this only drains the mailbox
    std::string 文件 = 写入器_->reuse();
    存档文本::编码存档(全局数据::数据, 文件, 秘钥);
    // The first save of each day is also the day's copy (written by the writer's thread, before this
    // save); a copy that could not be written is tried again with the next save.
    const std::int64_t 毫秒 = engine::Application::nowUnixMillis();
    if (每日失败_.exchange(false)) 每日已交_.clear();
    if (std::string 今天 = 存档备份::日子(毫秒); 今天 != 每日已交_) {
        每日已交_ = std::move(今天);
        写入器_->post([this, 文件, 毫秒] {
            if (!备份_->写每日(文件, 毫秒)) 每日失败_ = true;
        });
    }
    写入器_->submit(std::move(文件));
}

存档备份* savs::备份() {
    if (写入器_) 写入器_->flush();  // the copies handed to the writer are on disk
    return 备份_.get();
}

std::string savs::当前存档() const { return 存档文本::编码存档(全局数据::数据, 秘钥); }

std::string savs::导出文本() const { return 存档文本::导出文本(当前存档()); }

bool savs::换存档(const std::string& 文件, const std::string& 成功提示, std::string& 错误) {
    auto 记录 = 存档文本::解码存档(文件, 秘钥);
    if (!记录) {
        错误 = "存档无法读取: " + 记录.错误;
        return false;
    }
    if (!写入器_ || !备份_) {
        错误 = "存档只能查看, 不能更换";
        return false;
    }
    if (!备份()->写滚动(当前存档(), engine::Application::nowUnixMillis())) {
        错误 = "当前存档无法保留为备份, 没有更换";
        return false;
    }
    if (const auto 写 = 写入器_->writeNow(文件); !写.ok) {
        错误 = "存档无法写入, 没有更换: " + 写.error;
        return false;
    }
    全局数据::数据 = std::move(*记录.值);
    // Every screen starts again on the new game, as at a start.
    换后提示_ = 成功提示;
    if (engine::Engine* 引擎 = engine::Engine::current())
        if (engine::Scene* 场景 = 引擎->scenes().activeScene()) 引擎->scenes().loadSceneAsync(场景->name());
    return true;
}

std::string savs::导出(std::string& 错误) {
    const std::string 目录 = 数据目录_ + "/导出";
    const 日期时间 t = 日期时间::本地(engine::Application::nowUnixMillis());
    char 名[64];
    std::snprintf(名, sizeof 名, "存档-%04d%02d%02d-%02d%02d%02d.txt", t.年(), t.月(), t.日(), t.时(), t.分(), t.秒());
    const std::string 路径 = 目录 + "/" + 名;
    engine::IoResult 结果 = fs_->createDirectories(目录);
    if (结果.ok()) 结果 = engine::AtomicFile::commit(*fs_, 路径, 导出文本() + "\n");
    if (!结果.ok()) {
        错误 = 结果.message;
        return {};
    }
    return 路径;
}

void savs::FixedUpdate() {
    备份计时 += 0.02;
    if (备份_ && 备份计时 >= 存档备份::间隔秒) {
        // Written by the writer's thread: a failure is logged once, play goes on.
        写入器_->post([this, 文件 = 当前存档(), 毫秒 = engine::Application::nowUnixMillis()] { 备份_->写滚动(文件, 毫秒); });
        备份计时 = 0;
    }
    if (存档速度 >= 1.0) {
        写入();
        存档速度 = 0;
    } else {
        if (新手引导) 新手引导->SetActive(true);
        存档速度 += 0.02;
    }
    if (全局数据::数据.双倍时间 > 0) 全局数据::数据.双倍时间 -= 0.02;
}

void savs::等待写入() {
    if (写入器_) 写入器_->flush();
}

void savs::OnDestroy() {
    // What was handed over before the end is finished; nothing new is written on quit.
    if (写入器_) 写入器_->stop();
    写入器_.reset();
    存档槽_.reset();
}
