#pragma once
// Clips the drawing and the pointer hits of its object's children to the object's
// rectangle (its screen-aligned bounds).
#include "engine/component.h"

namespace Engine {

class RectMask : public Component {};

}  // namespace Engine
