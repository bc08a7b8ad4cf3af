#pragma once
// Rectangle: an axis-aligned rectangle of the table in doubles, (x, y) its lower-left
// corner. Every hit and overlap test of the table goes through it; edges count as
// inside, so a point on a card's edge hits the card and touching frames overlap.
#include <string>

namespace CardLibrary {

class Rectangle {
public:
    /// The empty rectangle: all four values 0.
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double X() const { return x; }
    void SetX(double value) { x = value; }
    double Y() const { return y; }
    void SetY(double value) { y = value; }
    double Width() const { return width; }
    void SetWidth(double value) { width = value; }
    double Height() const { return height; }
    void SetHeight(double value) { height = value; }

    /// Whether (px, py) lies inside or on the edge.
    bool ContainsPoint(double px, double py) const;
    /// False only when one rectangle lies wholly above, below, left or right of the
    /// other with a gap between them.
    bool OverlapsRectangle(const Rectangle& rect) const;
    /// Whether the part of `rect` inside this rectangle is at least `threshold` (0..1)
    /// of `rect`'s area. The fraction is of the argument; a rectangle without area is
    /// never covered.
    bool OverlapsRectangle(const Rectangle& rect, double threshold) const;
    /// The common part; the empty rectangle when they do not overlap.
    Rectangle Intersection(const Rectangle& rect) const;
    /// Grows this rectangle to the union with `rect` in place. An empty (zero-width)
    /// rectangle takes `rect`; one of negative width is left unchanged.
    void MergeWith(const Rectangle& rect);
    double ComputeArea() const;

    /// "[Rectangle: X={0}, Y={1}, Width={2}, Height={3}]".
    std::string ToString() const;

    bool operator==(const Rectangle&) const = default;

private:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace CardLibrary
