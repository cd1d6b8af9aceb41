// The hero opened in the upgrade panel, as an index into 基础::角色.
#pragma once

struct 选中的角色 {
    /// Index of the hero last picked on the main screen; -1 while none is (also at start, so the
    /// upgrade panel never refreshes a hero the player did not pick).
    static inline int 数组下标 = -1;
};
