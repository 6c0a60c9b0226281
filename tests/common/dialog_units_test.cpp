#include "dialog_units.h"

#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// What a dialog unit is in a font: a quarter of the average letter width across, an eighth of
// the line height down, rounded to the nearest pixel.
TEST(DialogUnitsTest, UnitsFollowTheFontAndRoundToTheNearestPixel)
{
    for (const int pointSize : {8, 10, 14, 24}) {
        QFont font;
        font.setPointSize(pointSize);
        SCOPED_TRACE(pointSize);
        const QFontMetrics metrics(font);
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const int averageWidth =
            static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / 52.0));
        const DialogUnits du(font);

        EXPECT_EQ(du.x(4), averageWidth); // four units: one average letter
        EXPECT_EQ(du.y(8), metrics.height());
        EXPECT_EQ(du.x(0), 0);
        for (const int units : {1, 2, 3, 5, 7, 50, 160, 295}) {
            EXPECT_EQ(du.x(units), std::lround(units * averageWidth / 4.0 + 1e-9)) << units;
            EXPECT_EQ(du.y(units), std::lround(units * metrics.height() / 8.0 + 1e-9)) << units;
        }
        EXPECT_EQ(du.rect(6, 17, 96, 9), QRect(du.x(6), du.y(17), du.x(96), du.y(9)));
        EXPECT_EQ(du.size(160, 131), QSize(du.x(160), du.y(131)));

        QLabel label;
        du.place(&label, 108, 23, 50, 14);
        EXPECT_EQ(label.geometry(), du.rect(108, 23, 50, 14));
    }
}

} // namespace
