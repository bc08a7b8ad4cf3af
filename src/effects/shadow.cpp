/*
 * Gives a picture a separate shadow object and then lets it run by itself: KickStart creates the
 * object and copies the caster's shape and the chosen settings into a ShadowController, which
 * moves, fades and removes it from then on. The active flag allows one shadow per activation;
 * OnDisable clears it so that the next start builds another. The shadow is held by a weak handle,
 * so this component does not extend its life.
 */
#include "effects/shadow.h"

#include "effects/shadow_controller.h"
#include "effects/shadow_manager.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"

using namespace Engine;

namespace {
// The configured fade is given in ten-thousandths of opacity per unit of distance.
constexpr float kFadeScale = 0.0001f;
}  // namespace

GameObject* Shadow::ShadowObject() const { return shadow.lock().get(); }

void Shadow::OnDisable() {
    // The controller removes the shadow of an inactive caster; a reactivated caster
    // makes a new one.
    EffectBehavior::OnDisable();
    active = false;
}

void Shadow::KickStart() {
    if (active) return;
    GameObject* caster = Object();
    Image* casterImage = caster->GetComponent<Image>();
    PicturePtr picture = ShadowSprite ? ShadowSprite : (casterImage ? casterImage->GetPicture() : nullptr);
    ShadowManager* manager = UseShadowManager ? ShadowManager::instance() : nullptr;
    GameObject* box = manager ? manager->ShadowBox : ShadowBox;
    // Nothing has been created yet and active is still false, so a later start can try again.
    if (!box) return;

    // Starts as a child of the caster, so the zero position and unit scale are relative to it; the
    // move into the box comes last.
    GameObject* object = GameObject::Create("shadow", caster);
    object->SetLocalScale({1, 1, 1});
    object->SetLocalRotation(caster->LocalRotation());
    object->SetLocalPosition({0, 0, 0});
    object->SetPivot(caster->Pivot());
    object->SetSize(caster->Size());
    auto* controller = object->AddComponent<ShadowController>();
    if (manager) {
        controller->offset = manager->Offset;
        controller->maxlength = manager->MaxLength;
        // A ShadowFade of 5 becomes 0.0005, which at 200 units of horizontal distance takes 0.05
        // off the opacity.
        controller->shadowfade = manager->ShadowFade * kFadeScale;
        controller->colorset = manager->ShadowColour;
        controller->lightsource = manager->Light;
        controller->positionsource = manager->PositionSource;
        controller->rotationsource = manager->RotationSource;
        controller->scalingsource = manager->ScalingSource;
    } else {
        controller->offset = Offset;
        controller->maxlength = MaxLength;
        controller->shadowfade = ShadowFade * kFadeScale;
        controller->colorset = ShadowColour;
    }
    // What the caster sets itself wins over the manager.
    if (Light) controller->lightsource = Light;
    if (PositionSource) controller->positionsource = PositionSource;
    if (RotationSource) controller->rotationsource = RotationSource;
    if (ScalingSource) controller->scalingsource = ScalingSource;
    object->SetParent(box, true);

    // Begins fully transparent; the controller's fixed step gives it its real opacity together
    // with its place.
    auto* image = object->AddComponent<Image>(picture, controller->colorset.WithAlpha(0));
    image->SetRaycastTarget(false);
    image->SetSliced(casterImage && casterImage->Sliced());
    controller->image = image;
    controller->parent = caster->Handle();
    controller->parentcgroup = caster->GetComponentInParent<CanvasGroup>();
    shadow = object->Handle();
    active = true;
}

void Shadow::DeleteThisObject() { GameObject::Destroy(Object()); }
