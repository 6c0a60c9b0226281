/*
 * Holds a fixed catalogue of the game's bitmaps and answers lookups on it. It gives the name and
 * ordered number list of each selection category, and for each bitmap number its game file name
 * and description text. Ship bitmaps are stored as class values in kShips, and shipDescription
 * assembles their text. Every other bitmap carries ready-made text in kOtherRows. rows() merges
 * both into one list sorted by number, and tables() indexes that list into two hash maps, each
 * keyed by the number plus its own offset. All derived data is built on first use in const
 * function-local statics, so the references and views handed out stay valid until the program
 * ends.
 */
#include "bitmap_catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

// Added to a bitmap number to form its key in the description map. tables() and describeBitmap
// both add it, so bitmap 5 is stored and looked up under 1005. Changing the value only shifts the
// keys.
constexpr int kDescriptionKeyOffset = 1000;
// The same for the file-name map: bitmap 1000 is stored and found under 11000. The two offsets sit
// in separate maps, so they never compete for a key.
constexpr int kFileNameKeyOffset = 10000;

// One entry of the selection list: the title shown for it and the bitmap numbers listed under it.
struct Category
{
    // Points at a string literal, so categoryName can return it as a view without copying.
    const char* name;
    // Kept in display order, not sorted. categoryList returns a copy of it.
    std::vector<int> numbers;
};

// Both ends are included, so run(1007, 1015) gives the nine numbers 1007 to 1015. A first value
// greater than the last gives an empty list.
std::vector<int> run(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// Collects the planet bitmap numbers in ascending order from five inclusive ranges, 4 + 4 + 5 + 49
// + 32 = 94 numbers. Each has a "Planet" row in kOtherRows whose file is VPL followed by the
// number minus 5000; for example, 5024 is VPL24.BMP.
std::vector<int> planetNumbers()
{
    std::vector<int> numbers;
    // Each pair is a first and a last number, both included. Numbers between the pairs, such as
    // 5005 to 5023, are left out.
    for (const auto& [first, last] :
         {std::pair{5001, 5004}, std::pair{5024, 5027}, std::pair{5039, 5043},
          std::pair{5155, 5203}, std::pair{5213, 5244}})
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    return numbers;
}

// The "Selection:" list. Each race starts with its picture, its logo and its starbase
// fighter, followed by the ships it can use.
const std::array<Category, kBitmapCategoryCount>& categories()
{
    // Built once, on the first call; C++ makes the initialisation of a function-local static
    // thread-safe. The array position is the category number taken by categoryName and
    // categoryList. The eleven races come first, at 0 to 10, with The Solar Federation at 0. The
    // Solar Federation's list opens 22, 21, 34, which kOtherRows gives as its race picture, race
    // logo and starbase fighter.
    static const std::array<Category, kBitmapCategoryCount> table = {{
        {"The Solar Federation",
         {22, 21, 34, 9, 10, 13, 32, 29, 14, 16, 18, 19, 7, 20, 17, 6, 11, 15, 152, 33, 5, 153}},
        {"The Lizards", {44, 48, 81, 31, 49, 12, 32, 45, 46, 29, 14, 19, 50, 6, 47, 152, 153}},
        {"The Birdmen",
         {53, 52, 82, 31, 54, 12, 32, 55, 56, 97, 58, 78, 19, 59, 61, 57, 77, 152, 33, 60, 153}},
        {"The Facists",
         {70, 71, 82, 31, 66, 67, 12, 32, 62, 97, 63, 65, 19, 59, 61, 64, 69, 152, 33, 68, 153}},
        {"The Privateers", {75, 83, 80, 31, 74, 66, 67, 12,  32, 73, 74,
                            97, 72, 76, 78, 65, 19, 77, 152, 33, 79, 153}},
        {"The Cyborg", {91, 93, 92, 86, 31, 89, 124, 85, 32, 87, 90, 19, 88, 84, 152, 33, 84, 153}},
        {"The Crystal People",
         {95, 94, 96, 31, 104, 32, 12, 98, 104, 97, 100, 19, 99, 102, 101, 152, 33, 103, 153}},
        {"The Evil Empire", {116, 115, 111, 31, 108, 110, 86,  109, 12,  32,
                             105, 113, 114, 19, 106, 112, 152, 33,  107, 153}},
        {"The Robots",
         {127, 126, 125, 31, 120, 124, 32, 119, 123, 121, 19, 117, 122, 152, 33, 118, 153}},
        {"The Rebels", {139, 138, 130, 31,  143, 149, 129, 12,  32, 134, 131, 136,
                        133, 146, 19,  128, 135, 148, 132, 152, 33, 137, 153}},
        {"The Colonies of Man", {150, 151, 145, 31,  143, 149, 140, 12,  32, 141, 142, 146,
                                 72,  19,  128, 135, 148, 147, 132, 152, 33, 144, 153}},
        {"Native Races", run(2000, 2008)},
        {"Messages", run(1007, 1015)},
        {"VCR Birmaps", run(3000, 3018)},
        {"Add-On Bitmaps", run(4000, 4024)},
        {"Miscellaneous Bitmaps", run(1000, 1006)},
        {"Planet Bitmaps", planetNumbers()},
    }};
    return table;
}

// Every bitmap: number, game file, description. Ships give their class and values, two spaces
// after each colon and a tab between the two fields of a line; "Used By:" names the races by
// their abbreviations (Fed, Liz, Brd, Fas, Prv, Cyb, Cry, Emp, Rob, Reb, Col) or "All".
// A ship class and its values, as the game lists them; the description is built from them.
struct Ship
{
    // Same number space as kOtherRows and the category lists. rows() sorts on it, and tables()
    // keys both maps by it.
    int number;
    // Returned by bitmapFileName for this number.
    const char* fileName;
    const char* name;
    // Each value is kept as text so shipDescription can copy it into the description exactly as
    // written, with no number formatting.
    const char* beams;
    bool carrier; // "Fighters:" where others have "Torpedoes:"
    // Printed after "Torpedoes:", or after "Fighters:" when carrier is set. For example, the
    // Madonnzila Class Carrier (50) shows "Fighters:  5".
    const char* torpedoes;
    const char* mass;
    const char* cargo;
    const char* fuel;
    const char* engines;
    const char* tech;
    const char* crew;
    const char* cost;
    // When set, shipDescription adds a "< Can Cloak >" line between Cost and Used By.
    bool cloaks;
    // Copied verbatim after "Used By:", using the race abbreviations or "All".
    const char* usedBy;
};

// Two values separated by "/" stand for a picture that shows two classes.
const Ship kShips[] = {
    {5, "VPL5.BMP", "Nova Class Super-Dreadnought", "10", false, "10", "650", "320", "560", "4",
     "10", "1810", "810", false, "Fed"},
    {6, "VPL6.BMP", "Loki Class Destroyer", "2", false, "4", "101", "80", "140", "2", "8", "265",
     "170", false, "Fed, Liz"},
    {7, "VPL7.BMP", "Vendetta Class Frigate", "4", false, "4", "100", "30", "140", "2", "5", "99",
     "170", false, "Fed"},
    {9, "VPL9.BMP", "Outrider Class Scout", "1", false, "0", "75", "40", "260", "1", "1", "180",
     "50", false, "Fed"},
    {10, "VPL10.BMP", "Nocturne Class Destroyer", "4", false, "2", "90", "50", "180", "1", "2",
     "190", "70", false, "Fed"},
    {11, "VPL11.BMP", "Banshee Class Destroyer", "4", false, "2", "120", "80", "140", "2", "6",
     "336", "110", false, "Fed"},
    {12, "VPL12.BMP", "Medium Deep Space Freighter", "0", false, "0", "60", "200", "250", "1", "3",
     "6", "25", false, "Liz, Brd, Fas, Prv, Cry, Emp, Reb, Col"},
    {13, "VPL13.BMP", "Nebula Class Cruiser", "4", false, "4", "170", "350", "470", "2", "6", "430",
     "390", false, "Fed"},
    {14, "VPL14.BMP", "Eros Class Research Vessel", "2", false, "0", "35", "30", "110", "2", "4",
     "78", "30", false, "Fed, Liz"},
    {15, "VPL15.BMP", "Brynhild Class Escort", "4", false, "0", "90", "30", "140", "1", "7", "162",
     "100", false, "Fed"},
    {16, "VPL16.BMP", "Arkham Class Frigate", "6", false, "3", "150", "90", "120", "2", "8", "328",
     "70", false, "Fed"},
    {17, "VPL17.BMP", "Missouri Class Battleship", "8", false, "6", "395", "170", "260", "2", "8",
     "265", "140", false, "Fed"},
    {18, "VPL18.BMP", "Thor Class Frigate", "1", false, "8", "173", "95", "160", "2", "9", "370",
     "130", false, "Fed"},
    {19, "VPL19.BMP", "Neutronic Fuel Carrier", "0", false, "0", "10", "10", "1260", "1", "1", "2",
     "40", false, "All"},
    {20, "VPL20.BMP", "Diplomacy Class Cruiser", "6", false, "6", "180", "95", "350", "2", "9",
     "328", "410", false, "Fed"},
    {29, "VPL29.BMP", "Bohemian Class Survey Ship", "2", false, "0", "32", "30", "180", "2", "3",
     "70", "40", false, "Fed, Liz"},
    {31, "VPL31.BMP", "Small Deep Space Freighter", "0", false, "0", "30", "70", "200", "1", "1",
     "2", "10", false, "Liz, Brd, Fas, Prv, Cyb, Cry, Emp, Rob, Reb, Col"},
    {32, "VPL32.BMP", "Large Deep Space Freighter", "0", false, "0", "130", "1200", "600", "2", "6",
     "102", "160", false, "All"},
    {33, "VPL33.BMP", "Super Transport Freighter", "0", false, "0", "161", "1200", "1200", "3", "5",
     "6", "200", false, "Fed, Brd, Fas, Prv, Cyb, Cry, Emp, Rob, Reb, Col"},
    {45, "VPL45.BMP", "Reptile Class Destroyer", "4", false, "0", "60", "50", "120", "2", "3", "45",
     "50", true, "Liz"},
    {46, "VPL46.BMP", "Lizard Class Cruiser", "4", false, "3", "160", "290", "330", "2", "4", "430",
     "190", true, "Liz"},
    {47, "VPL47.BMP", "T-Rex Class Battleship", "10", false, "5", "421", "190", "490", "2", "10",
     "810", "350", false, "Liz"},
    {49, "VPL49.BMP", "Saurian Class Light Cruiser", "4", false, "2", "120", "150", "260", "2", "7",
     "336", "85", true, "Liz"},
    {50, "VPL50.BMP", "Madonnzila Class Carrier", "4", true, "5", "331", "150", "290", "2", "9",
     "910", "420", false, "Liz"},
    {54, "VPL54.BMP", "Swift Heart Class Scout", "2", false, "0", "45", "50", "120", "2", "1",
     "126", "60", true, "Brd"},
    {55, "VPL55.BMP", "White Falcon Class Cruiser", "4", false, "1", "120", "140", "430", "2", "3",
     "150", "110", true, "Brd"},
    {56, "VPL56.BMP", "Bright Heart Class Destroyer", "2", false, "4", "80", "40", "90", "2", "3",
     "122", "140", true, "Brd"},
    {57, "VPL57.BMP", "Fearless Wing Cruiser", "6", false, "1", "150", "240", "360", "2", "5",
     "300", "180", true, "Brd"},
    {58, "VPL58.BMP", "Valiant Wind Class Carrier", "7", true, "3", "180", "80", "190", "2", "6",
     "322", "380", false, "Brd"},
    {59, "VPL59.BMP", "Deth Specula Class Frigate", "6", false, "4", "113", "35", "140", "2", "6",
     "240", "280", true, "Brd, Fas"},
    {60, "VPL60.BMP", "Dark Wing Class Battleship", "10", false, "8", "491", "150", "290", "2",
     "10", "910", "450", true, "Brd"},
    {61, "VPL61.BMP", "Resolute Class Battlecruiser", "8", false, "3", "180", "280", "480", "2",
     "7", "348", "380", true, "Brd, Fas"},
    {62, "VPL62.BMP", "D7a Painmaker Class Cruiser", "4", false, "0", "170", "120", "230", "2", "2",
     "352", "90", false, "Fas"},
    {63, "VPL63.BMP", "Ill Wind Class Battlecruiser", "10", false, "2", "275", "260", "480", "2",
     "5", "525", "320", false, "Fas"},
    {64, "VPL64.BMP", "D19b Nefarious Class Destroyer", "7", false, "0", "96", "40", "160", "2",
     "6", "265", "180", false, "Fas"},
    {65, "VPL65.BMP", "Little Pest Class Escort", "6", false, "0", "75", "20", "180", "2", "2",
     "175", "60", false, "Fas, Prv"},
    {66, "VPL66.BMP", "D7 Coldpain Class Cruiser", "4", false, "2", "175", "100", "430", "2", "4",
     "373", "120", true, "Fas, Prv"},
    {67, "VPL67.BMP", "D3 Thorn Class Destroyer", "2", false, "4", "90", "40", "120", "2", "5",
     "222", "110", true, "Fas, Prv"},
    {68, "VPL68.BMP", "Victorious Class Battleship", "10", false, "6", "451", "130", "290", "2",
     "10", "810", "410", false, "Fas"},
    {69, "VPL69.BMP", "Saber Class Frigate", "10", false, "0", "153", "25", "150", "2", "8", "420",
     "280", false, "Fas"},
    {72, "VPL72.BMP", "Taurus Class Scout", "2", false, "0", "95", "140", "590", "2", "1", "180",
     "50", false, "Prv, Col"},
    {73, "VPL73.BMP", "Br5 Kaye Class Torpedo Boat", "4", false, "1", "57", "20", "80", "2", "3",
     "40", "70", true, "Prv"},
    {74, "VPL74.BMP", "Br4 Class Gunship", "5", false, "0", "55", "20", "80", "2", "1", "55", "60",
     true, "Prv"},
    {76, "VPL76.BMP", "Dwarfstar Class Transport", "6", false, "0", "100", "220", "180", "2", "3",
     "122", "280", true, "Prv"},
    {77, "VPL77.BMP", "Red Wind Class Carrier", "2", true, "2", "70", "60", "85", "2", "8", "40",
     "150", true, "Brd, Prv"},
    {78, "VPL78.BMP", "Skyfire Class Cruiser", "4", false, "2", "150", "250", "370", "2", "5",
     "270", "250", false, "Brd, Prv"},
    {79, "VPL79.BMP", "Meteor Class Blockade Runner", "4", false, "4", "90", "120", "285", "2", "5",
     "102", "250", true, "Prv"},
    {84, "VPL84.BMP", "Annihilation Class Battleship", "10", false, "10", "960", "320", "1260", "6",
     "10", "2910", "910", false, "Cyb"},
    {85, "VPL85.BMP", "B200 Class Probe", "1", false, "0", "30", "15", "80", "1", "1", "6", "30",
     false, "Cyb"},
    {86, "VPL86.BMP", "Pl21 Probe", "1", false, "0", "24", "20", "180", "1", "1", "1", "30", false,
     "Cyb, Emp"},
    {87, "VPL87.BMP", "B41 Explorer", "4", false, "0", "35", "70", "270", "1", "2", "8", "40",
     false, "Cyb"},
    {88, "VPL88.BMP", "B222 Destroyer", "7", false, "0", "86", "40", "160", "2", "5", "165", "130",
     false, "Cyb"},
    {89, "VPL89.BMP", "Firecloud Class Cruiser", "6", false, "2", "120", "290", "440", "2", "6",
     "236", "290", false, "Cyb"},
    {90, "VPL90.BMP", "Biocide Class Carrier", "10", true, "10", "860", "320", "1260", "6", "9",
     "2810", "910", false, "Cyb"},
    {97, "VPL97.BMP", "Lady Royale Class Cruiser", "4", false, "1", "130", "160", "670", "2", "5",
     "270", "250", false, "Brd, Fas, Prv, Cry"},
    {98, "VPL98.BMP", "Ruby Class Light Cruiser", "4", false, "2", "120", "370", "390", "2", "3",
     "136", "95", false, "Cry"},
    {99, "VPL99.BMP", "Sky Garnet Class Destroyer", "7", false, "1", "90", "30", "120", "2", "5",
     "80", "110", false, "Cry"},
    {100, "VPL100.BMP", "Topez Class Gunboat", "4", false, "0", "65", "15", "60", "1", "3", "20",
     "60", false, "Cry"},
    {101, "VPL101.BMP", "Emerald Class Battlecruiser", "8", false, "3", "180", "510", "480", "2",
     "6", "258", "390", false, "Cry"},
    {102, "VPL102.BMP", "Diamond Flame Class Battleship", "10", false, "6", "451", "90", "400", "2",
     "9", "510", "410", false, "Cry"},
    {103, "VPL103.BMP", "Crystal Thunder Class Carrier", "6", true, "8", "320", "80", "290", "4",
     "10", "422", "480", false, "Cry"},
    {104, "VPL104.BMP", "Onyx Class Frigate", "8", false, "1", "153", "10", "150", "2", "8", "320",
     "280", false, "Cry"},
    {105, "VPL105.BMP", "Ru25 Gunboat", "4", false, "0", "65", "1", "90", "1", "1", "10", "60",
     false, "Emp"},
    {106, "VPL106.BMP", "Mig Class Scout", "2", false, "0", "37", "20", "270", "1", "1", "10", "50",
     false, "Emp"},
    {107, "VPL107.BMP", "Gorbie Class Battlecarrier", "10", true, "10", "980", "250", "1760", "6",
     "10", "2287", "790", false, "Emp"},
    {108, "VPL108.BMP", "Moscow Class Star Escort", "4", true, "2", "173", "65", "140", "2", "3",
     "370", "285", false, "Emp"},
    {109, "VPL109.BMP", "Super Star Carrier", "6", true, "4", "250", "180", "240", "2", "5", "352",
     "320", false, "Emp"},
    {110, "VPL110.BMP", "Super Star Destroyer", "8", true, "3", "250", "80", "180", "2", "6", "458",
     "390", false, "Emp"},
    {112, "VPL112.BMP", "Super Star Cruiser", "8", true, "4", "270", "110", "450", "2", "9", "578",
     "490", false, "Emp"},
    {113, "VPL113.BMP", "Super Star Carrier II", "6", true, "4", "250", "220", "350", "2", "5",
     "352", "320", false, "Emp"},
    {114, "VPL114.BMP", "Sapphire Class Space Ship", "1", false, "1", "57", "30", "120", "1", "5",
     "20", "390", false, "Emp"},
    {117, "VPL117.BMP", "Cat's Paw Class Destroyer", "4", false, "2", "120", "300", "300", "2", "2",
     "258", "120", false, "Rob"},
    {118, "VPL118.BMP", "Golem Class Baseship", "6", true, "10", "850", "300", "2000", "8", "10",
     "1958", "990", false, "Rob"},
    {119, "VPL119.BMP", "Pawn Class Baseship", "2", true, "2", "260", "40", "720", "2", "3", "358",
     "130", false, "Rob"},
    {120, "VPL120.BMP", "Cybernaut Class Baseship", "3", true, "5", "340", "50", "980", "4", "4",
     "558", "150", false, "Rob"},
    {121, "VPL121.BMP", "Instrumentality Class Baseship", "4", true, "7", "350", "80", "980", "4",
     "6", "958", "390", false, "Rob"},
    {122, "VPL122.BMP", "Automa Class Baseship", "4", true, "8", "560", "200", "1480", "6", "9",
     "1258", "690", false, "Rob"},
    {123, "VPL123.BMP", "Cybernaut B Class Baseship", "3", true, "5", "340", "50", "980", "3", "4",
     "558", "190", false, "Rob"},
    {124, "VPL124.BMP", "Iron Slave Class Baseship", "1", true, "2", "60", "70", "320", "1", "2",
     "258", "80", false, "Cyb, Rob"},
    {128, "VPL128.BMP", "Sage Class Frigate", "4", false, "2", "100", "50", "150", "2", "5", "79",
     "170", false, "Reb, Col"},
    {129, "VPL129.BMP", "Falcon Class Escort", "2", false, "0", "30", "120", "150", "1", "2", "27",
     "50", false, "Reb"},
    {131, "VPL131.BMP", "Gaurdian Class Destroyer", "3", false, "6", "80", "20", "120", "1", "4",
     "275", "180", false, "Reb"},
    {132, "VPL132.BMP", "Tranquility Class Cruiser", "4", false, "2", "160", "380", "460", "2", "6",
     "330", "140", false, "Reb, Col"},
    {133, "VPL133.BMP", "Armored Transport", "1", false, "0", "68", "200", "250", "2", "4", "126",
     "35", false, "Reb"},
    {134, "VPL134.BMP", "Small Transport", "2", false, "0", "30", "50", "180", "1", "4", "15", "25",
     false, "Reb"},
    {135, "VPL135.BMP", "Iron Lady Class Frigate", "8", false, "2", "150", "60", "210", "2", "9",
     "99", "290", false, "Reb, Col"},
    {136, "VPL136.BMP", "Medium Transport", "2", false, "0", "30", "180", "180", "1", "4", "15",
     "25", false, "Reb"},
    {137, "VPL137.BMP", "Rush Class Heavy Carrier", "5", true, "10", "645", "390", "1550", "6",
     "10", "1858", "987", false, "Reb"},
    {140, "VPL140.BMP", "Little Joe Class Escort", "6", false, "0", "65", "20", "85", "1", "2",
     "175", "50", false, "Col"},
    {141, "VPL141.BMP", "Aries Class Transport", "2", false, "0", "69", "260", "260", "2", "5",
     "226", "65", false, "Col"},
    {142, "VPL142.BMP", "Cobol Class Research Cruiser", "4", false, "2", "115", "250", "450", "2",
     "4", "286", "150", false, "Col"},
    {143, "VPL143.BMP", "Vendetta B Class Frigate", "4", false, "4", "100", "30", "140", "1", "5",
     "99", "140", false, "Reb, Col"},
    {144, "VPL144.BMP", "Virgo Class Battlestar", "10", true, "8", "625", "290", "1550", "8", "10",
     "1858", "887", false, "Col"},
    {146, "VPL146.BMP", "Taurus Class Transport", "2", false, "0", "50", "120", "590", "1", "1",
     "180", "50", false, "Reb, Col"},
    {147, "VPL147.BMP", "Scorpius Class Light Carrier", "4", true, "2", "315", "90", "250", "4",
     "6", "958", "287", false, "Col"},
    {148, "VPL148.BMP", "Deth Specula Armoured Frigate", "6", false, "4", "153", "50", "180", "2",
     "6", "240", "180", true, "Reb, Col"},
    {149, "VPL149.BMP", "Skyfire Class Transport", "4", false, "2", "150", "750", "370", "2", "5",
     "270", "250", false, "Reb, Col"},
    {152, "VPL152.BMP", "Merlin Class Alchemy Ship", "8", false, "0", "920", "2700", "450", "10",
     "10", "120", "840", false, "All"},
    {153, "VPL153.BMP", "Neutronic Refinery Ship", "6", false, "0", "712", "1050", "800", "10", "9",
     "190", "970", false, "All"},
};

// Every other bitmap: its description as written.
const BitmapRow kOtherRows[] = {
    {21, "VPL21.BMP", "Description:\n\tRace Logo for The Solar\n\tFederation (Player 1)"},
    {22, "VPL22.BMP", "Description:\n\tRace Picture for The\n\tSolar Federation\n\t(Player 1)"},
    {34, "VPL34.BMP", "Description:\n\tStarbase Fighter for\n\tThe Solar Federation\n\t(Player 1)"},
    {44, "VPL44.BMP", "Description:\n\tRace Picture for The\n\tLizards (Player 2)"},
    {48, "VPL48.BMP", "Description:\n\tRace Logo for The\n\tLizards (Player 2)"},
    {52, "VPL52.BMP", "Description:\n\tRace Logo for The\n\tBirdmen (Player 3)"},
    {53, "VPL53.BMP", "Description:\n\tRace Picture for The\n\tBirdmen (Player 3)"},
    {70, "VPL70.BMP", "Description:\n\tRace Picture for The\n\tFacists (Player 4)"},
    {71, "VPL71.BMP", "Description:\n\tRace Logo for The\n\tFacists (Player 4)"},
    {75, "VPL75.BMP", "Description:\n\tRace Picture for The\n\tPrivateers (Player 5)"},
    {80, "VPL80.BMP", "Description:\n\tStarbase Fighter for\n\tThe Privateers (Player\n\t5)"},
    {81, "VPL81.BMP", "Description:\n\tStarbase Fighter for\n\tThe Lizards (Player 2)"},
    {82, "VPL82.BMP",
     "Description:\n\tStarbase Fighter for\n\tThe Birdmen and The\n\tFacists (Players 3 and\n\t4)"},
    {83, "VPL83.BMP", "Description:\n\tRace Logo for The\n\tPrivateers (Player 5)"},
    {91, "VPL91.BMP", "Description:\n\tRace Picture for The\n\tCyborg (Player 6)"},
    {92, "VPL92.BMP", "Description:\n\tStarbase Fighter for\n\tThe Cyborg (Player 6)"},
    {93, "VPL93.BMP", "Description:\n\tRace Logo for The\n\tCyborg (Player 6)"},
    {94, "VPL94.BMP", "Description:\n\tRace Logo for The\n\tCrystal People (Player\n\t7)"},
    {95, "VPL95.BMP", "Description:\n\tRace Picture for The\n\tCrystal People (Player\n\t7)"},
    {96, "VPL96.BMP", "Description:\n\tStarbase Fighter for\n\tThe Crystal People\n\t(Player 7)"},
    {111, "VPL111.BMP", "Description:\n\tStarbase Fighter for\n\tThe Evil Empire (Player\n\t8)"},
    {115, "VPL115.BMP", "Description:\n\tRace Logo for The Evil\n\tEmpire (Player 8)"},
    {116, "VPL116.BMP", "Description:\n\tRace Picture for The\n\tEvil Empire (Player 8)"},
    {125, "VPL125.BMP", "Description:\n\tStarbase Fighter for\n\tThe Robots (Player 9)"},
    {126, "VPL126.BMP", "Description:\n\tRace Logo for The\n\tRobots (Player 9)"},
    {127, "VPL127.BMP", "Description:\n\tRace Picture for The\n\tRobots (Player 9)"},
    {130, "VPL130.BMP", "Description:\n\tStarbase Fighter for\n\tThe Rebels (Player 10)"},
    {138, "VPL138.BMP", "Description:\n\tRace Logo for The\n\tRebels (Player 10)"},
    {139, "VPL139.BMP", "Description:\n\tRace Picture for The\n\tRebels (Player 10)"},
    {145, "VPL145.BMP",
     "Description:\n\tStarbase Fighter for\n\tThe Colonies of Man\n\t(Player 11)"},
    {150, "VPL150.BMP", "Description:\n\tRace Picture for The\n\tColonies of Man (Player\n\t11)"},
    {151, "VPL151.BMP", "Description:\n\tRace Logo for The\n\tColonies of Man (Player\n\t11)"},
    {1000, "VPL23.BMP", "Description:\n\tStarbase Bitmap"},
    {1001, "C8PROBE.BMP", "Description:\n\tProbe Bitmap"},
    {1002, "VPL35.BMP", "Description:\n\tMines Bitmap"},
    {1003, "VPL36.BMP", "Description:\n\tDefense Unit Bitmap"},
    {1004, "VPL37.BMP", "Description:\n\tFactory Bitmap"},
    {1005, "VPL38.BMP", "Description:\n\tMineral Indicator Bitmap"},
    {1006, "TORP.BMP", "Description:\n\tTorpedo Bitmap"},
    {1007, "VPL8.BMP", "Description:\n\tShip/Fleet Message"},
    {1008, "VPL205.BMP", "Description:\n\tPlanet Message"},
    {1009, "VPL206.BMP", "Description:\n\tStarbase Message"},
    {1010, "VPL207.BMP", "Description:\n\tCombat Message"},
    {1011, "VPL208.BMP", "Description:\n\tMinefield Message"},
    {1012, "VPL209.BMP", "Description:\n\tIon Storm Message"},
    {1013, "VPL210.BMP", "Description:\n\tMeteor Message"},
    {1014, "VPL211.BMP", "Description:\n\tSensor Sweep Message"},
    {1015, "VPL212.BMP", "Description:\n\tHost Message"},
    {2000, "NRAMPH.BMP",
     "Description:\n\tNative Race: Amphibians\n\t\tGives Starbases\n\t\tTech 10 Beams"},
    {2001, "NRAV.BMP", "Description:\n\tNative Race: Avians\n\t\tAccept Higher\n\t\tTax Rates"},
    {2002, "NRBOV.BMP", "Description:\n\tNative Race: Bovinoids\n\t\tProduce\n\t\tSupplies"},
    {2003, "NRGYMP.BMP",
     "Description:\n\tNative Race: Ghipsoldal\n\t\tGives Starbases\n\t\tTech 10 Engines"},
    {2004, "NRIN.BMP", "Description:\n\tNative Race: Insectoids\n\t\tDouble Tax\n\t\tRevenue"},
    {2005, "NRSIL.BMP",
     "Description:\n\tNative Race: Siliconoids\n\t\tGives Starbases\n\t\tTech 10 Torpedoes"},
    {2006, "NRAMOR.BMP",
     "Description:\n\tNative Race: Amorphous\n\t\tEat Colonists,\n\t\tPay No Taxes"},
    {2007, "NRHUMAN.BMP",
     "Description:\n\tNative Race: Humanoids\n\t\tGives Starbases\n\t\tTech 10 Hulls"},
    {2008, "NRLIZ.BMP", "Description:\n\tNative Race: Reptilians\n\t\tDouble Mining\n\t\tRates"},
    {3000, "EXP11.BMP", "Description:\n\tExplosion"},
    {3001, "EXP12.BMP", "Description:\n\tExplosion"},
    {3002, "EXP13.BMP", "Description:\n\tExplosion"},
    {3003, "EXP14.BMP", "Description:\n\tExplosion"},
    {3004, "EXP15.BMP", "Description:\n\tExplosion"},
    {3005, "EXP16.BMP", "Description:\n\tExplosion"},
    {3006, "EXP17.BMP", "Description:\n\tExplosion"},
    {3007, "LEXL.BMP", "Description:\n\tVCR Large Explosion\n\tLeft"},
    {3008, "LEXR.BMP", "Description:\n\tVCR Large Explosion\n\tRight"},
    {3009, "MEXL.BMP", "Description:\n\tVCR Medium Explosion\n\tLeft"},
    {3010, "MEXR.BMP", "Description:\n\tVCR Medium Explosion\n\tRight"},
    {3011, "SEXL.BMP", "Description:\n\tVCR Small Explosion\n\tLeft"},
    {3012, "SEXR.BMP", "Description:\n\tVCR Small Explosion\n\tRight"},
    {3013, "LSHL.BMP", "Description:\n\tVCR Large Shield\n\tLeft"},
    {3014, "LSHR.BMP", "Description:\n\tVCR Large Shield\n\tRight"},
    {3015, "MSHL.BMP", "Description:\n\tVCR Medium Shield\n\tLeft"},
    {3016, "MSHR.BMP", "Description:\n\tVCR Medium Shield\n\tRight"},
    {3017, "SSHL.BMP", "Description:\n\tVCR Small Shield\n\tLeft"},
    {3018, "SSHR.BMP", "Description:\n\tVCR Small Shield\n\tRight"},
    {4000, "VPAUX101.BMP", "Description:\n\tJumpgate"},
    {4001, "VPAUX102.BMP", "Description:\n\tAdd-On Picture 102"},
    {4002, "VPAUX103.BMP", "Description:\n\tAdd-On Picture 103"},
    {4003, "VPAUX104.BMP", "Description:\n\tAdd-On Picture 104"},
    {4004, "VPAUX105.BMP", "Description:\n\tAdd-On Picture 105"},
    {4005, "VPAUX110.BMP", "Description:\n\tAdd-On Picture 110"},
    {4006, "VPAUX111.BMP", "Description:\n\tAdd-On Picture 111"},
    {4007, "VPAUX112.BMP", "Description:\n\tAdd-On Picture 112"},
    {4008, "VPAUX113.BMP", "Description:\n\tAdd-On Picture 113"},
    {4009, "VPAUX114.BMP", "Description:\n\tAdd-On Picture 114"},
    {4010, "VPAUX115.BMP", "Description:\n\tAdd-On Picture 115"},
    {4011, "VPAUX116.BMP", "Description:\n\tAdd-On Picture 116"},
    {4012, "VPAUX117.BMP", "Description:\n\tAdd-On Picture 117"},
    {4013, "VPAUX118.BMP", "Description:\n\tAdd-On Picture 118"},
    {4014, "VPAUX119.BMP", "Description:\n\tAdd-On Picture 119"},
    {4015, "VPAUX120.BMP", "Description:\n\tAdd-On Picture 120"},
    {4016, "VPAUX121.BMP", "Description:\n\tAdd-On Picture 121"},
    {4017, "VPAUX122.BMP", "Description:\n\tAdd-On Picture 122"},
    {4018, "VPAUX123.BMP", "Description:\n\tAdd-On Picture 123"},
    {4019, "VPAUX124.BMP", "Description:\n\tAdd-On Picture 124"},
    {4020, "VPAUX125.BMP", "Description:\n\tAdd-On Picture 125"},
    {4021, "VPAUX126.BMP", "Description:\n\tAdd-On Picture 126"},
    {4022, "VPAUX666.BMP", "Description:\n\tAdd-On Picture 666"},
    {4023, "VPAUX667.BMP", "Description:\n\tAdd-On Picture 667"},
    {4024, "VPAUX668.BMP", "Description:\n\tAdd-On Picture 668"},
    {5001, "VPL1.BMP", "Planet"},
    {5002, "VPL2.BMP", "Planet"},
    {5003, "VPL3.BMP", "Planet"},
    {5004, "VPL4.BMP", "Planet"},
    {5024, "VPL24.BMP", "Planet"},
    {5025, "VPL25.BMP", "Planet"},
    {5026, "VPL26.BMP", "Planet"},
    {5027, "VPL27.BMP", "Planet"},
    {5039, "VPL39.BMP", "Planet"},
    {5040, "VPL40.BMP", "Planet"},
    {5041, "VPL41.BMP", "Planet"},
    {5042, "VPL42.BMP", "Planet"},
    {5043, "VPL43.BMP", "Planet"},
    {5155, "VPL155.BMP", "Planet"},
    {5156, "VPL156.BMP", "Planet"},
    {5157, "VPL157.BMP", "Planet"},
    {5158, "VPL158.BMP", "Planet"},
    {5159, "VPL159.BMP", "Planet"},
    {5160, "VPL160.BMP", "Planet"},
    {5161, "VPL161.BMP", "Planet"},
    {5162, "VPL162.BMP", "Planet"},
    {5163, "VPL163.BMP", "Planet"},
    {5164, "VPL164.BMP", "Planet"},
    {5165, "VPL165.BMP", "Planet"},
    {5166, "VPL166.BMP", "Planet"},
    {5167, "VPL167.BMP", "Planet"},
    {5168, "VPL168.BMP", "Planet"},
    {5169, "VPL169.BMP", "Planet"},
    {5170, "VPL170.BMP", "Planet"},
    {5171, "VPL171.BMP", "Planet"},
    {5172, "VPL172.BMP", "Planet"},
    {5173, "VPL173.BMP", "Planet"},
    {5174, "VPL174.BMP", "Planet"},
    {5175, "VPL175.BMP", "Planet"},
    {5176, "VPL176.BMP", "Planet"},
    {5177, "VPL177.BMP", "Planet"},
    {5178, "VPL178.BMP", "Planet"},
    {5179, "VPL179.BMP", "Planet"},
    {5180, "VPL180.BMP", "Planet"},
    {5181, "VPL181.BMP", "Planet"},
    {5182, "VPL182.BMP", "Planet"},
    {5183, "VPL183.BMP", "Planet"},
    {5184, "VPL184.BMP", "Planet"},
    {5185, "VPL185.BMP", "Planet"},
    {5186, "VPL186.BMP", "Planet"},
    {5187, "VPL187.BMP", "Planet"},
    {5188, "VPL188.BMP", "Planet"},
    {5189, "VPL189.BMP", "Planet"},
    {5190, "VPL190.BMP", "Planet"},
    {5191, "VPL191.BMP", "Planet"},
    {5192, "VPL192.BMP", "Planet"},
    {5193, "VPL193.BMP", "Planet"},
    {5194, "VPL194.BMP", "Planet"},
    {5195, "VPL195.BMP", "Planet"},
    {5196, "VPL196.BMP", "Planet"},
    {5197, "VPL197.BMP", "Planet"},
    {5198, "VPL198.BMP", "Planet"},
    {5199, "VPL199.BMP", "Planet"},
    {5200, "VPL200.BMP", "Planet"},
    {5201, "VPL201.BMP", "Planet"},
    {5202, "VPL202.BMP", "Planet"},
    {5203, "VPL203.BMP", "Planet"},
    {5213, "VPL213.BMP", "Planet"},
    {5214, "VPL214.BMP", "Planet"},
    {5215, "VPL215.BMP", "Planet"},
    {5216, "VPL216.BMP", "Planet"},
    {5217, "VPL217.BMP", "Planet"},
    {5218, "VPL218.BMP", "Planet"},
    {5219, "VPL219.BMP", "Planet"},
    {5220, "VPL220.BMP", "Planet"},
    {5221, "VPL221.BMP", "Planet"},
    {5222, "VPL222.BMP", "Planet"},
    {5223, "VPL223.BMP", "Planet"},
    {5224, "VPL224.BMP", "Planet"},
    {5225, "VPL225.BMP", "Planet"},
    {5226, "VPL226.BMP", "Planet"},
    {5227, "VPL227.BMP", "Planet"},
    {5228, "VPL228.BMP", "Planet"},
    {5229, "VPL229.BMP", "Planet"},
    {5230, "VPL230.BMP", "Planet"},
    {5231, "VPL231.BMP", "Planet"},
    {5232, "VPL232.BMP", "Planet"},
    {5233, "VPL233.BMP", "Planet"},
    {5234, "VPL234.BMP", "Planet"},
    {5235, "VPL235.BMP", "Planet"},
    {5236, "VPL236.BMP", "Planet"},
    {5237, "VPL237.BMP", "Planet"},
    {5238, "VPL238.BMP", "Planet"},
    {5239, "VPL239.BMP", "Planet"},
    {5240, "VPL240.BMP", "Planet"},
    {5241, "VPL241.BMP", "Planet"},
    {5242, "VPL242.BMP", "Planet"},
    {5243, "VPL243.BMP", "Planet"},
    {5244, "VPL244.BMP", "Planet"},
};

// Joins the values into a fixed layout. Every line starts with a tab, and two values share a line
// with a tab between them and two spaces after each colon. For the Loki Class Destroyer (6) the
// text begins "Description:\n\tLoki Class Destroyer\n\tBeams:  2\tTorpedoes:  4\n\tMass:
// 101\tCargo:  80" and ends "\n\tCost:  170\nUsed By:\n\tFed, Liz", with no newline after the last
// value.
std::string shipDescription(const Ship& ship)
{
    std::string text = "Description:\n\t";
    text += ship.name;
    text += "\n\tBeams:  ";
    text += ship.beams;
    // Only the label differs for carriers; the count still comes from the torpedoes field.
    text += ship.carrier ? "\tFighters:  " : "\tTorpedoes:  ";
    text += ship.torpedoes;
    text += "\n\tMass:  ";
    text += ship.mass;
    text += "\tCargo:  ";
    text += ship.cargo;
    // The third line pairs fuel with engines, and the fourth pairs tech with crew. Cost stands
    // alone on the fifth line.
    text += "\n\tFuel:  ";
    text += ship.fuel;
    text += "\tEngines:  ";
    text += ship.engines;
    text += "\n\tTech:  ";
    text += ship.tech;
    text += "\tCrew:  ";
    text += ship.crew;
    text += "\n\tCost:  ";
    text += ship.cost;
    // Only ships with the cloaks flag get this line, such as the Reptile Class Destroyer (45),
    // whose text reads "Cost:  50\n\t< Can Cloak >\nUsed By:\n\tLiz".
    if (ship.cloaks)
        text += "\n\t< Can Cloak >";
    // "Used By:" sits on its own line without a leading tab, like "Description:", and the races
    // follow on the next, tab-indented line.
    text += "\nUsed By:\n\t";
    text += ship.usedBy;
    return text;
}

// The rows in ascending number order, the ships' texts built once.
const std::vector<BitmapRow>& rows()
{
    // The ship texts live in their own static vector so the rows built below can point into it
    // with c_str(). It is defined first, so it is built before all and, because statics are
    // destroyed in reverse order, outlives it. The vector is const after construction, so the
    // strings never move and the pointers stay valid.
    static const std::vector<std::string> shipTexts = [] {
        std::vector<std::string> texts;
        for (const Ship& ship : kShips)
            texts.push_back(shipDescription(ship));
        return texts;
    }();
    static const std::vector<BitmapRow> all = [] {
        // Starts from the fixed rows and appends one row per ship. shipTexts[i] belongs to
        // kShips[i] because both were filled by walking kShips in the same order. Planet rows
        // carry only "Planet", while the others begin with "Description:".
        std::vector<BitmapRow> list(std::begin(kOtherRows), std::end(kOtherRows));
        for (std::size_t i = 0; i < std::size(kShips); ++i)
            list.push_back({kShips[i].number, kShips[i].fileName, shipTexts[i].c_str()});
        // Sorting by number orders the merged list no matter which table a row came from. For
        // example, ship 45 lands between race picture 44 and race logo 48, and ship 5 comes first
        // of all.
        std::sort(list.begin(), list.end(),
                  [](const BitmapRow& a, const BitmapRow& b) { return a.number < b.number; });
        return list;
    }();
    return all;
}

// The two lookup tables, keyed as the catalogue keys them.
struct Tables
{
    // Keyed by bitmap number plus kDescriptionKeyOffset. The views point at string literals or at
    // the static ship texts, so they stay valid.
    std::unordered_map<int, std::string_view> descriptions;
    // Keyed by bitmap number plus kFileNameKeyOffset. The views point at the file-name literals.
    std::unordered_map<int, std::string_view> fileNames;
};

const Tables& tables()
{
    // Filled from rows() on the first call only. emplace leaves an existing key in place, so if
    // two rows shared a number, the one that sorted first would stay.
    static const Tables built = [] {
        Tables t;
        for (const BitmapRow& row : rows()) {
            t.descriptions.emplace(row.number + kDescriptionKeyOffset, row.description);
            t.fileNames.emplace(row.number + kFileNameKeyOffset, row.fileName);
        }
        return t;
    }();
    return built;
}

// Copies the found text into a new string. A key that is absent gives an empty string, which is
// how callers see an unknown bitmap number.
std::string lookUp(const std::unordered_map<int, std::string_view>& table, int key)
{
    const auto it = table.find(key);
    return it == table.end() ? std::string() : std::string(it->second);
}

} // namespace

std::string_view categoryName(int category)
{
    // A negative or too-large category gives an empty view instead of indexing past the array.
    if (category < 0 || category >= kBitmapCategoryCount)
        return {};
    // The view refers to a string literal and stays valid after the call.
    return categories()[static_cast<std::size_t>(category)].name;
}

std::vector<int> categoryList(int category)
{
    // An out-of-range category gives an empty list, the same as a category with no numbers would.
    if (category < 0 || category >= kBitmapCategoryCount)
        return {};
    // Returns a copy, so callers can change it without touching the table.
    return categories()[static_cast<std::size_t>(category)].numbers;
}

std::string describeBitmap(int bitmapNumber)
{
    // For example, describeBitmap(1006) looks up key 2006 and gives "Description:\n\tTorpedo
    // Bitmap". A number with no row, such as 8, gives an empty string.
    return lookUp(tables().descriptions, bitmapNumber + kDescriptionKeyOffset);
}

std::string bitmapFileName(int bitmapNumber)
{
    // bitmapFileName(1000) looks up key 11000 and gives "VPL23.BMP". Numbers of 1000 and above do
    // not carry their file's digits, so the name has to come from this lookup rather than from the
    // number.
    return lookUp(tables().fileNames, bitmapNumber + kFileNameKeyOffset);
}

const std::vector<BitmapRow>& bitmapRows()
{
    // The reference and every row's texts live in statics, so they stay valid for the rest of the
    // program. The list is sorted by ascending number.
    return rows();
}
