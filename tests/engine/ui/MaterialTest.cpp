/*
 * Checks that a material stores floats and vectors by name, each kind apart from the other, and
 * reads zero for names that were not set.
 */
#include "engine/ui/Material.h"

#include <gtest/gtest.h>

namespace {

TEST(Material, KeepsNamedFloatsAndVectorsApart) {
    engine::Material m("guide");
    EXPECT_FALSE(m.HasProperty("_Center"));
    EXPECT_EQ(m.GetFloat("_Slider"), 0);
    EXPECT_EQ(m.GetVector("_Center"), engine::Vector4{});

    m.SetVector("_Center", {10, 20, 0, 0});
    m.SetFloat("_Slider", 3.5f);
    m.SetFloat("_Slider", 4.5f);
    EXPECT_TRUE(m.HasProperty("_Center"));
    EXPECT_TRUE(m.HasProperty("_Slider"));
    EXPECT_EQ(m.GetVector("_Center"), (engine::Vector4{10, 20, 0, 0}));
    EXPECT_EQ(m.GetFloat("_Slider"), 4.5f);
    EXPECT_EQ(m.GetFloat("_Center"), 0);  // a vector does not read as a float
    // Setting the same name twice replaces the value, and reading a missing float adds no entry.
    EXPECT_EQ(m.floats().size(), 1u);
}

}  // namespace
