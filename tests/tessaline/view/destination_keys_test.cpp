/*
 * Tests how a key press maps to a destination button and to a destination set. destinationForKey
 * returns the button index and whether Shift reversed move and copy, or no value for other keys.
 * setForKey picks a set when Alt is held. Digit keys count by their place, so layouts that type
 * other characters there still reach the same button, while H counts by the letter it types. When
 * no place is known, the typed digit is used instead.
 */
#include "destination_keys.h"

#include <gtest/gtest.h>

namespace {

// X11 key codes (the key's place) and keysyms (what it types) as a US, a German and a French
// keyboard report them.
TEST(DestinationKeysTest, DigitsByPlaceOnEveryLayoutAndHByItsLetter)
{
    struct Case
    {
        const char* what;
        DestinationKeyPress press;
        int index; // -1: not a destination key
        bool reversed;
    };
    // Indexes 0 to 9 are the digit places, 10 to 19 the same places with Ctrl, and 20 is H. For
    // example, place 19 is the 0 key, index 9, and with Ctrl it gives 9 + 10 = 19.
    const Case cases[] = {
        {"US 1", {10, '1', '1'}, 0, false},
        {"US Shift+1 types !", {10, '!', '!', false, true}, 0, true},
        {"US Shift+2 types @", {11, '@', '@', false, true}, 1, true},
        {"German Shift+2 types \"", {11, '"', '"', false, true}, 1, true},
        {"German Shift+3 types §", {12, 0xa7, 0xa7, false, true}, 2, true},
        {"German 0", {19, '0', '0'}, 9, false},
        {"German Shift+0 types =", {19, '=', '=', false, true}, 9, true},
        {"French 1 key types &", {10, '&', '&'}, 0, false},
        {"US Ctrl+1", {10, '1', '1', true}, 10, false},
        {"German Ctrl+Shift+0", {19, '=', '=', true, true}, 19, true},
        {"US H", {43, 'h', 'H'}, 20, false},
        {"US Shift+H", {43, 'H', 'H', false, true}, 20, true},
        {"Dvorak H elsewhere", {44, 'h', 'H'}, 20, false},
        {"Dvorak D at the QWERTY H place", {43, 'd', 'D'}, -1, false},
        {"Russian layout at the H place", {43, 0x6d2, 0x440}, 20, false},
        {"Ctrl+H is Go Home's", {43, 'h', 'H', true}, -1, false},
        {"Alt+1 is a set's", {10, '1', '1', false, false, true}, -1, false},
        {"Super+1", {10, '1', '1', false, false, false, true}, -1, false},
        {"a letter", {38, 'a', 'A'}, -1, false},
        {"Space", {65, ' ', ' '}, -1, false},
        {"no place known: 5 typed", {0, 0, '5'}, 4, false},
        {"no place known: Ctrl+0", {0, 0, '0', true}, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DestinationKey> key = destinationForKey(c.press);
        // A press that is no destination key must give no value at all rather than some index.
        ASSERT_EQ(key.has_value(), c.index >= 0);
        if (key) {
            EXPECT_EQ(key->index, c.index);
            EXPECT_EQ(key->reversed, c.reversed);
        }
    }
}

TEST(DestinationKeysTest, KeyNames)
{
    EXPECT_EQ(destinationKeyName(0), "1");
    EXPECT_EQ(destinationKeyName(8), "9");
    EXPECT_EQ(destinationKeyName(9), "0");
    EXPECT_EQ(destinationKeyName(10), "Ctrl+1");
    EXPECT_EQ(destinationKeyName(19), "Ctrl+0");
    EXPECT_EQ(destinationKeyName(20), "H");
    // Past the last index, the name is empty.
    EXPECT_EQ(destinationKeyName(21), "");
}

} // namespace

namespace {

TEST(DestinationKeysTest, AltWithADigitsKeyChoosesASetByItsPlace)
{
    struct Case
    {
        const char* what;
        DestinationKeyPress press;
        std::optional<int> set;
    };
    // Only Alt on its own with one of the first five digit places picks a set. For example, place
    // 14 minus the place of the 1 key, 10, gives set 4. The 6 key, Ctrl with Alt, H and no Alt
    // give none.
    const Case cases[] = {
        {"Alt+1 on QWERTY", {.scanCode = 10, .key = '1', .alt = true}, 0},
        {"Alt+é (the 2 key) on AZERTY", {.scanCode = 11, .key = 0xC9, .alt = true}, 1},
        {"Alt+( (the 5 key) on AZERTY", {.scanCode = 14, .key = '(', .alt = true}, 4},
        {"Alt with the 6 key", {.scanCode = 15, .key = '6', .alt = true}, std::nullopt},
        {"no place known: Alt+3", {.key = '3', .alt = true}, 2},
        {"without Alt", {.scanCode = 10, .key = '1'}, std::nullopt},
        {"Ctrl+Alt", {.scanCode = 10, .key = '1', .ctrl = true, .alt = true}, std::nullopt},
        {"Alt+H", {.scanCode = 43, .key = 'H', .alt = true}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setForKey(c.press), c.set) << c.what;
}

} // namespace
