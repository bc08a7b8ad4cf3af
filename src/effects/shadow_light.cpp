/*
 * Moves a light point at each fixed step, by device tilt, by a source object, or not at all.
 * KickStart has to run first: it records the neutral tilt, the parent's rectangle and the resting
 * position that FixedUpdate works from.
 */
#include "effects/shadow_light.h"

#include "engine/image.h"
#include "engine/input.h"

using namespace Engine;

namespace {
// The tilt is amplified so that a small turn of the device moves the light visibly.
constexpr float kTiltFactor = 1.5f;
}  // namespace

void ShadowLight::KickStart() {
    active = true;
    calibratey = Input::Acceleration().z * kTiltFactor;
    if (Object()->Parent()) rect = Object()->Parent()->Rect();
    origin = Object()->LocalPosition();
    if (HideLight) {
        if (auto* image = Object()->GetComponent<Image>()) image->SetColor(image->GetColor().WithAlpha(0));
    }
}

void ShadowLight::FixedUpdate() {
    if (!active) return;
    GameObject* self = Object();
    if (DeviceControlsLight) {
        Vector3 a = Input::Acceleration() * kTiltFactor;
        // With LightSpeed 10, a sideways reading of 0.2 is amplified to 0.3 and moves the light 3
        // units per step.
        Vector3 p = self->LocalPosition() + Vector3(a.x * LightSpeed, -(a.z - calibratey) * LightSpeed, 0);
        // One correction per step, bottom edge first.
        if (p.y < rect.Bottom()) {
            p.y = rect.Bottom();
        } else if (p.y > rect.Top()) {
            p.y = rect.Top();
        } else if (p.x < rect.Left()) {
            p.x = rect.Left();
        } else if (p.x > rect.Right()) {
            p.x = rect.Right();
        }
        self->SetLocalPosition(p);
    }
    // Runs after the tilt and overwrites its result, so the source wins when both are set; an
    // ignored axis stays at its origin value.
    if (PositionSource) {
        Vector3 source = PositionSource->LocalPosition();
        originmod = {IgnoreSourceX ? 0 : source.x, IgnoreSourceY ? 0 : source.y, 0};
        self->SetLocalPosition(origin + originmod);
    }
}
