#include "game/scenes/美术资源.h"

#include <memory>

#include "engine/media/PlaceholderArt.h"
#include "engine/media/Resources.h"

namespace 美术资源 {

void 注册占位美术() {
    auto art = std::make_shared<engine::PlaceholderArt>();
    for (const char* prefix : {"guaiwu/creature_", "wuqi/Sword_", "yifu/Chest_", "kuzi/Pants_", "xiezi/Boots_",
                               "shoutao/Gloves_", "UI/"})
        art->addPrefix(prefix);
    engine::Resources::addProvider(art);
}

}  // namespace 美术资源
