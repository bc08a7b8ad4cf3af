/*
 * Edge arithmetic on a corner and a size: the far edges are worked out anew as x + width and y +
 * height in each test. The threshold test rests on Intersection, which itself asks the plain
 * overlap test first. Of the functions here only MergeWith changes its object.
 */
#include "table/rectangle.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace CardLibrary {

bool Rectangle::ContainsPoint(double px, double py) const {
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool Rectangle::OverlapsRectangle(const Rectangle& rect) const {
    // Strict comparisons, so spans 0 to 10 and 10 to 20 are not apart: 10 > 10 is false.
    bool apart = rect.x > x + width || rect.x + rect.width < x || rect.y > y + height || rect.y + rect.height < y;
    return !apart;
}

bool Rectangle::OverlapsRectangle(const Rectangle& rect, double threshold) const {
    double area = rect.ComputeArea();
    if (area <= 0) return false;
    // A 10 by 10 `rect` shifted 5 sideways from an equal rectangle shares 50 of its 100, giving
    // 0.5.
    return Intersection(rect).ComputeArea() / area >= threshold;
}

Rectangle Rectangle::Intersection(const Rectangle& rect) const {
    if (!OverlapsRectangle(rect)) return {};
    double left = std::max(x, rect.x);
    double bottom = std::max(y, rect.y);
    double right = std::min(x + width, rect.x + rect.width);
    double top = std::min(y + height, rect.y + rect.height);
    return {left, bottom, std::abs(right - left), std::abs(top - bottom)};
}

void Rectangle::MergeWith(const Rectangle& rect) {
    if (width == 0 && rect.width != 0) {
        *this = rect;
    } else if (width > 0) {
        // All four edges are taken before the assignment overwrites this object.
        double left = std::min(x, rect.x);
        double bottom = std::min(y, rect.y);
        double right = std::max(x + width, rect.x + rect.width);
        double top = std::max(y + height, rect.y + rect.height);
        *this = {left, bottom, right - left, top - bottom};
    }
}

double Rectangle::ComputeArea() const { return width * height; }

std::string Rectangle::ToString() const {
    std::ostringstream text;
    text << "[Rectangle: X=" << x << ", Y=" << y << ", Width=" << width << ", Height=" << height << "]";
    return text.str();
}

}  // namespace CardLibrary
