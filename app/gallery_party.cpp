// The particle panel: sparks and suit symbols in random colours rise from the bottom
// of the panel, swaying, turning and fading as they go.
#include "effects/party.h"
#include "engine/rect_mask.h"
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "widgets/picture_cache.h"

namespace GallerySections {
namespace {
constexpr int kParticles = 30;
}  // namespace

void BuildParty(const Context& context) {
    Engine::GameObject* area = context.objects[GalleryLayout::Id::Particles];
    // Nothing of the effect is drawn outside its area.
    area->AddComponent<Engine::RectMask>();
    auto* party = area->AddComponent<Party>();
    party->Creator.SpriteImage.push_back(PictureCache::Spark());
    for (const char* suit : {"\u2660", "\u2665", "\u2666", "\u2663"}) {
        if (auto symbol = PictureCache::Symbol(suit)) party->Creator.SpriteImage.push_back(symbol);
    }
    party->Creator.MaxParticles = kParticles;
    party->Creator.RandomStart = 1;
    // Straight upwards at about 70 units a second, swaying on a small swirl.
    party->Mover.Speed = 70;
    party->Mover.RandomSpeed = true;
    party->Mover.Delta = {0, 1};
    party->Mover.RandomDelta = false;
    party->Mover.SwirlVelocity = {3, 3};
    party->Mover.RandomVelocity = true;
    party->Mover.RandomDirection = true;
    party->Mover.SwirlRadius = {1.2f, 1.2f};
    party->Mover.RandomRadius = true;
    party->Spawner.ClampBottom = true;
    party->Shaper.ScaleMin = 0.7f;
    party->Shaper.ScaleMax = 1.4f;
    party->Shaper.Rotate = {0, 0, 90};
    party->Shaper.RandomRotate = true;
    party->Shaper.RandomRotation = true;
    party->Mixer.Mixer = true;
    party->Fader.FadeIn = 0.4f;
    party->Fader.RandomFadeIn = true;
    party->Fader.FadeDelay = 1.5f;
    party->Fader.RandomFadeDelay = true;
    party->Fader.FadeOut = 1;
    party->Fader.RandomFadeOut = true;
}

}  // namespace GallerySections
