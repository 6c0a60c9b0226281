#include "view_layout.h"

#include <algorithm>

namespace {

ControlRect rect(int x, int y, int width, int height)
{
    return {x, y, std::max(width, 0), std::max(height, 0)};
}

// trunc(n × factor) for the factors of the layout, in integers: n × tenths / 10 truncates
// toward zero as the product of a real does.
int scaled(int n, int tenths)
{
    return n * tenths / 10;
}

} // namespace

ViewLayout layOutView(int cx, int cy)
{
    ViewLayout v;
    const int h = cy - 6;
    v.tree = rect(3, 3, 203, scaled(h, 3));
    v.list = rect(3, scaled(cy - 3, 3) + 6, 203, scaled(h, 7) - 2);
    v.picture = rect(211, 3, cx - 331, cy - 5);
    v.tabs = rect(cx - 117, 0, 117, cy);
    const int d = (cy - 29) / 23;
    const int e = scaled(d, 15);
    v.buttonHeight = d;
    v.bigButtonHeight = e;
    v.deleteButton = rect(cx - 112, 23, 108, e);
    const int f = e + (cy - 2 * (e + 10 * d) - 31) / 2 + 24;
    v.firstDestinationTop = f;
    for (int i = 0; i < kDestinationCount; ++i)
        v.destinations[static_cast<std::size_t>(i)] = rect(cx - 112, f + i * d, 108, d);
    v.home = rect(cx - 112, cy - e - 4, 108, e);
    return v;
}
