/*
 * Checks how a font choice is kept between runs: remember() writes a small note into a cache
 * folder, remembered() reads it back, and find() prefers that note to asking fontconfig. The note
 * counts while the font file it names exists. Temporary folders and scoped environment variables
 * keep the tests away from the user's own cache.
 */
#include "engine/media/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "engine/core/Application.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using engine::FontFile;
using engine::FontLocator;
using test_support::ScopedEnv;
using test_support::TempDir;
using test_support::writeFile;

TEST(FontLocator, RemembersAFontAndForgetsOneWhoseFileIsGoneOrWhoseNoteIsBroken) {
    TempDir dir;
    const std::string font = dir.file("字体.ttc");
    writeFile(font, "not really a font");
    const std::string folder = dir.file("缓存/guaji");  // made by remember
    FontLocator::remember(folder, {font, 2});
    auto found = FontLocator::remembered(folder);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, font);
    EXPECT_EQ(found->index, 2);

    const std::string note = folder + "/" + std::string(FontLocator::kCacheFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "nothing left beside the note";
    // A good note is the font path, a newline, the index and a newline. These break it in turn:
    // nothing at all, no index, an index in words, a negative index, no path, a path to no file,
    // and a path to a folder.
    for (const std::string& text : {std::string(""), font, font + "\nzwei\n", font + "\n-1\n", std::string("\n0\n"),
                                    dir.file("没有.ttc") + "\n0\n", dir.path + "\n0\n"}) {
        writeFile(note, text);
        EXPECT_FALSE(FontLocator::remembered(folder)) << text;
    }
    EXPECT_FALSE(FontLocator::remembered(dir.file("没有这个目录")));
}

// A later start takes the remembered font without asking fontconfig; one whose file was removed is asked
// for again and the answer remembered instead.
TEST(FontLocator, FindTakesTheRememberedFontAndAsksAgainWhenItsFileIsGone) {
    TempDir dir;
    ScopedEnv fontVariable("GUAJI_FONT", nullptr);
    // The cache path follows this variable, which the assertion below confirms before anything is
    // written there.
    ScopedEnv cache("XDG_CACHE_HOME", dir.path.c_str());
    const std::string folder = engine::Application::cachePath();
    ASSERT_EQ(folder, dir.file("guaji"));

    const std::string stale = dir.file("旧字体.ttf");
    // The content is no font, so an answer naming this file must come from the note.
    writeFile(stale, "fontconfig would never answer this");
    FontLocator::remember(folder, {stale, 1});
    std::string error;
    auto found = FontLocator::find(error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->path, stale);
    EXPECT_EQ(found->index, 1);

    std::filesystem::remove(stale);
    std::string fontconfigError;
    auto asked = FontLocator::fromFontconfig(fontconfigError);
    // Needs a font on the machine; the remembered half has been checked by now, so a skip loses
    // just the second half.
    if (!asked) GTEST_SKIP() << "no Chinese font installed: " << fontconfigError;
    found = FontLocator::find(error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->path, asked->path);
    // Reading the note again shows that find() replaced the stale entry and did not merely return
    // the new font.
    auto remembered = FontLocator::remembered(folder);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->path, asked->path);
    EXPECT_EQ(remembered->index, asked->index);
}

}  // namespace
