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

TEST_F(TextCacheTest, ALabelShrinksToItsBoxBeforeItWrapsAndWrapsWhenShrinkingIsNotEnough) {
    auto& number = label("123456789012345 金币");
    auto natural = cache().get(number, 1, 40, 0, 1);
    ASSERT_GT(natural.width, 0);
    EXPECT_EQ(natural.pixelSize, 40) << "no box: drawn as asked";

    // 85 % of its width: one line, a little smaller.
    int box = natural.width * 85 / 100;
    auto shrunk = cache().get(number, 2, 40, box, 1, box, 60);
    EXPECT_LT(shrunk.pixelSize, 40);
    EXPECT_GE(shrunk.pixelSize, 28) << "never below 70 % of the size";
    EXPECT_LE(shrunk.width, box);
    EXPECT_LT(shrunk.height, natural.height) << "still one line";

    auto fits = cache().get(number, 3, 40, natural.width + 4, 1, natural.width + 4, 60);
    EXPECT_EQ(fits.pixelSize, 40) << "a label that fits keeps its size";

    // Half its width: shrinking to 70 % is not enough, so it wraps at its full size.
    int half = natural.width / 2;
    auto wrapped = cache().get(number, 4, 40, half, 1, half, 400);
    EXPECT_EQ(wrapped.pixelSize, 40);
    EXPECT_GT(wrapped.height, natural.height * 3 / 2);
    // … and, with no room for two lines, shrinks again while it is too tall (down to 70 %).
    auto squeezed = cache().get(number, 5, 40, half, 1, half, natural.height * 3 / 2);
    EXPECT_LT(squeezed.pixelSize, 40);
    EXPECT_GE(squeezed.pixelSize, 28);

    // A label that must not wrap is only shrunk, and spills when even that is not enough.
    number.setWrap(false);
    auto spilled = cache().get(number, 6, 40, 0, 1, half, 60);
    EXPECT_EQ(spilled.pixelSize, 28);
    EXPECT_GT(spilled.width, half);

    // Unchanged label, box and size: drawn from the cache.
    long before = cache().stats().rasterised;
    cache().get(number, 6, 40, 0, 2, half, 60);
    EXPECT_EQ(cache().stats().rasterised, before);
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
