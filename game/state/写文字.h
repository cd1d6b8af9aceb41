// The null-safe write of a label's text that every component uses for the labels its builder may leave
// unwired (a test fixture, a page not built yet): a missing label is simply skipped.
#pragma once

#include <string>

#include "engine/ui/Text.h"

inline void 写(engine::Text* 标签, const std::string& 文本) {
    if (标签) 标签->setText(文本);
}
