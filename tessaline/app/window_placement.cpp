#include "window_placement.h"

#include <algorithm>

namespace {

// How much of the title bar strip of `rect` lies on `screen`: the width of the overlap, or 0
// when the strip is not entirely inside the screen vertically.
int titleBarOn(const WindowRect& rect, const WindowRect& screen)
{
    if (rect.top < screen.top || rect.top + kTitleBarReach > screen.bottom)
        return 0;
    return std::max(0, std::min(rect.right, screen.right) - std::max(rect.left, screen.left));
}

// The screen that shows most of the title bar, if it shows enough of it.
const WindowRect* screenOfTitleBar(const WindowRect& rect, const std::vector<WindowRect>& screens)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return nullptr;
    const WindowRect* best = nullptr;
    int bestWidth = 0;
    for (const WindowRect& screen : screens) {
        const int width = titleBarOn(rect, screen);
        if (width > bestWidth)
            best = &screen, bestWidth = width;
    }
    return best && bestWidth >= std::min(kGrip, rect.width()) ? best : nullptr;
}

// No larger than the screen; when it had to shrink, moved back inside.
WindowRect fitInto(WindowRect rect, const WindowRect& screen)
{
    if (rect.width() <= screen.width() && rect.height() <= screen.height())
        return rect;
    const int width = std::min(rect.width(), screen.width());
    const int height = std::min(rect.height(), screen.height());
    rect.left = std::clamp(rect.left, screen.left, screen.right - width);
    rect.top = std::clamp(rect.top, screen.top, screen.bottom - height);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

} // namespace

WindowRect placeWindow(const WindowRect& stored, const std::vector<WindowRect>& screens)
{
    if (screens.empty())
        return stored; // nothing known to place it by
    if (const WindowRect* screen = screenOfTitleBar(stored, screens))
        return fitInto(stored, *screen);
    WindowRect firstRun;
    if (const WindowRect* screen = screenOfTitleBar(firstRun, screens))
        return fitInto(firstRun, *screen);
    // Screens that do not show even the first-run place: the same offset on the first one.
    const WindowRect& screen = screens.front();
    const WindowRect offset = firstRun;
    firstRun = {screen.left + offset.left, screen.top + offset.top, screen.left + offset.right,
                screen.top + offset.bottom};
    return fitInto(firstRun, screen);
}
