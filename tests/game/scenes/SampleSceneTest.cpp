#include "game/scenes/SampleScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cultivation/属性加成.h"
#include "game/cultivation/混沌之气.h"
#include "game/dungeon/ChaKan.h"
#include "game/dungeon/ChaKanAssts.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XieRuShuJu.h"
#include "game/dungeon/XiuXI.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/dungeon/anniu.h"
#include "game/equipment/jiachenglei.h"
#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/heroes/chushouyongbing.h"
#include "game/heroes/shengji.h"
#include "game/heroes/yongbing.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/idle/juese0.h"
#include "game/idle/shanghaijisuan.h"
#include "game/idle/双倍收益时长.h"
#include "game/idle/空卡片.h"
#include "game/equipment/空种类提示.h"
#include "game/shell/功能锁.h"
#include "game/idle/shoushang.h"
#include "game/idle/zhandou.h"
#include "game/idle/轮回.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/guanggao.h"
#include "game/shell/libao.h"
#include "game/shell/底部按钮.h"
#include "game/shell/广告.h"
#include "game/shell/激励视频.h"
#include "game/shell/设置.h"
#include "game/shell/键盘操作.h"
#include "game/state/TXTwenben.h"
#include "game/state/功能性提示.h"
#include "game/state/savs.h"
#include "game/time/获取时间.h"
#include "game/time/离线奖励.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/载入场景.h"

namespace {

/// A field the scene must fill: its name and a check that says what is wrong with it ("" when wired).
struct 字段 {
    const char* 名;
    std::function<std::string(const engine::Component&)> 问题;
};

/// A pointer field: set.
template <class T, class P>
字段 字(const char* name, P* T::*member) {
    return {name, [member](const engine::Component& c) -> std::string {
                return static_cast<const T&>(c).*member ? "" : "is not set";
            }};
}

/// A callable field (a template, a hook): not empty.
template <class T, class Sig>
字段 字(const char* name, std::function<Sig> T::*member) {
    return {name, [member](const engine::Component& c) -> std::string {
                return static_cast<const T&>(c).*member ? "" : "is empty";
            }};
}

/// Every entry of a list of pointers is set.
template <class List>
std::string 全部接好(const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return "entry " + std::to_string(i) + " is not set";
    return "";
}

/// A fixed array of pointers: every entry set.
template <class T, class P, std::size_t N>
字段 字(const char* name, std::array<P*, N> T::*member) {
    return {name, [member](const engine::Component& c) { return 全部接好(static_cast<const T&>(c).*member); }};
}

/// A list of pointers: `个数` entries, every one set.
template <class T, class P>
字段 字(const char* name, std::vector<P*> T::*member, std::size_t 个数) {
    return {name, [member, 个数](const engine::Component& c) -> std::string {
                const auto& list = static_cast<const T&>(c).*member;
                if (list.size() != 个数)
                    return "has " + std::to_string(list.size()) + " entries, expected " + std::to_string(个数);
                return 全部接好(list);
            }};
}

struct 组件说明 {
    std::function<bool(const engine::Component&)> 是;
    int 个数;                    ///< instances the scene holds
    std::vector<字段> 字段们;    ///< the fields its builder fills
};

template <class T>
std::function<bool(const engine::Component&)> 类型() {
    return [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
}

/// Every game component of the main scene, how many of it there are and what the builders wire. Fields
/// left out are filled by the component itself, or hold values rather than scene objects.
const std::map<std::string, 组件说明>& 接线表() {
    static const std::map<std::string, 组件说明> 表 = {
        // ---- shell and state ----
        {"savs", {类型<savs>(), 1, {字("新手引导", &savs::新手引导), 字("BOSS图像", &savs::BOSS图像)}}},
        {"TXTwenben", {类型<TXTwenben>(), 1, {字("文本", &TXTwenben::文本)}}},
        {"功能性提示",
         {类型<功能性提示>(), 1,
          {字("文本组件", &功能性提示::文本组件), 字("文本标题", &功能性提示::文本标题), 字("canvas", &功能性提示::canvas),
           字("确定轮回", &功能性提示::确定轮回), 字("兽肉文本", &功能性提示::兽肉文本), 字("魂晶文本", &功能性提示::魂晶文本),
           字("钻石文本", &功能性提示::钻石文本), 字("关闭按钮", &功能性提示::关闭按钮)}}},
        {"双倍收益时长", {类型<双倍收益时长>(), 1, {字("文本", &双倍收益时长::文本)}}},
        {"空卡片", {类型<空卡片>(), yongbing::英雄上限, {字("底", &空卡片::底), 字("按钮", &空卡片::按钮), 字("空位", &空卡片::空位)}}},
        {"空种类提示", {类型<空种类提示>(), 1, {字("卡片", &空种类提示::卡片), 字("文本", &空种类提示::文本)}}},
        // The hero and equipment tabs, the refining and dungeon buttons; only the tabs have a toggle.
        {"功能锁",
         {类型<功能锁>(), 4, {字("锁图标", &功能锁::锁图标), 字("新标记", &功能锁::新标记), 字("文字", &功能锁::文字)}}},
        {"获取时间", {类型<获取时间>(), 1, {字("离线奖励面板", &获取时间::离线奖励面板)}}},
        {"离线奖励",
         {类型<离线奖励>(), 1,
          {字("离线时间文本", &离线奖励::离线时间文本), 字("离线数据文本", &离线奖励::离线数据文本),
           字("canvas", &离线奖励::canvas)}}},
        {"底部按钮",
         {类型<底部按钮>(), 1,
          {字("角色界面", &底部按钮::角色界面), 字("灵气界面", &底部按钮::灵气界面), 字("英雄界面", &底部按钮::英雄界面),
           字("装备界面", &底部按钮::装备界面), 字("商店界面", &底部按钮::商店界面), 字("角色界面1", &底部按钮::角色界面1),
           字("灵气界面1", &底部按钮::灵气界面1), 字("英雄界面1", &底部按钮::英雄界面1), 字("装备界面1", &底部按钮::装备界面1),
           字("商店界面1", &底部按钮::商店界面1), 字("角色按钮", &底部按钮::角色按钮), 字("灵气按钮", &底部按钮::灵气按钮),
           字("英雄按钮", &底部按钮::英雄按钮), 字("装备按钮", &底部按钮::装备按钮), 字("商店按钮", &底部按钮::商店按钮)}}},
        {"设置",
         {类型<设置>(), 1,
          {字("背景音乐", &设置::背景音乐), 字("背景音效", &设置::背景音效), 字("背景音乐滑动条", &设置::背景音乐滑动条),
           字("背景音效滑动条", &设置::背景音效滑动条), 字("背景音乐选中框", &设置::背景音乐选中框),
           字("背景音效选中框", &设置::背景音效选中框), 字("低损耗模式选中框", &设置::低损耗模式选中框),
           字("canvas", &设置::canvas)}}},
        {"键盘操作", {类型<键盘操作>(), 1, {字("导航", &键盘操作::导航), 字("点击BOSS", &键盘操作::点击BOSS), 字("遮挡", &键盘操作::遮挡)}}},

        // ---- the character page: boss fight, hero cards, damage statistics and numbers ----
        {"zhandou",
         {类型<zhandou>(), 1,
          {字("jinbibiaoqian", &zhandou::jinbibiaoqian), 字("guankabiaoqian", &zhandou::guankabiaoqian),
           字("金币减免文本", &zhandou::金币减免文本), 字("伤害减免文本", &zhandou::伤害减免文本),
           字("钻石显示文本", &zhandou::钻石显示文本), 字("双倍收益文本", &zhandou::双倍收益文本),
           字("BOSS减伤文本", &zhandou::BOSS减伤文本), 字("BOSS易伤文本", &zhandou::BOSS易伤文本),
           字("血量显示", &zhandou::血量显示), 字("BOSS图像", &zhandou::BOSS图像), 字("血量百分比", &zhandou::血量百分比),
           字("轮回按钮", &zhandou::轮回按钮), 字("剑击嗖的声音", &zhandou::剑击嗖的声音), 字("梦境副本", &zhandou::梦境副本),
           字("礼包界面", &zhandou::礼包界面), 字("角色受伤", &zhandou::角色受伤)}}},
        {"轮回", {类型<轮回>(), 1, {}}},  // works through zhandou and the notice dialog
        // One card per hero the roster may hold.
        {"juese0",
         {类型<juese0>(), yongbing::英雄上限,
          {字("名称", &juese0::名称), 字("等级", &juese0::等级), 字("攻击力", &juese0::攻击力),
           字("攻击速度", &juese0::攻击速度), 字("成长值", &juese0::成长值), 字("上阵", &juese0::上阵),
           字("升级", &juese0::升级), 字("出售按钮", &juese0::出售按钮), 字("canvas", &juese0::canvas),
           字("出售", &juese0::出售), 字("上下阵按钮", &juese0::上下阵按钮)}}},
        {"shanghaijisuan",
         {类型<shanghaijisuan>(), 1,
          {字("伤害文本", &shanghaijisuan::伤害文本), 字("伤害显示", &shanghaijisuan::伤害显示),
           字("中心位置", &shanghaijisuan::中心位置), 字("开关", &shanghaijisuan::开关)}}},
        // 角色受伤 stays null: the component takes it from its own object, and the hurt animation is the
        // boss's, played by zhandou; nothing here reads it.
        {"shoushang",
         {类型<shoushang>(), 1,
          {字("数字批", &shoushang::数字批)}}},
        // The dungeon's floating numbers, made with each of its hits.
        {"TxTshanghaixianshi", {类型<TxTshanghaixianshi>(), 0, {}}},
        {"shengji",
         {类型<shengji>(), 1,
          {字("角色名称", &shengji::角色名称), 字("角色等级", &shengji::角色等级), 字("攻击力", &shengji::攻击力),
           字("攻击速度", &shengji::攻击速度), 字("攻击力等级", &shengji::攻击力等级),
           字("攻击速度等级", &shengji::攻击速度等级), 字("成长值", &shengji::成长值),
           字("增加的攻击力", &shengji::增加的攻击力), 字("增加的攻击速度", &shengji::增加的攻击速度),
           字("升级攻击力所需金币", &shengji::升级攻击力所需金币), 字("升级攻击速度所需金币", &shengji::升级攻击速度所需金币),
           字("升级速度按钮", &shengji::升级速度按钮), 字("疾风丹按钮", &shengji::疾风丹按钮),
           字("升级图标", &shengji::升级图标, 1), 字("升级消耗文本", &shengji::升级消耗文本), 字("升级", &shengji::升级),
           字("canvas", &shengji::canvas), 字("技能一名称", &shengji::技能一名称), 字("技能一描述", &shengji::技能一描述),
           字("技能二名称", &shengji::技能二名称), 字("技能二描述", &shengji::技能二描述),
           字("技能三名称", &shengji::技能三名称), 字("技能三描述", &shengji::技能三描述), 字("更换技能", &shengji::更换技能),
           字("更换消耗的钻石", &shengji::更换消耗的钻石), 字("确定更换技能", &shengji::确定更换技能),
           字("取消更换技能", &shengji::取消更换技能), 字("需要的兽肉文本", &shengji::需要的兽肉文本),
           字("库存文本", &shengji::库存文本)}}},

        // ---- the hero page ----
        {"yongbing",
         {类型<yongbing>(), 1,
          {字("兽肉1", &yongbing::兽肉1), 字("兽肉2", &yongbing::兽肉2), 字("兽肉3", &yongbing::兽肉3),
           字("兽肉4", &yongbing::兽肉4), 字("兽肉5", &yongbing::兽肉5), 字("兽肉6", &yongbing::兽肉6),
           字("兽肉", &yongbing::兽肉), 字("需要的兽肉", &yongbing::需要的兽肉), 字("招募等级文本", &yongbing::招募等级文本),
           字("购买提示", &yongbing::购买提示), 字("招募结果", &yongbing::招募结果),
           字("招募结果文本", &yongbing::招募结果文本)}}},
        {"chushouyongbing",
         {类型<chushouyongbing>(), 1,
          {字("出售界面", &chushouyongbing::出售界面), 字("角色总览", &chushouyongbing::角色总览),
           字("确定出售", &chushouyongbing::确定出售), 字("取消出售", &chushouyongbing::取消出售),
           字("技能秘典", &chushouyongbing::技能秘典), 字("技能秘典数量显示", &chushouyongbing::技能秘典数量显示),
           字("兽肉", &chushouyongbing::兽肉), 字("潜力丹", &chushouyongbing::潜力丹), 字("疾风丹", &chushouyongbing::疾风丹),
           字("英雄名称", &chushouyongbing::英雄名称)}}},

        // ---- the spirit page ----
        {"属性加成",
         {类型<属性加成>(), 1,
          {字("canvas", &属性加成::canvas), 字("伤害加成文本", &属性加成::伤害加成文本),
           字("金币加成文本", &属性加成::金币加成文本), 字("灵气获得加成文本", &属性加成::灵气获得加成文本),
           字("金币消耗减少文本", &属性加成::金币消耗减少文本), 字("解锁升级英雄文本", &属性加成::解锁升级英雄文本),
           字("精魄数量文本", &属性加成::精魄数量文本), 字("升级提示文本", &属性加成::升级提示文本),
           字("buff攻击力文本", &属性加成::buff攻击力文本), 字("buff伤害加成文本", &属性加成::buff伤害加成文本),
           字("buff攻击伤害加成文本", &属性加成::buff攻击伤害加成文本),
           字("buff点击伤害加成文本", &属性加成::buff点击伤害加成文本),
           字("buff攻击速度加成文本", &属性加成::buff攻击速度加成文本),
           字("buff金币获得加成文本", &属性加成::buff金币获得加成文本),
           字("buff灵气获得加成文本", &属性加成::buff灵气获得加成文本),
           字("buff金币消耗减少文本", &属性加成::buff金币消耗减少文本), 字("加成面板", &属性加成::加成面板),
           字("炼妖面板", &属性加成::炼妖面板)}}},
        // 按钮文本 and 升级需要的混沌之气 are looked up on start under the objects the builder wires, so
        // they show that it named those children as the component expects.
        {"混沌之气",
         {类型<混沌之气>(), 1,
          {字("混沌气", &混沌之气::混沌气), 字("小混沌气", &混沌之气::小混沌气, 混沌之气::品级数),
           字("大混沌气", &混沌之气::大混沌气, 混沌之气::品级数 - 1), 字("文本显示", &混沌之气::文本显示),
           字("聚灵阵等级", &混沌之气::聚灵阵等级), 字("升级按钮", &混沌之气::升级按钮), 字("按钮文本", &混沌之气::按钮文本),
           字("升级需要的金币文本", &混沌之气::升级需要的金币文本), 字("升级混沌之气图标", &混沌之气::升级混沌之气图标),
           字("升级需要的混沌之气文本", &混沌之气::升级需要的混沌之气文本),
           字("升级需要的混沌之气", &混沌之气::升级需要的混沌之气), 字("混沌之气数量显示", &混沌之气::混沌之气数量显示),
           字("混沌之气选中", &混沌之气::混沌之气选中)}}},

        // ---- the equipment page: one slot card per item the bag may hold ----
        {"zhuangbei",
         {类型<zhuangbei>(), zhuangbei::装备上限,
          {字("装备图片框", &zhuangbei::装备图片框), 字("装备图片", &zhuangbei::装备图片), 字("装备名称", &zhuangbei::装备名称),
           字("装备等级", &zhuangbei::装备等级), 字("装备按钮", &zhuangbei::装备按钮), 字("滑动条", &zhuangbei::滑动条),
           字("宝箱阴影", &zhuangbei::宝箱阴影), 字("装备阴影", &zhuangbei::装备阴影),
           字("装备获取界面", &zhuangbei::装备获取界面), 字("木质宝箱价格", &zhuangbei::木质宝箱价格),
           字("青铜宝箱价格", &zhuangbei::青铜宝箱价格), 字("黄金宝箱价格", &zhuangbei::黄金宝箱价格),
           字("钻石宝箱价格", &zhuangbei::钻石宝箱价格), 字("魂晶显示文本", &zhuangbei::魂晶显示文本),
           字("背包上限", &zhuangbei::背包上限), 字("武器是否选中", &zhuangbei::武器是否选中),
           字("衣服是否选中", &zhuangbei::衣服是否选中), 字("裤子是否选中", &zhuangbei::裤子是否选中),
           字("鞋子是否选中", &zhuangbei::鞋子是否选中), 字("手套是否选中", &zhuangbei::手套是否选中),
           字("宝箱是否选中", &zhuangbei::宝箱是否选中), 字("宝箱等级文本", &zhuangbei::宝箱等级文本)}}},
        {"jiachenglei", {类型<jiachenglei>(), 1, {}}},  // reads the save only
        // ---- shop ----
        {"广告",
         {类型<广告>(), 1,
          {字("canvas", &广告::canvas), 字("广告描述", &广告::广告描述), 字("奖励说明", &广告::奖励说明),
           字("视频广告", &广告::视频广告), 字("按钮数组", &广告::按钮数组, 5), 字("离线需要的钻石文本", &广告::离线需要的钻石文本),
           字("英雄需要的钻石文本", &广告::英雄需要的钻石文本), 字("装备需要的钻石文本", &广告::装备需要的钻石文本),
           字("潜力丹需要的钻石文本", &广告::潜力丹需要的钻石文本), 字("疾风丹需要的钻石文本", &广告::疾风丹需要的钻石文本),
           字("精魄需要的钻石文本", &广告::精魄需要的钻石文本), 字("拥有钻石文本", &广告::拥有钻石文本),
           字("今日次数文本", &广告::今日次数文本), 字("英雄界面", &广告::英雄界面), 字("装备界面", &广告::装备界面),
           字("角色界面", &广告::角色界面)}}},
        {"guanggao", {类型<guanggao>(), 1, {字("广告确定界面", &guanggao::广告确定界面)}}},
        {"libao", {类型<libao>(), 1, {字("新手礼包", &libao::新手礼包), 字("canvas", &libao::canvas)}}},
        {"激励视频",
         {类型<激励视频>(), 1,
          {字("画面", &激励视频::画面), 字("倒计时", &激励视频::倒计时), 字("动画", &激励视频::动画),
           字("跳过按钮", &激励视频::跳过按钮), 字("关闭按钮", &激励视频::关闭按钮), 字("提示框", &激励视频::提示框),
           字("提示", &激励视频::提示)}}},
        {"zhuangbeixianshi",
         {类型<zhuangbeixianshi>(), 1,
          {字("装备名称", &zhuangbeixianshi::装备名称), 字("装备属性", &zhuangbeixianshi::装备属性),
           字("装备图标", &zhuangbeixianshi::装备图标), 字("中心位置", &zhuangbeixianshi::中心位置)}}},
        {"zhuangbeishuxingxianshi",
         {类型<zhuangbeishuxingxianshi>(), 1,
          {字("装备框", &zhuangbeishuxingxianshi::装备框), 字("装备图片", &zhuangbeishuxingxianshi::装备图片),
           字("装备名称", &zhuangbeishuxingxianshi::装备名称), 字("装备等级", &zhuangbeishuxingxianshi::装备等级),
           字("装备属性", &zhuangbeishuxingxianshi::装备属性), 字("装备价值", &zhuangbeishuxingxianshi::装备价值),
           字("中心位置", &zhuangbeishuxingxianshi::中心位置)}}},
        {"zhuangbeiduibi",
         {类型<zhuangbeiduibi>(), 1,
          {字("攻击力文本", &zhuangbeiduibi::攻击力文本), 字("伤害加深文本", &zhuangbeiduibi::伤害加深文本),
           字("攻击伤害加成文本", &zhuangbeiduibi::攻击伤害加成文本), 字("攻击速度文本", &zhuangbeiduibi::攻击速度文本),
           字("点击伤害加成文本", &zhuangbeiduibi::点击伤害加成文本), 字("金币加成文本", &zhuangbeiduibi::金币加成文本),
           字("攻击力图像", &zhuangbeiduibi::攻击力图像), 字("伤害加深图像", &zhuangbeiduibi::伤害加深图像),
           字("攻击伤害加成图像", &zhuangbeiduibi::攻击伤害加成图像), 字("攻击速度图像", &zhuangbeiduibi::攻击速度图像),
           字("点击伤害加成图像", &zhuangbeiduibi::点击伤害加成图像), 字("金币加成图像", &zhuangbeiduibi::金币加成图像)}}},

        // ---- the dream dungeon; cards, rows, nodes and lines are made from templates while it is used ----
        {"FuBen",
         {类型<FuBen>(), 1,
          {字("角色名文本", &FuBen::角色名文本), 字("等级文本", &FuBen::等级文本), 字("成长值文本", &FuBen::成长值文本),
           字("生命值文本", &FuBen::生命值文本), 字("攻击力文本", &FuBen::攻击力文本), 字("防御力文本", &FuBen::防御力文本),
           字("攻击速度文本", &FuBen::攻击速度文本), 字("魂力文本", &FuBen::魂力文本),
           字("当前大关卡文本", &FuBen::当前大关卡文本), 字("Canvas", &FuBen::Canvas), 字("送宝物", &FuBen::送宝物),
           字("休息事件", &FuBen::休息事件), 字("随机事件", &FuBen::随机事件), 字("战斗事件", &FuBen::战斗事件),
           字("商店事件", &FuBen::商店事件), 字("退出副本按钮事件", &FuBen::退出副本按钮事件),
           字("查看技能宝物", &FuBen::查看技能宝物), 字("梦境副本", &FuBen::梦境副本)}}},
        {"Yuan",
         {类型<Yuan>(), 1,
          {字("总体坐标标识", &Yuan::总体坐标标识), 字("事件预制体", &Yuan::事件预制体), 字("预制体父组件", &Yuan::预制体父组件),
           字("滑动条", &Yuan::滑动条), 字("linePrefab", &Yuan::linePrefab)}}},
        {"ZhanDou",
         {类型<ZhanDou>(), 1,
          {字("角色生命文本", &ZhanDou::角色生命文本), 字("角色等级文本", &ZhanDou::角色等级文本),
           字("角色攻击力文本", &ZhanDou::角色攻击力文本), 字("角色防御力文本", &ZhanDou::角色防御力文本),
           字("角色攻击速度文本", &ZhanDou::角色攻击速度文本), 字("角色治疗加成文本", &ZhanDou::角色治疗加成文本),
           字("角色毒层数文本", &ZhanDou::角色毒层数文本), 字("敌人生命文本", &ZhanDou::敌人生命文本),
           字("敌人等级文本", &ZhanDou::敌人等级文本), 字("敌人攻击力文本", &ZhanDou::敌人攻击力文本),
           字("敌人防御力文本", &ZhanDou::敌人防御力文本), 字("敌人攻击速度文本", &ZhanDou::敌人攻击速度文本),
           字("敌人治疗加成文本", &ZhanDou::敌人治疗加成文本), 字("敌人毒层数文本", &ZhanDou::敌人毒层数文本),
           字("角色血条", &ZhanDou::角色血条), 字("敌人血条", &ZhanDou::敌人血条), 字("角色攻击进度", &ZhanDou::角色攻击进度),
           字("敌人攻击进度", &ZhanDou::敌人攻击进度), 字("成功滑动条", &ZhanDou::成功滑动条),
           字("伤害文本预制体", &ZhanDou::伤害文本预制体), 字("角色伤害文本父组件", &ZhanDou::角色伤害文本父组件),
           字("敌人伤害文本父组件", &ZhanDou::敌人伤害文本父组件), 字("战斗成功升级", &ZhanDou::战斗成功升级),
           字("战斗成功文本", &ZhanDou::战斗成功文本), 字("坐标标识", &ZhanDou::坐标标识), 字("技能预制体", &ZhanDou::技能预制体),
           字("战斗失败页面", &ZhanDou::战斗失败页面), 字("战斗成功页面", &ZhanDou::战斗成功页面),
           字("技能选择次数", &ZhanDou::技能选择次数), 字("宝物名称", &ZhanDou::宝物名称), 字("宝物说明", &ZhanDou::宝物说明),
           字("敌人图片", &ZhanDou::敌人图片)}}},
        {"ChaKan",
         {类型<ChaKan>(), 1,
          {字("技能预制体", &ChaKan::技能预制体), 字("父物体", &ChaKan::父物体), 字("起始位置", &ChaKan::起始位置),
           字("滑动条", &ChaKan::滑动条)}}},
        {"FuBenZaiRu",
         {类型<FuBenZaiRu>(), 1,
          {字("载入英雄预制体", &FuBenZaiRu::载入英雄预制体), 字("坐标标识", &FuBenZaiRu::坐标标识),
           字("预制体父组件", &FuBenZaiRu::预制体父组件), 字("Canvas", &FuBenZaiRu::Canvas), 字("送宝物", &FuBenZaiRu::送宝物),
           字("梦境副本", &FuBenZaiRu::梦境副本), 字("滑动条", &FuBenZaiRu::滑动条)}}},
        // The rest, random-event and shop pages so far only open and close; their own widgets come with
        // what happens inside them.
        {"XiuXI", {类型<XiuXI>(), 1, {}}},
        {"SuiJi", {类型<SuiJi>(), 1, {}}},
        {"ShanDian", {类型<ShanDian>(), 1, {}}},
        {"XieRuShuJu", {类型<XieRuShuJu>(), 0, {}}},
        {"ChaKanAssts", {类型<ChaKanAssts>(), 0, {}}},
        {"ZhandouJiNeng", {类型<ZhandouJiNeng>(), 0, {}}},
        {"anniu", {类型<anniu>(), 0, {}}},
    };
    return 表;
}

/// Engine components (texts, buttons, groups ...) need no row; every other component is the game's own.
/// Told apart by the mangled type name (Itanium ABI, as GCC and Clang write it): engine types start "N6engine".
bool 引擎组件(const engine::Component& c) {
    const std::string name = typeid(c).name();
    return name.rfind("N6engine", 0) == 0;
}

void 遍历(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& f) {
    f(o);
    for (auto& c : o.children()) 遍历(*c, f);
}

class 主场景测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
};

// Every game component of the scene has a row in the table, appears as often as the row says, and has
// each of its scene fields filled in.
TEST_F(主场景测试, 组件字段全部接好) {
    std::map<std::string, int> 个数;
    遍历(scene->root(), [&](const engine::GameObject& o) {
        for (auto& c : o.components()) {
            bool 有行 = false;
            for (auto& [name, 说明] : 接线表()) {
                if (!说明.是(*c)) continue;
                有行 = true;
                ++个数[name];
                for (auto& f : 说明.字段们)
                    if (std::string 问题 = f.问题(*c); !问题.empty())
                        ADD_FAILURE() << o.path() << ": " << name << "." << f.名 << " " << 问题;
            }
            EXPECT_TRUE(有行 || 引擎组件(*c)) << o.path() << ": " << typeid(*c).name() << " has no row in 接线表";
        }
    });
    for (auto& [name, 说明] : 接线表()) EXPECT_EQ(个数[name], 说明.个数) << name;
}

// The handlers are connected: every tab, switch and slider reports its changes, every button acts.
TEST_F(主场景测试, 控件都有处理函数) {
    遍历(scene->root(), [&](const engine::GameObject& o) {
        // A widget the player cannot use (a bar that only shows a value) needs no handler.
        if (auto* t = o.GetComponent<engine::Toggle>(); t && t->interactable) {
            EXPECT_GT(t->onValueChanged.listenerCount(), 0u) << o.path();
        }
        if (auto* s = o.GetComponent<engine::Slider>(); s && s->interactable) {
            EXPECT_GT(s->onValueChanged.listenerCount(), 0u) << o.path();
        }
        if (auto* b = o.GetComponent<engine::Button>(); b && b->interactable) {
            EXPECT_GT(b->onClick.listenerCount(), 0u) << o.path();
        }
    });
}

TEST_F(主场景测试, 存档最先唤醒且画布自适应屏幕) {
    ASSERT_FALSE(scene->root().children().empty());
    EXPECT_NE(scene->root().children().front()->GetComponent<savs>(), nullptr);
    EXPECT_NE(物体("Canvas").GetComponent<engine::CanvasScaler>(), nullptr);
    EXPECT_EQ(engine::EventSystem::instance, 物体("EventSystem").GetComponent<engine::EventSystem>());
    engine::Vector3 p = 物体("Canvas").transform().position();
    EXPECT_EQ(p.x, 540);
    EXPECT_EQ(p.y, 1170);
}

TEST_F(主场景测试, 五个页面有各自的标题背景和页签) {
    const std::vector<std::pair<std::string, std::string>> 页 = {
        {"角色界面", "角色"}, {"灵气界面", "灵气"}, {"英雄界面", "英雄"}, {"装备界面", "装备"}, {"商店界面", "商店"}};
    const std::vector<std::string> 页签 = {"角色按钮", "灵气按钮", "英雄按钮", "装备按钮", "商店按钮"};
    std::set<std::tuple<float, float, float>> 背景;
    for (std::size_t i = 0; i < 页.size(); ++i) {
        auto& [name, title] = 页[i];
        EXPECT_EQ(组件<engine::Text>("Canvas/" + name + "/" + name + "1/标题").text(), title);
        EXPECT_EQ(组件<engine::Text>("Canvas/底部按钮/" + 页签[i] + "/文字").text(), title);
        auto c = 组件<engine::Image>("Canvas/" + name).color();
        背景.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(背景.size(), 页.size());
    EXPECT_NE(物体("Canvas/角色界面/角色界面1/BOSS").GetComponent<engine::Image>()->sprite, nullptr);
}

// Body text must stay readable when the reference layout is shown at half size.
TEST_F(主场景测试, 文字不小于二十八) {
    遍历(scene->root(), [&](const engine::GameObject& o) {
        if (auto* t = o.GetComponent<engine::Text>()) { EXPECT_GE(t->fontSize(), 28) << o.path(); }
    });
}

// The prompt line and the notice dialog are drawn over everything else on the canvas.
TEST_F(主场景测试, 提示行和提示框在最上层) {
    auto& kids = 物体("Canvas").children();
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids.back()->name, "提示");
    EXPECT_LT(物体("Canvas/设置").siblingIndex(), 物体("Canvas/功能性提示").siblingIndex());
    EXPECT_LT(物体("Canvas/底部按钮").siblingIndex(), 物体("Canvas/设置").siblingIndex());
}

TEST_F(主场景测试, 提示框关闭按钮移开提示框) {
    功能性提示::Instance()->提示(false, "标题", "内容", "1", "2");
    EXPECT_EQ(物体("Canvas/功能性提示").transform().position().x, 540);
    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/功能性提示/关闭")));
    EXPECT_EQ(物体("Canvas/功能性提示").transform().position().x, 540 + 5000);
}

// Scripts click by the paths in docs/controls.md: each one listed there names an object of the scene.
TEST_F(主场景测试, 文档里的路径都存在) {
    std::ifstream in(std::string(GUAJI_SOURCE_DIR) + "/docs/controls.md");
    ASSERT_TRUE(in) << "docs/controls.md missing";
    const std::regex row(R"(^\| `([^`]+)`(, `([^`]+)`)? \|)");
    // The rows under "## Loading scene" name objects of the loading scene (built, never activated).
    engine::Scene 载入(场景注册::载入场景);
    载入场景::构建(载入);
    const engine::Scene* 场景 = scene;
    bool any = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) 场景 = line == "## Loading scene" ? &载入 : scene;
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        any = true;
        EXPECT_NE(场景->find(m[1].str()), nullptr) << m[1].str();
        if (m[3].matched) {
            EXPECT_NE(场景->find(m[3].str()), nullptr) << m[3].str();
        }
    }
    EXPECT_TRUE(any) << "no object paths found in docs/controls.md";
}

}  // namespace
