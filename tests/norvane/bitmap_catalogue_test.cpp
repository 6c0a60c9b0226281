/*
 * Checks the bitmap catalogue's fixed data: a set of named categories, each a list of bitmap
 * numbers, plus a file name and a description for each number and a table of rows behind them.
 * Tests compare category names, sizes and end numbers, the positions of numbers listed twice, the
 * planet runs, and file names at the edge of every numeric range. They also check the shape of
 * ship descriptions and a selection of texts byte for byte. Out-of-range indices and unknown
 * numbers must give empty results.
 */
#include "bitmap_catalogue.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

TEST(BitmapCatalogueTest, CategoriesInListOrderWithCountsAndEnds)
{
    struct Case
    {
        const char* name;
        std::size_t count;
        int first;
        int last;
    };
    const Case cases[] = {
        {"The Solar Federation", 22, 22, 153}, {"The Lizards", 17, 44, 153},
        {"The Birdmen", 21, 53, 153},          {"The Facists", 21, 70, 153},
        {"The Privateers", 22, 75, 153},       {"The Cyborg", 18, 91, 153},
        {"The Crystal People", 19, 95, 153},   {"The Evil Empire", 20, 116, 153},
        {"The Robots", 17, 127, 153},          {"The Rebels", 23, 139, 153},
        {"The Colonies of Man", 23, 150, 153}, {"Native Races", 9, 2000, 2008},
        {"Messages", 9, 1007, 1015},           {"VCR Birmaps", 19, 3000, 3018},
        {"Add-On Bitmaps", 25, 4000, 4024},    {"Miscellaneous Bitmaps", 7, 1000, 1006},
        {"Planet Bitmaps", 94, 5001, 5244},
    };
    // The table must cover every category, so a category added without a row here fails at once.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kBitmapCategoryCount));
    for (int i = 0; i < kBitmapCategoryCount; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Category index i is checked against row i, so the rows are in list order.
        const std::vector<int> list = categoryList(i);
        EXPECT_EQ(categoryName(i), c.name);
        EXPECT_EQ(list.size(), c.count);
        // An empty list is reported and skipped, since front and back would be undefined on it.
        if (list.empty()) {
            ADD_FAILURE() << "empty category";
            continue;
        }
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
    }
}

TEST(BitmapCatalogueTest, NoSelectionGivesAnEmptyList)
{
    // Negative indices and those at or past the count give nothing; 17 is the index just after the
    // last row of the first test.
    for (int index : {-1, 17, 100, -100}) {
        EXPECT_TRUE(categoryList(index).empty()) << index;
        EXPECT_TRUE(categoryName(index).empty()) << index;
    }
}

TEST(BitmapCatalogueTest, DuplicatesKeepTheirPositions)
{
    struct Case
    {
        int category;
        int number;
        std::size_t first; // one-based
        std::size_t second;
    };
    // Each number appears twice in its category; for example, 74 in category 4 sits at positions 5
    // and 11.
    const Case cases[] = {{4, 74, 5, 11}, {5, 84, 14, 17}, {6, 104, 5, 9}};
    for (const Case& c : cases) {
        const std::vector<int> list = categoryList(c.category);
        std::vector<std::size_t> at;
        // Records the one-based position of every occurrence, so a third copy or a moved one
        // fails.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == c.number)
                at.push_back(i + 1);
        EXPECT_EQ(at, (std::vector<std::size_t>{c.first, c.second})) << c.number;
    }
}

TEST(BitmapCatalogueTest, AddOnsEndWithTheLastAuxiliaryPicture)
{
    const std::vector<int> addOns = categoryList(14);
    EXPECT_EQ(addOns.back(), 4024);
    EXPECT_EQ(bitmapFileName(4024), "VPAUX668.BMP");
}

TEST(BitmapCatalogueTest, PlanetsAreTheFiveRunsOnly)
{
    // Category 16 is the planet list.
    const std::vector<int> planets = categoryList(16);
    ASSERT_EQ(planets.size(), 94u);
    const std::set<int> inList(planets.begin(), planets.end());
    // The runs hold 4 + 4 + 5 + 49 + 32 = 94 numbers, the list's whole size, so the list holds
    // these and nothing else.
    for (const auto& [first, last] :
         {std::pair{5001, 5004}, std::pair{5024, 5027}, std::pair{5039, 5043},
          std::pair{5155, 5203}, std::pair{5213, 5244}})
        for (int n = first; n <= last; ++n)
            EXPECT_TRUE(inList.contains(n)) << n;
    // Each gap is the number just before or after a run.
    for (int gap : {5000, 5005, 5023, 5028, 5038, 5044, 5154, 5204, 5212, 5245})
        EXPECT_FALSE(inList.contains(gap)) << gap;
    EXPECT_TRUE(std::is_sorted(planets.begin(), planets.end()));
}

TEST(BitmapCatalogueTest, FileNamesAtEveryRangeBoundary)
{
    struct Case
    {
        int number;
        const char* fileName;
    };
    // Each case is the first or last number of a range, or a point where the file name pattern
    // changes within one, as between 4021 and 4022.
    const Case cases[] = {
        {5, "VPL5.BMP"},        {22, "VPL22.BMP"},      {153, "VPL153.BMP"},
        {1000, "VPL23.BMP"},    {1001, "C8PROBE.BMP"},  {1002, "VPL35.BMP"},
        {1005, "VPL38.BMP"},    {1006, "TORP.BMP"},     {1007, "VPL8.BMP"},
        {1008, "VPL205.BMP"},   {1015, "VPL212.BMP"},   {2000, "NRAMPH.BMP"},
        {2003, "NRGYMP.BMP"},   {2008, "NRLIZ.BMP"},    {3000, "EXP11.BMP"},
        {3006, "EXP17.BMP"},    {3007, "LEXL.BMP"},     {3012, "SEXR.BMP"},
        {3013, "LSHL.BMP"},     {3018, "SSHR.BMP"},     {4000, "VPAUX101.BMP"},
        {4004, "VPAUX105.BMP"}, {4005, "VPAUX110.BMP"}, {4021, "VPAUX126.BMP"},
        {4022, "VPAUX666.BMP"}, {4024, "VPAUX668.BMP"}, {5001, "VPL1.BMP"},
        {5155, "VPL155.BMP"},   {5244, "VPL244.BMP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitmapFileName(c.number), c.fileName) << c.number;
    // Numbers just below, between or above the ranges give an empty name.
    for (int unknown : {-1, 0, 4, 8, 154, 999, 1016, 2009, 3019, 4025, 5000, 5005, 5245, 9000})
        EXPECT_EQ(bitmapFileName(unknown), "") << unknown;
}

TEST(BitmapCatalogueTest, EveryListedNumberHasAFileNameAndADescription)
{
    // A set, so a number listed in two categories is checked once.
    std::set<int> listed;
    for (int i = 0; i < kBitmapCategoryCount; ++i)
        for (int n : categoryList(i))
            listed.insert(n);
    std::size_t raceNumbers = 0;
    for (int n : listed) {
        const std::string name = bitmapFileName(n);
        EXPECT_FALSE(name.empty()) << n;
        EXPECT_TRUE(name.ends_with(".BMP")) << n;
        // The name must equal its upper-cased copy; the cast to unsigned char keeps std::toupper
        // defined for bytes above 127.
        EXPECT_EQ(name, [&] {
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            return upper;
        }()) << n;
        const std::string text = describeBitmap(n);
        EXPECT_FALSE(text.empty()) << n;
        // Planet numbers share one short text; every other text starts with a description header.
        if (n >= 5001)
            EXPECT_EQ(text, "Planet") << n;
        else
            EXPECT_TRUE(text.starts_with("Description:\n\t")) << n;
        if (n <= 153)
            ++raceNumbers;
    }
    // Counts the distinct numbers up to 153, where every race category ends.
    EXPECT_EQ(raceNumbers, 131u);
    EXPECT_EQ(bitmapRows().size(), listed.size()); // the table holds exactly the listed bitmaps
    // Numbers outside the table have no description.
    EXPECT_EQ(describeBitmap(-1), "");
    EXPECT_EQ(describeBitmap(154), "");
}

TEST(BitmapCatalogueTest, GivenTextsMatchByteForByte)
{
    struct Case
    {
        int number;
        const char* text;
    };
    // Expected texts are compared whole, including tabs, double spaces and line breaks.
    const Case cases[] = {
        {6,
         "Description:\n\tLoki Class Destroyer\n\tBeams:  2\tTorpedoes:  4\n\tMass:  101\tCargo:  "
         "80\n\tFuel:  140\tEngines:  2\n\tTech:  8\tCrew:  265\n\tCost:  170\nUsed By:\n\tFed, "
         "Liz"},
        {21, "Description:\n\tRace Logo for The Solar\n\tFederation (Player 1)"},
        {34, "Description:\n\tStarbase Fighter for\n\tThe Solar Federation\n\t(Player 1)"},
        {1000, "Description:\n\tStarbase Bitmap"},
        {1007, "Description:\n\tShip/Fleet Message"},
        {2000, "Description:\n\tNative Race: Amphibians\n\t\tGives Starbases\n\t\tTech 10 Beams"},
        {3000, "Description:\n\tExplosion"},
        {3006, "Description:\n\tExplosion"},
        {3007, "Description:\n\tVCR Large Explosion\n\tLeft"},
        {4000, "Description:\n\tJumpgate"},
        {5001, "Planet"},
        {5244, "Planet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeBitmap(c.number), c.text) << c.number;
}

TEST(BitmapCatalogueTest, ShipTextsFollowTheLayout)
{
    // Every ship text: class line, four two-field lines, cost, optional cloak, "Used By:".
    for (int i = 0; i <= 10; ++i) {
        const std::vector<int> list = categoryList(i);
        for (std::size_t k = 3; k < list.size(); ++k) {
            const int n = list[k];
            const std::string text = describeBitmap(n);
            SCOPED_TRACE(n);
            // Each field is searched for with its separator and spacing, so a lost tab or space
            // fails; Torpedoes and Fighters are alternatives.
            EXPECT_NE(text.find("\n\tBeams:  "), std::string::npos);
            EXPECT_TRUE(text.find("\tTorpedoes:  ") != std::string::npos ||
                        text.find("\tFighters:  ") != std::string::npos);
            for (const char* field : {"\n\tMass:  ", "\tCargo:  ", "\n\tFuel:  ", "\tEngines:  ",
                                      "\n\tTech:  ", "\tCrew:  ", "\n\tCost:  ", "\nUsed By:\n\t"})
                EXPECT_NE(text.find(field), std::string::npos) << field;
        }
    }
    // The same picture in every race category is used by all; 29 by the Federation and the
    // Lizards only.
    EXPECT_TRUE(describeBitmap(152).ends_with("\nUsed By:\n\tAll"));
    // 153 is the last number of every race category, as the first test shows.
    EXPECT_TRUE(describeBitmap(153).ends_with("\nUsed By:\n\tAll"));
    EXPECT_TRUE(describeBitmap(29).ends_with("\nUsed By:\n\tFed, Liz"));
    EXPECT_EQ(bitmapFileName(29), "VPL29.BMP");
}

} // namespace

namespace {

TEST(BitmapCatalogueTest, DescriptionsSpellTheRacesAsTheListDoes)
{
    // Every row is scanned, not only the numbers reached through the lists.
    for (const BitmapRow& row : bitmapRows()) {
        const std::string text = row.description;
        // Descriptions must use the spellings of the category names, and must not break a race
        // name across lines.
        EXPECT_EQ(text.find("Fascists"), std::string::npos) << row.number;
        EXPECT_EQ(text.find("Bird Men"), std::string::npos) << row.number;
        EXPECT_EQ(text.find("Bird\n"), std::string::npos) << row.number;
    }
    // A line break between "The" and the race name is allowed.
    EXPECT_NE(describeBitmap(53).find("The\n\tBirdmen"), std::string::npos);
    EXPECT_NE(describeBitmap(70).find("The\n\tFacists"), std::string::npos);
    EXPECT_NE(describeBitmap(82).find("The Birdmen and The\n\tFacists"), std::string::npos);
}

} // namespace
