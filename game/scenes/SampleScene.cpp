#include "game/scenes/SampleScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/idle/zhandou.h"
#include "game/scenes/控件.h"
#include "game/scenes/梦境副本界面.h"
#include "game/scenes/存档面板.h"
#include "game/shell/设置.h"
#include "game/scenes/提示框.h"
#include "game/scenes/提示行.h"
#include "game/scenes/新手引导.h"
#include "game/scenes/商店界面.h"
#include "game/scenes/灵气界面.h"
#include "game/scenes/礼包界面.h"
#include "game/scenes/视频画面.h"
#include "game/scenes/离线奖励面板.h"
#include "game/scenes/装备界面.h"
#include "game/scenes/英雄界面.h"
#include "game/scenes/角色界面.h"
#include "game/scenes/设置面板.h"
#include "game/scenes/页签栏.h"
#include "game/shell/libao.h"
#include "game/shell/声音.h"
#include "game/shell/键盘操作.h"
#include "game/startup/测试.h"
#include "game/state/功能性提示.h"
#include "game/state/savs.h"
#include "game/state/产品.h"
#include "game/time/获取时间.h"
#include "game/idle/juese0.h"

// The canvas sits at the screen centre and is as large as the reference layout (1080 × 2340); its
// children are drawn in creation order, so what is made later covers what was made before.
namespace SampleScene {

namespace {

struct 声音源 {
    engine::AudioSource* 音乐 = nullptr;
    engine::AudioSource* 音效 = nullptr;
};

/// The music starts on waking; both sources stay silent until the settings panel starts and applies the
/// saved mutes and volumes, so a player who turned the music off never hears its first moment.
声音源 建声音(engine::Scene& scene) {
    auto& music = scene.createObject(声音::音乐对象).AddComponent<engine::AudioSource>();
    music.clip = std::string(声音::背景音乐);
    music.loop = true;
    music.playOnAwake = true;
    music.setMute(true);
    auto& effects = scene.createObject("背景音效").AddComponent<engine::AudioSource>();
    effects.clip = std::string(声音::挥剑);
    effects.setMute(true);
    return {&music, &effects};
}

engine::GameObject& 建画布(engine::Scene& scene) {
    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {产品::参考宽度 / 2.0f, 产品::参考高度 / 2.0f, 0};
    canvas.transform().size = {产品::参考宽度, 产品::参考高度};
    canvas.AddComponent<engine::CanvasScaler>().minimumTextPixels = 主题::字号::最小像素;
    return canvas;
}

}  // namespace

void 构建(engine::Scene& scene) {
    // The save store comes first so that the live record exists before any screen wakes.
    auto& store = scene.createObject("savs").AddComponent<savs>();
    scene.createObject("EventSystem").AddComponent<engine::EventSystem>();
    const 声音源 声音 = 建声音(scene);
    auto& canvas = 建画布(scene);

    const 页签栏::页面们 pages = 页签栏::建页面(canvas);
    auto& nav = 页签栏::构建(canvas, pages);
    存档面板::构建(canvas, 设置面板::构建(canvas, *声音.音乐, *声音.音效, store).gameObject(), store);
    const 提示框::部件 提示 = 提示框::构建(canvas);
    auto& 时间 = 离线奖励面板::构建(scene, canvas);  // over the notice dialog: a return's summary shows above its last kill

    const 角色界面::部件 角色 = 角色界面::构建(*pages[页签栏::角色].内容,
                                                {.存档 = &store, .剑击声音 = 声音.音效, .确定轮回 = 提示.确定轮回});
    灵气界面::构建(*pages[页签栏::灵气].内容, canvas.transform());
    // The new-item card sits on the canvas, over every page: the shop opens chests too.
    装备界面::构建(*pages[页签栏::装备].内容, &canvas);
    英雄界面::构建(*pages[页签栏::英雄].内容, canvas, 角色.英雄.列表, 角色.英雄.卡片);

    // The gift pack, the shop's reward panel (which the pack's video claim opens over it) and the video
    // come above the pages and the other dialogs, in that order.
    控件::接(*角色.战斗, &zhandou::礼包界面, &礼包界面::构建(canvas, canvas).gameObject());
    商店界面::构建(*pages[页签栏::商店].内容, canvas, pages[页签栏::英雄].内容, pages[页签栏::装备].内容,
                 pages[页签栏::角色].内容);
    视频画面::构建(canvas);
    // The dream dungeon covers all of the main screen while it is open.
    auto& 梦境 = 梦境副本界面::构建(canvas, *角色.战斗);

    // The tutorial, over every page, panel and dialog; the save store switches its object on.
    auto& guide = canvas.createChild("新手引导");
    guide.SetActive(false);
    控件::接(store, &savs::新手引导, &guide);
    新手引导::构建(canvas, guide,
                   {.第一张卡片 = &角色.英雄.卡片[0]->transform(),
                    .升级 = &角色.英雄.升级,
                    .BOSS = 角色.BOSS点击区域,
                    .让路 = {&提示.对话框->gameObject(), 时间.离线奖励面板}});
    scene.createObject("测试").AddComponent<测试>();
    提示行::构建(canvas);

    auto& 键盘 = scene.createObject("键盘操作").AddComponent<键盘操作>();
    控件::接(键盘, &键盘操作::导航, &nav);
    控件::接(键盘, &键盘操作::遮挡, &梦境);
    控件::接(键盘, &键盘操作::点击BOSS, [] {
        if (zhandou* 战斗 = zhandou::Instance()) 战斗->dianji();
    });
}

}  // namespace SampleScene
