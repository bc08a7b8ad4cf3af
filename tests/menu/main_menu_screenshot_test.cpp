// Headless screenshots of the main menu at the 1920 x 1080 reference, written to the
// build's screenshot folder for people to look at: the first-time screen, and the strip
// with a game to resume, a mode with results, one never played, and the difficulty
// picker. Each is checked where the layout tables and the cards put their faces.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/theme_shades.h"
#include "engine/text_label.h"
#include "menu/difficulty_menu_card.h"
#include "menu/difficulty_options.h"
#include "menu/game_type_options_layout.h"
#include "menu/main_menu_layout.h"
#include "menu/menu_pictures.h"
#include "main_menu_test_support.h"
#include "services/settings_access_layer.h"
#include "widgets/palette.h"

namespace {

using Vantrel::Difficulty;
using Vantrel::GameMode;

class MainMenuScreenshotTest : public MainMenuTest {
protected:
    void Shoot(const std::string& name) {
        Frame(kPopFrames);
        std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
        EXPECT_TRUE(app.SaveScreenshot(std::string(RUMMY_SCREENSHOT_DIR) + "/" + name));
    }
    // The colour at a screen point.
    Engine::Color At(Engine::Vector2 point) {
        return app.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static bool Near(Engine::Color seen, Engine::Color expected) {
        auto near = [](float a, float b) { return std::abs(a - b) < 0.03f; };
        return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b);
    }
    // A point of an object just inside its lower-left corner, clear of rims and captions.
    static Engine::Vector2 Inside(const Engine::GameObject* object) {
        const Engine::Vector3 centre = object->Position();
        const Engine::Vector2 scale = object->LossyScale();
        const Engine::Vector2 size{object->Size().x * scale.x, object->Size().y * scale.y};
        return {centre.x - size.x / 2 + 24, centre.y - size.y / 2 + 24};
    }
    Engine::GameObject* Part(MainMenuLayout::Id id) {
        return script->Object()->FindInChildren(MainMenuLayout::kTable.Part(id).name);
    }
};

TEST_F(MainMenuScreenshotTest, TheFirstTimeScreen) {
    OpenMenu();
    ASSERT_TRUE(ShowsFirstTimeScreen());
    Shoot("main_menu_first_time.png");
    using GameTypeOptionsLayout::FirstTimeId;
    Engine::GameObject* screen = script->CurrentMenu();
    auto part = [&](FirstTimeId id) {
        return screen->FindInChildren(GameTypeOptionsLayout::kFirstTimeTable.Part(id).name);
    };
    EXPECT_TRUE(Near(At(Inside(part(FirstTimeId::PlayButton))), Palette::kMainButton));
    EXPECT_TRUE(Near(At(Inside(part(FirstTimeId::SkipButton))), Palette::kOtherButton));
    // The panel in the felt of the theme (the default one's, brown), and the cards of the
    // picture in its middle (white fronts).
    const Engine::Color felt = At(Inside(screen));
    EXPECT_TRUE(Near(felt, ThemeShades::Current().felt));
    EXPECT_GT(felt.r, felt.g);
    const Engine::Vector3 picture = part(FirstTimeId::Picture)->Position();
    // Right of the last card's pips, on its white front.
    const Engine::Color front = At({picture.x + 105, picture.y});
    EXPECT_GT(front.r + front.g + front.b, 2.7f);
}

TEST_F(MainMenuScreenshotTest, TheStripWithAGameToResumeResultsAndTheDifficulties) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    for (int i = 0; i < 7; ++i) {
        Vantrel::StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, i < 4 ? Difficulty::Easy
                                                                                      : Difficulty::Medium,
                                                             i % 3 != 0, 50);
    }
    Vantrel::RummyConfiguration().SetDifficulty(Difficulty::Medium);
    SaveGameOf(GameMode::ThreePlayers);
    OpenMenu();
    ASSERT_NE(Strip(), nullptr);
    Shoot("main_menu_strip.png");
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        EXPECT_TRUE(Near(At(Inside(CardOf(mode)->Object())), MenuPictures::ModeColor(mode)))
            << Vantrel::Enums::Name(mode);
    }
    // Resume first; the Standard card shows its results, Contract its note.
    EXPECT_LT(CardOf(GameMode::ThreePlayers)->Object()->Position().x, CardOf(GameMode::Standard)->Object()->Position().x);
    EXPECT_TRUE(CardOf(GameMode::ThreePlayers)->resumeLayer->ActiveInHierarchy());
    EXPECT_TRUE(CardOf(GameMode::Standard)->gameStatsLayer->ActiveInHierarchy());
    EXPECT_EQ(CardOf(GameMode::Standard)->wonLabel->Text(), "Won 4");
    EXPECT_TRUE(CardOf(GameMode::Contract)->neverPlayedLayer->ActiveInHierarchy());
    // The difficulty cards, the stored one marked.
    ASSERT_NE(script->Difficulties(), nullptr);
    for (DifficultyMenuCard* card : script->Difficulties()->DifficultyCards()) {
        const Engine::Color face = At(Inside(card->Object()));
        EXPECT_LT(face.r + face.g + face.b, 1.2f) << "a dark face";
        EXPECT_GT(face.r + face.g + face.b, 0.3f) << "not the shade of a missing picture";
        EXPECT_EQ(card->Chosen(), card->Difficulty() == Difficulty::Medium);
    }
    // The header's buttons.
    EXPECT_TRUE(Near(At(Inside(Part(MainMenuLayout::Id::StatisticsButton))), Palette::kOtherButton));
    EXPECT_TRUE(Near(At(Inside(Part(MainMenuLayout::Id::ThemesButton))), Palette::kOtherButton));
}

struct MenuReview {
    const char* theme;
    int width;
    int height;
};

// The menu on screens of four shapes, with a theme chosen over it (as the themes screen
// does): the header, its level bar's track and the difficulty picker take that theme's
// shades at once. Screenshots main_menu_<theme>_<size>.png.
class MainMenuThemeTest : public MainMenuScreenshotTest, public ::testing::WithParamInterface<MenuReview> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        MainMenuScreenshotTest::SetUp();
    }
    /// The colour a little inside the middle of an object's lower edge.
    Engine::Color AtLowerEdge(const Engine::GameObject* object) {
        const Engine::Vector2 low = object->LocalToWorld().Apply({0, object->Rect().Bottom() + 10});
        return app.PixelAt(static_cast<int>(low.x), static_cast<int>(low.y));
    }
    static bool Close(Engine::Color seen, Engine::Color expected) {
        auto near = [](float a, float b) { return std::abs(a - b) < 0.04f; };
        return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b);
    }
};

TEST_P(MainMenuThemeTest, TheHeaderAndThePickerFollowAThemeChosenOverTheMenu) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    // Results at two difficulties, so that their cards show the win bar (one game won of three).
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Hard}) {
        for (int game = 0; game < 3; ++game) {
            Vantrel::StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, difficulty, game == 0, 50);
        }
    }
    OpenMenu();
    ASSERT_NE(script->Difficulties(), nullptr);
    Vantrel::SettingsAccessLayer::UpdateTheme(GetParam().theme);
    const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    Shoot("main_menu_" + std::string(GetParam().theme) + "_" + size + ".png");
    const ThemeShades shades = ThemeShades::Current();
    Engine::GameObject* header = Part(MainMenuLayout::Id::Header)->FindChild("Player header");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(Close(AtLowerEdge(header), shades.felt)) << "the header's felt";
    Engine::GameObject* bar = header->FindChild("Bar");
    ASSERT_NE(bar, nullptr);
    const Engine::Vector2 barEnd = bar->LocalToWorld().Apply({bar->Rect().Right() - 12, 0});
    EXPECT_TRUE(Close(app.PixelAt(static_cast<int>(barEnd.x), static_cast<int>(barEnd.y)), shades.track))
        << "the level bar's track";
    EXPECT_TRUE(Close(AtLowerEdge(script->Difficulties()->Object()), shades.felt)) << "the difficulty picker's felt";
    // The chip balance reads on every screen: its figures stand in rows of ink nearer to
    // the text's colour than to the felt, as tall as most of the size the screen shows
    // the type at (shrunk by sampling, a phone's 480 x 270 showed a faint smudge of three).
    Engine::GameObject* chips = header->FindInChildren("Chip balance");
    ASSERT_NE(chips, nullptr);
    const auto* balance = chips->GetComponent<Engine::TextLabel>();
    const Engine::Box place = chips->WorldBox();
    const float middle = (balance->GetColor().r + shades.felt.r) / 2;
    int inkRows = 0;
    for (int y = static_cast<int>(place.Bottom()); y < static_cast<int>(place.Top()); ++y) {
        bool ink = false;
        for (int x = static_cast<int>(place.Left()); x < static_cast<int>(place.Right()) && !ink; ++x) {
            ink = app.PixelAt(x, y).r > middle;
        }
        inkRows += ink ? 1 : 0;
    }
    const float shownSize = balance->FontSize() * chips->LossyScale().y;
    EXPECT_GE(inkRows, 0.6f * shownSize) << "the chip balance \"" << balance->Text() << "\" at " << shownSize
                                         << " pixels";
    // The win bars' tracks beyond the share won, in the same shade as the level bar's.
    int bars = 0;
    for (DifficultyMenuCard* card : script->Difficulties()->DifficultyCards()) {
        if (!card->gameStatsLayer->ActiveInHierarchy()) continue;
        ++bars;
        Engine::GameObject* winBar = card->gameStatsLayer->FindChild("Win bar");
        ASSERT_NE(winBar, nullptr);
        const Engine::Vector2 trackEnd = winBar->LocalToWorld().Apply({winBar->Rect().Right() - 12, 0});
        EXPECT_TRUE(Close(app.PixelAt(static_cast<int>(trackEnd.x), static_cast<int>(trackEnd.y)), shades.track))
            << DifficultyMenuCard::DifficultyName(card->Difficulty()) << ": the win bar's track";
    }
    EXPECT_EQ(bars, 2) << "the cards of Easy and Hard show their results";
}

// Every part of the menu shows whole on a screen of every shape, a tablet's 4:3 among
// them: the header and its buttons, the strip's cards and the difficulty picker.
TEST_P(MainMenuThemeTest, EveryPartOfTheMenuShowsWholeOnTheScreen) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    OpenMenu();
    ASSERT_NE(Strip(), nullptr);
    ASSERT_NE(script->Difficulties(), nullptr);
    Frame(kPopFrames);
    std::vector<std::pair<std::string, const Engine::GameObject*>> parts;
    using MainMenuLayout::Id;
    for (Id id : {Id::Header, Id::Logo, Id::StatisticsButton, Id::ThemesButton}) {
        parts.emplace_back(MainMenuLayout::kTable.Part(id).name, Part(id));
    }
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        parts.emplace_back(Vantrel::Enums::Name(mode), CardOf(mode)->Object());
    }
    for (DifficultyMenuCard* card : script->Difficulties()->DifficultyCards()) {
        parts.emplace_back(DifficultyMenuCard::DifficultyName(card->Difficulty()), card->Object());
    }
    const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    for (const auto& [name, object] : parts) {
        ASSERT_NE(object, nullptr) << name;
        const Engine::Box box = object->WorldBox();
        EXPECT_TRUE(box.Left() >= -0.5f && box.Right() <= width + 0.5f && box.Bottom() >= -0.5f &&
                    box.Top() <= height + 0.5f)
            << name << " is cut by the screen's edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MainMenuThemeTest,
                         ::testing::Values(MenuReview{"Ocean", 1920, 1080}, MenuReview{"Midnight", 480, 270},
                                           MenuReview{"Felt", 1280, 540}, MenuReview{"Western", 1024, 768}),
                         [](const ::testing::TestParamInfo<MenuReview>& info) {
                             return std::string(info.param.theme) + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
