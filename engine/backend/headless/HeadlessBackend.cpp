#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend() { Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

}  // namespace engine
