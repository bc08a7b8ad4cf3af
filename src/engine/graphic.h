#pragma once
// The base of everything drawn in a canvas: a tint colour and whether the graphic
// catches pointer events inside its object's rectangle.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Whether the pointer hits this graphic inside the object's rectangle.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    bool Draws() const override { return true; }

protected:
    Color color = Color::White();
    bool raycastTarget = true;
};

/// An invisible hit area over the object's rectangle (a card's collider).
class HitArea : public Component {};

}  // namespace Engine
