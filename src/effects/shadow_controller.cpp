/*
 * Recomputes a shadow's colour, position, scale and rotation from its caster and light at each
 * fixed step. The creator fills in parent and the settings before KickStart, which puts the caster
 * in place of missing sources and sets active; until then FixedUpdate only checks that the caster
 * is still there. The weak parent handle lets the caster go without the shadow holding on to it.
 */
#include "effects/shadow_controller.h"

#include <algorithm>
#include <cmath>

#include "effects/shadow_light.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"

using namespace Engine;

namespace {
// How far the light's distance pushes the shadow away from its caster.
constexpr float kLightOffsetFactor = 0.125f;
}  // namespace

void ShadowController::KickStart() {
    active = true;
    color = colorset;
    if (auto caster = parent.lock()) {
        if (!positionsource) positionsource = caster.get();
        if (!rotationsource) rotationsource = caster.get();
        if (!scalingsource) scalingsource = caster.get();
    }
}

void ShadowController::FixedUpdate() {
    auto caster = parent.lock();
    if (!caster || caster->IsDestroyed() || !caster->ActiveInHierarchy()) {
        GameObject::Destroy(Object());
        return;
    }
    if (!active) return;
    GameObject* self = Object();
    float opacity = colorset.a;
    currentOffset = offset;
    if (lightsource && lightsource->Object() && !lightsource->Object()->IsDestroyed()) {
        Vector3 d = self->LocalPosition() - lightsource->Object()->LocalPosition();
        float limit = static_cast<float>(maxlength);
        // Takes an eighth of the distance, capped on each axis: with a limit of 20, 80 units give
        // 10 and 200 units give 20 instead of 25.
        currentOffset = {std::clamp(d.x * kLightOffsetFactor, -limit, limit),
                         std::clamp(d.y * kLightOffsetFactor, -limit, limit)};
        if (shadowfade > 0) {
            opacity = colorset.a - (std::fabs(shadowfade * d.x) * 0.5f + std::fabs(shadowfade * d.y) * 0.5f);
        }
    }
    // The smaller value wins and the two are not multiplied: a group at 0.8 leaves a 0.5 shadow at
    // 0.5.
    if (parentcgroup) opacity = std::min(opacity, parentcgroup->Alpha());
    opacity = std::max(0.f, opacity);
    alpha = opacity;
    color = colorset.WithAlpha(opacity);
    if (image) image->SetColor(color);
    if (positionsource) {
        // Read before the scale is updated below, so the offset uses the scale left by the
        // previous step.
        Vector3 scale = self->LocalScale();
        Vector3 p = positionsource->Position();
        self->SetPosition({p.x + currentOffset.x * scale.x, p.y + currentOffset.y * scale.y, p.z});
    }
    if (scalingsource) self->SetLocalScale(scalingsource->LocalScale());
    if (rotationsource) self->SetLocalRotation(rotationsource->LocalRotation());
}
