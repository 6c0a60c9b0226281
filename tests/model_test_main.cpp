#include <gtest/gtest.h>

#include "private_home.h"

// Model tests run in a home folder of their own: nothing they do reaches the real one.
int main(int argc, char** argv)
{
    const PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
