// Rectangles of the table: inclusive edges, overlap with and without a threshold,
// intersection, union in place and the text form.
#include <gtest/gtest.h>

#include "table/rectangle.h"

using CardLibrary::Rectangle;

TEST(RectangleTest, PointsOnTheEdgeAreInsideAndOthersOutside) {
    Rectangle card(10, 20, 100, 140);
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true},      {110, 160, true},  {10, 160, true},  {60, 90, true},
                          {9.999, 90, false},  {110.001, 90, false}, {60, 19.99, false}, {60, 160.01, false}};
    for (const Case& c : cases) EXPECT_EQ(card.ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(RectangleTest, TouchingFramesOverlapAndAGapSeparates) {
    Rectangle a(0, 0, 100, 100);
    EXPECT_TRUE(a.OverlapsRectangle(Rectangle(100, 0, 50, 50)));   // touching on the right
    EXPECT_TRUE(a.OverlapsRectangle(Rectangle(-50, 100, 50, 50)));  // touching at a corner
    EXPECT_TRUE(a.OverlapsRectangle(Rectangle(20, 20, 10, 10)));    // inside
    EXPECT_TRUE(Rectangle(20, 20, 10, 10).OverlapsRectangle(a));    // around
    EXPECT_FALSE(a.OverlapsRectangle(Rectangle(100.5, 0, 50, 50)));
    EXPECT_FALSE(a.OverlapsRectangle(Rectangle(0, -60, 50, 59.5)));
    EXPECT_FALSE(a.OverlapsRectangle(Rectangle(0, 101, 50, 50)));
    EXPECT_FALSE(a.OverlapsRectangle(Rectangle(-51, 0, 50, 50)));
}

TEST(RectangleTest, IntersectionIsTheCommonPartOrEmpty) {
    Rectangle a(0, 0, 100, 100);
    EXPECT_EQ(a.Intersection(Rectangle(60, 70, 100, 100)), Rectangle(60, 70, 40, 30));
    EXPECT_EQ(a.Intersection(Rectangle(-10, 10, 30, 20)), Rectangle(0, 10, 20, 20));
    EXPECT_EQ(a.Intersection(Rectangle(200, 0, 10, 10)), Rectangle());
    EXPECT_DOUBLE_EQ(a.Intersection(Rectangle(100, 0, 10, 10)).ComputeArea(), 0);
}

TEST(RectangleTest, ThresholdIsAFractionOfTheArgument) {
    Rectangle target(0, 0, 300, 300);
    // A card of 90 x 120 with half, then two thirds, of its width inside the target.
    EXPECT_FALSE(target.OverlapsRectangle(Rectangle(255, 50, 90, 120), 0.6));
    EXPECT_TRUE(target.OverlapsRectangle(Rectangle(240, 50, 90, 120), 0.6));
    // The fraction is of the argument: the small card is wholly inside the target,
    // the target is hardly inside the card.
    Rectangle card(10, 10, 90, 120);
    EXPECT_TRUE(target.OverlapsRectangle(card, 1.0));
    EXPECT_FALSE(card.OverlapsRectangle(target, 0.2));
    // Nothing covers a rectangle without area.
    EXPECT_FALSE(target.OverlapsRectangle(Rectangle(10, 10, 0, 50), 0.0));
}

TEST(RectangleTest, MergeWithGrowsToTheUnion) {
    Rectangle empty;
    empty.MergeWith(Rectangle(5, 6, 7, 8));
    EXPECT_EQ(empty, Rectangle(5, 6, 7, 8));

    Rectangle area(0, 0, 10, 10);
    area.MergeWith(Rectangle(20, -5, 10, 10));
    EXPECT_EQ(area, Rectangle(0, -5, 30, 15));
    // A rectangle with area takes in even an empty argument's corner.
    Rectangle away(10, 10, 10, 10);
    away.MergeWith(Rectangle());
    EXPECT_EQ(away, Rectangle(0, 0, 20, 20));

    Rectangle negative(0, 0, -10, 10);
    negative.MergeWith(Rectangle(20, 20, 10, 10));
    EXPECT_EQ(negative, Rectangle(0, 0, -10, 10));

    Rectangle flat(3, 3, 0, 0);
    flat.MergeWith(Rectangle(0, 0, 0, 5));
    EXPECT_EQ(flat, Rectangle(3, 3, 0, 0));
}

TEST(RectangleTest, TextFormNamesTheFields) {
    EXPECT_EQ(Rectangle(1.5, -2, 30, 40).ToString(), "[Rectangle: X=1.5, Y=-2, Width=30, Height=40]");
    EXPECT_EQ(Rectangle().ToString(), "[Rectangle: X=0, Y=0, Width=0, Height=0]");
    EXPECT_DOUBLE_EQ(Rectangle(0, 0, 30, 40).ComputeArea(), 1200);
}
