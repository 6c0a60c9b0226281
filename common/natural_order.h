#pragma once

#include <string_view>

// The order of names in the folder tree and the file list: case-insensitive, with runs of
// digits compared by value ("IMG_2" before "IMG_10"); ties are broken by the raw bytes, so the
// order is total. Returns <0, 0 or >0.
int naturalCompare(std::string_view a, std::string_view b);

inline bool naturalLess(std::string_view a, std::string_view b)
{
    return naturalCompare(a, b) < 0;
}
