#include "game/shell/libao.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/guanggao.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"

void libao::Start() { UI更新(); }

void libao::FixedUpdate() { UI更新(); }

void libao::UI更新() {
    基础& 数据 = 全局数据::数据;
    const ::礼包& 包 = 数据.游戏礼包[礼包名];
    if (!新手礼包) return;
    engine::GameObject* 文字物体 = 新手礼包->find("Text");
    auto* 文字 = 文字物体 ? 文字物体->GetComponent<engine::Text>() : nullptr;
    auto* 按钮 = 新手礼包->GetComponent<engine::Button>();
    const char* 说明 = !包.是否领取 ? "领取礼包" : 包.广告领取 ? "已领取" : "看广告再领一次";
    if (文字) 文字->setText(说明);
    if (按钮) 按钮->interactable = !(包.是否领取 && 包.广告领取);
}

void libao::礼包领取(int 领取ID) {
    if (领取ID == 1) {
        基础& 数据 = 全局数据::数据;
        ::礼包& 包 = 数据.游戏礼包[礼包名];
        if (!包.是否领取) {
            包.是否领取 = true;
            数据.钻石 += 10;
            数据.兽肉 += 100;
            数据.魂晶 += 200;
            TXTwenben::提示("新手礼包领取成功！", 1);
        } else if (!包.广告领取) {
            if (guanggao* 视频 = canvas ? canvas->GetComponent<guanggao>() : nullptr) 视频->播放广告(2);
        }
    }
    UI更新();
}

void libao::退出() {
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x + 10000, p.y, p.z});
    gameObject().SetActive(false);
}
