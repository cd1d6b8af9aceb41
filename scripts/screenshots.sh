#!/usr/bin/env bash
# Shoots every page and dialog of the game at the window sizes given (default 540x1170 and 360x780) into
# OUT/<W>x<H>/NN-name.png, driving the real game through scripts under SDL's offscreen driver. The same
# list every time, so two sets (before and after a change) compare pair by pair.
#
#   bash scripts/screenshots.sh OUT [BUILD_DIR] [WxH ...]
#
# BUILD_DIR defaults to build/ci (the game and the save tool must be built there).
set -euo pipefail

out=${1:?usage: screenshots.sh OUT [BUILD_DIR] [WxH ...]}
build=${2:-build/ci}
shift $(( $# >= 2 ? 2 : 1 ))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x1170 360x780)

root=$(cd "$(dirname "$0")/.." && pwd)
game=$(cd "$build" && pwd)/app/guaji
savetool=$(cd "$build" && pwd)/tools/savetool
[ -x "$game" ] && [ -x "$savetool" ] || { echo "build the game and the save tool in $build first" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy GUAJI_ASSETS="$root/assets" GUAJI_TIME_ENDPOINT= GUAJI_AD_SECONDS=3
export XDG_CACHE_HOME="$work/cache"

# A save: a new game with the jq filter applied to its record.
save() {  # DIR FILTER
    rm -rf "$1"; mkdir -p "$1"
    "$game" --headless --seconds 1.5 --data-dir "$1" >/dev/null
    "$savetool" decode "$1/Save.data" "$work/r.json"
    jq "$2" "$work/r.json" >"$work/r2.json"
    "$savetool" encode "$work/r2.json" "$1/Save.data"
}

# Runs SCRIPT (text on stdin; "shot NAME" lines become screenshots) on the save in DIR at SIZE.
run() {  # SIZE DIR ARGS...
    local size=$1 dir=$2; shift 2
    local shots="$out/$size"; mkdir -p "$shots"
    sed -e "s|^shot \(.*\)|screenshot $shots/\1.png|" >"$work/s.txt"
    echo quit >>"$work/s.txt"
    "$game" --window "$size" --data-dir "$dir" --script "$work/s.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" ||
        { echo "the game failed at $size:" >&2; cat "$work/err.txt" >&2; exit 1; }
}

done_tutorial='.["新手教程"] = 9'
late='.["新手教程"] = 9 | .["关卡"] = 20 | .["通关最大关卡数"] = 20 | .["轮回所需关卡"] = 20
      | .["英雄是否开放"] = true | .["装备是否开放"] = true | .["炼妖是否开放"] = true | .["梦境副本是否开放"] = true
      | .["金币"] = 123456789012 | .["钻石"] = 50000 | .["兽肉"] = 1000000 | .["魂晶"] = 1000000 | .["精魄"] = 30
      | .["潜力丹"] = 3 | .["疾风丹"] = 3 | .["凡品混沌之气"] = 5000 | .["灵品混沌之气"] = 800'
dungeon="$late"' | .["低损耗模式"] = true | .["角色"][0]["成长值"] = 200
      | .["角色"][0]["技能一"] = -1 | .["角色"][0]["技能二"] = -1 | .["角色"][0]["技能三"] = -1'
P=Canvas/角色界面/角色界面1
D=Canvas/梦境副本
N=$D/FuBen/地图/内容/节点
E=Canvas/装备界面/装备界面1
S=Canvas/商店界面/商店界面1

for size in "${sizes[@]}"; do
    echo "shooting at $size" >&2

    # The loading scene and the tutorial's first step on a new game.
    save "$work/new" '.'
    run "$size" "$work/new" <<EOS
wait 0.5
shot 01-载入场景
click Canvas/进入游戏按钮
wait 0.5
shot 02-离线奖励
click Canvas/离线奖励/关闭按钮
wait 0.2
shot 03-新手引导
EOS

    # A new game past the tutorial: the main page, locked tabs, settings, shop, rewards, gift pack, video.
    save "$work/early" "$done_tutorial"
    run "$size" "$work/early" --no-loading <<EOS
click Canvas/离线奖励/关闭按钮
wait 0.5
shot 04-角色页
click Canvas/底部按钮/英雄按钮
wait 0.2
shot 05-提示行-英雄未开放
click Canvas/底部按钮/灵气按钮
click Canvas/灵气界面/灵气界面1/炼妖按钮
wait 0.2
shot 06-灵气页-炼妖未开放
click Canvas/设置按钮
wait 0.2
shot 07-设置
click Canvas/设置/关闭按钮
click Canvas/底部按钮/角色按钮
click $P/礼包按钮
wait 0.2
shot 08-礼包
click Canvas/礼包界面/对话框/退出
click Canvas/底部按钮/商店按钮
wait 0.2
shot 09-商店页
click $S/奖励2
wait 0.2
shot 10-奖励面板
click Canvas/广告确定界面/对话框/确定观看
wait 1.2
shot 11-奖励冷却
wait 60
click $S/奖励1
wait 0.2
click Canvas/广告确定界面/对话框/确定观看
wait 0.1
shot 12-视频通知
wait 1.5
shot 13-视频
wait 3
shot 14-视频结束
click Canvas/激励视频/画面/关闭
wait 0.3
shot 15-视频之后
EOS

    # Late in the game: every feature open, a full roster and a full bag.
    save "$work/late" "$late"
    {
        echo "click Canvas/离线奖励/关闭按钮"
        echo "click Canvas/底部按钮/英雄按钮"
        echo "wait 0.2"
        echo "shot 16-英雄页"
        echo "click Canvas/英雄界面/英雄界面1/招募卡/招募按钮"
        echo "wait 0.1"
        echo "shot 17-招募确认"
        echo "click Canvas/英雄界面/英雄界面1/购买提示/确定购买"
        echo "wait 0.1"
        echo "shot 18-招募结果"
        echo "click Canvas/英雄界面/英雄界面1/招募结果/关闭"
        for _ in $(seq 18); do
            echo "click Canvas/英雄界面/英雄界面1/招募卡/招募按钮"
            echo "click Canvas/英雄界面/英雄界面1/购买提示/确定购买"
            echo "click Canvas/英雄界面/英雄界面1/招募结果/关闭"
        done
        echo "wait 0.1"
        echo "shot 19-英雄页-满员"
        echo "click Canvas/英雄界面/英雄界面1/招募卡/招募按钮"
        echo "wait 0.1"
        echo "click Canvas/英雄界面/英雄界面1/购买提示/确定购买"
        echo "wait 0.1"
        echo "shot 20-招募-满员"
        echo "click Canvas/英雄界面/英雄界面1/购买提示/取消购买"
        echo "click Canvas/底部按钮/装备按钮"
        echo "wait 0.2"
        echo "shot 21-装备页-宝箱"
        echo "click $E/宝箱界面/木质宝箱"
        echo "wait 0.2"
        echo "shot 22-新装备"
        echo "click Canvas/zhuangbeixianshi"
        for _ in $(seq 19); do
            echo "click $E/宝箱界面/黄金宝箱"
            echo "click Canvas/zhuangbeixianshi"
        done
        echo "wait 0.1"
        echo "click $E/宝箱界面/黄金宝箱"
        echo "wait 0.1"
        echo "shot 23-宝箱-背包满"
        echo "click $E/页签/装备"
        echo "wait 0.2"
        echo "shot 24-装备列表"
        echo "click $E/装备列表/列表/内容/0/装备按钮"
        echo "wait 0.1"
        echo "click $E/装备列表/列表/内容/0"
        echo "wait 0.2"
        echo "shot 25-装备详情-已装备"
        echo "click $E/zhuangbeishuxingxianshi/面板/出售"
        echo "wait 0.1"
        echo "shot 26-出售已装备"
        echo "click $E/zhuangbeishuxingxianshi/面板/关闭"
        echo "click Canvas/底部按钮/商店按钮"
        echo "wait 0.2"
        echo "shot 28-商店页-满员满包"
        echo "click Canvas/底部按钮/灵气按钮"
        echo "wait 0.2"
        echo "shot 29-灵气页"
        echo "click Canvas/灵气界面/灵气界面1/炼妖按钮"
        echo "wait 0.2"
        echo "shot 30-炼妖面板"
        echo "click Canvas/灵气界面/灵气界面1/炼妖面板/关闭按钮"
        echo "click Canvas/灵气界面/灵气界面1/加成按钮"
        echo "wait 0.2"
        echo "shot 31-总加成"
        echo "click Canvas/灵气界面/灵气界面1/加成面板/关闭按钮"
        echo "click Canvas/底部按钮/角色按钮"
        echo "wait 1"
        echo "shot 32-角色页-英雄列表"
        echo "click $P/英雄列表/内容/1"
        echo "wait 0.2"
        echo "shot 33-升级面板"
        echo "click $P/升级/滚动视图/内容/右边"
        echo "wait 0.1"
        echo "shot 34-升级面板-下一档"
        echo "drag 540 500 540 1900"
        echo "wait 0.3"
        echo "shot 35-升级面板-技能"
        echo "click $P/升级/滚动视图/内容/技能二栏"
        echo "wait 0.2"
        echo "shot 36-更换技能"
        echo "click $P/升级/更换技能/对话框/取消"
        echo "click $P/升级/关闭"
        echo "click $P/英雄列表/内容/2/出售按钮"
        echo "wait 0.2"
        echo "shot 37-出售英雄"
        echo "click Canvas/出售英雄/出售界面/取消出售"
        echo "click $P/伤害统计按钮"
        echo "wait 0.2"
        echo "shot 38-伤害统计"
        echo "click $P/伤害显示/关闭"
        echo "click $P/轮回按钮"
        echo "wait 0.2"
        echo "shot 39-轮回提示"
        echo "click Canvas/功能性提示/关闭"
    } | run "$size" "$work/late" --no-loading

    # The dream dungeon: seed 14 puts a rest, a battle, a random event and a shop on the first layers.
    save "$work/dungeon" "$dungeon"
    run "$size" "$work/dungeon" --no-loading --seed 14 <<EOS
click Canvas/离线奖励/关闭按钮
click Canvas/底部按钮/装备按钮
click $E/页签/装备
wait 0.2
shot 27-装备列表-空种类
click Canvas/底部按钮/角色按钮
click $P/梦境副本按钮
wait 0.2
shot 40-副本入口
click $D/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮
wait 0.2
shot 41-送宝物
click $D/送宝物/对话框/先发制人按钮
wait 0.2
shot 42-副本地图
click $N/节点0_0
wait 0.2
shot 43-休息
click $D/休息事件/增加攻击力按钮
wait 0.1
shot 44-休息之后
click $D/休息事件/离开按钮
click $N/节点1_1
wait 0.4
shot 45-战斗
wait 6
shot 46-战斗胜利
click $D/战斗事件/战斗成功页面/技能列表/内容/坐标标识/技能卡0/选择按钮
click $D/战斗事件/战斗成功页面/继续按钮
wait 1.1
click $N/节点2_1
wait 0.2
shot 47-奇遇
click $D/随机事件/随机事件一按钮
wait 0.1
shot 48-奇遇之后
click $D/随机事件/离开按钮
click $N/节点3_1
wait 0.2
shot 49-商店
click $D/商店事件/出售技能1
click $D/商店事件/购买按钮
wait 0.1
shot 50-商店-魂力不足
click $D/商店事件/离开按钮
click $D/FuBen/查看技能按钮
wait 0.2
shot 51-查看技能
click $D/查看技能宝物/对话框/关闭按钮
click $D/FuBen/查看宝物按钮
wait 0.2
shot 52-查看宝物
click $D/查看技能宝物/对话框/关闭按钮
click $D/FuBen/退出副本按钮
wait 0.2
shot 53-退出副本
EOS

    # A weak hero loses the first battle.
    save "$work/lose" "$dungeon"' | .["角色"][0]["成长值"] = 1'
    run "$size" "$work/lose" --no-loading --seed 1 <<EOS
click Canvas/离线奖励/关闭按钮
click $P/梦境副本按钮
click $D/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮
click $D/送宝物/对话框/同归于尽按钮
click $N/节点0_0
click $D/休息事件/离开按钮
click $N/节点1_0
wait 30
shot 54-战斗失败
EOS
done
echo "shots in $out" >&2
