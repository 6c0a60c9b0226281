#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "private_home.h"

// Widget tests run under a QApplication on the offscreen platform, in a home folder of their
// own: nothing they do (settings, trash) reaches the real one.
int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const PrivateHome home;
    int result = 1;
    {
        QApplication application(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
