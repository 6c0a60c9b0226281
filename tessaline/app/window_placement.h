#pragma once

#include <vector>

#include "config_values.h"

// Where the main window opens: the stored rectangle exactly as it is when it can be reached
// and fits; otherwise something that can and does. A rectangle stored by another screen
// setup, or written by hand, never opens a window nobody can grab, nor one of gigabytes.
//
// `screens` are the screens' available areas (without panels). The stored rectangle is
// reachable when it is not empty or inverted and its title bar (the top `kTitleBarReach`
// pixels, at least `kGrip` of them across) lies on one of them; then it is kept, only made
// no larger than that screen and pushed inside when it had to shrink. An unreachable one
// gives the first-run rectangle, treated the same way.
WindowRect placeWindow(const WindowRect& stored, const std::vector<WindowRect>& screens);

inline constexpr int kTitleBarReach = 24;
inline constexpr int kGrip = 64;
