// Plain rectangles, points and sizes in pixels, for the toolkit's portable
// arithmetic (the platform edge converts to and from RECT, POINT and SIZE).
// A rectangle holds its right and bottom edges exclusive, as the platform's do.
#pragma once

namespace kalko {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point origin() const { return {left, top}; }
    Rect movedTo(Point corner) const { return {corner.x, corner.y, corner.x + width(), corner.y + height()}; }
    Rect movedBy(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kalko
