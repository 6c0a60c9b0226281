#include "window_placement.h"

#include <gtest/gtest.h>

// How a rectangle shows in a failure message.
inline void PrintTo(const WindowRect& r, std::ostream* out)
{
    *out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}

namespace {

TEST(WindowPlacementTest, StoredRectanglesThatCannotBeReachedOrAreTooLarge)
{
    const WindowRect screen{0, 0, 1280, 900};
    const WindowRect firstRun;
    struct Case
    {
        const char* what;
        WindowRect stored;
        WindowRect expected;
    };
    const Case cases[] = {
        {"the first run's", firstRun, firstRun},
        {"moved and sized by the user", {200, 150, 968, 708}, {200, 150, 968, 708}},
        {"partly off the right edge, title bar still there",
         {1100, 100, 1868, 658},
         {1100, 100, 1868, 658}},
        {"maximised", {0, 0, 1280, 900}, {0, 0, 1280, 900}},
        {"huge", {16, 16, 100000, 100000}, {0, 0, 1280, 900}},
        {"huge and far off", {-1995, -2263, 30772, 30504}, firstRun},
        {"off to the left", {-2000, 100, -1232, 658}, firstRun},
        {"off to the right", {5000, 16, 5768, 574}, firstRun},
        {"above the screen", {-2000, -2000, 784, 574}, firstRun},
        {"title bar above the top edge", {100, -30, 868, 528}, firstRun},
        {"below the screen", {16, 1000, 784, 1558}, firstRun},
        {"inverted", {5000, 16, 784, 574}, firstRun},
        {"upside down", {16, 574, 784, 16}, firstRun},
        {"zero", {0, 0, 0, 0}, firstRun},
        {"a sliver on screen", {1250, 16, 2018, 574}, firstRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeWindow(c.stored, {screen}), c.expected);
    }
}

TEST(WindowPlacementTest, TwoScreensAndSmallOnes)
{
    const std::vector<WindowRect> two = {{0, 0, 1280, 900}, {1280, 0, 3200, 1080}};
    const WindowRect onSecond{2000, 300, 2768, 858};
    EXPECT_EQ(placeWindow(onSecond, two), onSecond);
    // Too tall for the first screen but on the second: measured against the second.
    const WindowRect tallOnSecond{1400, 0, 2400, 1080};
    EXPECT_EQ(placeWindow(tallOnSecond, two), tallOnSecond);

    // A screen smaller than the first-run window: the window shrinks to it.
    const WindowRect tiny{0, 0, 640, 480};
    EXPECT_EQ(placeWindow({16, 16, 100000, 100000}, {tiny}), tiny);
    EXPECT_EQ(placeWindow({-5000, 0, 0, 0}, {tiny}), tiny);

    // Screens away from the origin: the first-run offset on the first of them.
    EXPECT_EQ(placeWindow({0, 0, 0, 0}, {{2000, 1000, 3920, 2080}}),
              (WindowRect{2016, 1016, 2784, 1574}));
    // Nothing known of the screens: as stored.
    EXPECT_EQ(placeWindow({5000, 16, 784, 574}, {}), (WindowRect{5000, 16, 784, 574}));
}

} // namespace
