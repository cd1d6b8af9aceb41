#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Utf8.h"

namespace engine {

HeadlessBackend::HeadlessBackend() {
    // Read at construction, so the product must be set before.
    Screen::setSize(Application::product().referenceWidth, Application::product().referenceHeight);
}

bool HeadlessBackend::saveScreenshot(const std::string& path, std::string& error) {
    error = "无窗口模式不绘制画面, 无法截图 " + utf8::oneLine(path) + " (请使用窗口或 SDL 的 offscreen 驱动)";
    return false;
}

}  // namespace engine
