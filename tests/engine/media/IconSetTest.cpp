/*
 * Follows an icon from an SVG file to a sprite. body() cuts out what lies inside the svg element,
 * compose() wraps it in a new document with rim, tint and placement, and IconSet::load() does both
 * for paths that a lookup function maps to a style. A path without a style or usable file gives
 * null, which leaves it to another provider. The folder search that finds the icons is tested
 * last.
 */
#include "engine/media/IconSet.h"

#include <gtest/gtest.h>

#include "engine/media/Sprite.h"
#include "support/TempDir.h"

namespace {

using engine::IconSet;
using engine::IconStyle;
using test_support::TempDir;
using test_support::writeFile;

const char* const kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><path fill=\"currentColor\" d=\"M0 0h512v512H0z\"/></svg>\n";

TEST(IconSet, ComposesTheTintedShapesOverADarkRimInOneDocument) {
    std::string body = IconSet::body(kSquare);
    EXPECT_EQ(body, "<path fill=\"currentColor\" d=\"M0 0h512v512H0z\"/>");
    EXPECT_EQ(IconSet::body("no picture here"), "");
    EXPECT_EQ(IconSet::body("<svg viewBox=\"0 0 1 1\">"), "") << "an unclosed document has no content";

    std::string doc = IconSet::compose(body, IconStyle{"square", 0x12ab34, 90});
    EXPECT_TRUE(doc.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\""));
    // No currentColor may be left over, or part of the shape would be drawn without its tint.
    EXPECT_EQ(doc.find("currentColor"), std::string::npos);
    // SVG paints in document order, so the rim has to come first to lie underneath.
    std::size_t rim = doc.find("fill=\"#181820\""), fill = doc.find("fill=\"#12ab34\"");
    ASSERT_NE(rim, std::string::npos);
    ASSERT_NE(fill, std::string::npos);
    EXPECT_LT(rim, fill) << "the rim lies beneath the tinted fill";
    // A quarter turn clockwise about the centre, shrunk to 0.9.
    EXPECT_NE(doc.find("matrix(0.00000 0.90000 -0.90000 0.00000 486.400 25.600)"), std::string::npos) << doc;
    // Mirroring negates the x scale, and the offsets keep the centre fixed: -0.9 * 256 + 486.4 =
    // 256 across and 0.9 * 256 + 25.6 = 256 down. The comparison is textual, so the signs on the
    // zeros matter too.
    std::string mirrored = IconSet::compose(body, IconStyle{"square", 0, 0, true});
    EXPECT_NE(mirrored.find("matrix(-0.90000 -0.00000 -0.00000 0.90000 486.400 25.600)"), std::string::npos) << mirrored;
}

TEST(IconSet, LoadsTheTablesIconsFromTheFolderAndLeavesOtherPathsToTheNextProvider) {
    TempDir dir;
    writeFile(dir.file("square.svg"), kSquare);
    writeFile(dir.file("broken.svg"), "not an svg");
    // Counts lookups: the six loads below must ask once each, whether or not they succeed.
    int asked = 0;
    IconSet set(dir.path, [&](std::string_view path) -> std::optional<IconStyle> {
        ++asked;
        if (path == "a/square") return IconStyle{"square", 0xff0000};
        if (path == "a/square-blue") return IconStyle{"square", 0x0000ff};
        if (path == "a/missing") return IconStyle{"missing"};
        if (path == "a/broken") return IconStyle{"broken"};
        if (path == "a/escape") return IconStyle{"../square"};
        return std::nullopt;
    });
    auto red = set.load("a/square");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->path, "a/square");
    EXPECT_EQ(red->width, 512);
    EXPECT_FALSE(red->pixels) << "drawn at the size shown, so there are no pixels yet";
    // Asserted before use, since the tint is read through this pointer.
    ASSERT_TRUE(red->vector);
    EXPECT_NE(red->vector->find("#ff0000"), std::string::npos);
    auto blue = set.load("a/square-blue");
    ASSERT_TRUE(blue);
    EXPECT_NE(blue->vector->find("#0000ff"), std::string::npos) << "one file, two tints";

    EXPECT_FALSE(set.load("a/missing")) << "a missing file is not this provider's";
    EXPECT_FALSE(set.load("a/broken"));
    EXPECT_FALSE(set.load("a/escape")) << "a name cannot leave the folder";
    EXPECT_FALSE(set.load("b/other"));
    EXPECT_EQ(asked, 6);

    // Refused are an empty name, a leading dash, a capital, a slash, dots and a space; dashes
    // inside a name are fine.
    for (const char* bad : {"", "-x", "A", "a/b", "a.b", "..", "a b"}) EXPECT_FALSE(IconSet::validName(bad)) << bad;
    EXPECT_TRUE(IconSet::validName("perspective-dice-six-faces-random"));
}

TEST(IconSet, FolderCountsOnlyWhenItHoldsAnIcon) {
    TempDir dir;
    EXPECT_EQ(engine::iconFolderIn(""), "");
    EXPECT_EQ(engine::iconFolderIn(dir.path), "") << "no game-icons folder";
    std::filesystem::create_directories(dir.file("game-icons"));
    // The folder now exists and is not empty, but a file that is no SVG does not make it an icon
    // folder.
    writeFile(dir.file("game-icons/info.json"), "{}");
    EXPECT_EQ(engine::iconFolderIn(dir.path), "") << "an empty fetch";
    writeFile(dir.file("game-icons/slime.svg"), kSquare);
    EXPECT_EQ(engine::iconFolderIn(dir.path), dir.file("game-icons"));
}

}  // namespace
