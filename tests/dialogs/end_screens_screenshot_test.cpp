// Headless screenshots of the score card (in each theme) and the game-over screen,
// written to build/screenshots/ for a person to look at, and checked region by region
// against the boxes of the dialogs' layout: the panel, the title, the sheet with its
// header, rows of figures and totals, and on the game-over screen the result cup, the
// level bar on its track and the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialog_test_support.h"
#include "dialogs/dialog_look.h"
#include "dialogs/theme_shades.h"
#include "dialogs/panel_layouts.h"
#include "dialogs/score_card_layouts.h"
#include "dialogs/game_over_scene.h"
#include "dialogs/score_card_scene.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"

namespace {

using Engine::Box;
using Engine::Color;
namespace Look = DialogLook;

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
/// Light text on the panels, dark ink on the paper.
bool Light(Color c) { return c.r > 0.8f && c.g > 0.75f; }
bool Ink(Color c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.35f; }
bool Golden(Color c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.45f; }

class EndScreenScreenshotTest : public DialogTest {
protected:
    /// The share of the pixels of a box (relative to the screen's centre) that pass.
    double Share(Box box, const std::function<bool(Color)>& test) {
        const int x0 = static_cast<int>(kReferenceWidth / 2 + box.centerX - box.width / 2);
        const int y0 = static_cast<int>(kReferenceHeight / 2 + box.centerY - box.height / 2);
        long passed = 0, total = 0;
        for (int y = y0; y < y0 + static_cast<int>(box.height); y += 2) {
            for (int x = x0; x < x0 + static_cast<int>(box.width); x += 2) {
                ++total;
                passed += test(app.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return total ? static_cast<double>(passed) / total : 0;
    }
    std::string Save(const std::string& name) {
        std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
        const std::string path = std::string(RUMMY_SCREENSHOT_DIR) + "/" + name;
        EXPECT_TRUE(app.SaveScreenshot(path));
        return path;
    }
    /// A game of seven hands that the person won with 263 points.
    static std::shared_ptr<Vantrel::RummyBoard> FinishedGame(Vantrel::GameMode mode) {
        auto config = std::make_shared<Vantrel::RummyConfiguration>(mode);
        auto board = std::make_shared<Vantrel::RummyBoard>(config);
        const int players = config->PlayerCount();
        for (int h = 0; h < 7; ++h) {
            auto score = std::make_shared<Vantrel::HandScore>(players);
            std::vector<int> meld(players, 0), hand(players, 0);
            meld[0] = 40 + h;
            hand[0] = h % 3;
            meld[1] = 10 * (h % 2);
            hand[1] = 25 - h;
            score->SetMeldPoints(meld);
            score->SetHandPoints(hand);
            board->ScoreCard()->RecordHandScore(score);
        }
        return board;
    }
};

// The score card in each theme: its felt and the sheet's header band are the theme's own
// shades (never the green of the Felt theme under another), and the sheet reads the same.
class ScoreCardInEachTheme : public EndScreenScreenshotTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScoreCardInEachTheme, ShowsTheSheetOnTheThemesFelt) {
    const std::string themeId = GetParam();
    Vantrel::SettingsAccessLayer::UpdateTheme(themeId);
    const ThemeShades shades = ThemeShades::Current();
    auto board = FinishedGame(Vantrel::GameMode::Standard);
    auto [root, card] = Open<ScoreCardScene>(ScoreCardScene::Template(2));
    card->LoadGameProgress(board);
    Seconds(0.6);
    Save("score_card_" + themeId + ".png");
    using ScoreCardLayout::Id;
    using namespace ScoreSheetLayout;
    const auto& table = ScoreCardLayout::kTable;
    const Box sheet = table.PlacedBox(Id::Sheet);
    // The panel's felt beside the sheet is this theme's, and no other theme's.
    const Box panel = table.PlacedBox(Id::Panel);
    const Box besideSheet{panel.Left() + 40, 0, 40, 200};
    EXPECT_GT(Share(besideSheet, [&](Color c) { return Near(c, shades.felt, 0.03f); }), 0.9);
    for (const ThemeConfiguration& other : ThemeTable::Themes()) {
        if (other.Id() == themeId) continue;
        const Color otherFelt = ThemeShades::Of(other).felt;
        EXPECT_LT(Share(besideSheet, [&](Color c) { return Near(c, otherFelt, 0.03f); }), 0.1) << other.Id();
    }
    EXPECT_GT(Share(table.PlacedBox(Id::Title), Golden), 0.04);
    EXPECT_GT(Share(table.PlacedBox(Id::ContinueButton), [](Color c) { return Near(c, Palette::kMainButton, 0.08f); }), 0.5);
    // The header band in the theme's band with the names, a paper row and a striped row.
    const Box header{sheet.centerX, sheet.centerY + kHeaderY, kBandWidth - 30, kHeaderHeight - 8};
    EXPECT_GT(Share(header, [&](Color c) { return Near(c, shades.band); }), 0.6);
    EXPECT_GT(Share(header, Light), 0.03) << "names on the header";
    const Box firstRow{sheet.centerX, sheet.centerY + kFirstRowY, kBandWidth - 30, kRowHeight - 8};
    EXPECT_GT(Share(firstRow, [](Color c) { return Near(c, Look::kPaper); }), 0.7);
    EXPECT_GT(Share(firstRow.MovedBy({0, -kRowHeight}), [](Color c) { return Near(c, Look::kStripe); }), 0.6);
    // Every row holds figures in ink, in the hand column and in each player's column.
    for (int row = 0; row < kRows; ++row) {
        const float y = sheet.centerY + kFirstRowY - row * kRowHeight;
        EXPECT_GT(Share({sheet.centerX + kHandColumnX, y, 60, 40}, Ink), 0.03) << "hand number of row " << row;
        for (float x : kTwoPlayerColumns) EXPECT_GT(Share({sheet.centerX + x, y, 100, 40}, Ink), 0.03) << "row " << row;
    }
    const Box total{sheet.centerX, sheet.centerY + kTotalY, kBandWidth - 30, kTotalHeight - 10};
    EXPECT_GT(Share(total, [](Color c) { return Near(c, Look::kTotalBand); }), 0.6);
    EXPECT_GT(Share(total, Ink), 0.03);
}

INSTANTIATE_TEST_SUITE_P(Themes, ScoreCardInEachTheme, ::testing::Values("Western", "Felt", "Ocean", "Midnight"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(EndScreenScreenshotTest, GameOverScreenAfterAWin) {
    auto board = FinishedGame(Vantrel::GameMode::ThreePlayers);
    auto [root, over] = Open<GameOverScene>(GameOverScene::Template(3));
    over->LoadGameProgress(board);
    Seconds(1.8);  // entry, experience and the bar's growth
    Save("game_over.png");
    using GameOverLayout::Id;
    const auto& table = GameOverLayout::kTable;
    EXPECT_GT(Share(table.PlacedBox(Id::Title), Golden), 0.04);
    // The sheet on the left, with three players' totals.
    const Box sheet = table.PlacedBox(Id::Sheet);
    EXPECT_GT(Share({sheet.centerX, sheet.centerY, sheet.width - 40, 200},
                    [](Color c) { return Near(c, Look::kPaper) || Near(c, Look::kStripe); }),
              0.6);
    for (float x : ScoreSheetLayout::kThreePlayerColumns) {
        EXPECT_GT(Share({sheet.centerX + x, sheet.centerY + ScoreSheetLayout::kTotalY, 100, 40}, Ink), 0.03)
            << "total at " << x;
    }
    // The winner's gold cup, the result in words, the grown bar and the way out.
    EXPECT_GT(Share(table.PlacedBox(Id::Cup), [](Color c) { return Near(c, Look::kWonCup, 0.15f); }), 0.15);
    EXPECT_GT(Share(table.PlacedBox(Id::Result), Golden), 0.03);
    const Box header = table.PlacedBox(Id::Header);
    const Box bar = PlayerHeaderLayout::kTable.Part(PlayerHeaderLayout::Id::Bar).box.MovedBy(header.Centre());
    EXPECT_GT(Share({bar.Left() + 20, bar.centerY, 20, 10}, [](Color c) { return Near(c, Look::kBarFill, 0.1f); }), 0.8)
        << "the bar has grown";
    const Color track = ThemeShades::Current().track;
    EXPECT_GT(Share({bar.Right() - 30, bar.centerY, 20, 10}, [&](Color c) { return Near(c, track, 0.03f); }), 0.8)
        << "the rest of the bar shows the theme's track";
    EXPECT_GT(Share(table.PlacedBox(Id::ContinueButton), [](Color c) { return Near(c, Palette::kMainButton, 0.08f); }), 0.5);
}

}  // namespace
