#include "bitmap_catalogue.h"

#include <array>
#include <unordered_map>

namespace {

constexpr int kDescriptionKeyOffset = 1000;
constexpr int kFileNameKeyOffset = 10000;

struct Category
{
    const char* name;
    std::vector<int> numbers;
};

std::vector<int> run(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

std::vector<int> planetNumbers()
{
    std::vector<int> numbers;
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
const std::vector<BitmapRow> kRows = {
    {5, "VPL5.BMP",
     "Description:\n\tNova Class Super-Dreadnought\n\tBeams:  10\tTorpedoes:  10\n\tMass:  "
     "650\tCargo:  320\n\tFuel:  560\tEngines:  4\n\tTech:  10\tCrew:  1810\n\tCost:  810\nUsed "
     "By:\n\tFed"},
    {6, "VPL6.BMP",
     "Description:\n\tLoki Class Destroyer\n\tBeams:  2\tTorpedoes:  4\n\tMass:  101\tCargo:  "
     "80\n\tFuel:  140\tEngines:  2\n\tTech:  8\tCrew:  265\n\tCost:  170\nUsed By:\n\tFed, Liz"},
    {7, "VPL7.BMP",
     "Description:\n\tVendetta Class Frigate\n\tBeams:  4\tTorpedoes:  4\n\tMass:  100\tCargo:  "
     "30\n\tFuel:  140\tEngines:  2\n\tTech:  5\tCrew:  99\n\tCost:  170\nUsed By:\n\tFed"},
    {9, "VPL9.BMP",
     "Description:\n\tOutrider Class Scout\n\tBeams:  1\tTorpedoes:  0\n\tMass:  75\tCargo:  "
     "40\n\tFuel:  260\tEngines:  1\n\tTech:  1\tCrew:  180\n\tCost:  50\nUsed By:\n\tFed"},
    {10, "VPL10.BMP",
     "Description:\n\tNocturne Class Destroyer\n\tBeams:  4\tTorpedoes:  2\n\tMass:  90\tCargo:  "
     "50\n\tFuel:  180\tEngines:  1\n\tTech:  2\tCrew:  190\n\tCost:  70\nUsed By:\n\tFed"},
    {11, "VPL11.BMP",
     "Description:\n\tBanshee Class Destroyer\n\tBeams:  4\tTorpedoes:  2\n\tMass:  120\tCargo:  "
     "80\n\tFuel:  140\tEngines:  2\n\tTech:  6\tCrew:  336\n\tCost:  110\nUsed By:\n\tFed"},
    {12, "VPL12.BMP",
     "Description:\n\tMedium Deep Space Freighter\n\tBeams:  0\tTorpedoes:  0\n\tMass:  60\tCargo: "
     " 200\n\tFuel:  250\tEngines:  1\n\tTech:  3\tCrew:  6\n\tCost:  25\nUsed By:\n\tLiz, Brd, "
     "Fas, Prv, Cry, Emp, Reb, Col"},
    {13, "VPL13.BMP",
     "Description:\n\tNebula Class Cruiser\n\tBeams:  4\tTorpedoes:  4\n\tMass:  170\tCargo:  "
     "350\n\tFuel:  470\tEngines:  2\n\tTech:  6\tCrew:  430\n\tCost:  390\nUsed By:\n\tFed"},
    {14, "VPL14.BMP",
     "Description:\n\tEros Class Research Vessel\n\tBeams:  2\tTorpedoes:  0\n\tMass:  35\tCargo:  "
     "30\n\tFuel:  110\tEngines:  2\n\tTech:  4\tCrew:  78\n\tCost:  30\nUsed By:\n\tFed, Liz"},
    {15, "VPL15.BMP",
     "Description:\n\tBrynhild Class Escort\n\tBeams:  4\tTorpedoes:  0\n\tMass:  90\tCargo:  "
     "30\n\tFuel:  140\tEngines:  1\n\tTech:  7\tCrew:  162\n\tCost:  100\nUsed By:\n\tFed"},
    {16, "VPL16.BMP",
     "Description:\n\tArkham Class Frigate\n\tBeams:  6\tTorpedoes:  3\n\tMass:  150\tCargo:  "
     "90\n\tFuel:  120\tEngines:  2\n\tTech:  8\tCrew:  328\n\tCost:  70\nUsed By:\n\tFed"},
    {17, "VPL17.BMP",
     "Description:\n\tMissouri Class Battleship\n\tBeams:  8\tTorpedoes:  6\n\tMass:  395\tCargo:  "
     "170\n\tFuel:  260\tEngines:  2\n\tTech:  8\tCrew:  265\n\tCost:  140\nUsed By:\n\tFed"},
    {18, "VPL18.BMP",
     "Description:\n\tThor Class Frigate\n\tBeams:  1\tTorpedoes:  8\n\tMass:  173\tCargo:  "
     "95\n\tFuel:  160\tEngines:  2\n\tTech:  9\tCrew:  370\n\tCost:  130\nUsed By:\n\tFed"},
    {19, "VPL19.BMP",
     "Description:\n\tNeutronic Fuel Carrier\n\tBeams:  0\tTorpedoes:  0\n\tMass:  10\tCargo:  "
     "10\n\tFuel:  1260\tEngines:  1\n\tTech:  1\tCrew:  2\n\tCost:  40\nUsed By:\n\tAll"},
    {20, "VPL20.BMP",
     "Description:\n\tDiplomacy Class Cruiser\n\tBeams:  6\tTorpedoes:  6\n\tMass:  180\tCargo:  "
     "95\n\tFuel:  350\tEngines:  2\n\tTech:  9\tCrew:  328\n\tCost:  410\nUsed By:\n\tFed"},
    {21, "VPL21.BMP", "Description:\n\tRace Logo for The Solar\n\tFederation (Player 1)"},
    {22, "VPL22.BMP", "Description:\n\tRace Picture for The\n\tSolar Federation\n\t(Player 1)"},
    {29, "VPL29.BMP",
     "Description:\n\tBohemian Class Survey Ship\n\tBeams:  2\tTorpedoes:  0\n\tMass:  32\tCargo:  "
     "30\n\tFuel:  180\tEngines:  2\n\tTech:  3\tCrew:  70\n\tCost:  40\nUsed By:\n\tFed, Liz"},
    {31, "VPL31.BMP",
     "Description:\n\tSmall Deep Space Freighter\n\tBeams:  0\tTorpedoes:  0\n\tMass:  30\tCargo:  "
     "70\n\tFuel:  200\tEngines:  1\n\tTech:  1\tCrew:  2\n\tCost:  10\nUsed By:\n\tLiz, Brd, Fas, "
     "Prv, Cyb, Cry, Emp, Rob, Reb, Col"},
    {32, "VPL32.BMP",
     "Description:\n\tLarge Deep Space Freighter\n\tBeams:  0\tTorpedoes:  0\n\tMass:  130\tCargo: "
     " 1200\n\tFuel:  600\tEngines:  2\n\tTech:  6\tCrew:  102\n\tCost:  160\nUsed By:\n\tAll"},
    {33, "VPL33.BMP",
     "Description:\n\tSuper Transport Freighter\n\tBeams:  0\tTorpedoes:  0\n\tMass:  161\tCargo:  "
     "1200\n\tFuel:  1200\tEngines:  3\n\tTech:  5\tCrew:  6\n\tCost:  200\nUsed By:\n\tFed, Brd, "
     "Fas, Prv, Cyb, Cry, Emp, Rob, Reb, Col"},
    {34, "VPL34.BMP", "Description:\n\tStarbase Fighter for\n\tThe Solar Federation\n\t(Player 1)"},
    {44, "VPL44.BMP", "Description:\n\tRace Picture for The\n\tLizards (Player 2)"},
    {45, "VPL45.BMP",
     "Description:\n\tReptile Class Destroyer\n\tBeams:  4\tTorpedoes:  0\n\tMass:  60\tCargo:  "
     "50\n\tFuel:  120\tEngines:  2\n\tTech:  3\tCrew:  45\n\tCost:  50\n\t< Can Cloak >\nUsed "
     "By:\n\tLiz"},
    {46, "VPL46.BMP",
     "Description:\n\tLizard Class Cruiser\n\tBeams:  4\tTorpedoes:  3\n\tMass:  160\tCargo:  "
     "290\n\tFuel:  330\tEngines:  2\n\tTech:  4\tCrew:  430\n\tCost:  190\n\t< Can Cloak >\nUsed "
     "By:\n\tLiz"},
    {47, "VPL47.BMP",
     "Description:\n\tT-Rex Class Battleship\n\tBeams:  10\tTorpedoes:  5\n\tMass:  421\tCargo:  "
     "190\n\tFuel:  490\tEngines:  2\n\tTech:  10\tCrew:  810\n\tCost:  350\nUsed By:\n\tLiz"},
    {48, "VPL48.BMP", "Description:\n\tRace Logo for The\n\tLizards (Player 2)"},
    {49, "VPL49.BMP",
     "Description:\n\tSaurian Class Light Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  "
     "120\tCargo:  150\n\tFuel:  260\tEngines:  2\n\tTech:  7\tCrew:  336\n\tCost:  85\n\t< Can "
     "Cloak >\nUsed By:\n\tLiz"},
    {50, "VPL50.BMP",
     "Description:\n\tMadonnzila Class Carrier\n\tBeams:  4\tFighters:  5\n\tMass:  331\tCargo:  "
     "150\n\tFuel:  290\tEngines:  2\n\tTech:  9\tCrew:  910\n\tCost:  420\nUsed By:\n\tLiz"},
    {52, "VPL52.BMP", "Description:\n\tRace Logo for The Bird\n\tMen (Player 3)"},
    {53, "VPL53.BMP", "Description:\n\tRace Picture for The\n\tBird Men (Player 3)"},
    {54, "VPL54.BMP",
     "Description:\n\tSwift Heart Class Scout\n\tBeams:  2\tTorpedoes:  0\n\tMass:  45\tCargo:  "
     "50\n\tFuel:  120\tEngines:  2\n\tTech:  1\tCrew:  126\n\tCost:  60\n\t< Can Cloak >\nUsed "
     "By:\n\tBrd"},
    {55, "VPL55.BMP",
     "Description:\n\tWhite Falcon Class Cruiser\n\tBeams:  4\tTorpedoes:  1\n\tMass:  120\tCargo: "
     " 140\n\tFuel:  430\tEngines:  2\n\tTech:  3\tCrew:  150\n\tCost:  110\n\t< Can Cloak >\nUsed "
     "By:\n\tBrd"},
    {56, "VPL56.BMP",
     "Description:\n\tBright Heart Class Destroyer\n\tBeams:  2\tTorpedoes:  4\n\tMass:  "
     "80\tCargo:  40\n\tFuel:  90\tEngines:  2\n\tTech:  3\tCrew:  122\n\tCost:  140\n\t< Can "
     "Cloak >\nUsed By:\n\tBrd"},
    {57, "VPL57.BMP",
     "Description:\n\tFearless Wing Cruiser\n\tBeams:  6\tTorpedoes:  1\n\tMass:  150\tCargo:  "
     "240\n\tFuel:  360\tEngines:  2\n\tTech:  5\tCrew:  300\n\tCost:  180\n\t< Can Cloak >\nUsed "
     "By:\n\tBrd"},
    {58, "VPL58.BMP",
     "Description:\n\tValiant Wind Class Carrier\n\tBeams:  7\tFighters:  3\n\tMass:  180\tCargo:  "
     "80\n\tFuel:  190\tEngines:  2\n\tTech:  6\tCrew:  322\n\tCost:  380\nUsed By:\n\tBrd"},
    {59, "VPL59.BMP",
     "Description:\n\tDeth Specula Class Frigate\n\tBeams:  6\tTorpedoes:  4\n\tMass:  113\tCargo: "
     " 35\n\tFuel:  140\tEngines:  2\n\tTech:  6\tCrew:  240\n\tCost:  280\n\t< Can Cloak >\nUsed "
     "By:\n\tBrd, Fas"},
    {60, "VPL60.BMP",
     "Description:\n\tDark Wing Class Battleship\n\tBeams:  10\tTorpedoes:  8\n\tMass:  "
     "491\tCargo:  150\n\tFuel:  290\tEngines:  2\n\tTech:  10\tCrew:  910\n\tCost:  450\n\t< Can "
     "Cloak >\nUsed By:\n\tBrd"},
    {61, "VPL61.BMP",
     "Description:\n\tResolute Class Battlecruiser\n\tBeams:  8\tTorpedoes:  3\n\tMass:  "
     "180\tCargo:  280\n\tFuel:  480\tEngines:  2\n\tTech:  7\tCrew:  348\n\tCost:  380\n\t< Can "
     "Cloak >\nUsed By:\n\tBrd, Fas"},
    {62, "VPL62.BMP",
     "Description:\n\tD7a Painmaker Class Cruiser\n\tBeams:  4\tTorpedoes:  0\n\tMass:  "
     "170\tCargo:  120\n\tFuel:  230\tEngines:  2\n\tTech:  2\tCrew:  352\n\tCost:  90\nUsed "
     "By:\n\tFas"},
    {63, "VPL63.BMP",
     "Description:\n\tIll Wind Class Battlecruiser\n\tBeams:  10\tTorpedoes:  2\n\tMass:  "
     "275\tCargo:  260\n\tFuel:  480\tEngines:  2\n\tTech:  5\tCrew:  525\n\tCost:  320\nUsed "
     "By:\n\tFas"},
    {64, "VPL64.BMP",
     "Description:\n\tD19b Nefarious Class Destroyer\n\tBeams:  7\tTorpedoes:  0\n\tMass:  "
     "96\tCargo:  40\n\tFuel:  160\tEngines:  2\n\tTech:  6\tCrew:  265\n\tCost:  180\nUsed "
     "By:\n\tFas"},
    {65, "VPL65.BMP",
     "Description:\n\tLittle Pest Class Escort\n\tBeams:  6\tTorpedoes:  0\n\tMass:  75\tCargo:  "
     "20\n\tFuel:  180\tEngines:  2\n\tTech:  2\tCrew:  175\n\tCost:  60\nUsed By:\n\tFas, Prv"},
    {66, "VPL66.BMP",
     "Description:\n\tD7 Coldpain Class Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  175\tCargo:  "
     "100\n\tFuel:  430\tEngines:  2\n\tTech:  4\tCrew:  373\n\tCost:  120\n\t< Can Cloak >\nUsed "
     "By:\n\tFas, Prv"},
    {67, "VPL67.BMP",
     "Description:\n\tD3 Thorn Class Destroyer\n\tBeams:  2\tTorpedoes:  4\n\tMass:  90\tCargo:  "
     "40\n\tFuel:  120\tEngines:  2\n\tTech:  5\tCrew:  222\n\tCost:  110\n\t< Can Cloak >\nUsed "
     "By:\n\tFas, Prv"},
    {68, "VPL68.BMP",
     "Description:\n\tVictorious Class Battleship\n\tBeams:  10\tTorpedoes:  6\n\tMass:  "
     "451\tCargo:  130\n\tFuel:  290\tEngines:  2\n\tTech:  10\tCrew:  810\n\tCost:  410\nUsed "
     "By:\n\tFas"},
    {69, "VPL69.BMP",
     "Description:\n\tSaber Class Frigate\n\tBeams:  10\tTorpedoes:  0\n\tMass:  153\tCargo:  "
     "25\n\tFuel:  150\tEngines:  2\n\tTech:  8\tCrew:  420\n\tCost:  280\nUsed By:\n\tFas"},
    {70, "VPL70.BMP", "Description:\n\tRace Picture for The\n\tFascists (Player 4)"},
    {71, "VPL71.BMP", "Description:\n\tRace Logo for The\n\tFascists (Player 4)"},
    {72, "VPL72.BMP",
     "Description:\n\tTaurus Class Scout\n\tBeams:  2\tTorpedoes:  0\n\tMass:  95\tCargo:  "
     "140\n\tFuel:  590\tEngines:  2\n\tTech:  1\tCrew:  180\n\tCost:  50\nUsed By:\n\tPrv, Col"},
    {73, "VPL73.BMP",
     "Description:\n\tBr5 Kaye Class Torpedo Boat\n\tBeams:  4\tTorpedoes:  1\n\tMass:  57\tCargo: "
     " 20\n\tFuel:  80\tEngines:  2\n\tTech:  3\tCrew:  40\n\tCost:  70\n\t< Can Cloak >\nUsed "
     "By:\n\tPrv"},
    {74, "VPL74.BMP",
     "Description:\n\tBr4 Class Gunship\n\tBeams:  5\tTorpedoes:  0\n\tMass:  55\tCargo:  "
     "20\n\tFuel:  80\tEngines:  2\n\tTech:  1\tCrew:  55\n\tCost:  60\n\t< Can Cloak >\nUsed "
     "By:\n\tPrv"},
    {75, "VPL75.BMP", "Description:\n\tRace Picture for The\n\tPrivateers (Player 5)"},
    {76, "VPL76.BMP",
     "Description:\n\tDwarfstar Class Transport\n\tBeams:  6\tTorpedoes:  0\n\tMass:  100\tCargo:  "
     "220\n\tFuel:  180\tEngines:  2\n\tTech:  3\tCrew:  122\n\tCost:  280\n\t< Can Cloak >\nUsed "
     "By:\n\tPrv"},
    {77, "VPL77.BMP",
     "Description:\n\tRed Wind Class Carrier\n\tBeams:  2\tFighters:  2\n\tMass:  70\tCargo:  "
     "60\n\tFuel:  85\tEngines:  2\n\tTech:  8\tCrew:  40\n\tCost:  150\n\t< Can Cloak >\nUsed "
     "By:\n\tBrd, Prv"},
    {78, "VPL78.BMP",
     "Description:\n\tSkyfire Class Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  150\tCargo:  "
     "250\n\tFuel:  370\tEngines:  2\n\tTech:  5\tCrew:  270\n\tCost:  250\nUsed By:\n\tBrd, Prv"},
    {79, "VPL79.BMP",
     "Description:\n\tMeteor Class Blockade Runner\n\tBeams:  4\tTorpedoes:  4\n\tMass:  "
     "90\tCargo:  120\n\tFuel:  285\tEngines:  2\n\tTech:  5\tCrew:  102\n\tCost:  250\n\t< Can "
     "Cloak >\nUsed By:\n\tPrv"},
    {80, "VPL80.BMP", "Description:\n\tStarbase Fighter for\n\tThe Privateers (Player\n\t5)"},
    {81, "VPL81.BMP", "Description:\n\tStarbase Fighter for\n\tThe Lizards (Player 2)"},
    {82, "VPL82.BMP",
     "Description:\n\tStarbase Fighter for\n\tThe Bird Men and The\n\tFascists (Players 3 "
     "and\n\t4)"},
    {83, "VPL83.BMP", "Description:\n\tRace Logo for The\n\tPrivateers (Player 5)"},
    {84, "VPL84.BMP",
     "Description:\n\tAnnihilation Class Battleship\n\tBeams:  10\tTorpedoes:  10\n\tMass:  "
     "960\tCargo:  320\n\tFuel:  1260\tEngines:  6\n\tTech:  10\tCrew:  2910\n\tCost:  910\nUsed "
     "By:\n\tCyb"},
    {85, "VPL85.BMP",
     "Description:\n\tB200 Class Probe\n\tBeams:  1\tTorpedoes:  0\n\tMass:  30\tCargo:  "
     "15\n\tFuel:  80\tEngines:  1\n\tTech:  1\tCrew:  6\n\tCost:  30\nUsed By:\n\tCyb"},
    {86, "VPL86.BMP",
     "Description:\n\tPl21 Probe\n\tBeams:  1\tTorpedoes:  0\n\tMass:  24\tCargo:  20\n\tFuel:  "
     "180\tEngines:  1\n\tTech:  1\tCrew:  1\n\tCost:  30\nUsed By:\n\tCyb, Emp"},
    {87, "VPL87.BMP",
     "Description:\n\tB41 Explorer\n\tBeams:  4\tTorpedoes:  0\n\tMass:  35\tCargo:  70\n\tFuel:  "
     "270\tEngines:  1\n\tTech:  2\tCrew:  8\n\tCost:  40\nUsed By:\n\tCyb"},
    {88, "VPL88.BMP",
     "Description:\n\tB222 Destroyer\n\tBeams:  7\tTorpedoes:  0\n\tMass:  86\tCargo:  40\n\tFuel: "
     " 160\tEngines:  2\n\tTech:  5\tCrew:  165\n\tCost:  130\nUsed By:\n\tCyb"},
    {89, "VPL89.BMP",
     "Description:\n\tFirecloud Class Cruiser\n\tBeams:  6\tTorpedoes:  2\n\tMass:  120\tCargo:  "
     "290\n\tFuel:  440\tEngines:  2\n\tTech:  6\tCrew:  236\n\tCost:  290\nUsed By:\n\tCyb"},
    {90, "VPL90.BMP",
     "Description:\n\tBiocide Class Carrier\n\tBeams:  10\tFighters:  10\n\tMass:  860\tCargo:  "
     "320\n\tFuel:  1260\tEngines:  6\n\tTech:  9\tCrew:  2810\n\tCost:  910\nUsed By:\n\tCyb"},
    {91, "VPL91.BMP", "Description:\n\tRace Picture for The\n\tCyborg (Player 6)"},
    {92, "VPL92.BMP", "Description:\n\tStarbase Fighter for\n\tThe Cyborg (Player 6)"},
    {93, "VPL93.BMP", "Description:\n\tRace Logo for The\n\tCyborg (Player 6)"},
    {94, "VPL94.BMP", "Description:\n\tRace Logo for The\n\tCrystal People (Player\n\t7)"},
    {95, "VPL95.BMP", "Description:\n\tRace Picture for The\n\tCrystal People (Player\n\t7)"},
    {96, "VPL96.BMP", "Description:\n\tStarbase Fighter for\n\tThe Crystal People\n\t(Player 7)"},
    {97, "VPL97.BMP",
     "Description:\n\tLady Royale Class Cruiser\n\tBeams:  4\tTorpedoes:  1\n\tMass:  130\tCargo:  "
     "160\n\tFuel:  670\tEngines:  2\n\tTech:  5\tCrew:  270\n\tCost:  250\nUsed By:\n\tBrd, Fas, "
     "Prv, Cry"},
    {98, "VPL98.BMP",
     "Description:\n\tRuby Class Light Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  120\tCargo:  "
     "370\n\tFuel:  390\tEngines:  2\n\tTech:  3\tCrew:  136\n\tCost:  95\nUsed By:\n\tCry"},
    {99, "VPL99.BMP",
     "Description:\n\tSky Garnet Class Destroyer\n\tBeams:  7\tTorpedoes:  1\n\tMass:  90\tCargo:  "
     "30\n\tFuel:  120\tEngines:  2\n\tTech:  5\tCrew:  80\n\tCost:  110\nUsed By:\n\tCry"},
    {100, "VPL100.BMP",
     "Description:\n\tTopez Class Gunboat\n\tBeams:  4\tTorpedoes:  0\n\tMass:  65\tCargo:  "
     "15\n\tFuel:  60\tEngines:  1\n\tTech:  3\tCrew:  20\n\tCost:  60\nUsed By:\n\tCry"},
    {101, "VPL101.BMP",
     "Description:\n\tEmerald Class Battlecruiser\n\tBeams:  8\tTorpedoes:  3\n\tMass:  "
     "180\tCargo:  510\n\tFuel:  480\tEngines:  2\n\tTech:  6\tCrew:  258\n\tCost:  390\nUsed "
     "By:\n\tCry"},
    {102, "VPL102.BMP",
     "Description:\n\tDiamond Flame Class Battleship\n\tBeams:  10\tTorpedoes:  6\n\tMass:  "
     "451\tCargo:  90\n\tFuel:  400\tEngines:  2\n\tTech:  9\tCrew:  510\n\tCost:  410\nUsed "
     "By:\n\tCry"},
    {103, "VPL103.BMP",
     "Description:\n\tCrystal Thunder Class Carrier\n\tBeams:  6\tFighters:  8\n\tMass:  "
     "320\tCargo:  80\n\tFuel:  290\tEngines:  4\n\tTech:  10\tCrew:  422\n\tCost:  480\nUsed "
     "By:\n\tCry"},
    {104, "VPL104.BMP",
     "Description:\n\tOnyx Class Frigate\n\tBeams:  8\tTorpedoes:  1\n\tMass:  153\tCargo:  "
     "10\n\tFuel:  150\tEngines:  2\n\tTech:  8\tCrew:  320\n\tCost:  280\nUsed By:\n\tCry"},
    {105, "VPL105.BMP",
     "Description:\n\tRu25 Gunboat\n\tBeams:  4\tTorpedoes:  0\n\tMass:  65\tCargo:  1\n\tFuel:  "
     "90\tEngines:  1\n\tTech:  1\tCrew:  10\n\tCost:  60\nUsed By:\n\tEmp"},
    {106, "VPL106.BMP",
     "Description:\n\tMig Class Scout\n\tBeams:  2\tTorpedoes:  0\n\tMass:  37\tCargo:  "
     "20\n\tFuel:  270\tEngines:  1\n\tTech:  1\tCrew:  10\n\tCost:  50\nUsed By:\n\tEmp"},
    {107, "VPL107.BMP",
     "Description:\n\tGorbie Class Battlecarrier\n\tBeams:  10\tFighters:  10\n\tMass:  "
     "980\tCargo:  250\n\tFuel:  1760\tEngines:  6\n\tTech:  10\tCrew:  2287\n\tCost:  790\nUsed "
     "By:\n\tEmp"},
    {108, "VPL108.BMP",
     "Description:\n\tMoscow Class Star Escort\n\tBeams:  4\tFighters:  2\n\tMass:  173\tCargo:  "
     "65\n\tFuel:  140\tEngines:  2\n\tTech:  3\tCrew:  370\n\tCost:  285\nUsed By:\n\tEmp"},
    {109, "VPL109.BMP",
     "Description:\n\tSuper Star Carrier\n\tBeams:  6\tFighters:  4\n\tMass:  250\tCargo:  "
     "180\n\tFuel:  240\tEngines:  2\n\tTech:  5\tCrew:  352\n\tCost:  320\nUsed By:\n\tEmp"},
    {110, "VPL110.BMP",
     "Description:\n\tSuper Star Destroyer\n\tBeams:  8\tFighters:  3\n\tMass:  250\tCargo:  "
     "80\n\tFuel:  180\tEngines:  2\n\tTech:  6\tCrew:  458\n\tCost:  390\nUsed By:\n\tEmp"},
    {111, "VPL111.BMP", "Description:\n\tStarbase Fighter for\n\tThe Evil Empire (Player\n\t8)"},
    {112, "VPL112.BMP",
     "Description:\n\tSuper Star Cruiser\n\tBeams:  8\tFighters:  4\n\tMass:  270\tCargo:  "
     "110\n\tFuel:  450\tEngines:  2\n\tTech:  9\tCrew:  578\n\tCost:  490\nUsed By:\n\tEmp"},
    {113, "VPL113.BMP",
     "Description:\n\tSuper Star Carrier II\n\tBeams:  6\tFighters:  4\n\tMass:  250\tCargo:  "
     "220\n\tFuel:  350\tEngines:  2\n\tTech:  5\tCrew:  352\n\tCost:  320\nUsed By:\n\tEmp"},
    {114, "VPL114.BMP",
     "Description:\n\tSapphire Class Space Ship\n\tBeams:  1\tTorpedoes:  1\n\tMass:  57\tCargo:  "
     "30\n\tFuel:  120\tEngines:  1\n\tTech:  5\tCrew:  20\n\tCost:  390\nUsed By:\n\tEmp"},
    {115, "VPL115.BMP", "Description:\n\tRace Logo for The Evil\n\tEmpire (Player 8)"},
    {116, "VPL116.BMP", "Description:\n\tRace Picture for The\n\tEvil Empire (Player 8)"},
    {117, "VPL117.BMP",
     "Description:\n\tCat's Paw Class Destroyer\n\tBeams:  4\tTorpedoes:  2\n\tMass:  120\tCargo:  "
     "300\n\tFuel:  300\tEngines:  2\n\tTech:  2\tCrew:  258\n\tCost:  120\nUsed By:\n\tRob"},
    {118, "VPL118.BMP",
     "Description:\n\tGolem Class Baseship\n\tBeams:  6\tFighters:  10\n\tMass:  850\tCargo:  "
     "300\n\tFuel:  2000\tEngines:  8\n\tTech:  10\tCrew:  1958\n\tCost:  990\nUsed By:\n\tRob"},
    {119, "VPL119.BMP",
     "Description:\n\tPawn Class Baseship\n\tBeams:  2\tFighters:  2\n\tMass:  260\tCargo:  "
     "40\n\tFuel:  720\tEngines:  2\n\tTech:  3\tCrew:  358\n\tCost:  130\nUsed By:\n\tRob"},
    {120, "VPL120.BMP",
     "Description:\n\tCybernaut Class Baseship\n\tBeams:  3\tFighters:  5\n\tMass:  340\tCargo:  "
     "50\n\tFuel:  980\tEngines:  4\n\tTech:  4\tCrew:  558\n\tCost:  150\nUsed By:\n\tRob"},
    {121, "VPL121.BMP",
     "Description:\n\tInstrumentality Class Baseship\n\tBeams:  4\tFighters:  7\n\tMass:  "
     "350\tCargo:  80\n\tFuel:  980\tEngines:  4\n\tTech:  6\tCrew:  958\n\tCost:  390\nUsed "
     "By:\n\tRob"},
    {122, "VPL122.BMP",
     "Description:\n\tAutoma Class Baseship\n\tBeams:  4\tFighters:  8\n\tMass:  560\tCargo:  "
     "200\n\tFuel:  1480\tEngines:  6\n\tTech:  9\tCrew:  1258\n\tCost:  690\nUsed By:\n\tRob"},
    {123, "VPL123.BMP",
     "Description:\n\tCybernaut B Class Baseship\n\tBeams:  3\tFighters:  5\n\tMass:  340\tCargo:  "
     "50\n\tFuel:  980\tEngines:  3\n\tTech:  4\tCrew:  558\n\tCost:  190\nUsed By:\n\tRob"},
    {124, "VPL124.BMP",
     "Description:\n\tIron Slave Class Baseship\n\tBeams:  1\tFighters:  2\n\tMass:  60\tCargo:  "
     "70\n\tFuel:  320\tEngines:  1\n\tTech:  2\tCrew:  258\n\tCost:  80\nUsed By:\n\tCyb, Rob"},
    {125, "VPL125.BMP", "Description:\n\tStarbase Fighter for\n\tThe Robots (Player 9)"},
    {126, "VPL126.BMP", "Description:\n\tRace Logo for The\n\tRobots (Player 9)"},
    {127, "VPL127.BMP", "Description:\n\tRace Picture for The\n\tRobots (Player 9)"},
    {128, "VPL128.BMP",
     "Description:\n\tSage Class Frigate\n\tBeams:  4\tTorpedoes:  2\n\tMass:  100\tCargo:  "
     "50\n\tFuel:  150\tEngines:  2\n\tTech:  5\tCrew:  79\n\tCost:  170\nUsed By:\n\tReb, Col"},
    {129, "VPL129.BMP",
     "Description:\n\tFalcon Class Escort\n\tBeams:  2\tTorpedoes:  0\n\tMass:  30\tCargo:  "
     "120\n\tFuel:  150\tEngines:  1\n\tTech:  2\tCrew:  27\n\tCost:  50\nUsed By:\n\tReb"},
    {130, "VPL130.BMP", "Description:\n\tStarbase Fighter for\n\tThe Rebels (Player 10)"},
    {131, "VPL131.BMP",
     "Description:\n\tGaurdian Class Destroyer\n\tBeams:  3\tTorpedoes:  6\n\tMass:  80\tCargo:  "
     "20\n\tFuel:  120\tEngines:  1\n\tTech:  4\tCrew:  275\n\tCost:  180\nUsed By:\n\tReb"},
    {132, "VPL132.BMP",
     "Description:\n\tTranquility Class Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  160\tCargo:  "
     "380\n\tFuel:  460\tEngines:  2\n\tTech:  6\tCrew:  330\n\tCost:  140\nUsed By:\n\tReb, Col"},
    {133, "VPL133.BMP",
     "Description:\n\tArmored Transport\n\tBeams:  1\tTorpedoes:  0\n\tMass:  68\tCargo:  "
     "200\n\tFuel:  250\tEngines:  2\n\tTech:  4\tCrew:  126\n\tCost:  35\nUsed By:\n\tReb"},
    {134, "VPL134.BMP",
     "Description:\n\tSmall Transport\n\tBeams:  2\tTorpedoes:  0\n\tMass:  30\tCargo:  "
     "50\n\tFuel:  180\tEngines:  1\n\tTech:  4\tCrew:  15\n\tCost:  25\nUsed By:\n\tReb"},
    {135, "VPL135.BMP",
     "Description:\n\tIron Lady Class Frigate\n\tBeams:  8\tTorpedoes:  2\n\tMass:  150\tCargo:  "
     "60\n\tFuel:  210\tEngines:  2\n\tTech:  9\tCrew:  99\n\tCost:  290\nUsed By:\n\tReb, Col"},
    {136, "VPL136.BMP",
     "Description:\n\tMedium Transport\n\tBeams:  2\tTorpedoes:  0\n\tMass:  30\tCargo:  "
     "180\n\tFuel:  180\tEngines:  1\n\tTech:  4\tCrew:  15\n\tCost:  25\nUsed By:\n\tReb"},
    {137, "VPL137.BMP",
     "Description:\n\tRush Class Heavy Carrier\n\tBeams:  5\tFighters:  10\n\tMass:  645\tCargo:  "
     "390\n\tFuel:  1550\tEngines:  6\n\tTech:  10\tCrew:  1858\n\tCost:  987\nUsed By:\n\tReb"},
    {138, "VPL138.BMP", "Description:\n\tRace Logo for The\n\tRebels (Player 10)"},
    {139, "VPL139.BMP", "Description:\n\tRace Picture for The\n\tRebels (Player 10)"},
    {140, "VPL140.BMP",
     "Description:\n\tLittle Joe Class Escort\n\tBeams:  6\tTorpedoes:  0\n\tMass:  65\tCargo:  "
     "20\n\tFuel:  85\tEngines:  1\n\tTech:  2\tCrew:  175\n\tCost:  50\nUsed By:\n\tCol"},
    {141, "VPL141.BMP",
     "Description:\n\tAries Class Transport\n\tBeams:  2\tTorpedoes:  0\n\tMass:  69\tCargo:  "
     "260\n\tFuel:  260\tEngines:  2\n\tTech:  5\tCrew:  226\n\tCost:  65\nUsed By:\n\tCol"},
    {142, "VPL142.BMP",
     "Description:\n\tCobol Class Research Cruiser\n\tBeams:  4\tTorpedoes:  2\n\tMass:  "
     "115\tCargo:  250\n\tFuel:  450\tEngines:  2\n\tTech:  4\tCrew:  286\n\tCost:  150\nUsed "
     "By:\n\tCol"},
    {143, "VPL143.BMP",
     "Description:\n\tVendetta B Class Frigate\n\tBeams:  4\tTorpedoes:  4\n\tMass:  100\tCargo:  "
     "30\n\tFuel:  140\tEngines:  1\n\tTech:  5\tCrew:  99\n\tCost:  140\nUsed By:\n\tReb, Col"},
    {144, "VPL144.BMP",
     "Description:\n\tVirgo Class Battlestar\n\tBeams:  10\tFighters:  8\n\tMass:  625\tCargo:  "
     "290\n\tFuel:  1550\tEngines:  8\n\tTech:  10\tCrew:  1858\n\tCost:  887\nUsed By:\n\tCol"},
    {145, "VPL145.BMP",
     "Description:\n\tStarbase Fighter for\n\tThe Colonies of Man\n\t(Player 11)"},
    {146, "VPL146.BMP",
     "Description:\n\tTaurus Class Transport\n\tBeams:  2\tTorpedoes:  0\n\tMass:  50\tCargo:  "
     "120\n\tFuel:  590\tEngines:  1\n\tTech:  1\tCrew:  180\n\tCost:  50\nUsed By:\n\tReb, Col"},
    {147, "VPL147.BMP",
     "Description:\n\tScorpius Class Light Carrier\n\tBeams:  4\tFighters:  2\n\tMass:  "
     "315\tCargo:  90\n\tFuel:  250\tEngines:  4\n\tTech:  6\tCrew:  958\n\tCost:  287\nUsed "
     "By:\n\tCol"},
    {148, "VPL148.BMP",
     "Description:\n\tDeth Specula Armoured Frigate\n\tBeams:  6\tTorpedoes:  4\n\tMass:  "
     "153\tCargo:  50\n\tFuel:  180\tEngines:  2\n\tTech:  6\tCrew:  240\n\tCost:  180\n\t< Can "
     "Cloak >\nUsed By:\n\tReb, Col"},
    {149, "VPL149.BMP",
     "Description:\n\tSkyfire Class Transport\n\tBeams:  4\tTorpedoes:  2\n\tMass:  150\tCargo:  "
     "750\n\tFuel:  370\tEngines:  2\n\tTech:  5\tCrew:  270\n\tCost:  250\nUsed By:\n\tReb, Col"},
    {150, "VPL150.BMP", "Description:\n\tRace Picture for The\n\tColonies of Man (Player\n\t11)"},
    {151, "VPL151.BMP", "Description:\n\tRace Logo for The\n\tColonies of Man (Player\n\t11)"},
    {152, "VPL152.BMP",
     "Description:\n\tMerlin Class Alchemy Ship\n\tBeams:  8\tTorpedoes:  0\n\tMass:  920\tCargo:  "
     "2700\n\tFuel:  450\tEngines:  10\n\tTech:  10\tCrew:  120\n\tCost:  840\nUsed By:\n\tAll"},
    {153, "VPL153.BMP",
     "Description:\n\tNeutronic Refinery Ship\n\tBeams:  6\tTorpedoes:  0\n\tMass:  712\tCargo:  "
     "1050\n\tFuel:  800\tEngines:  10\n\tTech:  9\tCrew:  190\n\tCost:  970\nUsed By:\n\tAll"},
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

// The two lookup tables, keyed as the catalogue keys them.
struct Tables
{
    std::unordered_map<int, std::string_view> descriptions;
    std::unordered_map<int, std::string_view> fileNames;
};

const Tables& tables()
{
    static const Tables built = [] {
        Tables t;
        for (const BitmapRow& row : kRows) {
            t.descriptions.emplace(row.number + kDescriptionKeyOffset, row.description);
            t.fileNames.emplace(row.number + kFileNameKeyOffset, row.fileName);
        }
        return t;
    }();
    return built;
}

std::string lookUp(const std::unordered_map<int, std::string_view>& table, int key)
{
    const auto it = table.find(key);
    return it == table.end() ? std::string() : std::string(it->second);
}

} // namespace

std::string_view categoryName(int category)
{
    if (category < 0 || category >= kBitmapCategoryCount)
        return {};
    return categories()[static_cast<std::size_t>(category)].name;
}

std::vector<int> categoryList(int category)
{
    if (category < 0 || category >= kBitmapCategoryCount)
        return {};
    return categories()[static_cast<std::size_t>(category)].numbers;
}

std::string describeBitmap(int bitmapNumber)
{
    return lookUp(tables().descriptions, bitmapNumber + kDescriptionKeyOffset);
}

std::string bitmapFileName(int bitmapNumber)
{
    return lookUp(tables().fileNames, bitmapNumber + kFileNameKeyOffset);
}

const std::vector<BitmapRow>& bitmapRows()
{
    return kRows;
}
