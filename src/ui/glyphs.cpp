// The glyph set, on its grid (x to the right, y downwards). Each glyph is
// built when compiled, so a polygon of too many points fails the build.
#include "ui/shape.h"

namespace kalko::Shape {

namespace {

// Packs red into the lowest byte, as COLORREF does: rgb(255, 255, 128) gives 0x80FFFF. Nothing
// masks the parts, so each must stay within 0 to 255 or it spills into its neighbour.
constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

constexpr GridPoint leftArrowPoints[] = {{0, 3}, {3, 0}, {3, 2}, {6, 2}, {6, 4}, {3, 4}, {3, 6}};
// The left arrow mirrored, x becoming 6 - x: the tip (0, 3) turns into (6, 3).
constexpr GridPoint rightArrowPoints[] = {{0, 2}, {3, 2}, {3, 0}, {6, 3}, {3, 6}, {3, 4}, {0, 4}};
// An open C, 7 units wide, 8 high and symmetrical about y = 4. With 18 points it is the longest
// outline here, so it sets the least capacity a polygon needs.
constexpr GridPoint clearSignPoints[] = {{0, 2}, {2, 0}, {5, 0}, {7, 2}, {7, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 3},
                                         {2, 5}, {3, 6}, {4, 6}, {5, 5}, {7, 5}, {7, 6}, {5, 8}, {2, 8}, {0, 6}};
constexpr GridPoint undoArrowPoints[] = {{0, 4}, {0, 1}, {1, 2}, {3, 0}, {5, 0},
                                         {7, 2}, {6, 3}, {4, 1}, {2, 3}, {3, 4}};
// The undo arrow mirrored, x becoming 7 - x, with the list starting at another corner: (0, 4)
// there is (7, 4) here.
constexpr GridPoint redoArrowPoints[] = {{0, 2}, {2, 0}, {4, 0}, {6, 2}, {7, 1},
                                         {7, 4}, {4, 4}, {5, 3}, {3, 1}, {1, 3}};
// The arrow's tip (3, 4) touches the bar below and is listed twice: the outline leaves through it
// to go round the bar and comes back to climb the arrow's right side.
constexpr GridPoint enterArrowPoints[] = {{2, 0}, {2, 2}, {1, 2}, {3, 4}, {0, 4}, {0, 5},
                                          {6, 5}, {6, 4}, {3, 4}, {5, 2}, {4, 2}, {4, 0}};
constexpr GridPoint crossPoints[] = {{0, 1}, {1, 0}, {3, 2}, {5, 0}, {6, 1}, {4, 3},
                                     {6, 5}, {5, 6}, {3, 4}, {1, 6}, {0, 5}, {2, 3}};
// Bars and squares start at (0, 0), so one polygon can serve in several places through a glyph's
// offsets.
constexpr GridPoint wideBarPoints[] = {{0, 0}, {6, 0}, {6, 1}, {0, 1}};
constexpr GridPoint wideSquarePoints[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}};
constexpr GridPoint smallSquarePoints[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
constexpr GridPoint smallBarPoints[] = {{0, 0}, {4, 0}, {4, 1}, {0, 1}};

// The logo's letters on a grid 5 units high; "a" and "o" are drawn round
// their holes, which the alternate filling leaves empty.
constexpr GridPoint letterK[] = {{0, 0}, {1, 0}, {1, 2}, {3, 0}, {4, 0}, {2, 2},
                                 {4, 5}, {3, 5}, {1, 3}, {1, 5}, {0, 5}};
// From (0, 3) the path reaches (1, 3), goes round the hole's four corners back to (1, 3), and
// closes at (1, 2).
constexpr GridPoint letterA[] = {{1, 2}, {3, 2}, {3, 5}, {1, 5}, {0, 4}, {0, 3},
                                 {1, 3}, {1, 4}, {2, 4}, {2, 3}, {1, 3}};
constexpr GridPoint letterL[] = {{0, 0}, {1, 0}, {1, 4}, {2, 4}, {2, 5}, {0, 5}};
constexpr GridPoint letterSmallK[] = {{0, 0}, {1, 0}, {1, 3}, {2, 2}, {3, 2}, {2, 3},
                                      {3, 5}, {2, 5}, {1, 4}, {1, 5}, {0, 5}};
// The hole is reached along y = 3 and left along the same line, so the seam between x = 0 and x =
// 1 encloses nothing.
constexpr GridPoint letterO[] = {{0, 2}, {3, 2}, {3, 5}, {0, 5}, {0, 3},
                                 {1, 3}, {1, 4}, {2, 4}, {2, 3}, {0, 3}};
// A single point encloses no area, so this letter fills nothing while still taking up an entry in
// the logo.
constexpr GridPoint emptyLetter[] = {{0, 5}};
constexpr GridPoint digitTwo[] = {{0, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 4}, {3, 4},
                                  {3, 5}, {0, 5}, {0, 2}, {2, 2}, {2, 1}, {0, 1}};

constexpr Polygon leftArrowPolygon(leftArrowPoints);
constexpr Polygon rightArrowPolygon(rightArrowPoints);
constexpr Polygon clearSignPolygon(clearSignPoints);
constexpr Polygon undoArrowPolygon(undoArrowPoints);
constexpr Polygon redoArrowPolygon(redoArrowPoints);
constexpr Polygon enterArrowPolygon(enterArrowPoints);
constexpr Polygon crossPolygon(crossPoints);
constexpr Polygon wideBar(wideBarPoints);
constexpr Polygon wideSquare(wideSquarePoints);
constexpr Polygon smallSquare(smallSquarePoints);
constexpr Polygon smallBar(smallBarPoints);

constexpr Polygon minimisePolygons[] = {wideBar};
constexpr GridPoint minimiseOffsets[] = {{0, 5}};
constexpr Colour minimiseColours[] = {rgb(0, 0, 0)};

// The square precedes the title bar, since a square painted later would cover it.
constexpr Polygon maximisePolygons[] = {wideSquare, wideBar};
constexpr Colour maximiseColours[] = {rgb(255, 255, 255), rgb(0, 0, 255)};

// Polygons, offsets and colours match by index. The rear square at (2, 0) comes before the front
// one at (0, 2) because they overlap from (2, 2) to (4, 4); each bar tops the square with the same
// offset.
constexpr Polygon restorePolygons[] = {smallSquare, smallSquare, smallBar, smallBar};
constexpr GridPoint restoreOffsets[] = {{2, 0}, {0, 2}, {0, 2}, {2, 0}};
constexpr Colour restoreColours[] = {rgb(255, 255, 128), rgb(255, 255, 255), rgb(0, 0, 255), rgb(0, 0, 128)};

constexpr Polygon menuPolygons[] = {wideBar, wideBar, wideBar, wideBar, wideBar};
constexpr GridPoint menuOffsets[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
constexpr Colour menuColours[] = {rgb(255, 255, 255), rgb(0, 128, 0), rgb(255, 255, 255), rgb(0, 128, 0),
                                  rgb(255, 255, 255)};

constexpr Colour closeColours[] = {rgb(255, 0, 0)};

constexpr Polygon logoPolygons[] = {Polygon(letterK),     Polygon(letterA),     Polygon(letterL),
                                    Polygon(letterSmallK), Polygon(letterO),     Polygon(emptyLetter),
                                    Polygon(emptyLetter),  Polygon(emptyLetter), Polygon(digitTwo)};

}  // namespace

constexpr Glyph leftArrow(&leftArrowPolygon, 1, nullptr);
constexpr Glyph rightArrow(&rightArrowPolygon, 1, nullptr);
constexpr Glyph clearSign(&clearSignPolygon, 1, nullptr);
constexpr Glyph undoArrow(&undoArrowPolygon, 1, nullptr);
constexpr Glyph redoArrow(&redoArrowPolygon, 1, nullptr);
constexpr Glyph enterArrow(&enterArrowPolygon, 1, nullptr);
constexpr Glyph closeGlyph(&crossPolygon, 1, closeColours);
constexpr Glyph minimiseGlyph(minimisePolygons, minimiseOffsets, 1, minimiseColours);
constexpr Glyph maximiseGlyph(maximisePolygons, 2, maximiseColours);
constexpr Glyph restoreGlyph(restorePolygons, restoreOffsets, 4, restoreColours);
// The count is written by hand and must follow the arrays: five bars, five offsets, five colours.
constexpr Glyph menuGlyph(menuPolygons, menuOffsets, 5, menuColours);
// Nine entries: five letters, three empty ones and the digit. No offsets are passed and each
// visible outline starts at x = 0, so this table does not space them.
constexpr Glyph logo(logoPolygons, 9, nullptr);

}  // namespace kalko::Shape
