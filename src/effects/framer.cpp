/*
 * Steps an index through a picture list and shows the chosen frame on a child object. KickStart()
 * turns the settings into step counts and shows the first frame; FixedUpdate() then lets the loop
 * delay run out, next the frame counter, and only then picks the next index. Show() stops the
 * animation when the index or picture is unusable.
 */
#include "effects/framer.h"

#include <cmath>

#include "effects/effect_support.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "platform/random.h"

using namespace Engine;

void Framer::KickStart() {
    if (SpriteImage.size() < 2) return;
    GameObject* owner = Object();
    obj = GameObject::Create("animator", owner);
    obj->SetPivot(owner->Pivot());
    obj->SetSize(owner->Size());
    Img = obj->AddComponent<Image>(nullptr, AnimationColor);
    Img->SetRaycastTarget(false);
    int count = static_cast<int>(SpriteImage.size());
    AnimationFrameSet = RandomStart ? Platform::Random::Range(0, count) : AnimationFrame;
    // An index outside the list, such as frame 7 of 4, falls back to the first frame.
    if (AnimationFrameSet < 0 || AnimationFrameSet >= count) AnimationFrameSet = 0;
    AnimationSpeedSet = AnimationSpeedRestore = EffectSupport::Steps(AnimationSpeed);
    LoopDelayRestore = EffectSupport::Steps(LoopDelay);
    LoopDelaySet = AnimateOnEnable ? 0 : LoopDelayRestore;
    Show();
    active = Img != nullptr;
}

void Framer::Show() {
    if (!Img || AnimationFrameSet >= static_cast<int>(SpriteImage.size()) || !SpriteImage[AnimationFrameSet]) {
        Stop();
        return;
    }
    Img->SetPicture(SpriteImage[AnimationFrameSet]);
}

void Framer::Stop() { active = false; }

void Framer::FixedUpdate() {
    if (!active) return;
    if (LoopDelaySet > 0) {
        --LoopDelaySet;
        return;
    }
    if (AnimationSpeedSet > 0) {
        --AnimationSpeedSet;
        return;
    }
    // With 5 in the counter, five steps pass idle and the sixth changes the frame.
    AnimationSpeedSet = AnimationSpeedRestore;
    int count = static_cast<int>(SpriteImage.size());
    AnimationFrameSet = RandomAnimate ? Platform::Random::Range(0, count) : AnimationFrameSet + 1;
    if (AnimationFrameSet >= count) {
        AnimationFrameSet = 0;
        if (BurstAnimation) {
            Stop();
            GameObject::Destroy(obj);
            // Cleared so that Obj() reports null instead of the destroyed child.
            obj = nullptr;
            Img = nullptr;
            return;
        }
        LoopDelaySet = RandomLoopDelay ? static_cast<int>(EffectSupport::Spread(static_cast<float>(LoopDelayRestore)))
                                       : LoopDelayRestore;
    }
    Show();
}

void Framer::DeleteThisObject() { GameObject::Destroy(Object()); }
