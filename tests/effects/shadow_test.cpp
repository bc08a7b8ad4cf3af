// Drop shadows: the shadow object and its settings (own or the manager's), its
// placement at the fixed offset or away from a light, the fade with distance, the
// cap by the caster's opacity, its removal with the caster, and the light's motion.
#include "effects/shadow.h"

#include "effect_test.h"
#include "effects/shadow_controller.h"
#include "effects/shadow_light.h"
#include "effects/shadow_manager.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/input.h"

using namespace Engine;

// Checks a Shadow by stepping frames and reading the object it creates inside a box. SetUp
// provides the box and a caster at (100, 50), and AddShadow attaches the component with an offset
// of (6, -8). The first frame creates the shadow, transparent and at the caster's position; later
// frames move it and give it its colour, which is why most tests run two or three frames before
// they look. Settings such as the light or the manager are therefore filled in before the first
// Frame.
class ShadowTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        box = MakeObject("shadows", {1000, 1000});
        caster = MakeObject("card", {80, 120}, nullptr, {100, 50, 0});
        // The pivot on the bottom edge and the sliced image are there to be found again on the
        // shadow, which takes over both.
        caster->SetPivot({0.5f, 0});
        casterImage = caster->AddComponent<Image>();
        casterImage->SetSliced(true);
    }
    void TearDown() override {
        // The acceleration is static state of Input and outlives the fixture, so it is cleared
        // here to keep one test's tilt out of the next.
        Input::SetAcceleration({});
        EffectTest::TearDown();
    }
    Shadow* AddShadow() {
        Shadow* s = caster->AddComponent<Shadow>();
        s->ShadowBox = box;
        s->Offset = {6, -8};
        return s;
    }
    // Looks the shadow up by name on each call, so a removed shadow gives null instead of a stale
    // pointer. It searches the fixture's own box only.
    GameObject* ShadowObject() const { return box->FindChild("shadow"); }
    GameObject* box = nullptr;
    GameObject* caster = nullptr;
    Image* casterImage = nullptr;
};

TEST_F(ShadowTest, TheShadowFollowsItsCasterAtTheOffsetInTheShadowColour) {
    Shadow* s = AddShadow();
    Frame();
    ASSERT_TRUE(s->Active());
    GameObject* shadow = ShadowObject();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(s->ShadowObject(), shadow);
    EXPECT_EQ(shadow->Size(), Vector2(80, 120));
    EXPECT_EQ(shadow->Pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(shadow->Position(), caster->Position());
    auto* image = shadow->GetComponent<Image>();
    EXPECT_TRUE(image->Sliced());
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 0));

    Frame(2);
    // The caster's (100, 50) plus the offset (6, -8).
    EXPECT_EQ(shadow->Position(), Vector3(106, 42, 0));
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 0.5f));

    caster->SetLocalPosition({300, 300, 0});
    caster->SetLocalScale({2, 2, 1});
    Frame();
    // The offset is scaled by the shadow's own scale of the step before.
    EXPECT_EQ(shadow->Position(), Vector3(306, 292, 0));
    EXPECT_EQ(shadow->LocalScale(), Vector3(2, 2, 1));
    Frame();
    // The doubled scale now reaches the offset: (300 + 12, 300 - 16).
    EXPECT_EQ(shadow->Position(), Vector3(312, 284, 0));
}

TEST_F(ShadowTest, TheShadowIsNeverMoreOpaqueThanItsCaster) {
    auto* group = caster->AddComponent<CanvasGroup>(0.2f);
    AddShadow();
    Frame(3);
    // The lower of the two opacities wins: 0.2 from the caster against the shadow's own 0.5. Once
    // the caster is back at 1, the 0.5 applies again.
    EXPECT_FLOAT_EQ(ShadowObject()->GetComponent<Image>()->GetColor().a, 0.2f);
    group->SetAlpha(1);
    Frame();
    EXPECT_FLOAT_EQ(ShadowObject()->GetComponent<Image>()->GetColor().a, 0.5f);
}

TEST_F(ShadowTest, AShadowWhoseCasterIsDeactivatedOrGoneRemovesItself) {
    AddShadow();
    Frame(3);
    ASSERT_NE(ShadowObject(), nullptr);
    caster->SetActive(false);
    Frame();
    EXPECT_EQ(ShadowObject(), nullptr);

    // Shown again, the caster makes a new shadow; destroying it removes that one too.
    caster->SetActive(true);
    Frame(3);
    ASSERT_NE(ShadowObject(), nullptr);
    // The caster pointer must not be used after this; the check below goes through the box alone.
    GameObject::Destroy(caster);
    Frame();
    EXPECT_EQ(ShadowObject(), nullptr);
}

TEST_F(ShadowTest, ALightPushesTheShadowAwayAndFadesItWithDistance) {
    GameObject* lamp = MakeObject("lamp", {10, 10});
    lamp->AddComponent<Image>();
    auto* light = lamp->AddComponent<ShadowLight>();
    Shadow* s = AddShadow();
    // With a light set, the fixed offset (6, -8) plays no part in the position.
    s->Light = light;
    s->ShadowFade = 10;  // 0.001 of opacity per unit
    s->MaxLength = 10;
    Frame(2);
    GameObject* shadow = ShadowObject();
    // d = (100, 50) from the light: (12.5, 6.25), x capped at 10; opacity 0.5 - (0.1 + 0.05) / 2.
    EXPECT_NEAR(shadow->Position().x, 110, 1e-4);
    EXPECT_NEAR(shadow->Position().y, 56.25f, 1e-4);
    EXPECT_NEAR(shadow->GetComponent<Image>()->GetColor().a, 0.425f, 1e-5);
    // The light hides its own picture.
    EXPECT_EQ(lamp->GetComponent<Image>()->GetColor().a, 0);
}

TEST_F(ShadowTest, TheManagersSettingsAndBoxServeShadowsThatUseIt) {
    GameObject* managerObject = MakeObject("manager", {0, 0});
    GameObject* sharedBox = MakeObject("shared", {500, 500}, nullptr, {50, 50, 0});
    auto* manager = managerObject->AddComponent<ShadowManager>();
    manager->ShadowBox = sharedBox;
    manager->Offset = {-3, -3};
    manager->ShadowColour = {0.2f, 0, 0, 0.4f};
    // The instance is available as soon as the component is added, before any frame.
    EXPECT_EQ(ShadowManager::instance(), manager);

    Shadow* s = AddShadow();
    s->UseShadowManager = true;
    Frame(3);
    GameObject* shadow = sharedBox->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(box->FindChild("shadow"), nullptr);
    // The manager's offset replaces the shadow's own: (100 - 3, 50 - 3). The shared box sits at
    // (50, 50), so this also shows that the shadow is placed by world position, not relative to
    // its box.
    EXPECT_EQ(shadow->Position(), Vector3(97, 47, 0));
    EXPECT_EQ(shadow->GetComponent<Image>()->GetColor(), Color(0.2f, 0, 0, 0.4f));

    GameObject::Destroy(managerObject);
    Frame();
    EXPECT_EQ(ShadowManager::instance(), nullptr);
}

TEST_F(ShadowTest, WithoutABoxNothingIsMade) {
    // Added directly, because AddShadow would assign a box. The last check shows that the caster
    // does not serve as a substitute parent.
    Shadow* s = caster->AddComponent<Shadow>();
    Frame(3);
    EXPECT_FALSE(s->Active());
    EXPECT_EQ(caster->FindChild("shadow"), nullptr);
}

TEST_F(ShadowTest, TheLightFollowsTheTiltInsideItsParentOrFollowsASource) {
    GameObject* area = MakeObject("area", {200, 100});
    GameObject* lamp = MakeObject("lamp", {10, 10}, area);
    // Set before the light's first frame, which takes this tilt as neutral; that is where the 0.75
    // below comes from, 1.5 * 0.5.
    Input::SetAcceleration({0, 0, -0.5f});
    auto* light = lamp->AddComponent<ShadowLight>();
    light->DeviceControlsLight = true;
    light->LightSpeed = 10;
    Frame();  // calibrated to the tilt at start
    EXPECT_EQ(lamp->LocalPosition(), Vector3(0, 0, 0));
    Input::SetAcceleration({2, 0, -1.5f});
    Frame();  // (2 * 1.5 * 10, -(-2.25 + 0.75) * 10)
    EXPECT_EQ(lamp->LocalPosition(), Vector3(30, 15, 0));
    Frame(2);
    EXPECT_EQ(lamp->LocalPosition(), Vector3(90, 45, 0));
    Frame();  // above the top edge: put on it; x is not corrected in the same step
    // The area reaches 100 to each side and 50 up. A step of (30, 15) leads to (120, 60), and only
    // y is brought back. The next step overshoots the top again, so x runs on to 150.
    EXPECT_EQ(lamp->LocalPosition(), Vector3(120, 50, 0));
    Frame();
    EXPECT_EQ(lamp->LocalPosition(), Vector3(150, 50, 0));

    GameObject* mover = MakeObject("mover", {1, 1}, nullptr, {7, 9, 0});
    GameObject* follower = MakeObject("follower", {10, 10}, nullptr, {100, 100, 0});
    auto* follow = follower->AddComponent<ShadowLight>();
    follow->PositionSource = mover;
    follow->IgnoreSourceY = true;
    Frame();
    EXPECT_EQ(follower->LocalPosition(), Vector3(107, 100, 0));
    mover->SetLocalPosition({-20, 40, 0});
    Frame();
    // The source's x is added to the follower's starting x, not to its last one: 100 - 20 is 80,
    // where accumulating would give 87.
    EXPECT_EQ(follower->LocalPosition(), Vector3(80, 100, 0));
}
