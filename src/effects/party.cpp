/*
 * Keeps a pool of small picture objects that move, pulse and fade, optionally leaving fading trail
 * copies. KickStart() normalises the settings, converts seconds to steps and spawns the first
 * batch; FixedUpdate() then steps the live particles, collects the dead and the trail requests by
 * index, and afterwards reuses or removes entries. Spawn() refills an entry's working values,
 * which lets dead entries serve again. Particles and trail copies share the cParticle type, Fade()
 * and Show(). Scene objects are tracked through weak handles, since something else may destroy
 * them first.
 */
#include "effects/party.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_support.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/time.h"
#include "platform/random.h"

using namespace Engine;
using EffectSupport::Spread;
using Platform::Random;

namespace {
// The circle that swirls follow: 360 points of radius 30, in whole units.
constexpr int kCirclePoints = 360;
constexpr float kCircleRadius = 30;
// The second pulsar colour, when not configured, is the particle's colour darkened.
constexpr float kPulsarDarkening = 0.25f;
// Desaturation mixes towards this grey of the channels.
constexpr float kGreyRed = 0.3f, kGreyGreen = 0.6f, kGreyBlue = 0.1f;

float SpreadIf(float value, bool random) { return random ? Spread(value) : value; }

// Zero stands for no fade: Fade() then shows the particle at once, or lets Life decide its end
// instead of a fade-out.
float OpacityPerStep(float seconds, float stepsPerSecond) {
    return seconds > 0 ? 1 / (seconds * stepsPerSecond) : 0;
}

// C++ keeps the sign of the dividend in a remainder, so the added circle turns -5 into 355; 365
// becomes 5.
int Wrap(int index) { return ((index % kCirclePoints) + kCirclePoints) % kCirclePoints; }
}  // namespace

int Party::LiveCount() const {
    return static_cast<int>(std::count_if(party.begin(), party.end(), [](const cParticle& p) { return p.Active; }));
}

// The base call clears the initialized mark so that the next activation runs KickStart() again,
// which rebuilds what is destroyed here.
void Party::OnDisable() {
    EffectBehavior::OnDisable();
    DestroyAll();
    PartyDown = false;
}

void Party::KickStart() {
    CurrentFPS = EffectSupport::StepsPerSecond();
    ComputeView();
    // Both limits at zero mean an unset scale and become 1; a minimum above the maximum raises the
    // maximum, so the draw in Spawn() gets an ordered range.
    if (Shaper.ScaleMin == 0 && Shaper.ScaleMax == 0) Shaper.ScaleMin = Shaper.ScaleMax = 1;
    if (Shaper.ScaleMin > Shaper.ScaleMax) Shaper.ScaleMax = Shaper.ScaleMin;

    Parent = Creator.RootParticle ? nullptr : Object();
    if (Creator.AlternateParent) Parent = Creator.AlternateParent;

    while (Mixer.PulsarColour.size() < 2) Mixer.PulsarColour.push_back(Color::Clear());
    // Needed because a run overwrites its own settings: RandomStart is zeroed below and Spawn()
    // fills in unset pulsar colours. Restoring must precede the next line, or colours filled in by
    // the last run would look configured.
    StoreOrRestoreSettings();
    for (std::size_t i = 0; i < PulsarColourSet.size(); ++i) PulsarColourSet[i] = !(Mixer.PulsarColour[i] == Color::Clear());
    ConvertTimers();

    Orb.clear();
    for (int i = 0; i < kCirclePoints; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / kCirclePoints;
        Orb.push_back({std::trunc(std::cos(angle) * kCircleRadius), std::trunc(std::sin(angle) * kCircleRadius)});
    }

    DestroyAll();
    popPopSteps = 0;
    if (Spawner.PopPop > 0) {
        Spawner.PopPopSet = SpreadIf(Spawner.PopPop, Spawner.RandomPopPop);
        // Repeated batches rely on burst behaviour: a batch shares one origin, is not staggered,
        // and its dead are not replaced one by one.
        Spawner.Burst = true;
        // Counted in fixed steps, like every other timer of the effects.
        popPopSteps = std::max(1, EffectSupport::Steps(Spawner.PopPopSet));
        popPopCountdown = popPopSteps;
    }
    SpawnBatch();
    Creator.RandomStart = 0;  // only the first batch is staggered
    PartyDown = true;
}

void Party::StoreOrRestoreSettings() {
    if (storedPulsarColours.empty()) {
        Creator.RandomStartSet = Creator.RandomStart;
        storedPulsarColours = Mixer.PulsarColour;
    } else {
        Creator.RandomStart = Creator.RandomStartSet;
        Mixer.PulsarColour = storedPulsarColours;
    }
}

// Delays and life become step counts, fades become opacity per step. At 50 steps per second, a
// Life of 3 s is 150 and a FadeIn of 2 s is 0.01.
void Party::ConvertFader(cFader& fader, float stepsPerSecond) {
    fader.LifeSet = fader.Life * stepsPerSecond;
    fader.FadeDelaySet = fader.FadeDelay * stepsPerSecond;
    fader.FadeInSet = OpacityPerStep(fader.FadeIn, stepsPerSecond);
    fader.FadeOutSet = OpacityPerStep(fader.FadeOut, stepsPerSecond);
}

void Party::ConvertTimers() {
    ConvertFader(Fader, CurrentFPS);
    ConvertFader(Trailer.Fader, CurrentFPS);
    Trailer.DelaySet = Trailer.Delay * CurrentFPS;
    Mixer.PulsarDelaySet = Mixer.PulsarDelay * CurrentFPS;
}

// Separates two rectangles: ViewSet is the object's plain size, used for edge tests and to notice
// resizing, while View is the spawn area with FxArea and Border applied. A View 400 wide with a
// grid of 50 gives 4 cells on either side of the centre.
void Party::ComputeView() {
    Vector2 rect = Object()->Size();
    ViewSet = rect;
    View = {(Spawner.FxArea.x != 0 ? Spawner.FxArea.x : rect.x) + Spawner.Border.x,
            (Spawner.FxArea.y != 0 ? Spawner.FxArea.y : rect.y) + Spawner.Border.y};
    GridLocs = {Spawner.Grid.x > 0 ? std::ceil(View.x / Spawner.Grid.x * 0.5f) : 0,
                Spawner.Grid.y > 0 ? std::ceil(View.y / Spawner.Grid.y * 0.5f) : 0};
}

// Without a grid an axis is uniform over the spawn area; with one, the origin is the centre of a
// random cell. Four cells of 50 per side give cell numbers -4 to 3, so centres from -175 to 175.
Vector2 Party::RandomOrigin() const {
    auto axis = [](float view, float grid, float locs) {
        if (grid > 0) {
            int cells = static_cast<int>(locs);
            return grid * static_cast<float>(Random::Range(-cells, cells)) + grid / 2;
        }
        return Random::Range(-view / 2, view / 2);
    };
    return {axis(View.x, Spawner.Grid.x, GridLocs.x), axis(View.y, Spawner.Grid.y, GridLocs.y)};
}

void Party::SpawnBatch() {
    if (Spawner.Burst) PopPopOrigin = RandomOrigin();
    for (int i = 0; i < Creator.MaxParticles; ++i) {
        party.emplace_back();
        Spawn(party.back());
    }
}

void Party::MakeParticleObject(cParticle& p) {
    const bool fromTemplate = !Creator.AlternateSprite.Empty();
    // A reused entry keeps its object when that still exists; otherwise a new one is made, from
    // the template if it yields an object and as a plain picture if not.
    if (!Alive(p)) {
        p.Obj = fromTemplate ? Creator.AlternateSprite.Instantiate(Parent) : nullptr;
        if (p.Obj) {
            p.Img = p.Obj->GetComponent<Image>();
            p.RecT = p.Obj->Size();
        } else {
            p.Obj = GameObject::Create("particle", Parent);
            p.Img = p.Obj->AddComponent<Image>();
        }
        p.handle = p.Obj->Handle();
    }
    // Template particles keep their own picture. Others draw a fresh one on each spawn and take
    // its pixel size, or zero size with no pictures.
    if (!fromTemplate && p.Img) {
        PicturePtr picture;
        if (!Creator.SpriteImage.empty()) {
            picture = Creator.SpriteImage[Random::Range(0, static_cast<int>(Creator.SpriteImage.size()))];
        }
        p.Img->SetPicture(picture);
        p.RecT = picture ? Vector2(static_cast<float>(picture->width), static_cast<float>(picture->height)) : Vector2{};
    }
    if (p.Img) p.Img->SetRaycastTarget(false);
    // A reused object may still carry the mirroring and rotation of its previous life.
    p.Obj->SetPivot(Creator.PivotPoint);
    p.Obj->SetLocalScale({1, 1, 1});
    p.Obj->SetLocalRotation(Quaternion::Identity());
}

void Party::Spawn(cParticle& p) {
    if (!(Object()->Size() == ViewSet)) ComputeView();
    MakeParticleObject(p);

    // Size.
    p.ScaleMin = Shaper.ScaleMin;
    p.ScaleMax = Shaper.ScaleMax;
    p.Obj->SetSize(p.RecT * Random::Range(p.ScaleMin, p.ScaleMax));
    p.SizeRateMath = 0;
    if (Shaper.SizeModRate != 0) {
        if (p.Img) p.Img->SetSliced(true);
        Vector2 rect = Object()->Size();
        // A negative component means the owner's extent on that axis.
        Vector2 target{Shaper.SizeMod.x < 0 ? rect.x : Shaper.SizeMod.x, Shaper.SizeMod.y < 0 ? rect.y : Shaper.SizeMod.y};
        if (Shaper.RandomSize) target = target * Spread(1);
        p.SizeMod = target;
        // A negative rate shows the target size immediately; a positive one starts at nothing and
        // StepParticle() grows it.
        p.Obj->SetSize(Shaper.SizeModRate < 0 ? target : Vector2{});
    }

    // Start delay: only the first batch of an effect that is not a burst is staggered.
    p.TickTock = 0;
    if (!Spawner.Burst && Creator.RandomStart != 0) {
        // The delay is in steps: with 20 particles and RandomStart 2, a factor of 1 to 30 times 1
        // to 3 gives 1 to 90 steps.
        p.TickTock = Random::Range(1.f, 1.5f * static_cast<float>(Creator.MaxParticles)) * Spread(Creator.RandomStart);
    }

    // Life and colour.
    p.Life = SpreadIf(Fader.LifeSet, Fader.RandomLife);
    Color c = Mixer.Colour;
    p.FadeInAlpha = Mixer.RandomAlpha ? Random::Value() : 1;
    if (Mixer.NoRed) c.r = 0;
    if (Mixer.NoGreen) c.g = 0;
    if (Mixer.NoBlue) c.b = 0;
    if (Mixer.Mixer) {
        if (!Mixer.LockRed && !Mixer.NoRed) c.r = Random::Value();
        if (!Mixer.LockGreen && !Mixer.NoGreen) c.g = Random::Value();
        if (!Mixer.LockBlue && !Mixer.NoBlue) c.b = Random::Value();
    }
    p.Desaturate = SpreadIf(Mixer.Desaturate, Mixer.RandomDesaturate);
    if (p.Desaturate > 0) {
        // Grey is taken before any channel changes. Pure red at Desaturate 0.5 has grey 0.3 and
        // becomes (0.65, 0.15, 0.15).
        float grey = kGreyRed * c.r + kGreyGreen * c.g + kGreyBlue * c.b;
        c.r += (grey - c.r) * p.Desaturate;
        c.g += (grey - c.g) * p.Desaturate;
        c.b += (grey - c.b) * p.Desaturate;
    }
    c.a = p.FadeInAlpha;
    p.Colour = c;

    // Fades.
    p.FadeIn = SpreadIf(Fader.FadeInSet, Fader.RandomFadeIn);
    p.FadeDelay = SpreadIf(Fader.FadeDelaySet, Fader.RandomFadeDelay);
    p.FadeOut = SpreadIf(Fader.FadeOutSet, Fader.RandomFadeOut);

    // Pulsar colours: unconfigured ones follow the latest particle.
    if (!PulsarColourSet[0]) Mixer.PulsarColour[0] = c;
    if (!PulsarColourSet[1]) {
        Mixer.PulsarColour[1] = Color(c.r * kPulsarDarkening, c.g * kPulsarDarkening, c.b * kPulsarDarkening, c.a);
    }
    // A private copy, so later spawns that rewrite the shared colours do not recolour this
    // particle.
    p.PulsarColour = Mixer.PulsarColour;
    p.PulsarColourPick = 0;
    p.PulsarDelay = Mixer.PulsarDelaySet;
    p.ColourSet = p.PulsarColour[0].WithAlpha(0);  // starts fully transparent

    PlaceParticle(p);

    // Motion.
    p.Bounce = Mover.Bounce;
    p.Speed = SpreadIf(Mover.Speed, Mover.RandomSpeed);
    auto direction = [&](float d) {
        if (!Mover.RandomDelta) return d;
        return d == 0 ? Random::Range(-1.f, 1.f) : Spread(d);
    };
    p.Delta = {direction(Mover.Delta.x), direction(Mover.Delta.y)};
    // Whole steps, so that a counter meets 1 on its way down.
    auto period = [](float steps) { return steps > 0 ? std::max(1.f, std::trunc(Spread(steps))) : 0.f; };
    p.FlipDeltaSpan = {period(Mover.FlipDelta.x), period(Mover.FlipDelta.y)};
    p.FlipDeltaSet = p.FlipDeltaSpan;
    p.Gravity = Mover.RandomGravity
                    ? Vector2(Random::Range(-Mover.Gravity.x, Mover.Gravity.x), Spread(Mover.Gravity.y))
                    : Mover.Gravity;
    p.Throttle = Mover.RandomThrottle ? Random::Range(0.f, 1.5f * Mover.Throttle) : Mover.Throttle;

    // Swirl.
    p.SwirlVelocitySet = {};
    p.SwirlRadius = {};
    if (!(Mover.SwirlVelocity == Vector2{})) {
        auto velocity = [&](float v) {
            float step = v;
            if (Mover.RandomVelocity && std::fabs(v) >= 1) {
                // A speed of -3 draws -1, -2 or -3 circle points per step; after the truncation
                // below, speeds under 1 in magnitude become zero.
                step = static_cast<float>(Random::Range(1, static_cast<int>(std::fabs(v)) + 1)) * (v < 0 ? -1.f : 1.f);
            }
            if (Mover.RandomDirection && Random::Range(0, 2) == 0) step = -step;
            return std::trunc(step);
        };
        p.SwirlVelocitySet = {velocity(Mover.SwirlVelocity.x), velocity(Mover.SwirlVelocity.y)};
        if (Mover.LockVelocity) p.SwirlVelocitySet.y = p.SwirlVelocitySet.x;
        p.OriginX = p.OriginY = Random::Range(0, kCirclePoints);
        p.SwirlRadius = {SpreadIf(Mover.SwirlRadius.x, Mover.RandomRadius),
                         SpreadIf(Mover.SwirlRadius.y, Mover.RandomRadius)};
        if (Mover.LockRadius) p.SwirlRadius.y = p.SwirlRadius.x;
        p.SwirlRadius = p.SwirlRadius * 0.5f;
    }

    // Spin, mirror, turn and trail.
    p.Rotate = Shaper.RandomRotate
                   ? Vector3(Spread(Shaper.Rotate.x), Spread(Shaper.Rotate.y), Spread(Shaper.Rotate.z))
                   : Shaper.Rotate;
    if (Shaper.RandomFlip && Random::Range(0, 2) == 1) p.Obj->SetLocalScale({-1, 1, 1});
    if (Shaper.RandomRotation) p.Obj->SetLocalEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
    p.TrailDelay = SpreadIf(Trailer.DelaySet, Trailer.RandomDelay);

    p.Active = true;
    p.Shown = false;
    p.FadedIn = false;
    p.Obj->SetActive(true);
    Show(p);
}

// Later choices override earlier ones: a random or shared origin, then a corner with positive
// depth, then a clamped edge that replaces one coordinate. In a 400 by 300 area, TopLeft 20 gives
// x from -200 to -181 and y from 150 down to 131.
void Party::PlaceParticle(cParticle& p) {
    Vector2 origin = Spawner.Burst ? PopPopOrigin : RandomOrigin();
    const Vector2 half = View / 2;
    std::vector<int> corners;
    const float depths[] = {Spawner.TopLeft, Spawner.TopRight, Spawner.BottomLeft, Spawner.BottomRight};
    for (int i = 0; i < 4; ++i) {
        if (depths[i] > 0) corners.push_back(i);
    }
    if (!corners.empty()) {
        int corner = corners[Random::Range(0, static_cast<int>(corners.size()))];
        int depth = static_cast<int>(depths[corner]);
        float inX = static_cast<float>(Random::Range(0, std::max(1, depth)));
        float inY = static_cast<float>(Random::Range(0, std::max(1, depth)));
        bool left = corner == 0 || corner == 2;
        bool top = corner == 0 || corner == 1;
        origin = {left ? -half.x + inX : half.x - inX, top ? half.y - inY : -half.y + inY};
    }
    std::vector<int> edges;
    const bool clamps[] = {Spawner.ClampTop, Spawner.ClampBottom, Spawner.ClampLeft, Spawner.ClampRight};
    for (int i = 0; i < 4; ++i) {
        if (clamps[i]) edges.push_back(i);
    }
    if (!edges.empty()) {
        switch (edges[Random::Range(0, static_cast<int>(edges.size()))]) {
            case 0: origin.y = half.y; break;
            case 1: origin.y = -half.y; break;
            case 2: origin.x = -half.x; break;
            default: origin.x = half.x; break;
        }
    }
    // Origins are in the effect's own space; particles may live under another parent.
    Vector2 world = Object()->LocalToWorld().Apply(origin);
    Vector2 local = p.Obj->Parent() ? p.Obj->Parent()->WorldToLocal(world) : world;
    p.Obj->SetLocalPosition({local.x, local.y, 0});
}

// Needs both tests: the handle may have expired, or the object may be marked destroyed while
// something still holds it.
bool Party::Alive(const cParticle& p) const {
    auto object = p.handle.lock();
    return object && !object->IsDestroyed();
}

void Party::Show(cParticle& p) {
    if (!p.Img) return;
    const Color& pulsar = p.PulsarColour.empty() ? p.Colour : p.PulsarColour[p.PulsarColourPick];
    p.Img->SetColor(pulsar.WithAlpha(std::clamp(p.ColourSet.a, 0.f, 1.f)));
}

// Runs one phase per step, in the order fade-in, hold, fade-out, and returns false once the
// particle should die. Life counts only when there is no fade-out: a Life of 3 ends on the third
// step.
bool Party::Fade(cParticle& p) {
    float& alpha = p.ColourSet.a;
    if (!p.FadedIn) {
        alpha += p.FadeIn;
        if (p.FadeIn <= 0 || alpha > p.FadeInAlpha) {
            alpha = p.FadeInAlpha;
            p.FadedIn = true;
        }
        return true;
    }
    if (p.FadeDelay > 0) {
        p.FadeDelay -= 1;
        return true;
    }
    if (p.FadeOut > 0) {
        alpha -= p.FadeOut;
        return alpha >= 0;
    }
    p.Life -= 1;
    return p.Life >= 1;
}

// Returns false when the particle is finished, and the caller then queues it for reuse or removal.
// Movement comes before the edge test so that a particle is judged at its new position.
bool Party::StepParticle(cParticle& p, std::size_t index) {
    if (!Alive(p)) {
        p.Obj = nullptr;
        return false;
    }
    // 1. The start delay.
    float before = p.TickTock;
    p.TickTock -= 1;
    // The value before the decrement is tested, so a delay of 0 still spends one step here.
    if (before >= 0) return true;
    if (!p.Shown) {
        p.Shown = true;
        if (p.FadeIn <= 0) {
            p.ColourSet.a = p.FadeInAlpha;
            p.FadedIn = true;
        }
    }
    const float dt = Time::FixedDeltaTime();

    // 2, 3. Swirl, throttle, gravity and direction.
    Vector2 v;
    if (!(p.SwirlVelocitySet == Vector2{})) {
        p.OriginX = Wrap(p.OriginX + static_cast<int>(p.SwirlVelocitySet.x));
        p.OriginY = Wrap(p.OriginY + static_cast<int>(p.SwirlVelocitySet.y));
        // The circle point serves as a velocity rather than a position, so stepping round the
        // table curves the path.
        v = {Orb[p.OriginX].x * p.SwirlRadius.x, Orb[p.OriginY].y * p.SwirlRadius.y};
    }
    // Subtracted only while speed exceeds it, which keeps the speed positive: 5 with throttle 2
    // goes 3, 1 and stays at 1.
    if (p.Speed > p.Throttle) p.Speed -= p.Throttle;
    p.Gravity = p.Gravity * Mover.GravityMultiplier;
    v += p.Delta * p.Speed;
    p.Obj->SetLocalPosition(p.Obj->LocalPosition() + Vector3((v + p.Gravity) * dt));
    if (!(p.Rotate == Vector3{})) {
        Vector3 turn = p.Rotate * dt;
        p.Obj->SetLocalRotation(p.Obj->LocalRotation() * Quaternion::Euler(turn.x, turn.y, turn.z));
    }

    // 4. Direction reversals.
    auto reverse = [](float& counter, float span, float& direction) {
        if (span <= 0) return;
        float was = counter;
        counter -= 1;
        // A span of 3 reverses on every third step; the test for exactly 1 relies on the
        // whole-number spans from Spawn().
        if (was == 1) {
            counter = span;
            direction = -direction;
        }
    };
    reverse(p.FlipDeltaSet.x, p.FlipDeltaSpan.x, p.Delta.x);
    reverse(p.FlipDeltaSet.y, p.FlipDeltaSpan.y, p.Delta.y);

    // 5. Growth.
    if (Shaper.SizeModRate > 0) {
        // SizeModRate is the growth time in seconds; the cap holds the factor at 1 afterwards.
        p.SizeRateMath = std::min(p.SizeRateMath + dt, Shaper.SizeModRate);
        p.Obj->SetSize(p.SizeMod * (p.SizeRateMath / Shaper.SizeModRate));
    }

    // 6, 7. Edges and fades.
    if (LeftTheView(p) || !Fade(p)) {
        p.Active = false;
        p.ColourSet.a = 0;
        Show(p);
        return false;
    }

    // 8. Pulsar colour and trail.
    if (Mixer.PulsarDelaySet > 0) {
        p.PulsarDelay -= 1;
        if (p.PulsarDelay < 1) {
            p.PulsarDelay = Mixer.PulsarDelaySet;
            p.PulsarColourPick = Random::Range(0, static_cast<int>(p.PulsarColour.size()));
        }
    }
    if (Trailer.Generator > 0) {
        float was = p.TrailDelay;
        p.TrailDelay -= 1;
        if (was < 0) {
            p.TrailDelay = SpreadIf(Trailer.DelaySet, Trailer.RandomDelay);
            // A Generator of 4 gives a one in four chance each time the delay runs out. The index
            // is queued because copies are made after the particles have moved and the existing
            // copies have faded.
            if (Random::Range(0, Trailer.Generator) == 0) trailAddList.push_back(index);
        }
    }
    Show(p);
    return true;
}

// Compares in the owner's space against its plain size, not the spawn area. Extents use the
// absolute scale because mirrored particles have a negative one.
bool Party::LeftTheView(cParticle& p) {
    if (!Spawner.ResetOffscreen) return false;
    Vector2 at = Object()->WorldToLocal(p.Obj->Position().XY());
    Vector3 scale = p.Obj->LocalScale();
    Vector2 half{p.Obj->Size().x * std::fabs(scale.x) / 2, p.Obj->Size().y * std::fabs(scale.y) / 2};
    Vector2 bound = ViewSet / 2;
    Vector3 own = Object()->LocalScale();
    if (p.Bounce) {
        // A bouncing particle turns back as it reaches an edge, moving outwards.
        if ((at.y + half.y > bound.y && p.Delta.y > 0) || (at.y - half.y < -bound.y && p.Delta.y < 0)) {
            p.Obj->SetLocalScale({own.x, -scale.y, own.z});
            p.Delta.y = -p.Delta.y;
        }
        // Read again because the vertical turn may have changed the scale that the horizontal turn
        // mirrors.
        scale = p.Obj->LocalScale();
        if ((at.x + half.x > bound.x && p.Delta.x > 0) || (at.x - half.x < -bound.x && p.Delta.x < 0)) {
            p.Obj->SetLocalScale({-scale.x, own.y, own.z});
            p.Delta.x = -p.Delta.x;
        }
        return false;
    }
    // Any other particle dies once it is wholly outside.
    return at.y - half.y > bound.y || at.y + half.y < -bound.y || at.x - half.x > bound.x || at.x + half.x < -bound.x;
}

void Party::AddTrail(const cParticle& source) {
    if (!Alive(source)) return;
    cParticle* copy = nullptr;
    // Taking an index off the delete list spares that slot from the removal that follows in
    // FixedUpdate(), and saves creating an object when its old one survives.
    if (!trailDeleteList.empty()) {
        copy = &trail[trailDeleteList.back()];
        trailDeleteList.pop_back();
    } else {
        trail.emplace_back();
        copy = &trail.back();
    }
    GameObject* parent = source.Obj->Parent();
    if (!Alive(*copy)) {
        copy->Obj = !Creator.AlternateSprite.Empty() ? Creator.AlternateSprite.Instantiate(parent) : nullptr;
        if (copy->Obj) {
            copy->Img = copy->Obj->GetComponent<Image>();
        } else {
            copy->Obj = GameObject::Create("trail", parent);
            copy->Img = copy->Obj->AddComponent<Image>();
        }
        copy->handle = copy->Obj->Handle();
        // Drawn beneath the particles of the effect.
        copy->Obj->SetAsFirstSibling();
    }
    if (copy->Img) {
        if (source.Img) {
            copy->Img->SetPicture(source.Img->GetPicture());
            copy->Img->SetSliced(source.Img->Sliced());
        }
        copy->Img->SetRaycastTarget(false);
    }
    copy->Obj->SetPivot(source.Obj->Pivot());
    copy->Obj->SetSize(source.Obj->Size());
    copy->Obj->SetLocalPosition(source.Obj->LocalPosition());
    copy->Obj->SetLocalRotation(source.Obj->LocalRotation());
    copy->Obj->SetLocalScale(source.Obj->LocalScale());

    const cFader& fades = Trailer.Fader;
    copy->FadeIn = fades.FadeInSet;
    copy->FadeDelay = fades.FadeDelaySet;
    copy->FadeOut = fades.FadeOutSet;
    copy->Life = fades.LifeSet;
    const Color shown = source.PulsarColour.empty() ? source.Colour : source.PulsarColour[source.PulsarColourPick];
    const Color first = source.PulsarColour.empty() ? source.Colour : source.PulsarColour[0];
    copy->PulsarColour = {Trailer.UsePulsarColours ? shown : first};
    copy->PulsarColourPick = 0;
    // The source's present opacity becomes the copy's peak, so a half-faded particle leaves a
    // half-faded trail.
    copy->FadeInAlpha = std::clamp(source.ColourSet.a, 0.f, 1.f);
    copy->FadedIn = copy->FadeIn <= 0;
    copy->ColourSet = copy->PulsarColour[0].WithAlpha(copy->FadedIn ? copy->FadeInAlpha : 0.f);
    copy->Active = true;
    copy->Shown = true;
    copy->Obj->SetActive(true);
    Show(*copy);
}

void Party::FixedUpdate() {
    if (!PartyDown) return;
    if (popPopSteps > 0) {
        // With 3 steps between batches and the first from KickStart(), further batches come on
        // steps 4, 7 and 10.
        if (popPopCountdown <= 0) {
            SpawnBatch();
            popPopCountdown += popPopSteps;
        }
        --popPopCountdown;
    }
    partyDeleteList.clear();
    trailDeleteList.clear();
    trailAddList.clear();
    int respawns = 0;
    for (std::size_t i = 0; i < party.size(); ++i) {
        cParticle& p = party[i];
        if (!p.Active) continue;
        if (!StepParticle(p, i)) {
            partyDeleteList.push_back(i);
            if (!Spawner.Burst) ++respawns;
        }
    }

    for (std::size_t i = 0; i < trail.size(); ++i) {
        cParticle& copy = trail[i];
        if (copy.Active && Alive(copy) && Fade(copy)) {
            Show(copy);
            continue;
        }
        copy.Active = false;
        trailDeleteList.push_back(i);
    }
    // Additions come first so they can claim faded copies; what is left in the list is destroyed,
    // and erasing waits until no index is needed.
    for (std::size_t index : trailAddList) AddTrail(party[index]);
    for (std::size_t index : trailDeleteList) DestroyObject(trail[index]);
    std::erase_if(trail, [](const cParticle& copy) { return !copy.Obj; });

    // Respawns reuse the dead particles first; the rest of the dead are removed.
    std::size_t reused = 0;
    // Outside burst mode a dead entry is respawned in place, keeping its object if that still
    // exists; burst entries are destroyed instead.
    for (; reused < partyDeleteList.size() && respawns > 0; ++reused, --respawns) Spawn(party[partyDeleteList[reused]]);
    for (std::size_t i = reused; i < partyDeleteList.size(); ++i) DestroyObject(party[partyDeleteList[i]]);
    std::erase_if(party, [](const cParticle& p) { return !p.Obj; });
    for (; respawns > 0; --respawns) {
        party.emplace_back();
        Spawn(party.back());
    }
}

// Releases the scene object but leaves the entry in its list; the null Obj marks it for the later
// erase. An object already gone is skipped through the expired handle.
void Party::DestroyObject(cParticle& p) {
    if (auto object = p.handle.lock()) GameObject::Destroy(object.get());
    p.Obj = nullptr;
    p.Img = nullptr;
    p.handle.reset();
    p.Active = false;
}

void Party::DestroyAll() {
    // Clearing the lists alone would leave the pictures in the scene.
    for (cParticle& p : party) DestroyObject(p);
    for (cParticle& copy : trail) DestroyObject(copy);
    party.clear();
    trail.clear();
}
