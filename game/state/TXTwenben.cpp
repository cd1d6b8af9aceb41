/*
 * Times one shared label with the static counter 文字消失速度: a prompt sets it to 0, and FixedUpdate
 * raises it until it reaches 时间, then hides and clears the label.
 */
#include "game/state/TXTwenben.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/数值格式.h"
#include "game/state/文字消失.h"

void TXTwenben::Awake() { instance = this; }

void TXTwenben::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TXTwenben::提示文本(const std::string& 文字, float 显示时间) {
    if (!wired(文本, "文本")) return;
    文本->gameObject().SetActive(true);
    文本->setText(文字);
    文本->setFontSize(30);
    文字消失::文字消失速度 = 0;
    时间 = 显示时间;
}

void TXTwenben::提示文本1(const std::string& 文字) {
    if (!wired(文本, "文本")) return;
    文本->setText(文字);
    文本->setFontSize(30);
    文字消失::文字消失速度 = 0;
    时间 = 1;
}

void TXTwenben::FixedUpdate() {
    if (!wired(文本, "文本")) return;
    // From 30 the size reaches 40 after 10 steps, 0.2 s at the 0.02 s counted per step; a 1 s
    // prompt ends after about 50.
    if (文本->fontSize() < 40) 文本->setFontSize(文本->fontSize() + 1);
    if (文字消失::文字消失速度 < 时间) 文字消失::文字消失速度 += 0.02;
    if (文字消失::文字消失速度 >= 时间) {
        文本->gameObject().SetActive(false);
        文本->setText("");
    }
}

double TXTwenben::限制小数点(double 数值) { return 数值格式::限制小数位(数值, 2); }

double TXTwenben::四舍五入(double 数值, int 保留小数位) { return 数值格式::四舍五入(数值, 保留小数位); }

double TXTwenben::限制小数点五位(double 数值) { return 数值格式::限制小数位(数值, 4); }
