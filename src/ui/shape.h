// Vector glyphs: filled polygons on a coarse grid, scaled to fit a button.
//
//   Shape::leftArrow, Shape::closeGlyph, ... are the glyph set (constant,
//   checked when compiled); a `Button` takes a `const Shape::Glyph*`.
//   Shape::fit(glyph, rect, asRow) gives the scale and origin that centre a
//   glyph in a rectangle; drawing is in shape_win32.h (drawGlyph,
//   drawGlyphRow).
//
// A polygon holds at most 32 points; more throw Shape::TooManyPointsException
// with the count (at compile time the glyph set simply fails to build).
#pragma once

#include <cstdint>
#include <exception>

#include "ui/colours.h"
#include "ui/geometry.h"

namespace kalko::Shape {

constexpr std::uint32_t maxPoints = 32;

struct TooManyPointsException : std::exception {
    explicit TooManyPointsException(std::uint32_t points) : count(points) {}
    const char* what() const noexcept override { return "too many points in a polygon"; }
    std::uint32_t count;
};

struct GridPoint {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};

class Polygon {
public:
    // `points` is not owned and must outlive the polygon (the glyph set's are static).
    constexpr Polygon(const GridPoint* points, std::uint32_t count) : points_(points), count_(count) {
        if (count > maxPoints) throw TooManyPointsException(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (points[i].x > maxX_) maxX_ = points[i].x;
            if (points[i].y > maxY_) maxY_ = points[i].y;
        }
    }
    template <std::uint32_t N>
    constexpr explicit Polygon(const GridPoint (&points)[N]) : Polygon(points, N) {}

    constexpr const GridPoint* points() const { return points_; }
    constexpr std::uint32_t count() const { return count_; }
    constexpr std::uint8_t maxX() const { return maxX_; }
    constexpr std::uint8_t maxY() const { return maxY_; }

private:
    const GridPoint* points_;
    std::uint32_t count_;
    std::uint8_t maxX_ = 0;
    std::uint8_t maxY_ = 0;
};

class Glyph {
public:
    // None of the arrays is owned. `offsets` (one per polygon) may be null;
    // `colours` (one per polygon) null means that the caller gives one colour.
    constexpr Glyph(const Polygon* polygons, const GridPoint* offsets, std::uint32_t count, const Colour* colours)
        : polygons_(polygons), offsets_(offsets), colours_(colours), count_(count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const GridPoint at = offset(i);
            const int right = at.x + polygons[i].maxX();
            const int bottom = at.y + polygons[i].maxY();
            if (right > width_) width_ = static_cast<std::uint8_t>(right);
            if (bottom > height_) height_ = static_cast<std::uint8_t>(bottom);
            advance_ += right + 1;
        }
    }
    constexpr Glyph(const Polygon* polygons, std::uint32_t count, const Colour* colours)
        : Glyph(polygons, nullptr, count, colours) {}

    constexpr const Polygon& polygon(std::uint32_t i) const { return polygons_[i]; }
    constexpr GridPoint offset(std::uint32_t i) const { return offsets_ ? offsets_[i] : GridPoint{}; }
    constexpr bool hasColours() const { return colours_ != nullptr; }
    constexpr Colour colour(std::uint32_t i) const { return colours_[i]; }
    constexpr std::uint32_t count() const { return count_; }
    constexpr std::uint8_t width() const { return width_; }
    constexpr std::uint8_t height() const { return height_; }
    // The width of the polygons laid side by side, one empty unit after each.
    constexpr std::int32_t advance() const { return advance_; }

private:
    const Polygon* polygons_;
    const GridPoint* offsets_;
    const Colour* colours_;
    std::uint32_t count_;
    std::uint8_t width_ = 0;
    std::uint8_t height_ = 0;
    std::int32_t advance_ = 0;
};

// The scale of a grid unit in pixels and the pixel position of the grid's
// origin for a glyph centred in a rectangle; a rectangle too small for one
// pixel per cell gets scale 1.
struct Fit {
    int scale = 1;
    Point origin;
    friend bool operator==(const Fit&, const Fit&) = default;
};
Fit fit(const Glyph& glyph, const Rect& rect, bool asRow = false);

// The glyph set.
extern const Glyph leftArrow;
extern const Glyph rightArrow;
extern const Glyph clearSign;
extern const Glyph undoArrow;
extern const Glyph redoArrow;
extern const Glyph enterArrow;
extern const Glyph closeGlyph;     // window control: close (red cross)
extern const Glyph minimiseGlyph;  // window control: minimise
extern const Glyph maximiseGlyph;  // window control: maximise
extern const Glyph restoreGlyph;   // window control: restore, shown while maximised
extern const Glyph menuGlyph;      // the main menu's stripes
extern const Glyph logo;           // the product name, drawn as a row

}  // namespace kalko::Shape
