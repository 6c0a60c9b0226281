#pragma once

#include <string>
#include <string_view>
#include <vector>

// Norvane's knowledge of the WinPlan game's bitmaps: the 17 categories of the "Selection:"
// list, the game's file name of every bitmap and a text that describes it.
inline constexpr int kBitmapCategoryCount = 17;

// The text the "Selection:" list shows for a category; empty outside 0..16.
std::string_view categoryName(int category);

// The bitmap numbers of a category in list order, a number listed twice appearing twice;
// empty for any index outside 0..16 (-1 is "no selection").
std::vector<int> categoryList(int category);

// The description of a bitmap, looked up under its number + 1000; empty when there is none.
std::string describeBitmap(int bitmapNumber);

// The game's file name of a bitmap, looked up under its number + 10000; empty when there is
// none. The name is relative to the game's bitmap folder.
std::string bitmapFileName(int bitmapNumber);

// One row of the catalogue: a bitmap, its file and its description.
struct BitmapRow
{
    int number;
    const char* fileName;
    const char* description;
};

// Every bitmap any category lists, in ascending number order.
const std::vector<BitmapRow>& bitmapRows();
