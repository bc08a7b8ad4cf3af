// Headless screenshots of the game table's dialogs and the screens of its menu over a
// dealt table, in each theme and on screens of three shapes (16:9 at full size, a phone's
// 480 x 270, a wide 1280 x 540), written to build/screenshots/review_<theme>_<size>_
// <dialog>.png for a person to look at. Each panel is checked where it stands: whole on
// the screen, with its title in the one look of dialog titles, and (but for the notices
// that keep a colour of their own) in the felt of the theme shown (never another
// theme's, such as the green of the Felt theme).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/playing_card.h"
#include "dialogs/contract_intro_dialog.h"
#include "dialogs/contract_round_notification.h"
#include "dialogs/layoff_meld_selection.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/rank_meld_selection.h"
#include "dialogs/suit_meld_selection.h"
#include "dialogs/theme_shades.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "rules/meld_test_support.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/game_dialog_set.h"
#include "shell/instructions_dialog.h"
#include "shell/statistics_card.h"
#include "shell/statistics_dialog.h"
#include "shell/themes_dialog.h"
#include "themed_table_test_support.h"
#include "widgets/palette.h"
#include "widgets/widget_factory.h"

namespace {

using Engine::Color;
using Engine::GameObject;

struct Review {
    const char* theme;
    int width;
    int height;
};

/// How far apart two colours are in lightness, as the ratio of their relative luminances
/// (each plus 0.05): 1 for the same lightness, 21 for black on white; text that is large,
/// as on these screens, reads from 3.
float ContrastRatio(Color one, Color other) {
    auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    auto luminance = [&](Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); };
    const float a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

class ThemeReviewTest : public ThemedTableTest, public ::testing::WithParamInterface<Review> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        ThemedTableTest::SetUp();
        Vantrel::SettingsAccessLayer::UpdateTheme(GetParam().theme);
        driver = GameScene::Build(2);
        Frame(120);
        ASSERT_NE(driver->Board(), nullptr);
        dialogs = std::dynamic_pointer_cast<GameDialogSet>(driver->dialogs);
        ASSERT_NE(dialogs, nullptr);
    }

    /// Lets the dialog just opened come in, writes its screenshot and checks its panel
    /// (the object of that name in it); then closes it as the back key would.
    void Review(const std::string& dialog, const std::string& panelName, bool themed = true) {
        Frame(30);
        const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
        EXPECT_TRUE(app.SaveScreenshot(ShotPath("review_" + std::string(GetParam().theme) + "_" + size + "_" + dialog + ".png")));
        const std::vector<std::string> open = dialogs->OpenNames();
        ASSERT_FALSE(open.empty()) << dialog;
        GameObject* top = driver->Object()->Parent()->FindInChildren(open.back());
        ASSERT_NE(top, nullptr) << dialog;
        GameObject* panel = top->FindInChildren(panelName);
        ASSERT_NE(panel, nullptr) << dialog;
        CheckPanel(dialog, panel, themed);
        dialogs->CloseTopmost();
        Frame(40);
        EXPECT_FALSE(dialogs->AnyOpen()) << dialog << " stayed open";
    }

    /// The panel is whole on the screen and its title has the look of every dialog's
    /// title, bold and gold; a `themed` panel's felt (just inside its lower-left corner)
    /// is the theme's, nearer to it than to any other theme's.
    void CheckPanel(const std::string& dialog, GameObject* panel, bool themed) {
        std::vector<Engine::TextLabel*> labels;
        panel->GetComponentsInChildren(labels, false);
        int titles = 0;
        for (const Engine::TextLabel* label : labels) {
            if (label->Object()->Name() != "Title") continue;
            ++titles;
            EXPECT_EQ(label->Font(), WidgetFactory::kBoldFont) << dialog << ": \"" << label->Text() << "\"";
            EXPECT_EQ(label->GetColor(), Palette::kGold) << dialog << ": \"" << label->Text() << "\"";
        }
        EXPECT_GE(titles, 1) << dialog << " has no title";
        const Engine::Affine2 toScreen = panel->LocalToWorld();
        const Engine::Box rect = panel->Rect();
        const Engine::Vector2 one = toScreen.Apply({rect.Left(), rect.Bottom()});
        const Engine::Vector2 other = toScreen.Apply({rect.Right(), rect.Top()});
        EXPECT_GE(std::min(one.x, other.x), -0.5f) << dialog;
        EXPECT_GE(std::min(one.y, other.y), -0.5f) << dialog;
        EXPECT_LE(std::max(one.x, other.x), screenWidth + 0.5f) << dialog;
        EXPECT_LE(std::max(one.y, other.y), screenHeight + 0.5f) << dialog;
        if (!themed) return;
        const Engine::Vector2 inside = toScreen.Apply({rect.Left() + 30, rect.Bottom() + 30});
        const Color seen = app.PixelAt(static_cast<int>(inside.x), static_cast<int>(inside.y));
        const Color felt = ThemeShades::Current().felt;
        EXPECT_LT(Distance(seen, felt), 0.05f) << dialog << ": the panel is not in the theme's felt";
        for (const ThemeConfiguration& other : ThemeTable::Themes()) {
            if (other.Id() == GetParam().theme) continue;
            EXPECT_LT(Distance(seen, felt), Distance(seen, ThemeShades::Of(other).felt)) << dialog << " vs " << other.Id();
        }
    }

    std::shared_ptr<GameDialogSet> dialogs;
};

TEST_P(ThemeReviewTest, EachDialogOfTheTableWearsTheThemeAndFitsTheScreen) {
    dialogs->ShowScoreCard(driver->Board(), [] {});
    Review("score_card", "Panel");
    dialogs->ShowGameMenu([] {}, [] {});
    Review("game_menu", "Panel");
    dialogs->ShowForfeitQuestion([](bool) {});
    Review("forfeit", "Panel");
    dialogs->ShowJokerIntro([] {});
    Review("joker_intro", "Panel");
    dialogs->ShowDiscardPile(*driver->Board()->DiscardPile());
    Review("discard_pile", "Panel");
    ASSERT_TRUE(dialogs->ShowGameIntro([] {}));
    Review("intro", "Panel");
    dialogs->ShowGameOver(driver->Board(), [] {});
    Review("game_over", "Panel");
    // The banner of a hand's end keeps its own red.
    dialogs->ShowRoundOver([] {});
    Review("round_over", "RoundOverNotification", false);
}

// The screens the game's menu opens over the table: statistics, instructions, themes.
TEST_P(ThemeReviewTest, TheMenusScreensWearTheThemeAndFitTheScreen) {
    GameObject* layer = driver->Object()->Parent()->FindChild("Dialogs");
    ASSERT_NE(layer, nullptr);
    const std::pair<const char*, Engine::ObjectTemplate> screens[] = {
        {"statistics", StatisticsDialog::Template()},
        {"instructions", InstructionsDialog::Template()},
        {"themes", ThemesDialog::Template()},
    };
    for (const auto& [name, screenTemplate] : screens) {
        GameObject* root = screenTemplate.Instantiate(layer);
        ASSERT_NE(root, nullptr) << name;
        Frame(30);
        const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
        EXPECT_TRUE(app.SaveScreenshot(ShotPath("review_" + std::string(GetParam().theme) + "_" + size + "_" + name + ".png")));
        GameObject* panel = root->FindInChildren("Panel");
        ASSERT_NE(panel, nullptr) << name;
        CheckPanel(name, panel, true);
        // The counts of the statistics' cards read on the cards' fill, the theme's band.
        std::vector<StatisticsCard*> cards;
        root->GetComponentsInChildren(cards);
        for (StatisticsCard* card : cards) {
            for (Engine::TextLabel* count : {card->wonLabel, card->lostLabel, card->gamesLabel}) {
                EXPECT_GE(ContrastRatio(count->GetColor(), ThemeShades::Current().band), 3.f)
                    << count->Text() << " on the card of " << card->Object()->Name();
            }
        }
        GameObject::Destroy(root);
        Frame();
    }
}

// The choices of the table (a joker's place in a run, a joker's suit, a layoff's meld) and
// the notices (level up, the Contract introduction and round), loaded as the table loads
// them. The Contract round keeps its own blue panel; its rows wear the theme.
TEST_P(ThemeReviewTest, TheChoicesAndNoticesWearTheThemeAndFitTheScreen) {
    GameObject* layer = driver->Object()->Parent()->FindChild("Dialogs");
    ASSERT_NE(layer, nullptr);
    Vantrel::RummyBoard contract(std::make_shared<Vantrel::RummyConfiguration>(Vantrel::GameMode::Contract));
    struct Screen {
        const char* name;
        Engine::ObjectTemplate screenTemplate;
        std::function<void(GameObject*)> load;
        bool felt;
    };
    const Screen screens[] = {
        {"rank_choice", RankMeldSelection::Template(),
         [](GameObject* root) { root->GetComponent<RankMeldSelection>()->LoadMeld(MeldTestSupport::MeldOf("5H,0J,2J")); },
         true},
        {"suit_choice", SuitMeldSelection::Template(),
         [](GameObject* root) {
             root->GetComponent<SuitMeldSelection>()->LoadSuitSelection(CardLibrary::PlayingCard::FromString("1J"), 9,
                                                                        CardLibrary::PlayingCardSuit::Diamonds,
                                                                        CardLibrary::PlayingCardSuit::Spades);
         },
         true},
        {"layoff_choice", LayoffMeldSelection::Template(),
         [](GameObject* root) {
             root->GetComponent<LayoffMeldSelection>()->LoadMelds(
                 {MeldTestSupport::MeldOf("7C,7D,7S"), MeldTestSupport::MeldOf("4H,5H,6H")});
         },
         true},
        {"level_up", LevelUpAlert::Template(), [](GameObject*) {}, true},
        {"contract_intro", ContractIntroDialog::Template(), [](GameObject*) {}, true},
        {"contract_round", ContractRoundNotification::Template(),
         [&contract](GameObject* root) { root->GetComponent<ContractRoundNotification>()->LoadContractInfo(contract); },
         false},
    };
    for (const Screen& screen : screens) {
        GameObject* root = screen.screenTemplate.Instantiate(layer);
        ASSERT_NE(root, nullptr) << screen.name;
        screen.load(root);
        Frame(30);
        const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
        EXPECT_TRUE(app.SaveScreenshot(ShotPath("review_" + std::string(GetParam().theme) + "_" + size + "_" +
                                                screen.name + ".png")));
        GameObject* panel = root->FindInChildren("Panel");
        ASSERT_NE(panel, nullptr) << screen.name;
        CheckPanel(screen.name, panel, screen.felt);
        GameObject::Destroy(root);
        Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeReviewTest,
                         ::testing::Values(Review{"Western", 1920, 1080}, Review{"Ocean", 1920, 1080},
                                           Review{"Midnight", 480, 270}, Review{"Felt", 1280, 540}),
                         [](const ::testing::TestParamInfo<Review>& info) {
                             return std::string(info.param.theme) + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
