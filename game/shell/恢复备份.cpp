#include "game/shell/恢复备份.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/TXTwenben.h"
#include "game/state/savs.h"
#include "game/state/数值格式.h"

std::string 恢复备份::行文本(const 存档备份::条目& e) {
    std::string 文本 = (e.每日 ? "每日 " : "") + e.时间;
    if (!e.记录) return 文本 + "  无法读取";
    return 文本 + "\n关卡 " + std::to_string(e.记录->关卡) + "  最高关卡 " + std::to_string(e.记录->通关最大关卡数) +
           "  金币 " + 数值格式::显示(e.记录->金币, "f0");
}

void 恢复备份::打开() {
    条目_ = 存档 && 存档->备份() ? 存档->备份()->列表() : std::vector<存档备份::条目>{};
    for (std::size_t i = 0; i < 行.size(); ++i) {
        const bool 有 = i < 条目_.size();
        行[i]->gameObject().SetActive(有);
        if (!有) continue;
        行文字[i]->setText(行文本(条目_[i]));
        行[i]->interactable = 条目_[i].记录.has_value();
    }
    空提示->gameObject().SetActive(条目_.empty());
    确认框->SetActive(false);
    面板->SetActive(true);
}

void 恢复备份::关闭() {
    确认框->SetActive(false);
    面板->SetActive(false);
    选中_.reset();
}

void 恢复备份::选择(std::size_t i) {
    if (i >= 条目_.size() || !条目_[i].记录) return;
    选中_ = i;
    确认文本->setText("恢复 " + 行文本(条目_[i]) + " 的存档?\n当前存档会先保留为备份");
    确认框->SetActive(true);
}

void 恢复备份::确认() {
    if (!选中_ || !存档) return;
    std::string 错误;
    const bool 成功 = 存档->换存档(条目_[*选中_].文件, "已恢复 " + 条目_[*选中_].时间 + " 的备份", 错误);
    关闭();
    if (!成功) TXTwenben::提示(错误, 3);
}

void 恢复备份::取消() {
    确认框->SetActive(false);
    选中_.reset();
}
