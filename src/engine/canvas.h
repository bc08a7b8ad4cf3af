#pragma once
// A canvas: the root of a user-interface tree, with a scaler to a reference
// resolution. Its object is kept centred on the screen and scaled so that the
// reference resolution fits the screen (blending width and height matching, or
// expanding so that all of it shows), so a child at (0, 0) is the screen's centre and
// units are reference pixels.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class Canvas : public Component {
public:
    enum class ScreenMatchMode {
        /// The scale blends matching the width with matching the height (see
        /// MatchWidthOrHeight): a screen of another shape cuts some of the reference off.
        MatchWidthOrHeight,
        /// The whole reference resolution shows: the canvas grows along the side where the
        /// screen is longer than the reference's shape.
        Expand,
    };

    Canvas() = default;
    explicit Canvas(int sortingOrder) : sortingOrder(sortingOrder) {}

    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    /// 0: match the width, 1: match the height, between: blend (logarithmically).
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value) { matchMode = value; }
    /// Canvases with a higher order draw above (and take pointer events before) others.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// The scale from reference pixels to screen pixels.
    float ScaleFactor(float screenWidth, float screenHeight) const;
    /// Places the object for a screen of this size (the app calls it every frame).
    void Layout(float screenWidth, float screenHeight);

    void Awake() override;

private:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    int sortingOrder = 0;
};

}  // namespace Engine
