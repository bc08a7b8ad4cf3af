#pragma once
// Party: picture particles inside the object's rectangle. Up to MaxParticles small
// picture objects are made, then moved, swirled, turned, resized, tinted and faded
// at every fixed step; the ones that die are made again at once, or, in burst mode
// (repeated batches every PopPop seconds, or Burst), a batch simply dies out. Living
// particles may leave fading trail copies behind.
//
// The settings come in seven groups; durations are in seconds unless a field says
// steps. One frame after activation the effect starts (each activation anew: the
// conversions are made from stored copies, so they never apply twice); deactivation
// destroys every particle and trail copy.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "effects/effect_behavior.h"
#include "effects/effect_support.h"
#include "engine/math_types.h"
#include "engine/object_template.h"
#include "engine/picture.h"

namespace Engine {
class Image;
class GameObject;
}  // namespace Engine

class Party : public EffectBehavior {
public:
    Party() : EffectBehavior(Wait::NextFrame, Restart::OnEachActivation) {}

    /// The random spread: a value v becomes uniform in [rndlo v, rndhi v].
    static constexpr float rndlo = EffectSupport::rndlo;
    static constexpr float rndhi = EffectSupport::rndhi;

    /// What the particles are made of and where they live.
    struct cCreator {
        std::vector<Engine::PicturePtr> SpriteImage;  // one picked at random per particle
        Engine::ObjectTemplate AlternateSprite;       // made instead of a picture when set
        Engine::Vector2 PivotPoint{0.5f, 0.5f};
        int MaxParticles = 1;
        float RandomStart = 0;     // stagger factor of the first batch's start delays
        float RandomStartSet = 0;  // the stored setting (the first batch clears RandomStart)
        bool RootParticle = false;  // particles go to the scene root instead of the effect
        Engine::GameObject* AlternateParent = nullptr;
    };
    /// How particles move.
    struct cMover {
        bool Bounce = false;  // bounce off the edges instead of dying there
        float Speed = 0;      // units per second along Delta
        bool RandomSpeed = false;
        Engine::Vector2 Delta;  // direction
        bool RandomDelta = true;
        Engine::Vector2 FlipDelta;  // steps between reversals of each direction component
        float Throttle = 0;         // speed lost per step while above it
        bool RandomThrottle = false;
        Engine::Vector2 Gravity;  // units per second
        float GravityMultiplier = 1.001f;  // growth of gravity per step
        bool RandomGravity = false;
        Engine::Vector2 SwirlVelocity;  // circle-table points per step
        bool RandomVelocity = false;
        bool RandomDirection = false;
        bool LockVelocity = false;
        Engine::Vector2 SwirlRadius;
        bool RandomRadius = false;
        bool LockRadius = false;
    };
    /// Where particles appear and when batches come.
    struct cSpawner {
        Engine::Vector2 FxArea;  // 0: the rectangle's size
        Engine::Vector2 Border;
        Engine::Vector2 Grid;  // spawn on grid points when non-zero
        // Corner spawn depths (0: corner not used).
        float TopLeft = 0, TopRight = 0, BottomLeft = 0, BottomRight = 0;
        bool ClampTop = false, ClampBottom = false, ClampLeft = false, ClampRight = false;
        float PopPop = 0;  // seconds between batches (0: one batch, respawned)
        bool RandomPopPop = false;
        float PopPopSet = 0;
        bool Burst = false;  // dead particles are not made again
        bool ResetOffscreen = false;
    };
    /// Size and turning.
    struct cShaper {
        float ScaleMin = 0, ScaleMax = 0;  // factor range of the native size (0, 0: 1)
        Engine::Vector2 SizeMod;           // target size; a negative axis: the effect's size
        bool RandomSize = false;
        float SizeModRate = 0;  // seconds of growth to SizeMod; -1: at once
        Engine::Vector3 Rotate;  // degrees per second about x, y, z
        bool RandomRotate = false;
        bool RandomRotation = false;
        bool RandomFlip = true;
    };
    /// Colours.
    struct cMixer {
        std::string FxMaterial;  // the engine draws without materials; kept for templates
        Engine::Color Colour = Engine::Color::White();
        bool Mixer = false;  // random channels
        bool LockRed = false, LockGreen = false, LockBlue = false;
        bool NoRed = false, NoGreen = false, NoBlue = false;
        float Desaturate = 0;  // 0..1 towards grey
        bool RandomDesaturate = false;
        bool RandomAlpha = false;
        std::vector<Engine::Color> PulsarColour;  // cycled through; at least two entries
        float PulsarDelay = 0;  // seconds between colour changes (0: no pulsing)
        float PulsarDelaySet = 0;
    };
    /// Fading and life.
    struct cFader {
        float FadeIn = 0;
        bool RandomFadeIn = false;
        float FadeDelay = 0;
        bool RandomFadeDelay = false;
        float FadeOut = 0;
        bool RandomFadeOut = false;
        float Life = 0;  // used without a fade-out
        bool RandomLife = false;
        // The converted values: opacity per step, and steps.
        float FadeInSet = 0;
        float FadeOutSet = 0;
        float FadeDelaySet = 0;
        float LifeSet = 0;
    };
    /// Trail copies.
    struct cTrailer {
        float Delay = 0;  // seconds between trail attempts
        bool RandomDelay = false;
        int Generator = 0;  // one attempt in Generator succeeds (0: no trail)
        bool UsePulsarColours = false;
        cFader Fader;  // the fades of the trail copies
        float DelaySet = 0;  // steps
    };

    /// One particle or trail copy.
    struct cParticle {
        Engine::GameObject* Obj = nullptr;
        Engine::Vector2 RecT;  // native size
        Engine::Image* Img = nullptr;
        bool Active = false;
        bool Bounce = false;
        float Speed = 0;
        Engine::Vector2 Delta;
        Engine::Vector2 FlipDeltaSet;   // steps until the next reversal, per axis
        Engine::Vector2 FlipDeltaSpan;  // the reversal period drawn at spawn
        float Throttle = 0;
        Engine::Vector2 Gravity;
        Engine::Vector2 SizeMod;   // target size when growing
        float SizeRateMath = 0;    // seconds of growth so far
        float ScaleMin = 1, ScaleMax = 1;
        Engine::Vector3 Rotate;    // degrees per second
        int OriginX = 0, OriginY = 0;  // indices into the circle table
        Engine::Vector2 SwirlVelocitySet;
        Engine::Vector2 SwirlRadius;
        Engine::Color Colour;
        Engine::Color ColourSet;  // what the picture shows
        float Desaturate = 0;
        float PulsarDelay = 0;  // steps until the next colour
        std::vector<Engine::Color> PulsarColour;
        int PulsarColourPick = 0;
        float FadeIn = 0, FadeDelay = 0, FadeOut = 0;  // per step, steps, per step
        float FadeInAlpha = 1;  // the opacity the fade-in reaches
        float TickTock = 0;     // start delay in steps
        float Life = 0;         // steps
        float TrailDelay = 0;   // steps
        bool Shown = false;     // the start delay has run out
        bool FadedIn = false;
        std::weak_ptr<Engine::GameObject> handle;  // Obj, checked before each use
    };

    cCreator Creator;
    cMover Mover;
    cSpawner Spawner;
    cShaper Shaper;
    cMixer Mixer;
    cFader Fader;
    cTrailer Trailer;

    const std::vector<cParticle>& Particles() const { return party; }
    const std::vector<cParticle>& Trails() const { return trail; }
    /// The particles that are alive (trail copies not counted).
    int LiveCount() const;
    /// Where particles are placed.
    Engine::GameObject* ParticleParent() const { return Parent; }
    bool InBurstMode() const { return Spawner.Burst; }
    /// The 360-point circle of radius 30 that swirls follow.
    const std::vector<Engine::Vector2>& CircleTable() const { return Orb; }
    Engine::Vector2 ViewSize() const { return View; }

    void OnDisable() override;
    void FixedUpdate() override;

private:
    void KickStart() override;
    void StoreOrRestoreSettings();
    static void ConvertFader(cFader& fader, float stepsPerSecond);
    void ConvertTimers();
    void ComputeView();
    Engine::Vector2 RandomOrigin() const;
    void SpawnBatch();
    void Spawn(cParticle& particle);
    void MakeParticleObject(cParticle& particle);
    void PlaceParticle(cParticle& particle);
    /// One step of a particle; false when it died.
    bool StepParticle(cParticle& particle, std::size_t index);
    /// Mirrors a bouncing particle at the edges; true when another one left the view.
    bool LeftTheView(cParticle& particle);
    /// The fade-in, hold and fade-out (or life) of a particle or copy; false when it died.
    static bool Fade(cParticle& particle);
    static void Show(cParticle& particle);
    void AddTrail(const cParticle& source);
    bool Alive(const cParticle& particle) const;
    void DestroyAll();
    static void DestroyObject(cParticle& particle);

    std::vector<cParticle> party;
    std::vector<cParticle> trail;
    std::vector<std::size_t> partyDeleteList;
    std::vector<std::size_t> trailDeleteList;
    std::vector<std::size_t> trailAddList;  // particles that asked for a trail copy this step
    Engine::GameObject* Parent = nullptr;
    std::vector<Engine::Vector2> Orb;
    Engine::Vector2 View;
    Engine::Vector2 ViewSet;
    Engine::Vector2 GridLocs;
    Engine::Vector2 PopPopOrigin;
    std::array<bool, 2> PulsarColourSet{false, false};
    float CurrentFPS = 50;
    // Repeated batches: whole steps between them and the steps left until the next.
    int popPopSteps = 0;
    int popPopCountdown = 0;
    bool PartyDown = false;

    // The pulsar colours as the first start left them (spawns overwrite the
    // unconfigured ones), restored at each later start.
    std::vector<Engine::Color> storedPulsarColours;
};
