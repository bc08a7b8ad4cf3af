// The forfeit question, the model of every dialog: it loads from its template and
// enters with its Pop; either button starts the exit, the last button tapped decides
// the one event raised after the exit, and the owner destroys the dialog in its handler.
#include "dialogs/forfeit_alert_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/forfeit_alert_layout.h"
#include "effects/pop.h"
#include "engine/canvas_group.h"
#include "widgets/screen_test.h"

namespace {

using ForfeitAlertLayout::Id;
using ForfeitAlertLayout::kTable;

// Long enough for Pop's 0.35 s entry or exit with its fade (one step per frame).
constexpr int kPopFrames = 20;

class ForfeitAlertDialogTest : public ScreenTest {
protected:
    // The owner's part of the pattern: make, subscribe, destroy in the handler.
    void Open() {
        Engine::GameObject* object = ForfeitAlertDialog::Template().Instantiate(canvas);
        ASSERT_NE(object, nullptr);
        dialog = object->GetComponent<ForfeitAlertDialog>();
        ASSERT_NE(dialog, nullptr);
        subscriptions.push_back(dialog->ForfeitAccepted.Subscribe([this] { Done("accepted"); }));
        subscriptions.push_back(dialog->ForfeitCanceled.Subscribe([this] { Done("canceled"); }));
    }
    void Done(const std::string& event) {
        events.push_back(event);
        Engine::GameObject::Destroy(dialog->Object());
        dialog = nullptr;
    }

    ForfeitAlertDialog* dialog = nullptr;
    std::vector<Platform::Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST(ForfeitAlertLayoutTest, TheTableIsSound) { EXPECT_TRUE(kTable.Problems().empty()); }

TEST_F(ForfeitAlertDialogTest, LoadsAndEntersToTheTablesPlacesWithItsButtonsLive) {
    Open();
    Engine::GameObject* shade = dialog->Object();
    EXPECT_EQ(shade->Name(), "ForfeitAlertDialog");
    EXPECT_EQ(shade->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    Frame(kPopFrames);
    EXPECT_EQ(shade->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(dialog->DialogPop()->Busy());
    // The shade covers the canvas; every part rests where the table places it.
    EXPECT_EQ(shade->Size(), canvas->Size());
    for (const auto& part : kTable.Parts()) {
        Engine::GameObject* object = shade->FindInChildren(part.name);
        ASSERT_NE(object, nullptr) << part.name;
        Engine::Vector3 at = object->Position();
        EXPECT_EQ(Engine::Vector2(at.x, at.y), ScreenPoint(kTable.PlacedBox(part.id).Centre())) << part.name;
    }
    EXPECT_EQ(app.Events().Raycast(ScreenPoint(kTable.PlacedBox(Id::ForfeitButton).Centre()))->Name(),
              "Button Forfeit");
    // Whatever lies behind the dialog is out of reach while it shows.
    EXPECT_EQ(app.Events().Raycast(ScreenPoint({-900, 500})), shade);
    EXPECT_TRUE(events.empty());
}

TEST_F(ForfeitAlertDialogTest, TheLastButtonTappedDecidesTheOneEventRaisedAfterTheExit) {
    struct Case {
        std::vector<Id> taps;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{Id::ForfeitButton}, "accepted"},
        {{Id::CancelButton}, "canceled"},
        {{Id::ForfeitButton, Id::CancelButton}, "canceled"},
        {{Id::CancelButton, Id::ForfeitButton}, "accepted"},
        {{Id::ForfeitButton, Id::CancelButton, Id::ForfeitButton}, "accepted"},
    };
    for (const Case& c : cases) {
        events.clear();
        Open();
        Frame(kPopFrames);
        const int tapsBefore = Plays(Sounds::ButtonTap);
        // The taps come while the dialog is leaving: the first starts the exit, the
        // others catch the buttons on their way out.
        for (Id tap : c.taps) {
            TapObject(dialog->Object()->FindInChildren(kTable.Part(tap).name));
            EXPECT_TRUE(events.empty()) << "an event before the end of the exit";
        }
        EXPECT_EQ(Plays(Sounds::ButtonTap), tapsBefore + static_cast<int>(c.taps.size()));
        Frame(kPopFrames);
        EXPECT_EQ(events, std::vector<std::string>{c.expected}) << c.taps.size() << " taps";
        EXPECT_EQ(dialog, nullptr);
        Frame(kPopFrames);
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(app.Tree().Find("ForfeitAlertDialog"), nullptr);
        subscriptions.clear();
    }
}

TEST_F(ForfeitAlertDialogTest, AnAnswerGivenBeforeTheEntryBeganWaitsForTheEntryAndStillEndsOnce) {
    Open();
    dialog->ForfeitSelected();
    Frame(kPopFrames);
    EXPECT_TRUE(events.empty());
    Frame(kPopFrames);
    EXPECT_EQ(events, std::vector<std::string>{"accepted"});
}

TEST_F(ForfeitAlertDialogTest, AnOwnerThatLetsGoOfItsHandlesHearsNothing) {
    Open();
    Frame(kPopFrames);
    subscriptions.clear();
    ForfeitAlertDialog* open = dialog;
    open->CancelSelected();
    Frame(kPopFrames);
    EXPECT_TRUE(open->Dismissed());
    EXPECT_TRUE(events.empty());
}

}  // namespace
