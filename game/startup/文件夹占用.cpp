#include "game/startup/文件夹占用.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

void 文件夹占用::Awake() { 文本->setText(消息); }

void 文件夹占用::退出() { engine::Application::Quit(); }
