// The widget kit: layout tables (placement, the faults they report), screens built
// from them, buttons that play the tap before the screen's handler, and the picture
// cache.
#include <gtest/gtest.h>

#include <vector>

#include "engine/image.h"
#include "screen_test.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

namespace {

enum class Id { Screen, Panel, Title, Ok, Mute, Spare };

const Engine::Color kGold{0.85f, 0.62f, 0.18f, 1};
const Engine::Color kNavy{0.1f, 0.15f, 0.3f, 1};

const LayoutTable<Id> kTable = {
    {Id::Screen, Id::Screen, PartKind::Group, "Screen", {0, 0, 1920, 1080}},
    {Id::Panel, Id::Screen, PartKind::Panel, "Panel", {300, -100, 800, 500}, "", 0, kNavy},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 180, 700, 60}, "Hello", 40},
    {Id::Ok, Id::Panel, PartKind::Button, "Button Ok", {-150, -150, 240, 90}, "Ok", 32, kGold},
    {Id::Mute, Id::Panel, PartKind::QuietButton, "Button Mute", {150, -150, 240, 90}, "Mute", 32, kNavy},
};

class WidgetKitTest : public ScreenTest {};

TEST(LayoutTableTest, PlacedBoxesAddTheCentresOfThePartsTheySitIn) {
    EXPECT_EQ(kTable.PlacedBox(Id::Ok), Engine::Box(150, -250, 240, 90));
    EXPECT_EQ(kTable.PlacedBox(Id::Panel), Engine::Box(300, -100, 800, 500));
    EXPECT_TRUE(kTable.Problems().empty());
}

TEST(LayoutTableTest, EveryFaultOfATableIsNamed) {
    struct Case {
        const char* fault;
        LayoutTable<Id> table;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a repeated id",
         {{Id::Screen, Id::Screen, PartKind::Group, "Screen", {0, 0, 100, 100}},
          {Id::Ok, Id::Screen, PartKind::Button, "First", {0, 0, 10, 10}},
          {Id::Ok, Id::Screen, PartKind::Button, "Second", {0, 0, 10, 10}}},
         "\"Second\" repeats the id of \"First\""},
        {"a parent listed later",
         {{Id::Screen, Id::Screen, PartKind::Group, "Screen", {0, 0, 100, 100}},
          {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 0, 10, 10}},
          {Id::Panel, Id::Screen, PartKind::Panel, "Panel", {0, 0, 50, 50}}},
         "\"Title\" sits in a part that is not listed before it"},
        {"a root that sits in another part",
         {{Id::Screen, Id::Panel, PartKind::Group, "Screen", {0, 0, 100, 100}}},
         "\"Screen\" sits in a part that is not listed before it"},
        {"a button beyond its panel's edge",
         {{Id::Screen, Id::Screen, PartKind::Group, "Screen", {0, 0, 100, 100}},
          {Id::Ok, Id::Screen, PartKind::Button, "Ok", {45, 0, 20, 20}}},
         "\"Ok\" sticks out of \"Screen\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = c.table.Problems();
        ASSERT_EQ(problems.size(), 1u) << c.fault;
        EXPECT_EQ(problems[0], c.expected) << c.fault;
    }
}

TEST_F(WidgetKitTest, ABuiltTablePlacesEachPartByItsBoxAndGivesItsKind) {
    LayoutObjects<Id> objects = BuildLayout(kTable, canvas);
    ASSERT_EQ(objects.Root(), objects[Id::Screen]);
    EXPECT_EQ(objects.Root()->Parent(), canvas);
    EXPECT_EQ(objects[Id::Spare], nullptr);
    for (const auto& part : kTable.Parts()) {
        Engine::GameObject* object = objects[part.id];
        ASSERT_NE(object, nullptr) << part.name;
        EXPECT_EQ(object->Name(), part.name);
        EXPECT_EQ(object->Size(), part.box.Size()) << part.name;
        // At rest, every part's centre is where the table places it on the canvas.
        Engine::Vector3 world = object->Position();
        EXPECT_EQ(Engine::Vector2(world.x, world.y), ScreenPoint(kTable.PlacedBox(part.id).Centre())) << part.name;
    }
    EXPECT_EQ(objects.Label(Id::Title)->Text(), "Hello");
    ASSERT_NE(objects.Button(Id::Ok), nullptr);
    EXPECT_EQ(objects[Id::Ok]->FindChild("Caption")->GetComponent<Engine::TextLabel>()->Text(), "Ok");
    EXPECT_NE(objects[Id::Panel]->GetComponent<Engine::Image>()->GetPicture(), nullptr);
    EXPECT_EQ(objects[Id::Screen]->GetComponent<Engine::Image>(), nullptr);
}

TEST_F(WidgetKitTest, AButtonPlaysTheTapBeforeTheScreensHandlerAndAQuietOneDoesNot) {
    LayoutObjects<Id> objects = BuildLayout(kTable, canvas);
    Frame();
    const int before = Plays(Sounds::ButtonTap);
    ASSERT_GE(before, 0);
    std::vector<int> tapsSeenByHandler;
    objects.Button(Id::Ok)->OnClick().Add([&] { tapsSeenByHandler.push_back(Plays(Sounds::ButtonTap)); });
    objects.Button(Id::Mute)->OnClick().Add([&] { tapsSeenByHandler.push_back(Plays(Sounds::ButtonTap)); });

    TapPart(kTable, Id::Ok);
    TapPart(kTable, Id::Mute);
    // The tap sounded before the handler ran; the quiet button added none.
    EXPECT_EQ(tapsSeenByHandler, (std::vector<int>{before + 1, before + 1}));
    EXPECT_EQ(Plays(Sounds::ButtonTap), before + 1);
}

TEST_F(WidgetKitTest, ThePictureCachePaintsEachRectangleOnceAndTellsColoursApart) {
    auto first = PictureCache::RoundedRectangle({120, 40}, kGold);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 120);
    EXPECT_EQ(first->height, 40);
    EXPECT_EQ(PictureCache::RoundedRectangle({120, 40}, kGold), first);
    EXPECT_NE(PictureCache::RoundedRectangle({120, 40}, kNavy), first);
    EXPECT_NE(PictureCache::RoundedRectangle({121, 40}, kGold), first);
    EXPECT_EQ(PictureCache::RoundedRectangle({0, 40}, kGold), nullptr);
    EXPECT_EQ(PictureCache::Spark(), PictureCache::Spark());
    ASSERT_NE(PictureCache::Symbol("\u2665"), nullptr);
    EXPECT_NE(PictureCache::Symbol("\u2665"), PictureCache::Symbol("\u2660"));
}

TEST(WidgetFactoryTest, InkReadsOnItsFill) {
    EXPECT_EQ(WidgetFactory::InkFor(kNavy), Engine::Color::White());
    EXPECT_NE(WidgetFactory::InkFor(kGold), Engine::Color::White());
}

}  // namespace
