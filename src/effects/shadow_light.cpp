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
        Vector3 p = self->LocalPosition() + Vector3(a.x * LightSpeed, -(a.z - calibratey) * LightSpeed, 0);
        // One correction per step, bottom edge first.
        if (p.y < rect.y) {
            p.y = rect.y;
        } else if (p.y > rect.y + rect.height) {
            p.y = rect.y + rect.height;
        } else if (p.x < rect.x) {
            p.x = rect.x;
        } else if (p.x > rect.x + rect.width) {
            p.x = rect.x + rect.width;
        }
        self->SetLocalPosition(p);
    }
    if (PositionSource) {
        Vector3 source = PositionSource->LocalPosition();
        originmod = {IgnoreSourceX ? 0 : source.x, IgnoreSourceY ? 0 : source.y, 0};
        self->SetLocalPosition(origin + originmod);
    }
}
