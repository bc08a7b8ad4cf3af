// The in-game menu: the speed cycle, the sound and four-colour switches (stored and shown), its three
// events (forfeit before the menu starts closing, the return to the main menu, the
// close after the exit), and the instructions and statistics opened over it, whose close
// closes the whole menu.
#include "shell/game_menu_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text_label.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/game_menu_layout.h"
#include "shell/instructions_dialog.h"
#include "shell/statistics_dialog.h"
#include "shell/theme_button.h"
#include "shell/theme_manager.h"
#include "shell/themes_dialog.h"
#include "widgets/picture_cache.h"
#include "widgets/screen_test.h"

namespace {

using GameMenuLayout::Id;
using GameMenuLayout::kTable;
using Vantrel::GameSpeed;
using Vantrel::SettingsAccessLayer;

// Frames stepped after a dialog opens or begins to close, so that its way in or out has run before
// the next tap or check.
constexpr int kPopFrames = 20;

// Shared by the menu tests: Open makes one menu and records its events by name, in the order they
// are raised. Open appends to handles and events without clearing them, so a test that opens a
// second menu clears both first.
class GameMenuSceneTest : public ScreenTest {
protected:
    // The driver's part: make the menu, subscribe to its events, destroy it when it is done.
    void Open() {
        menu = GameMenuScene::Template().Instantiate(canvas)->GetComponent<GameMenuScene>();
        ASSERT_NE(menu, nullptr);
        // The handler destroys the menu and clears the pointer, so once "done" is recorded nothing
        // may go through menu without a null check.
        handles.push_back(menu->DialogDone.Subscribe([this] {
            events.push_back("done");
            Engine::GameObject::Destroy(menu->Object());
            menu = nullptr;
        }));
        // Closing() is read at the moment the event is raised. A forfeit that came too late is
        // recorded under another string and fails the plain comparison with "forfeit".
        handles.push_back(menu->ForfeitSelected.Subscribe([this] {
            events.push_back(menu->Closing() ? "forfeit after closing began" : "forfeit");
        }));
        // This one only records. The menu stays alive after it, and the test has to destroy it.
        handles.push_back(menu->ReturnToMain.Subscribe([this] { events.push_back("main"); }));
        Frame(kPopFrames);
    }
    // Nothing is checked for null on the way, so the menu must be open and the part must have a
    // child named "Caption".
    std::string Caption(Id id) { return menu->Object()->FindInChildren(kTable.Part(id).name)->FindChild("Caption")
                                            ->GetComponent<Engine::TextLabel>()->Text(); }

    GameMenuScene* menu = nullptr;
    std::vector<Platform::Subscription> handles;
    std::vector<std::string> events;
};

// The other tests find and tap the buttons through this table, so a fault in it would mislead them
// too.
TEST(GameMenuLayoutTest, TheTableIsSound) { EXPECT_TRUE(kTable.Problems().empty()); }

TEST_F(GameMenuSceneTest, ThreeTapsOnTheSpeedGoRoundTheThreeSpeedsAndTheButtonSaysWhichIsSet) {
    SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Normal);
    Open();
    EXPECT_EQ(Caption(Id::SpeedButton), "Speed: Normal");
    std::vector<GameSpeed> seen;
    for (int i = 0; i < 3; ++i) {
        TapPart(kTable, Id::SpeedButton);
        // The stored setting is read rather than the caption, so a tap that only changed the text
        // would fail.
        seen.push_back(SettingsAccessLayer::GetSpeed());
    }
    EXPECT_EQ(seen, (std::vector<GameSpeed>{GameSpeed::Fast, GameSpeed::Zippy, GameSpeed::Normal}));
    EXPECT_EQ(Caption(Id::SpeedButton), "Speed: Normal");
    // After three taps the caption is back where it began, which a caption that never changed
    // would also satisfy. The fourth tap shows that it does change.
    TapPart(kTable, Id::SpeedButton);
    EXPECT_EQ(Caption(Id::SpeedButton), "Speed: Fast");
    // A value outside the cycle comes back unchanged.
    EXPECT_EQ(GameMenuScene::NextSpeed(static_cast<GameSpeed>(7)), static_cast<GameSpeed>(7));
    EXPECT_TRUE(events.empty());
}

TEST_F(GameMenuSceneTest, TheSoundSwitchStoresTheOppositeAndShowsIt) {
    SettingsAccessLayer::UpdateSounds(true);
    Open();
    // Picture 1 stands for sounds on and picture 0 for sounds off.
    EXPECT_EQ(menu->soundImage->GetPicture(), menu->soundSprites[1]);
    TapPart(kTable, Id::SoundButton);
    EXPECT_FALSE(SettingsAccessLayer::GetPlaySounds());
    EXPECT_EQ(menu->soundImage->GetPicture(), menu->soundSprites[0]);
    EXPECT_EQ(Caption(Id::SoundButton), "Sounds off");
    TapPart(kTable, Id::SoundButton);
    EXPECT_TRUE(SettingsAccessLayer::GetPlaySounds());
    EXPECT_EQ(Caption(Id::SoundButton), "Sounds on");
}

TEST_F(GameMenuSceneTest, TheFourColourSwitchStoresTheOppositeAndShowsIt) {
    Open();
    EXPECT_EQ(Caption(Id::FourColourButton), "Four-colour deck: off");
    TapPart(kTable, Id::FourColourButton);
    EXPECT_TRUE(SettingsAccessLayer::GetFourColourDeck());
    EXPECT_EQ(Caption(Id::FourColourButton), "Four-colour deck: on");
    TapPart(kTable, Id::FourColourButton);
    EXPECT_FALSE(SettingsAccessLayer::GetFourColourDeck());
    EXPECT_EQ(Caption(Id::FourColourButton), "Four-colour deck: off");
    EXPECT_TRUE(events.empty());
}

TEST_F(GameMenuSceneTest, EachWayOutRaisesItsEventsInOrderAndOnce) {
    struct Case {
        Id button;
        std::vector<std::string> expected;
    };
    // Forfeiting also closes the menu, so "done" follows it. The main menu button raises "main"
    // alone, with no "done" even after the exit frames.
    const std::vector<Case> cases = {
        {Id::ForfeitButton, {"forfeit", "done"}},
        {Id::CloseButton, {"done"}},
        {Id::MainMenuButton, {"main"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Open();
        TapPart(kTable, c.button);
        Frame(kPopFrames);
        EXPECT_EQ(events, c.expected) << kTable.Part(c.button).name;
        // Only the main menu case still has a menu here. In the other two the "done" handler has
        // already destroyed it and set the pointer to null.
        if (menu) Engine::GameObject::Destroy(menu->Object());
        menu = nullptr;
        handles.clear();
        Frame();
    }
}

TEST_F(GameMenuSceneTest, ClosingTheInstructionsOrTheStatisticsClosesTheWholeMenu) {
    Open();
    TapPart(kTable, Id::InstructionsButton);
    ASSERT_NE(menu->OpenDialog(), nullptr);
    EXPECT_NE(dynamic_cast<InstructionsDialog*>(menu->OpenDialog()), nullptr);
    Frame(kPopFrames);
    // The instructions' own close button, where it rests over the menu.
    TapObject(menu->OpenDialog()->Object()->FindInChildren("Button Close"));
    Frame(kPopFrames);
    // Comparing the whole list also proves that closing the inner dialog raises "done" once, not
    // once for each dialog.
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_EQ(app.Tree().Find("InstructionsDialog"), nullptr);

    events.clear();
    handles.clear();
    Open();
    TapPart(kTable, Id::StatisticsButton);
    ASSERT_NE(dynamic_cast<StatisticsDialog*>(menu->OpenDialog()), nullptr);
    // The back key goes to the dialog on top, which closes at once, and so does the menu.
    menu->BackKeyPressed();
    // Checked with no frame in between, since the back key has to close both at once. The frames
    // after it show that no second "done" follows.
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    Frame(kPopFrames);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameMenuSceneTest, TheMenuWearsTheThemeAndAThemeChosenOverItShowsAtOnce) {
    // The theme table is shared by the whole program, so it is reset here and again at the end to
    // keep this test's themes from others.
    ThemeTable::Reset();
    SettingsAccessLayer::UpdateTheme("Western");
    ThemeManager::Place(canvas, ThemePosition::Game);
    Open();
    const ThemeConfiguration western = *ThemeTable::GetConfigurationForTheme("Western");
    const ThemeConfiguration midnight = *ThemeTable::GetConfigurationForTheme("Midnight");
    // Left of the caption, the button's own colour: the theme's accent.
    const Engine::Vector2 onSpeed = ScreenPoint(kTable.PlacedBox(Id::SpeedButton).Centre() + Engine::Vector2{-220, 0});
    const Engine::Color shown = app.PixelAt(static_cast<int>(onSpeed.x), static_cast<int>(onSpeed.y));
    const Engine::Color accent = ThemeButton::AccentColor(western);
    // The tolerance of 0.03 is about 7 steps of a 0 to 255 channel, room for rounding in the drawn
    // pixel.
    EXPECT_NEAR(shown.r, accent.r, 0.03f);
    EXPECT_NEAR(shown.g, accent.g, 0.03f);
    EXPECT_NEAR(shown.b, accent.b, 0.03f);

    TapPart(kTable, Id::ThemesButton);
    auto* themes = dynamic_cast<ThemesDialog*>(menu->OpenDialog());
    ASSERT_NE(themes, nullptr);
    Frame(kPopFrames);
    // What choosing a theme on that screen does.
    SettingsAccessLayer::UpdateTheme("Midnight");
    auto pictureOf = [this](Id id) {
        return menu->Object()->FindInChildren(kTable.Part(id).name)->GetComponent<Engine::Image>()->GetPicture();
    };
    // No frame runs between the theme's update and these checks, so the buttons must change within
    // the update itself. The comparison relies on the cache giving an equal picture for the same
    // size and colour.
    for (Id id : GameMenuLayout::kThemedButtons) {
        EXPECT_EQ(pictureOf(id), PictureCache::RoundedRectangle(kTable.Part(id).box.Size(),
                                                                ThemeButton::AccentColor(midnight)))
            << kTable.Part(id).name;
    }
    // The forfeit button keeps its warning colour whatever the theme.
    EXPECT_EQ(pictureOf(Id::ForfeitButton),
              PictureCache::RoundedRectangle(kTable.Part(Id::ForfeitButton).box.Size(), Palette::kWarningButton));
    // The themes screen's close closes the whole menu.
    themes->DismissSelected();
    Frame(kPopFrames);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    ThemeTable::Reset();
}

}  // namespace
