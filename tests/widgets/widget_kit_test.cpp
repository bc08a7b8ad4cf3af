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

// Spare has no row in kTable, so a test can ask for a part that was never built.
enum class Id { Screen, Panel, Title, Ok, Mute, Spare };

const Engine::Color kGold{0.85f, 0.62f, 0.18f, 1};
const Engine::Color kNavy{0.1f, 0.15f, 0.3f, 1};

// Each box gives the centre relative to the parent's centre, then width and height. The root names
// itself as its parent, and every other row comes after the row it sits in, as Problems() demands.
const LayoutTable<Id> kTable = {
    {Id::Screen, Id::Screen, PartKind::Group, "Screen", {0, 0, 1920, 1080}},
    {Id::Panel, Id::Screen, PartKind::Panel, "Panel", {300, -100, 800, 500}, "", 0, kNavy},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 180, 700, 60}, "Hello", 40},
    {Id::Ok, Id::Panel, PartKind::Button, "Button Ok", {-150, -150, 240, 90}, "Ok", 32, kGold},
    {Id::Mute, Id::Panel, PartKind::QuietButton, "Button Mute", {150, -150, 240, 90}, "Mute", 32, kNavy},
};

class WidgetKitTest : public ScreenTest {};

// The button's own centre (-150, -150) plus the panel's (300, -100) gives (150, -250). The root
// adds nothing because it lies at (0, 0), and sizes pass through unchanged.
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
    // Each table holds a single fault, so a check that reports one mistake twice, or under two
    // headings, fails as well. In the last table the screen reaches 50 to the right of its centre,
    // while the button reaches 45 + 10 = 55.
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
        // This must stop the test on a wrong count, since the next line reads the first entry.
        ASSERT_EQ(problems.size(), 1u) << c.fault;
        EXPECT_EQ(problems[0], c.expected) << c.fault;
    }
}

TEST_F(WidgetKitTest, ABuiltTablePlacesEachPartByItsBoxAndGivesItsKind) {
    LayoutObjects<Id> objects = BuildLayout(kTable, canvas);
    ASSERT_EQ(objects.Root(), objects[Id::Screen]);
    EXPECT_EQ(objects.Root()->Parent(), canvas);
    // An id without a row answers null instead of failing the lookup.
    EXPECT_EQ(objects[Id::Spare], nullptr);
    for (const auto& part : kTable.Parts()) {
        Engine::GameObject* object = objects[part.id];
        ASSERT_NE(object, nullptr) << part.name;
        EXPECT_EQ(object->Name(), part.name);
        EXPECT_EQ(object->Size(), part.box.Size()) << part.name;
        // At rest, every part's centre is where the table places it on the canvas.
        Engine::Vector3 world = object->Position();
        // Canvas points count from the centre and world positions from the screen's corner: Ok at
        // (150, -250) is expected at (960 + 150, 540 - 250) = (1110, 290).
        EXPECT_EQ(Engine::Vector2(world.x, world.y), ScreenPoint(kTable.PlacedBox(part.id).Centre())) << part.name;
    }
    EXPECT_EQ(objects.Label(Id::Title)->Text(), "Hello");
    ASSERT_NE(objects.Button(Id::Ok), nullptr);
    EXPECT_EQ(objects[Id::Ok]->FindChild("Caption")->GetComponent<Engine::TextLabel>()->Text(), "Ok");
    EXPECT_NE(objects[Id::Panel]->GetComponent<Engine::Image>()->GetPicture(), nullptr);
    // A Group only holds other parts, so it carries no image, unlike the Panel checked above.
    EXPECT_EQ(objects[Id::Screen]->GetComponent<Engine::Image>(), nullptr);
}

TEST_F(WidgetKitTest, AButtonPlaysTheTapBeforeTheScreensHandlerAndAQuietOneDoesNot) {
    LayoutObjects<Id> objects = BuildLayout(kTable, canvas);
    Frame();
    const int before = Plays(Sounds::ButtonTap);
    // Plays answers -1 when no source holds the clip. Without this check, a missing sound could be
    // mistaken for a count.
    ASSERT_GE(before, 0);
    std::vector<int> tapsSeenByHandler;
    // The handler notes the play count at the moment it runs, which makes the order visible: had
    // it run ahead of the sound, the first entry would be `before` and not `before + 1`.
    objects.Button(Id::Ok)->OnClick().Add([&] { tapsSeenByHandler.push_back(Plays(Sounds::ButtonTap)); });
    objects.Button(Id::Mute)->OnClick().Add([&] { tapsSeenByHandler.push_back(Plays(Sounds::ButtonTap)); });

    TapPart(kTable, Id::Ok);
    TapPart(kTable, Id::Mute);
    // The tap sounded before the handler ran; the quiet button added none.
    EXPECT_EQ(tapsSeenByHandler, (std::vector<int>{before + 1, before + 1}));
    EXPECT_EQ(Plays(Sounds::ButtonTap), before + 1);
}

TEST_F(WidgetKitTest, ThePictureCachePaintsEachRectangleOnceAndTellsColoursApart) {
    // A panel is a nine-slice: one small picture serves every box it slices.
    auto first = PictureCache::RoundedRectangle({120, 40}, kGold);
    ASSERT_NE(first, nullptr);
    // The picture is smaller than the 120 x 40 box in both directions, so the box is filled by
    // stretching and not by a picture of its own size.
    EXPECT_LT(first->width, 40);
    EXPECT_LT(first->height, 40);
    EXPECT_GT(first->borderLeft, PictureCache::CORNER_RADIUS);
    EXPECT_GT(first->borderTop, PictureCache::CORNER_RADIUS);
    // Two borders and a single middle column make up the width; only that column has to stretch
    // across.
    EXPECT_EQ(first->width, 2 * static_cast<int>(first->borderLeft) + 1);
    // These compare pointers: the same picture object must come back, also for other sizes that
    // can be sliced both ways.
    EXPECT_EQ(PictureCache::RoundedRectangle({120, 40}, kGold), first);
    EXPECT_EQ(PictureCache::RoundedRectangle({121, 40}, kGold), first);
    EXPECT_EQ(PictureCache::RoundedRectangle({1720, 940}, kGold), first);
    // The colour belongs to the cache's key, so an equal size alone must not bring back the gold
    // picture.
    EXPECT_NE(PictureCache::RoundedRectangle({120, 40}, kNavy), first);
    // Too short to slice down: painted at its whole height, sliced across only.
    auto low = PictureCache::RoundedRectangle({120, 30}, kGold);
    ASSERT_NE(low, nullptr);
    EXPECT_NE(low, first);
    EXPECT_EQ(low->height, 30);
    EXPECT_EQ(low->borderTop, 0);
    EXPECT_EQ(low->borderBottom, 0);
    EXPECT_GT(low->borderLeft, 0);
    // A box without width gets no picture, so callers have to expect null.
    EXPECT_EQ(PictureCache::RoundedRectangle({0, 40}, kGold), nullptr);
    EXPECT_EQ(PictureCache::Spark(), PictureCache::Spark());
    ASSERT_NE(PictureCache::Symbol("\u2665"), nullptr);
    EXPECT_NE(PictureCache::Symbol("\u2665"), PictureCache::Symbol("\u2660"));
}

// The pixels of a box of the screen (lower left at `corner`), row by row.
std::vector<Engine::Color> BoxPixels(Engine::App& app, Engine::Vector2 corner, Engine::Vector2 size) {
    std::vector<Engine::Color> pixels;
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            // Corner and size are cut to whole pixels, so pass whole numbers. The fixed order lets
            // two reads of one box be compared index by index.
            pixels.push_back(app.PixelAt(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y));
        }
    }
    return pixels;
}

TEST_F(WidgetKitTest, ASlicedPanelShowsAtEverySizeWhatThePanelPaintedWholeShows) {
    struct Case {
        Engine::Vector2 size;
        Engine::Color fill;
        Engine::Color outline;
        float outlineWidth;
        float radius;
    };
    // The fill is slightly see-through, so slices that overlapped would blend twice and show up as
    // different pixels.
    const Engine::Color felt{0.07f, 0.24f, 0.16f, 0.97f};
    const Engine::Color frame{0.86f, 0.7f, 0.32f, 1};
    const Case cases[] = {
        {{1720, 940}, felt, frame, 4, 22},                   // a dialog
        {{47, 47}, felt, frame, 4, 22},                      // just large enough for slices
        {{46, 300}, kNavy, frame, 6, 20},                    // too narrow: sliced down only
        {{240, 24}, kGold, Engine::Color::Clear(), 0, 12},   // a bar with round ends
        {{333, 121}, {1, 1, 1, 0.25f}, kGold, 2, PictureCache::CORNER_RADIUS},
    };
    // The largest case still fits on the 1920 x 1080 screen from here: 60 + 1720 = 1780 and 70 +
    // 940 = 1010.
    const Engine::Vector2 corner{60, 70};
    for (const Case& test : cases) {
        Engine::GameObject* panel = Engine::GameObject::Create("Panel");
        // An object's position is its centre, so half the size is added to put the lower-left
        // pixel on the corner. For 47 x 47 the centre is (83.5, 93.5) and the edges fall on whole
        // pixels.
        panel->SetLocalPosition({corner.x + test.size.x / 2, corner.y + test.size.y / 2, 0});
        panel->SetSize(test.size);
        auto* image = panel->AddComponent<Engine::Image>(
            PictureCache::Panel(test.size, test.fill, test.outline, test.outlineWidth, test.radius));
        image->SetSliced(true);
        ASSERT_NE(image->GetPicture(), nullptr);
        // The limit is 18000 pixels. The 46 x 300 picture, kept at full width, could take at most
        // 13800, while a dialog painted whole would need 1720 x 940 = 1616800.
        EXPECT_LE(image->GetPicture()->width * image->GetPicture()->height, 60 * 300);
        Frame();
        const std::vector<Engine::Color> sliced = BoxPixels(app, corner, test.size);
        image->SetSliced(false);
        // The same object is drawn again with the same arguments, so slicing is the only
        // difference between the two reads. Each read needs a frame before it, to draw the current
        // picture.
        image->SetPicture(PictureCache::WholePanel(test.size, test.fill, test.outline, test.outlineWidth, test.radius));
        Frame();
        const std::vector<Engine::Color> whole = BoxPixels(app, corner, test.size);
        std::size_t different = 0;
        // Colours must match exactly, without tolerance. Counting the differences gives one
        // message per size instead of one per pixel.
        for (std::size_t i = 0; i < whole.size(); ++i) different += !(sliced[i] == whole[i]);
        EXPECT_EQ(different, 0u) << test.size.x << " x " << test.size.y;
        // Every case draws at the same corner, so the old panel has to be gone before the next
        // one, or it would show through a translucent fill.
        Engine::GameObject::Destroy(panel);
        Frame();
    }
}

// Dark navy takes white ink. For gold the test only demands some other colour, which leaves the
// exact shade free to change.
TEST(WidgetFactoryTest, InkReadsOnItsFill) {
    EXPECT_EQ(WidgetFactory::InkFor(kNavy), Engine::Color::White());
    EXPECT_NE(WidgetFactory::InkFor(kGold), Engine::Color::White());
}

}  // namespace
