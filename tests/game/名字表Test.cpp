// docs/names.md names every folder under game/ (as `game/<folder>/`) and every header there (by its
// name, `<name>`), so a new folder or component cannot be left out of the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(名字表, 写着game下的每个文件夹和头文件) {
    const std::filesystem::path 源 = GUAJI_SOURCE_DIR;
    std::ifstream in(源 / "docs" / "names.md", std::ios::binary);
    ASSERT_TRUE(in) << "docs/names.md missing";
    const std::string 页(std::istreambuf_iterator<char>(in), {});
    const auto 有 = [&](const std::string& 名) { return 页.find("`" + 名 + "`") != std::string::npos; };

    std::string 缺;
    int 头文件 = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(源 / "game")) {
        const std::string 相对 = std::filesystem::relative(e.path(), 源).generic_string();
        if (e.is_directory() && !有(相对 + "/")) 缺 += "  folder " + 相对 + "/\n";
        if (e.is_regular_file() && e.path().extension() == ".h") {
            ++头文件;
            if (!有(e.path().stem().string())) 缺 += "  header " + 相对 + "\n";
        }
    }
    EXPECT_GT(头文件, 0) << "no headers found under " << (源 / "game");
    EXPECT_EQ(缺, "") << "docs/names.md does not name:\n" << 缺;
}

}  // namespace
