/*
 * Computes the scale from reference pixels to screen pixels and fits the canvas object to the
 * screen with it, in Awake and at each Layout call.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/screen.h"

namespace Engine {

float Canvas::ScaleFactor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (matchMode == ScreenMatchMode::Expand) {
        return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
    }
    // Blending logarithms lets opposite ratios cancel: 3840x540 against 1920x1080 gives 1 and -1,
    // so a blend of 0.5 yields scale 1, where averaging the ratios would give 1.25.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void Canvas::Layout(float screenWidth, float screenHeight) {
    float scale = ScaleFactor(screenWidth, screenHeight);
    GameObject* object = Object();
    object->SetLocalPosition({screenWidth / 2, screenHeight / 2, object->LocalPosition().z});
    object->SetLocalScale({scale, scale, 1});
    object->SetLocalRotation({});
    // Dividing by the scale keeps the scaled object exactly screen-sized: at scale 2, a 3840 wide
    // screen is 1920 units.
    object->SetSize({screenWidth / scale, screenHeight / scale});
    object->SetPivot({0.5f, 0.5f});
}

void Canvas::Awake() { Layout(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

}  // namespace Engine
