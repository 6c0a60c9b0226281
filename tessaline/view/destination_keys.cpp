#include "destination_keys.h"

namespace {

// X11 key codes of the row of digits, by place: 10 is the key left of 2, 19 the one right
// of 9, whatever the layout prints on them.
constexpr unsigned kFirstDigitScanCode = 10;
constexpr unsigned kLastDigitScanCode = 19;
// Where H is on a QWERTY keyboard; used only when the key types no Latin letter at all.
constexpr unsigned kHScanCode = 43;

// 1..9 then 0 as 0..9; -1 when the key is no digit.
int digitPlace(const DestinationKeyPress& press)
{
    if (press.scanCode >= kFirstDigitScanCode && press.scanCode <= kLastDigitScanCode)
        return static_cast<int>(press.scanCode - kFirstDigitScanCode);
    // No place known (another platform): the digit typed, unshifted.
    for (const unsigned symbol : {press.virtualKey, static_cast<unsigned>(press.key)}) {
        if (symbol >= '1' && symbol <= '9')
            return static_cast<int>(symbol - '1');
        if (symbol == '0')
            return 9;
    }
    return -1;
}

bool isLatinLetter(int key)
{
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

bool isH(const DestinationKeyPress& press)
{
    if (press.key == 'H' || press.key == 'h')
        return true;
    return !isLatinLetter(press.key) && press.scanCode == kHScanCode;
}

} // namespace

std::optional<DestinationKey> destinationForKey(const DestinationKeyPress& press)
{
    if (press.alt || press.meta)
        return std::nullopt;
    if (const int place = digitPlace(press); place >= 0)
        return DestinationKey{press.ctrl ? 10 + place : place, press.shift};
    if (!press.ctrl && isH(press))
        return DestinationKey{20, press.shift};
    return std::nullopt;
}

std::optional<int> setForKey(const DestinationKeyPress& press)
{
    if (!press.alt || press.ctrl || press.meta || press.shift)
        return std::nullopt;
    const int place = digitPlace(press);
    if (place < 0 || place > 4)
        return std::nullopt;
    return place;
}

std::string destinationKeyName(int index)
{
    if (index == 20)
        return "H";
    if (index < 0 || index > 19)
        return {};
    const int place = index % 10;
    const std::string digit(1, place == 9 ? '0' : static_cast<char>('1' + place));
    return index >= 10 ? "Ctrl+" + digit : digit;
}
