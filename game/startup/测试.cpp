/*
 * Both handlers have empty bodies and touch no state.
 */
#include "game/startup/测试.h"

void 测试::Start() {}

void 测试::Update() {}
