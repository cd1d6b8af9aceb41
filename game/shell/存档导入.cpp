#include "game/shell/存档导入.h"

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/state/TXTwenben.h"
#include "game/state/savs.h"
#include "game/state/全局数据.h"
#include "game/state/存档文本.h"
#include "game/state/数值格式.h"

std::string 存档导入::摘要(const std::string& 标题, const 基础& 记录) {
    return 标题 + "\n关卡 " + std::to_string(记录.关卡) + "\n最高关卡 " + std::to_string(记录.通关最大关卡数) + "\n金币 " +
           数值格式::显示(记录.金币, "f0") + "\n英雄 " + std::to_string(记录.角色.size()) + " 名";
}

void 存档导入::导出() {
    if (!存档) return;
    std::string 错误;
    const std::string 路径 = 存档->导出(错误);
    bool 已复制 = false;
    if (engine::Engine* 引擎 = engine::Engine::current()) {
        std::string 原因;
        已复制 = 引擎->backend().setClipboardText(存档->导出文本(), 原因);
    }
    if (路径.empty())
        TXTwenben::提示(已复制 ? "存档已复制到剪贴板 (文件未能写入: " + 错误 + ")" : "导出失败: " + 错误, 3);
    else
        TXTwenben::提示((已复制 ? "存档已复制到剪贴板, 并保存到 " : "存档已保存到 ") + 路径, 3);
}

void 存档导入::打开() {
    输入框->setText("");
    对话框->SetActive(true);
}

void 存档导入::清空() { 输入框->setText(""); }

void 存档导入::关闭() {
    对话框->SetActive(false);
    文件_.clear();
}

void 存档导入::文字变了(const std::string& 文字) {
    文件_.clear();
    当前存档->setText(摘要("当前存档", 全局数据::数据));
    导入存档->setText("");
    确认导入->interactable = false;
    if (文字.empty()) {
        提示->setText("粘贴 (Ctrl+V) 或输入导出的存档文字");
        return;
    }
    auto 字节 = 存档文本::读导出文本(文字);
    if (!字节) {
        提示->setText("无法导入: " + 字节.错误);
        return;
    }
    auto 记录 = 存档文本::解码存档(*字节.值, 存档 ? 存档->秘钥 : 存档文本::默认秘钥());
    if (!记录) {
        提示->setText("无法导入: 存档文字无法读取 (不完整, 或来自别的版本)");
        return;
    }
    文件_ = std::move(*字节.值);
    导入存档->setText(摘要("导入的存档", *记录.值));
    确认导入->interactable = true;
    提示->setText("确认后当前存档会先保留为备份");
}

void 存档导入::确认() {
    if (文件_.empty() || !存档) return;
    std::string 错误;
    const bool 成功 = 存档->换存档(文件_, "存档已导入, 原来的存档已保留为备份", 错误);
    关闭();
    if (!成功) TXTwenben::提示("导入失败: " + 错误, 3);
}
