#include "game/dungeon/Yuan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/dungeon/anniu.h"
#include "game/dungeon/连线几何.h"
#include "game/idle/zhandou.h"
#include "game/state/数值格式.h"

namespace {

float 宽度缩放() { return zhandou::布局缩放(); }

anniu* 按钮(engine::GameObject* 节点) { return 节点 ? 节点->GetComponent<anniu>() : nullptr; }

}  // namespace

void Yuan::Awake() { instance = this; }

void Yuan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// In each entry every lower node has a link up, every upper node has one from below, and no links
// cross, so no node is cut off from the start or the boss. Keep this when changing an entry. For n
// = 2 and m = 3, lower 0 leads to 0 and 1, lower 1 to 1 and 2.
const std::vector<std::array<int, 2>>& Yuan::连线表(int n, int m) {
    static const std::vector<std::array<int, 2>> 表[4][4] = {
        {{{0, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {{{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 0}, {1, 1}, {2, 2}},
         {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    };
    return 表[n - 1][m - 1];
}

// The tag is also the picture's resource name, so a renamed tag needs a renamed picture.
std::string Yuan::图片路径(const std::string& 触发事件) { return "fuben1/" + 触发事件; }

void Yuan::销毁地图() {
    for (auto& 层 : 事件)
        for (engine::GameObject* 节点 : 层.事件) 节点->Destroy();
    // Drops the pointers to destroyed nodes and lets the next build count its layers from 0.
    事件.clear();
    for (engine::GameObject* 线 : 线预制体) 线->Destroy();
    线预制体.clear();
}

void Yuan::初始化() {
    销毁地图();
    lineWidth = 20;
    当前关卡 = 1;
    当前小关卡 = 0;
    创建事件预制体();
    预制体赋值();
    连线计算();
    初始化事件();
    初始化图片();
    for (const auto& 层 : 事件)
        for (engine::GameObject* 节点 : 层.事件) anniu::设为可点(节点, false);
    if (!事件.empty() && !事件[0].事件.empty()) anniu::设为可点(事件[0].事件[0], true);
}

void Yuan::创建事件预制体() {
    if (!事件预制体 || !预制体父组件 || !总体坐标标识) return;
    const engine::Vector3 原点 = 总体坐标标识->position();
    const float W = 宽度缩放();
    engine::Scene& 场景 = gameObject().scene();
    // Nodes are named by their place, "节点<layer>_<index>", so scripts can name them.
    auto 放节点 = [&](事件类& 层, float x, float y) {
        // A layer joins 事件 only once filled, so the size of 事件 is the index of the layer being
        // built: the first node of layer 3 is 节点3_0.
        const std::string 名 = "节点" + 数值格式::通用(static_cast<int>(事件.size())) + "_" +
                               数值格式::通用(static_cast<int>(层.事件.size()));
        engine::GameObject& 节点 = 场景.instantiate(事件预制体, &预制体父组件->gameObject(), 名);
        节点.transform().setPosition({x, y, 0});
        层.事件.push_back(&节点);
    };
    // Offsets for 1 to 4 nodes, centred on the origin. They must run left to right, since 连线表
    // pairs nodes by index.
    static const std::vector<float> 偏移[4] = {{0}, {-240, 240}, {-375, 0, 375}, {-375, -120, 120, 375}};
    for (int i = 0; i < 层数; ++i) {
        事件类 层;
        const float y = 原点.y + (300 / W) * static_cast<float>(i);
        if (i == 0 || i == 层数 - 1) {
            放节点(层, 原点.x, y);
        } else {
            const int k = engine::Random::Range(1, 5);
            for (float d : 偏移[k - 1]) 放节点(层, 原点.x + d / W, y);
        }
        事件.push_back(std::move(层));
    }
}

void Yuan::预制体赋值() {
    for (std::size_t l = 0; l < 事件.size(); ++l)
        for (std::size_t j = 0; j < 事件[l].事件.size(); ++j)
            if (anniu* a = 按钮(事件[l].事件[j])) a->标识 = {static_cast<int>(l), static_cast<int>(j)};
}

void Yuan::连线计算() {
    for (std::size_t l = 0; l + 1 < 事件.size(); ++l) {
        const auto& 下层 = 事件[l].事件;
        const auto& 上层 = 事件[l + 1].事件;
        for (const auto& [i, j] : 连线表(static_cast<int>(下层.size()), static_cast<int>(上层.size()))) {
            engine::GameObject* 下 = 下层[static_cast<std::size_t>(i)];
            engine::GameObject* 上 = 上层[static_cast<std::size_t>(j)];
            开始连线(下->transform().localPosition.xy(), 上->transform().localPosition.xy());
            if (anniu* a = 按钮(下)) a->下个点亮.push_back(上);
        }
    }
}

void Yuan::开始连线(engine::Vector2 a, engine::Vector2 b) {
    if (!linePrefab || !预制体父组件) return;
    engine::GameObject& 线 = gameObject().scene().instantiate(linePrefab, gameObject().parent(), "线");
    // Both end points are local to the nodes' parent, so the line is placed under that parent
    // before it moves to 总体坐标标识.
    线.SetParent(&预制体父组件->gameObject(), false);
    线预制体.push_back(&线);
    if (滑动条) 滑动条->setValue(0);
    连线几何::摆放(线.transform(), a, b, lineWidth);
    if (总体坐标标识) 线.SetParent(&总体坐标标识->gameObject(), true);
}

void Yuan::初始化事件() {
    std::size_t S = 0;
    for (const auto& 层 : 事件) S += 层.事件.size();
    const double A = 数值格式::取整((static_cast<double>(S) - 4) * 0.2);
    const double B = 数值格式::取整((static_cast<double>(S) - 4) * 0.3);
    auto 标记 = [](engine::GameObject* 节点, const char* 标签) {
        if (anniu* a = 按钮(节点)) a->触发事件 = 标签;
    };
    if (事件.empty()) return;
    标记(事件.front().事件.front(), "休息事件");
    标记(事件.back().事件.front(), "boss事件");
    if (事件.size() >= 2)
        for (engine::GameObject* 节点 : 事件[事件.size() - 2].事件) 标记(节点, "休息事件");
    // Covers layers 1 to 13; start, boss and the rest layer below the boss are tagged already.
    for (std::size_t l = 1; l + 2 < 事件.size(); ++l) {
        for (engine::GameObject* 节点 : 事件[l].事件) {
            // Each node takes two draws on either path. The smallest map has 16 nodes, so A is at
            // least 2 and B at least 3; with even draws a node becomes a shop in 1 of 6 cases, a
            // random event in 2 and a battle in 3.
            const int c = engine::Random::Range(0, 3);
            if (c == 0 && A > 0) {
                标记(节点, "商店事件");
                const int r = engine::Random::Range(0, 2);
                if (!(r == 0 && A > 1)) 标记(节点, "喽啰事件");
                continue;
            }
            const int r2 = engine::Random::Range(1, 3);
            标记(节点, r2 == 1 && B > 0 ? "随机事件" : "喽啰事件");
        }
    }
}

std::string Yuan::节点名称(const std::string& 触发事件) {
    if (触发事件 == "休息事件") return "休息";
    if (触发事件 == "随机事件") return "奇遇";
    if (触发事件 == "喽啰事件") return "战斗";
    if (触发事件 == "商店事件") return "商店";
    if (触发事件 == "boss事件") return "首领";
    return "";
}

void Yuan::初始化图片() {
    for (const auto& 层 : 事件)
        for (engine::GameObject* 节点 : 层.事件) {
            const anniu* a = 按钮(节点);
            // The picture sits in child 0, so a node without children is passed over.
            if (!a || 节点->children().empty()) continue;
            if (auto* 图 = 节点->children().front()->GetComponent<engine::Image>())
                图->sprite = engine::Resources::Load(图片路径(a->触发事件));
            // A node may also carry a caption "名称" that names its kind in words.
            if (engine::GameObject* 名 = 节点->find("名称"))
                if (auto* 文字 = 名->GetComponent<engine::Text>()) 文字->setText(节点名称(a->触发事件));
        }
}
