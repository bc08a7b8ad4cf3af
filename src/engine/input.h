#pragma once
// Per-frame input that is not a pointer: the back key (Escape on a keyboard, the
// Android back key) and the device tilt from an accelerometer where one exists
// (in units of g; zero otherwise).
#include "engine/math_types.h"

namespace Engine {

class Input {
public:
    /// Whether the back key went down during the current frame.
    static bool BackKeyPressed();
    /// The device's acceleration in g, zero without a sensor. Axes are the device's in
    /// its natural orientation (x right, y up, z out of the screen) and do not turn with
    /// the screen; gravity counts as an acceleration away from the ground, so a device
    /// held upright and still reads (0, 1, 0) and one lying face up reads (0, 0, 1).
    static Vector3 Acceleration();

    // Written by the app loop (and by tests).
    static void BeginFrame();
    static void PressBackKey();
    static void SetAcceleration(Vector3 value);
};

}  // namespace Engine
