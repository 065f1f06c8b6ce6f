/*
 * Keeps five fixed sets of measures and hands out one of them by window size. Form_Tabelle fetches
 * its set once through groupLayout and keeps the reference; rowsShown then gives the row count
 * from which tableSize works out the window. Nothing is scaled at run time, so a change to one set
 * leaves the other four alone.
 */
#include "standings/group_layouts.h"

namespace standings {
namespace {

// clang-format off
constexpr GroupLayout tab_mini{
    .openingSize = {650, 360}, .openingMaximum = {650, 360},
    .shortWidth = 270, .baseWidth = 272, .widthPerPlayer = 23,
    .rowSpacing = 19, .crossTableLeft = 272, .columnSpacing = 23, .cellPoints = 8, .diagonalSquare = {18, 15},
    .namePoints = 10, .nameWidth = 111, .rowNumberPoints = 10, .columnNumberPoints = 10,
    .figures = {{{132, 29, 9, 131, 8}, {165, 34, 9, 167, 9}, {201, 24, 9, 203, 9},
                 {229, 10, 9, 229, 9}, {244, 22, 10, 242, 9}}},
    .dividers = {131, 164, 200, 227, 242, 272},
    .menuLeft = 19, .menuWidth = 17, .comboLeft = 40};

constexpr GroupLayout tab_kleiner{
    .openingSize = {700, 373}, .openingMaximum = {700, 373},
    .shortWidth = 296, .baseWidth = 304, .widthPerPlayer = 24,
    .rowSpacing = 21, .crossTableLeft = 300, .columnSpacing = 25, .cellPoints = 9, .diagonalSquare = {22, 17},
    .namePoints = 11, .nameWidth = 132, .rowNumberPoints = 11, .columnNumberPoints = 11,
    .figures = {{{154, 29, 10, 152, 9}, {189, 34, 10, 190, 9}, {227, 24, 10, 228, 9},
                 {255, 10, 10, 255, 9}, {272, 22, 11, 268, 9}}},
    .dividers = {151, 186, 224, 253, 268, 299},
    .menuLeft = 19, .menuWidth = 38, .comboLeft = 60};

// The base width equals crossTableLeft and the width per player equals columnSpacing, so the
// window grows by exactly one column for each row: four rows make 321 + 4 * 29 = 437 wide and 37 +
// 4 * 24 = 133 high.
constexpr GroupLayout tab_normal{
    .openingSize = {788, 423}, .openingMaximum = {788, 423},
    .shortWidth = 312, .baseWidth = 321, .widthPerPlayer = 29,
    .rowSpacing = 24, .crossTableLeft = 321, .columnSpacing = 29, .cellPoints = 11, .diagonalSquare = {25, 20},
    .namePoints = 13, .nameWidth = 148, .rowNumberPoints = 11, .columnNumberPoints = 11,
    .figures = {{{171, 30, 11, 169, 9}, {206, 34, 11, 207, 9}, {244, 23, 11, 245, 9},
                 {272, 11, 10, 272, 9}, {289, 22, 13, 285, 9}}},
    .dividers = {168, 203, 241, 270, 285, 319},
    .menuLeft = 22, .menuWidth = 38, .comboLeft = 68};

// The maximum exceeds the opening size here. The empty board is drawn at the maximum, so it still
// fills a window pulled out from 959 to 989 before the first table is read.
constexpr GroupLayout tab_gross{
    .openingSize = {959, 502}, .openingMaximum = {989, 518},
    .shortWidth = 395, .baseWidth = 399, .widthPerPlayer = 35,
    .rowSpacing = 29, .crossTableLeft = 399, .columnSpacing = 35, .cellPoints = 14, .diagonalSquare = {34, 24},
    .namePoints = 15, .nameWidth = 178, .rowNumberPoints = 12, .columnNumberPoints = 13,
    .figures = {{{201, 46, 14, 199, 13}, {251, 52, 14, 254, 13}, {307, 32, 14, 306, 13},
                 {343, 14, 13, 345, 11}, {364, 26, 15, 360, 12}}},
    .dividers = {198, 248, 304, 341, 360, 397},
    .menuLeft = 22, .menuWidth = 38, .comboLeft = 68};

constexpr GroupLayout tab_gross_3{
    .openingSize = {1095, 502}, .openingMaximum = {2048, 518},
    .shortWidth = 424, .baseWidth = 423, .widthPerPlayer = 42,
    .rowSpacing = 29, .crossTableLeft = 423, .columnSpacing = 42, .cellPoints = 16, .diagonalSquare = {38, 24},
    .namePoints = 16, .nameWidth = 195, .rowNumberPoints = 12, .columnNumberPoints = 13,
    .figures = {{{218, 46, 16, 216, 13}, {268, 58, 16, 274, 13}, {329, 32, 16, 331, 13},
                 {367, 14, 13, 369, 11}, {388, 26, 15, 385, 12}}},
    .dividers = {215, 265, 329, 366, 385, 422},
    .menuLeft = 22, .menuWidth = 38, .comboLeft = 68};
// clang-format on

} // namespace

const GroupLayout& groupLayout(display::GroupSize size)
{
    // Static, because callers keep the returned reference. The order must follow the enumerators
    // of GroupSize from S upwards, as position is the only link between a size and its measures.
    static constexpr std::array layouts = {tab_mini, tab_kleiner, tab_normal, tab_gross, tab_gross_3};
    // S maps to index 0, so the size must lie between S and S + 4; the index is not checked.
    return layouts[int(size) - int(display::GroupSize::S)];
}

int rowsShown(int players)
{
    // 0, 1 and 3 players give 4 rows, 2 give 2, and 5 give 5.
    return players == 2 ? 2 : std::max(players, 4);
}

} // namespace standings
