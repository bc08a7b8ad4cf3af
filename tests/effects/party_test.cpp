// Party: particle counts with and without bursts, object reuse, the size range, the
// growth of gravity, fades, the circle table, trails, edges, pulsar colours, the
// placement under other parents, and a restart after deactivation.
#include "effects/party.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "effect_test.h"
#include "engine/image.h"

using namespace Engine;

namespace {
PicturePtr Dot(int width, int height) {
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->name = "dot";
    return picture;
}
}  // namespace

class PartyTest : public EffectTest {
protected:
    Party* MakeParty(int count) {
        effect = MakeObject("confetti", {400, 300}, nullptr, {960, 540, 0});
        Party* party = effect->AddComponent<Party>();
        party->Creator.SpriteImage = {Dot(10, 20)};
        party->Creator.MaxParticles = count;
        party->Shaper.RandomFlip = false;
        party->Mover.RandomDelta = false;
        party->Fader.Life = 100;  // without a fade-out, particles live this long
        return party;
    }
    static std::set<const GameObject*> Objects(const Party* party) {
        std::set<const GameObject*> objects;
        for (const auto& p : party->Particles()) objects.insert(p.Obj);
        return objects;
    }
    static float Alpha(const Party::cParticle& p) { return p.Img->GetColor().a; }
    GameObject* effect = nullptr;
};

TEST_F(PartyTest, WithoutBurstsEveryDeadParticleIsMadeAgainAtOnce) {
    Party* party = MakeParty(5);
    party->Fader.Life = 0.1f;  // 5 steps
    Frame();  // started; the first step is the start delay's
    ASSERT_EQ(party->Particles().size(), 5u);
    EXPECT_EQ(effect->ChildCount(), 5u);
    for (const auto& p : party->Particles()) {
        EXPECT_EQ(p.Obj->Name(), "particle");
        EXPECT_EQ(p.Obj->Parent(), effect);
        EXPECT_EQ(Alpha(p), 0);
    }
    const auto first = Objects(party);
    Frame();
    for (const auto& p : party->Particles()) EXPECT_EQ(Alpha(p), 1);  // no fade-in: shown at once
    Frame(3);
    EXPECT_EQ(party->LiveCount(), 5);
    Frame();  // life ran out: each one made again with its own object
    EXPECT_EQ(party->LiveCount(), 5);
    EXPECT_EQ(Objects(party), first);
    for (const auto& p : party->Particles()) EXPECT_EQ(Alpha(p), 0);
    Frame(50);
    EXPECT_EQ(party->LiveCount(), 5);
    EXPECT_EQ(effect->ChildCount(), 5u);
}

TEST_F(PartyTest, ABurstSpawnsAFullBatchEveryIntervalAndNeverRespawns) {
    Party* party = MakeParty(3);
    party->Fader.Life = 0.1f;
    party->Spawner.PopPop = 0.1f;
    Frame();
    ASSERT_TRUE(party->InBurstMode());
    ASSERT_EQ(party->Particles().size(), 3u);
    // A batch starts from one origin.
    const Vector3 origin = party->Particles()[0].Obj->LocalPosition();
    for (const auto& p : party->Particles()) EXPECT_EQ(p.Obj->LocalPosition(), origin);
    std::vector<std::weak_ptr<GameObject>> firstBatch;
    for (const auto& p : party->Particles()) firstBatch.push_back(p.Obj->Handle());

    // New objects come only as whole batches; the dead are never made again.
    std::vector<std::weak_ptr<GameObject>> known = firstBatch;
    std::vector<int> arrivals;
    for (int frame = 2; frame <= 31; ++frame) {
        Frame();
        EXPECT_LE(party->Particles().size(), 6u);
        int fresh = 0;
        for (const auto& p : party->Particles()) {
            bool seen = std::any_of(known.begin(), known.end(), [&](const auto& h) { return h.lock().get() == p.Obj; });
            if (!seen) {
                ++fresh;
                known.push_back(p.Obj->Handle());
            }
        }
        if (fresh > 0) {
            EXPECT_EQ(fresh, 3);
            arrivals.push_back(frame);
        }
    }
    // A batch every 0.1 s (5 steps) after the first; each lives 5 steps after its wait.
    const std::vector<int> expected{6, 11, 16, 21, 26, 31};
    EXPECT_EQ(arrivals, expected);
    for (const auto& handle : firstBatch) EXPECT_TRUE(handle.expired());
}

TEST_F(PartyTest, AScaleMinAboveTheMaxMakesEveryParticleThatFactorTimesItsSize) {
    Party* party = MakeParty(8);
    party->Shaper.ScaleMin = 2;
    party->Shaper.ScaleMax = 1;
    Frame();
    for (const auto& p : party->Particles()) EXPECT_EQ(p.Obj->Size(), Vector2(20, 40));

    Party* plain = MakeParty(3);
    Frame();
    for (const auto& p : plain->Particles()) EXPECT_EQ(p.Obj->Size(), Vector2(10, 20));
}

TEST_F(PartyTest, GravityGrowsByTheMultiplierAtEveryStep) {
    Party* party = MakeParty(1);
    party->Mover.Gravity = {0, -100};  // GravityMultiplier 1.001 by default
    Frame(2);
    const auto& p = party->Particles()[0];
    EXPECT_NEAR(p.Gravity.y, -100 * 1.001f, 1e-3);
    const float startY = p.Obj->LocalPosition().y + 100 * 1.001f * 0.02f;
    Frame(99);
    EXPECT_NEAR(p.Gravity.y, -100 * std::pow(1.001f, 100.f), 1e-2);
    // Each step moves by that step's gravity times the step length.
    float fallen = 0;
    for (int k = 1; k <= 100; ++k) fallen += 100 * std::pow(1.001f, static_cast<float>(k)) * 0.02f;
    EXPECT_NEAR(startY - p.Obj->LocalPosition().y, fallen, 1e-2);
}

TEST_F(PartyTest, FadesRiseToTheTargetHoldAndFallUntilTheParticleDies) {
    Party* party = MakeParty(1);
    party->Spawner.Burst = true;
    party->Fader.FadeIn = 0.16f;  // 0.125 per step
    party->Fader.FadeDelay = 0.04f;
    party->Fader.FadeOut = 0.08f;  // 0.25 per step
    Frame(2);
    const auto* p = &party->Particles()[0];
    EXPECT_FLOAT_EQ(Alpha(*p), 0.125f);
    Frame(7);
    EXPECT_FLOAT_EQ(Alpha(*p), 1);
    Frame();  // above the target: the fade-in ends
    Frame(2);  // the fade delay
    EXPECT_FLOAT_EQ(Alpha(*p), 1);
    Frame(3);
    EXPECT_FLOAT_EQ(Alpha(*p), 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(Alpha(*p), 0);
    EXPECT_EQ(party->LiveCount(), 1);
    Frame();  // below 0: dead, and a burst does not make it again
    EXPECT_EQ(party->LiveCount(), 0);
    EXPECT_TRUE(party->Particles().empty());
    EXPECT_EQ(effect->ChildCount(), 0u);
}

TEST_F(PartyTest, TheCircleTableHoldsWholePointsOfRadiusThirty) {
    Party* party = MakeParty(1);
    Frame();
    const auto& orb = party->CircleTable();
    ASSERT_EQ(orb.size(), 360u);
    EXPECT_EQ(orb[0], Vector2(30, 0));
    EXPECT_EQ(orb[45], Vector2(21, 21));
    EXPECT_EQ(orb[90], Vector2(0, 30));
    EXPECT_EQ(orb[180], Vector2(-30, 0));
    EXPECT_EQ(orb[300], Vector2(15, -25));
}

TEST_F(PartyTest, ASwirlFollowsTheCircleAtItsIndexStep) {
    Party* party = MakeParty(1);
    party->Mover.SwirlVelocity = {90, 90};
    party->Mover.SwirlRadius = {2, 2};  // halved: 1
    Frame(2);
    const auto& p = party->Particles()[0];
    Vector3 a = p.Obj->LocalPosition();
    Frame(4);  // a full turn of the table: the velocities add up to nothing
    Vector3 b = p.Obj->LocalPosition();
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_EQ(p.SwirlVelocitySet, Vector2(90, 90));
    EXPECT_EQ(p.SwirlRadius, Vector2(1, 1));
}

TEST_F(PartyTest, TrailCopiesTakeTheParticlesPlaceAndFadeAway) {
    Party* party = MakeParty(1);
    party->Mover.Delta = {1, 0};
    party->Mover.Speed = 50;
    party->Trailer.Generator = 1;
    party->Trailer.Fader.Life = 0.06f;  // 3 steps
    party->Trailer.UsePulsarColours = true;
    party->Mixer.Colour = {1, 0, 0, 1};
    Frame(2);  // the trail delay counts 0, then -1
    EXPECT_TRUE(party->Trails().empty());
    Frame();
    ASSERT_EQ(party->Trails().size(), 1u);
    const auto& copy = party->Trails()[0];
    const auto& p = party->Particles()[0];
    EXPECT_EQ(copy.Obj->Name(), "trail");
    EXPECT_EQ(copy.Obj->LocalPosition(), p.Obj->LocalPosition());
    EXPECT_EQ(copy.Obj->Size(), p.Obj->Size());
    EXPECT_EQ(copy.Img->GetColor(), Color(1, 0, 0, 1));
    // An attempt every other step (the delay counts 0, -1); each copy lives 3 steps.
    // Copies come at steps 3, 5, 7, ... and live 3 steps: at step 23, those of 21 and 23.
    Frame(20);
    ASSERT_EQ(party->Trails().size(), 2u);
    // The particle moves on; its copies stay where they were made.
    float behind = 0;
    for (const auto& t : party->Trails()) {
        EXPECT_LE(t.Obj->LocalPosition().x, p.Obj->LocalPosition().x);
        behind = std::max(behind, p.Obj->LocalPosition().x - t.Obj->LocalPosition().x);
    }
    EXPECT_NEAR(behind, 2, 1e-3);  // two steps of 50 units per second
    EXPECT_EQ(effect->ChildCount(), 1u + party->Trails().size());
}

TEST_F(PartyTest, LeavingTheViewKillsAParticleAndTurnsABouncingOneBack) {
    Party* party = MakeParty(1);
    party->Spawner.Burst = true;
    party->Spawner.ResetOffscreen = true;
    party->Spawner.ClampRight = true;  // starts on the right edge
    party->Mover.Delta = {1, 0};
    party->Mover.Speed = 250;  // 5 per step; the particle is 10 wide
    Frame(2);
    EXPECT_EQ(party->LiveCount(), 1);  // at 205: still touching the edge at 200
    Frame();
    EXPECT_EQ(party->LiveCount(), 0);  // at 210: wholly past it

    Party* bouncy = MakeParty(1);
    bouncy->Spawner.ResetOffscreen = true;
    bouncy->Spawner.ClampRight = true;
    bouncy->Mover.Delta = {1, 0};
    bouncy->Mover.Speed = 250;
    bouncy->Mover.Bounce = true;
    Frame(2);
    const auto& p = bouncy->Particles()[0];
    EXPECT_EQ(p.Delta.x, -1);
    EXPECT_EQ(p.Obj->LocalScale(), Vector3(-1, 1, 1));
    Frame();
    EXPECT_NEAR(p.Obj->LocalPosition().x, 200, 1e-3);
    Frame();
    EXPECT_NEAR(p.Obj->LocalPosition().x, 195, 1e-3);
    EXPECT_EQ(p.Delta.x, -1);
    EXPECT_EQ(bouncy->LiveCount(), 1);
}

TEST_F(PartyTest, UnconfiguredPulsarColoursFollowTheLatestParticle) {
    Party* party = MakeParty(3);
    party->Mixer.Colour = {0.8f, 0.4f, 0.2f, 1};
    party->Mixer.NoGreen = true;
    party->Mixer.PulsarDelay = 0.02f;  // a new colour every step
    Frame();
    ASSERT_EQ(party->Mixer.PulsarColour.size(), 2u);
    EXPECT_EQ(party->Mixer.PulsarColour[0], Color(0.8f, 0, 0.2f, 1));
    EXPECT_EQ(party->Mixer.PulsarColour[1], Color(0.8f * 0.25f, 0, 0.2f * 0.25f, 1));
    std::set<float> reds;
    for (int i = 0; i < 20; ++i) {
        Frame();
        reds.insert(party->Particles()[0].Img->GetColor().r);
    }
    EXPECT_EQ(reds.size(), 2u);  // both colours show

    // Configured colours stay; desaturation pulls towards grey.
    Party* grey = MakeParty(1);
    grey->Mixer.Colour = {1, 0, 0, 1};
    grey->Mixer.Desaturate = 1;
    grey->Mixer.PulsarColour = {Color(0, 0, 1, 1)};
    Frame(2);
    EXPECT_EQ(grey->Mixer.PulsarColour[0], Color(0, 0, 1, 1));
    EXPECT_NEAR(grey->Particles()[0].Colour.g, 0.3f, 1e-6);  // grey = 0.3 r
    EXPECT_NEAR(grey->Mixer.PulsarColour[1].r, 0.3f * 0.25f, 1e-6);
}

TEST_F(PartyTest, ParticlesUnderTheRootOrAnotherParentAppearAroundTheEffect) {
    Party* party = MakeParty(4);
    party->Creator.RootParticle = true;
    Frame();
    for (const auto& p : party->Particles()) {
        EXPECT_EQ(p.Obj->Parent(), nullptr);
        Vector3 at = p.Obj->Position();
        EXPECT_LE(std::fabs(at.x - 960), 200);
        EXPECT_LE(std::fabs(at.y - 540), 150);
    }

    GameObject* layer = MakeObject("layer", {1920, 1080}, nullptr, {960, 540, 0});
    Party* other = MakeParty(4);
    other->Creator.AlternateParent = layer;
    Frame();
    for (const auto& p : other->Particles()) {
        EXPECT_EQ(p.Obj->Parent(), layer);
        EXPECT_LE(std::fabs(p.Obj->LocalPosition().x), 200);
    }
}

TEST_F(PartyTest, DeactivationRemovesEverythingAndReactivationStartsAgainStaggered) {
    Party* party = MakeParty(4);
    party->Creator.RandomStart = 1;
    Frame();
    // Start delays of 1 to 6 steps times 0.5 to 1.5, one step already gone.
    std::set<float> delays;
    for (const auto& p : party->Particles()) {
        EXPECT_GE(p.TickTock, -0.5f);
        delays.insert(p.TickTock);
    }
    EXPECT_EQ(delays.size(), 4u);
    EXPECT_EQ(party->Creator.RandomStart, 0);
    EXPECT_EQ(effect->ChildCount(), 4u);

    effect->SetActive(false);
    EXPECT_TRUE(party->Particles().empty());
    EXPECT_FALSE(party->Initialized());
    Frame();
    EXPECT_EQ(effect->ChildCount(), 0u);

    effect->SetActive(true);
    Frame();
    ASSERT_EQ(party->Particles().size(), 4u);
    EXPECT_EQ(party->Creator.RandomStart, 0);
    delays.clear();
    for (const auto& p : party->Particles()) delays.insert(p.TickTock);
    EXPECT_EQ(delays.size(), 4u);  // the stagger is restored for the new first batch
}

TEST_F(PartyTest, GridOriginsLieOnCellCentres) {
    Party* party = MakeParty(30);
    party->Spawner.Grid = {50, 50};
    Frame();
    for (const auto& p : party->Particles()) {
        Vector3 at = p.Obj->LocalPosition();
        EXPECT_FLOAT_EQ(std::fmod(at.x + 1000 - 25, 50), 0);
        EXPECT_FLOAT_EQ(std::fmod(at.y + 1000 - 25, 50), 0);
        EXPECT_LT(std::fabs(at.x), 200);
        EXPECT_LT(std::fabs(at.y), 175);  // ceil(300 / 50 / 2) = 3 cells each side
    }
}

TEST_F(PartyTest, ATemplateObjectStandsInForThePictureAndCornersHoldTheSpawns) {
    Party* party = MakeParty(12);
    Engine::TemplateNode star;
    star.name = "star";
    star.size = {16, 16};
    star.components.push_back([](GameObject& o) { o.AddComponent<Image>(); });
    party->Creator.AlternateSprite = ObjectTemplate(star);
    party->Spawner.TopLeft = 30;
    party->Spawner.BottomRight = 30;
    Frame();
    for (const auto& p : party->Particles()) {
        EXPECT_EQ(p.Obj->Name(), "star");
        EXPECT_EQ(p.Obj->Size(), Vector2(16, 16));
        Vector3 at = p.Obj->LocalPosition();
        const bool topLeft = at.x >= -200 && at.x < -170 && at.y <= 150 && at.y > 120;
        const bool bottomRight = at.x <= 200 && at.x > 170 && at.y >= -150 && at.y < -120;
        EXPECT_TRUE(topLeft || bottomRight) << at.x << ", " << at.y;
        EXPECT_EQ(at.x, std::round(at.x));  // whole offsets from the corner
    }
}

TEST_F(PartyTest, ChannelsAreMixedUnlessLockedOrZeroedAndRandomAlphaSetsTheTarget) {
    Party* party = MakeParty(20);
    party->Mixer.Colour = {0.5f, 0.5f, 0.5f, 1};
    party->Mixer.Mixer = true;
    party->Mixer.LockRed = true;
    party->Mixer.NoBlue = true;
    party->Mixer.RandomAlpha = true;
    party->Mixer.PulsarColour = {Color::White(), Color::White()};  // configured: not overwritten
    Frame();
    std::set<float> greens, targets;
    for (const auto& p : party->Particles()) {
        EXPECT_EQ(p.Colour.r, 0.5f);
        EXPECT_EQ(p.Colour.b, 0);
        greens.insert(p.Colour.g);
        targets.insert(p.FadeInAlpha);
        EXPECT_GE(p.FadeInAlpha, 0);
        EXPECT_LE(p.FadeInAlpha, 1);
    }
    EXPECT_GT(greens.size(), 10u);
    EXPECT_GT(targets.size(), 10u);
    Frame();
    for (const auto& p : party->Particles()) EXPECT_FLOAT_EQ(Alpha(p), p.FadeInAlpha);
}

TEST_F(PartyTest, ANewRectangleSizeChangesTheViewAtTheNextSpawn) {
    Party* party = MakeParty(2);
    party->Fader.Life = 0.04f;
    party->Spawner.Border = {20, 10};
    Frame();
    EXPECT_EQ(party->ViewSize(), Vector2(420, 310));
    effect->SetSize({100, 100});
    Frame(3);  // the particles die and are made again
    EXPECT_EQ(party->ViewSize(), Vector2(120, 110));
    for (const auto& p : party->Particles()) EXPECT_LE(std::fabs(p.Obj->LocalPosition().x), 60);
}
