// Drop shadows: a box under everything that holds the shadows, and a light above the
// screen that sways from side to side, so that the shadows lean as it passes.
#include "effects/mover.h"
#include "effects/shadow.h"
#include "effects/shadow_light.h"
#include "gallery_sections.h"
#include "widgets/picture_cache.h"

namespace GallerySections {
namespace {
// High above the top edge, so every shadow falls downwards.
const Engine::Vector3 kLightPosition{0, 900, 0};
constexpr float kLightSwing = 900;
constexpr float kLightSwingSeconds = 4;
constexpr int kLongestShadow = 18;
const Engine::Color kShadowColour{0, 0, 0, 0.45f};
}  // namespace

void BuildShadows(Context& context) {
    Engine::GameObject* screen = context.objects.Root();
    // The light follows the local position of a swinging guide.
    Engine::GameObject* guide = Engine::GameObject::Create("Light guide", screen);
    auto* swing = guide->AddComponent<Mover>();
    swing->JiggleOffset = {kLightSwing, 0, 0};
    swing->JiggleSpeed = kLightSwingSeconds;
    swing->SmoothIn = true;
    swing->SmoothOut = true;

    Engine::GameObject* light = Engine::GameObject::Create("Light", screen);
    light->SetLocalPosition(kLightPosition);
    auto* shadowLight = light->AddComponent<ShadowLight>();
    shadowLight->PositionSource = guide;
    shadowLight->IgnoreSourceY = true;
    context.light = shadowLight;
}

void AddShadow(const Context& context, Engine::GameObject* caster) {
    auto* shadow = caster->AddComponent<Shadow>();
    shadow->ShadowBox = context.objects[GalleryLayout::Id::Shadows];
    shadow->MaxLength = kLongestShadow;
    // The shadow's darkness is painted into its picture and the tint left white: the
    // software renderer copies an untinted picture several times faster than a tinted one.
    shadow->ShadowSprite = PictureCache::RoundedRectangle(caster->Size(), kShadowColour);
    shadow->ShadowColour = Engine::Color::White();
    shadow->Light = context.light;
}

}  // namespace GallerySections
