// The backend without a window: the product's reference layout size as the screen, no events, nothing
// drawn, no waiting. Used for tests, tools and simulation; the engine runs it as fast as it can.
#pragma once

#include <string>

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    void pollEvents() override {}
    void present(Scene&) override { ++presented_; }
    void waitFor(std::int64_t) override {}
    bool realTime() const override { return false; }
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool setClipboardText(const std::string& text, std::string&) override {
        clipboard_ = text;
        return true;
    }
    std::string clipboardText() override { return clipboard_; }

    long presented() const { return presented_; }

private:
    long presented_ = 0;
    std::string clipboard_;
};

}  // namespace engine
