#pragma once

#include <optional>
#include <string>

// Keys that send the current picture to a destination: 1 to 9 and 0 for buttons 1 to 10 of
// the active set, Ctrl with them for buttons 11 to 20, H for Home; Shift reverses move and
// copy as it does for a click. Digits are read from the key's place on the keyboard, so they
// work on every layout (a French keyboard's "&" key is 1; Shift+1 is still 1 where it types
// "!"); H is read from its symbol.
struct DestinationKeyPress
{
    unsigned scanCode = 0;   // the key's place (X11/evdev key code); 0 when unknown
    unsigned virtualKey = 0; // the symbol the key types now (X11 keysym); 0 when unknown
    int key = 0;             // the toolkit's key code: ASCII for digits and letters
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
};

struct DestinationKey
{
    int index;     // 0..19 the destination buttons, 20 Home
    bool reversed; // Shift held
};

std::optional<DestinationKey> destinationForKey(const DestinationKeyPress& press);

// Alt+1 … Alt+5 choose the active destination set (0..4), read from the key's place as the
// destinations' digits are; nothing for any other key.
std::optional<int> setForKey(const DestinationKeyPress& press);

// The key of a destination as its tool tip shows it: "1", "Ctrl+0", "H".
std::string destinationKeyName(int index);
