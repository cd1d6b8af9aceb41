/*
 * Registers a global gtest environment during static initialisation, which gives the engine its
 * product before the first test runs and then sizes the screen from it.
 */
#include "support/ProductSetup.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "game/state/产品.h"

namespace test_support {

void useReferenceScreen() {
    const engine::Product& product = engine::Application::product();
    engine::Screen::setSize(product.referenceWidth, product.referenceHeight);
}

namespace {

class ProductEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The product comes first, because useReferenceScreen reads the size back from the engine.
        engine::Application::setProduct(产品::记录());
        useReferenceScreen();
    }
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new ProductEnvironment);

}  // namespace

}  // namespace test_support
