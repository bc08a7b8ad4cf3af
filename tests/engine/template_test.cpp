// Templates: object trees made from data or functions, woken once complete, and
// destroyed again.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/object_template.h"
#include "headless_app.h"
#include "platform/log.h"

using namespace Engine;

namespace {

// Looks for the template's child when it wakes, as a dialog finds its buttons.
class Dialog : public Component {
public:
    // Stays null until Awake runs, so the test can tell whether the lookup happened and what it
    // found.
    GameObject* title = nullptr;
    // Null means that destroying this dialog is not counted.
    int* destroyed = nullptr;
    // The lookup finds the title only if the child is already attached. Waking the root before its
    // children were built would leave null here.
    void Awake() override { title = Object()->FindChild("Title"); }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

// Describes a root scaled by 2 with two children: a turned title 100 units above the centre and a
// child that starts inactive. Nothing is created until the description is instantiated.
TemplateNode DialogTemplate(int* destroyed) {
    TemplateNode root;
    root.name = "Dialog";
    root.position = {960, 540, 0};
    root.scale = {2, 2, 1};
    root.size = {400, 300};
    // Runs against the object being built, not against the description, so the two trees of the
    // test each get a Dialog of their own.
    root.components.push_back([destroyed](GameObject& object) { object.AddComponent<Dialog>()->destroyed = destroyed; });
    TemplateNode title;
    title.name = "Title";
    title.position = {0, 100, 0};
    title.rotation = 90;
    title.size = {300, 60};
    title.components.push_back([](GameObject& object) { object.AddComponent<Image>(); });
    TemplateNode hidden;
    hidden.name = "Hidden";
    hidden.active = false;
    // The list copies both nodes, so they must be filled in completely before this line.
    root.children = {title, hidden};
    return root;
}

class TemplateTest : public HeadlessAppTest {};

TEST_F(TemplateTest, ADataTemplateBuildsIndependentTreesThatWakeComplete) {
    int destroyed = 0;
    ObjectTemplate dialogs(DialogTemplate(&destroyed));
    GameObject* first = dialogs.Instantiate();
    GameObject* second = dialogs.Instantiate();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->GetComponent<Dialog>()->title, first->FindChild("Title")) << "Awake saw the whole tree";
    EXPECT_EQ(second->GetComponent<Dialog>()->title, second->FindChild("Title"));

    GameObject* title = first->FindChild("Title");
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_FALSE(first->FindChild("Hidden")->ActiveSelf());
    EXPECT_EQ(title->Size().x, 300);
    EXPECT_NEAR(title->LocalEulerAngles().z, 90, 0.01);
    // (0, 100) under a root at the centre scaled by 2: 200 pixels above the centre.
    EXPECT_NEAR(title->Position().x, 960, 0.01);
    EXPECT_NEAR(title->Position().y, 740, 0.01);
    // A shared component would mean that changing one dialog's picture changed the other's.
    EXPECT_NE(first->GetComponentInChildren<Image>(), second->GetComponentInChildren<Image>());

    GameObject::Destroy(first);
    // Checked before a frame runs, so OnDestroy has to be called within Destroy itself. The list
    // of roots is looked at only after a frame.
    EXPECT_EQ(destroyed, 1);
    Frame();
    EXPECT_EQ(app.Tree().Roots().size(), 1u);
    EXPECT_EQ(app.Tree().Roots()[0], second);
}

TEST_F(TemplateTest, AFunctionTemplateBuildsUnderTheGivenParentAndAnEmptyOneMakesNothing) {
    ObjectTemplate card([](GameObject* parent) {
        GameObject* object = GameObject::Create("Card", parent);
        object->AddComponent<Image>();
        return object;
    });
    GameObject* table = GameObject::Create("Table");
    GameObject* made = card.Instantiate(table);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), table);

    Platform::LogCapture log;
    EXPECT_EQ(ObjectTemplate().Instantiate(table), nullptr);
    EXPECT_EQ(ObjectTemplate([](GameObject*) -> GameObject* { return nullptr; }).Instantiate(), nullptr);
    // Capture starts after the good template was used, so the two lines come from the two
    // failures: a template with nothing in it, and a function that returns null.
    EXPECT_EQ(log.Lines().size(), 2u);
    // The one child is the card made above; the failed calls left nothing under the table.
    EXPECT_EQ(table->ChildCount(), 1u);
}

}  // namespace
