// The unit tests run as the game: before the first test the engine gets the game's product record
// (产品::记录: title, data folder, variables, version, user agent, layout size), so engine tests exercise
// the same names the game hands over, and the screen starts at the reference size, as a headless one.
#pragma once

namespace test_support {

/// Puts the screen back to the product's reference size (for tests that change it).
void useReferenceScreen();

}  // namespace test_support
