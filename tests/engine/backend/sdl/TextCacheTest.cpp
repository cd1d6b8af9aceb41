#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/backend/sdl/SdlFixture.h"

namespace {

using engine::Text;

class TextCacheTest : public sdl_test::SdlFixture {
protected:
    Text& label(std::string text) {
        auto& t = scene->createObject("标签").AddComponent<Text>();
        t.setText(text);
        return t;
    }
    engine::TextCache& cache() { return backend->renderer().texts(); }
};

TEST_F(TextCacheTest, WrapsInsideTheWidthAndBreaksLines) {
    auto& one = label("挂机");
    auto single = cache().get(one, 1, 20, 0, 1);
    ASSERT_NE(single.texture, nullptr);

    auto& longText = label("欢迎进入游戏，现在简单为你介绍下游戏，点击角色进入角色操作界面");
    auto wrapped = cache().get(longText, 2, 20, 100, 1);
    ASSERT_NE(wrapped.texture, nullptr);
    EXPECT_LE(wrapped.width, 100 + 20) << "only closing punctuation may hang past the edge";
    EXPECT_GE(wrapped.height, 5 * single.height);

    auto& lines = label("第一行\n\n第三行");
    auto broken = cache().get(lines, 3, 20, 0, 1);
    EXPECT_GE(broken.height, 3 * single.height - 2);

    auto& words = label("hello world again");
    auto latin = cache().get(words, 4, 20, 70, 1);
    EXPECT_LE(latin.width, 70);
    EXPECT_GE(latin.height, 2 * single.height);

    auto& empty = label("<color=#FF0000></color>");
    EXPECT_EQ(cache().get(empty, 5, 20, 0, 1).texture, nullptr);
}

TEST_F(TextCacheTest, ANewLabelUnderAReusedIdIsRasterisedAgain) {
    auto& a = label("甲");
    cache().get(a, 9, 20, 0, 1);
    cache().get(a, 9, 20, 0, 2);
    EXPECT_EQ(cache().stats().rasterised, 1);
    auto& b = label("乙");  // another scene's label with the same id
    cache().get(b, 9, 20, 0, 3);
    EXPECT_EQ(cache().stats().rasterised, 2);
    cache().get(b, 9, 24, 0, 4);  // a new canvas scale
    EXPECT_EQ(cache().stats().rasterised, 3);
    cache().get(b, 9, 24, 50, 5);  // a new rectangle width
    EXPECT_EQ(cache().stats().rasterised, 4);
}

}  // namespace
