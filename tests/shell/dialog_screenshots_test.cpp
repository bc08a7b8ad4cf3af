// Headless screenshots of the forfeit question, the in-game menu, the statistics, the
// themes and the instructions at rest, written to the build's screenshot folder for people to look at
// and checked where their layout tables put their panels and buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/forfeit_alert_dialog.h"
#include "dialogs/theme_shades.h"
#include "dialogs/forfeit_alert_layout.h"
#include "services/settings_access_layer.h"
#include "services/statistics_access_layer.h"
#include "services/theme_table.h"
#include "shell/game_menu_layout.h"
#include "shell/game_menu_scene.h"
#include "shell/instructions_dialog.h"
#include "shell/instructions_layout.h"
#include "shell/statistics_dialog.h"
#include "shell/statistics_layout.h"
#include "shell/theme_button.h"
#include "shell/themes_dialog.h"
#include "shell/themes_layout.h"
#include "widgets/palette.h"
#include "widgets/screen_test.h"

namespace {

class DialogScreenshotsTest : public ScreenTest {
protected:
    // Opens the dialog over the table's colour, lets it enter and writes the screenshot.
    void Shoot(const Engine::ObjectTemplate& dialogTemplate, const std::string& name) {
        dialog = dialogTemplate.Instantiate(canvas);
        Frame(25);
        std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
        EXPECT_TRUE(app.SaveScreenshot(std::string(RUMMY_SCREENSHOT_DIR) + "/" + name));
    }
    // The colour at a point of the canvas, darkened as the shade over the table is.
    bool Shows(Engine::Vector2 canvasPoint, Engine::Color expected) {
        Engine::Vector2 at = ScreenPoint(canvasPoint);
        Engine::Color seen = app.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
        auto near = [](float a, float b) { return std::abs(a - b) < 0.03f; };
        return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b);
    }
    // A point of a part just inside its lower-left corner, clear of any caption.
    template <typename Id>
    static Engine::Vector2 Inside(const LayoutTable<Id>& table, Id id) {
        Engine::Box box = table.PlacedBox(id);
        return {box.Left() + 22, box.Bottom() + 22};
    }
    Engine::GameObject* dialog = nullptr;
};

TEST_F(DialogScreenshotsTest, EachDialogRestsWhereItsTableSays) {
    {
        using namespace ForfeitAlertLayout;
        Shoot(ForfeitAlertDialog::Template(), "forfeit_alert.png");
        EXPECT_TRUE(Shows(Inside(kTable, Id::Panel), ThemeShades::Current().felt));
        EXPECT_TRUE(Shows(Inside(kTable, Id::ForfeitButton), Palette::kWarningButton));
        EXPECT_TRUE(Shows(Inside(kTable, Id::CancelButton), Palette::kMainButton));
        Engine::GameObject::Destroy(dialog);
    }
    {
        using namespace GameMenuLayout;
        Shoot(GameMenuScene::Template(), "game_menu.png");
        EXPECT_TRUE(Shows(Inside(kTable, Id::ForfeitButton), Palette::kWarningButton));
        EXPECT_TRUE(Shows(Inside(kTable, Id::CloseButton), Palette::kMainButton));
        // The other buttons wear the accent of the theme (the default one here).
        const ThemeConfiguration theme =
            ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
        EXPECT_TRUE(Shows(Inside(kTable, Id::SpeedButton), ThemeButton::AccentColor(theme)));
        Engine::GameObject::Destroy(dialog);
    }
    {
        using namespace StatisticsLayout;
        // Some Standard games at three of the difficulties; Expert never played.
        const Vantrel::Difficulty played[3] = {Vantrel::Difficulty::Easy, Vantrel::Difficulty::Medium,
                                               Vantrel::Difficulty::Hard};
        for (int i = 0; i < 12; ++i) {
            Vantrel::StatisticsAccessLayer::RecordGameStatistics(Vantrel::GameMode::Standard, played[i % 3], i % 4 != 0,
                                                                 50);
        }
        Shoot(StatisticsDialog::Template(), "statistics.png");
        EXPECT_TRUE(Shows(Inside(kTable, Id::EasyCard), ThemeShades::Current().band));
        EXPECT_TRUE(Shows(Inside(kTable, Id::ExpertCard), ThemeShades::Current().band));
        Engine::GameObject::Destroy(dialog);
    }
    {
        using namespace ThemesLayout;
        Shoot(ThemesDialog::Template(), "themes.png");
        EXPECT_TRUE(Shows(Inside(kTable, Id::Panel), ThemeShades::Current().felt));
        EXPECT_TRUE(Shows(Inside(kTable, Id::CloseButton), Palette::kMainButton));
        Engine::GameObject::Destroy(dialog);
    }
    {
        using namespace InstructionsLayout;
        Shoot(InstructionsDialog::Template(), "instructions.png");
        EXPECT_TRUE(Shows(Inside(kTable, Id::ScoringTab), Palette::kOtherButton));
        EXPECT_TRUE(Shows(Inside(kTable, Id::CloseButton), Palette::kMainButton));
    }
}

}  // namespace
