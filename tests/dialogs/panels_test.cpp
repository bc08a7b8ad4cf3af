// The player panels and the person's header: the figures of a board in play, the
// Contract panel without melded points, and the header's level, bar and balances,
// which it shows without asking the player service again and again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/player_info.h"
#include "dialogs/player_info_node.h"
#include "engine/text_label.h"
#include "rules/rummy_board.h"
#include "services/board_fixtures.h"
#include "services/currency_manager.h"
#include "services/statistics_access_layer.h"
#include "widgets/label_fit.h"

namespace {

using Vantrel::GameMode;
using Vantrel::RummyBoard;

class PanelTest : public DialogTest {};

TEST_F(PanelTest, PanelsShowTheFiguresOfABoardInPlay) {
    // A hand played until the first meld lies on the table.
    auto board = ServicesTest::NewBoard(GameMode::Standard);
    ASSERT_TRUE(ServicesTest::PlayUntil(*board, [](const RummyBoard& b) { return !b.Melds().empty(); }));
    for (int seat = 0; seat < board->PlayerCount(); ++seat) {
        SCOPED_TRACE(seat);
        PlayerInfo* panel = PlayerInfo::Make(screen, {-700.f + 500 * seat, 400}, GameMode::Standard);
        panel->LoadPlayer(*board->Players()[seat]);
        panel->UpdateScore(board->PlayerScores()[seat]);
        panel->SetMeld(board->MeldPoints()[seat]);
        panel->SetDeadwood(board->HandPoints()[seat]);
        panel->UpdateGoal(Vantrel::ScoreCard::WINNING_SCORE);
        EXPECT_EQ(panel->playerName->Text(), seat == 0 ? "Me" : "Computer");
        EXPECT_EQ(panel->scoreLabel->Text(), std::to_string(board->PlayerScores()[seat]));
        EXPECT_EQ(panel->meldLabel->Text(), std::to_string(board->MeldPoints()[seat]));
        ASSERT_GT(board->HandPoints()[seat], 0);
        EXPECT_EQ(panel->deadwoodLabel->Text(), "-" + std::to_string(board->HandPoints()[seat]));
        EXPECT_EQ(panel->goalLabel->Text(), "/ 250");
    }
}

TEST_F(PanelTest, DeadwoodGoalAndTurnHaveTheirOwnForms) {
    PlayerInfo* panel = PlayerInfo::Make(screen, {0, 0}, GameMode::Standard);
    const std::pair<int, const char*> deadwood[] = {{0, "0"}, {23, "-23"}, {115, "-115"}};
    for (auto [points, text] : deadwood) {
        panel->SetDeadwood(points);
        EXPECT_EQ(panel->deadwoodLabel->Text(), text);
    }
    panel->ClearGoal();
    EXPECT_EQ(panel->goalLabel->Text(), "Score");
    EXPECT_FALSE(panel->highlight->ActiveSelf());
    panel->SetCurrent(true);
    EXPECT_TRUE(panel->highlight->ActiveSelf());
    panel->SetCurrent(false);
    EXPECT_FALSE(panel->highlight->ActiveSelf());
}

TEST_F(PanelTest, TheContractPanelNeverShowsMeldedPoints) {
    PlayerInfo* panel = PlayerInfo::Make(screen, {0, 0}, GameMode::Contract);
    EXPECT_EQ(panel->meldLabel, nullptr);
    EXPECT_EQ(Find(panel->Object(), "Meld caption"), nullptr);
    panel->SetMeld(42);  // what the table view writes after a meld: nothing shows it
    for (auto* label : [&] {
             std::vector<Engine::TextLabel*> labels;
             panel->Object()->GetComponentsInChildren(labels);
             return labels;
         }()) {
        EXPECT_NE(label->Text(), "42") << label->Object()->Name();
    }
    panel->SetDeadwood(17);
    EXPECT_EQ(panel->deadwoodLabel->Text(), "-17");
}

// The panel is small on the table: its figures are set as large as their boxes allow (the
// digits as tall as the box, unless the widest figure would then leave it), and a figure
// of the widest kind stays in its box, inside the panel, clear of every other label shown.
// The score stands under the name, and beside the goal once one is shown.
TEST_F(PanelTest, TheFiguresFillTheirBoxesAndOverlapNothing) {
    for (GameMode mode : {GameMode::Standard, GameMode::Contract}) {
        SCOPED_TRACE(Vantrel::Enums::Name(mode));
        PlayerInfo* panel = PlayerInfo::Make(screen, {0, 0}, mode);
        panel->playerName->SetText("Computer");
        std::vector<Engine::TextLabel*> labels;
        panel->Object()->GetComponentsInChildren(labels);
        const Engine::Box inside = Find(panel->Object(), "Background")->Rect();
        auto boxOf = [](const Engine::GameObject* object) {
            return Engine::Box{object->LocalPosition().x, object->LocalPosition().y, object->Size().x, object->Size().y};
        };
        for (bool goal : {false, true}) {
            SCOPED_TRACE(goal ? "with a goal" : "without a goal");
            if (goal) panel->UpdateGoal(Vantrel::ScoreCard::WINNING_SCORE);
            const float scoreX = panel->scoreLabel->Object()->LocalPosition().x;
            const float nameX = panel->playerName->Object()->LocalPosition().x;
            if (goal) {
                EXPECT_LT(scoreX, nameX) << "the score makes room for the goal";
            } else {
                EXPECT_EQ(scoreX, nameX) << "the score stands under the name";
            }
            int figures = 0;
            for (Engine::TextLabel* figure : {panel->scoreLabel, panel->meldLabel, panel->deadwoodLabel}) {
                if (!figure) continue;
                ++figures;
                const std::string name = figure->Object()->Name();
                const Engine::Box box = boxOf(figure->Object());
                const float ink = LabelFit::DigitHeight(figure->Font(), figure->FontSize());
                const float width = LabelFit::TextSize(figure->Font(), figure->FontSize(), "-888").x;
                EXPECT_LE(ink, box.height) << name;
                EXPECT_LE(width, box.width) << name;
                EXPECT_TRUE(ink > 0.9f * box.height || width > 0.9f * box.width)
                    << name << " could be larger: size " << figure->FontSize();
                const Engine::Box seen{box.centerX, box.centerY, width, ink};
                EXPECT_TRUE(seen.Left() >= inside.Left() && seen.Right() <= inside.Right() &&
                            seen.Bottom() >= inside.Bottom() && seen.Top() <= inside.Top())
                    << name << " leaves the panel";
                for (Engine::TextLabel* other : labels) {
                    if (other == figure || other->Text().empty()) continue;
                    const Engine::Box them = boxOf(other->Object());
                    EXPECT_FALSE(seen.Overlaps(them)) << name << " runs into " << other->Object()->Name();
                }
            }
            EXPECT_EQ(figures, mode == GameMode::Contract ? 2 : 3);
        }
        Engine::GameObject::Destroy(panel->Object());
    }
}

TEST_F(PanelTest, HeaderShowsLevelBarAndBalancesWithoutAskingAgainAndAgain) {
    Vantrel::StatisticsAccessLayer::RecordExperience(150);  // level 2, half way to 300
    CurrencyManager::SetIsCurrencyUnlocked(true);
    CurrencyManager::SetCurrency(740);
    CurrencyManager::SetChips(200);
    PlayerInfoNode* header = PlayerInfoNode::Make(screen, {0, 300}, true);
    Frame();  // its first frame: the player service answers at once, once
    EXPECT_EQ(header->nameLabel->Text(), "Me");
    EXPECT_EQ(header->levelLabel->Text(), "Level 2");
    EXPECT_FLOAT_EQ(header->fillImage->LocalScale().x, 0.25f);
    EXPECT_FALSE(header->overlayImage->ActiveSelf());
    EXPECT_EQ(header->currencyLabel->Text(), "740");
    EXPECT_EQ(header->chipsLabel->Text(), "200");

    // A balance notification refreshes both; a locked coin currency hides its group.
    CurrencyManager::AddChips(900, true);
    EXPECT_EQ(header->chipsLabel->Text(), "1100");
    CurrencyManager::SetIsCurrencyUnlocked(false);
    CurrencyManager::AddCurrency(10, true);
    EXPECT_FALSE(header->currencyElement->ActiveSelf());

    // New experience moves the bar (animated when the template says so).
    header->animatedUpdates = true;
    Vantrel::StatisticsAccessLayer::RecordExperience(100);  // 250: three quarters
    EXPECT_FLOAT_EQ(header->fillImage->LocalScale().x, 0.25f);
    Seconds(1.1);
    EXPECT_NEAR(header->fillImage->LocalScale().x, 0.75f, 1e-4);
}

TEST_F(PanelTest, LevelUpFillsTheBarShowsTheLevelAndGrowsFromEmpty) {
    PlayerInfoNode* header = PlayerInfoNode::Make(screen, {0, 300}, false);
    header->applyUpdatesAutomatically = false;
    Frame();
    header->fillImage->SetLocalScale({0.6f, 1, 1});
    header->levelLabel->SetText("Level 1");
    Vantrel::StatisticsAccessLayer::RecordExperience(400);  // level 3, a third of the way to 600
    int levelUps = 0;
    header->PlayerInfoLevelUp.Add([&] { ++levelUps; });
    header->StartLevelUp();
    Seconds(0.9);
    EXPECT_EQ(levelUps, 0);
    EXPECT_GT(header->fillImage->LocalScale().x, 0.9f);
    EXPECT_EQ(header->levelLabel->Text(), "Level 1");
    Seconds(0.2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(header->levelLabel->Text(), "Level 3");
    EXPECT_LT(header->fillImage->LocalScale().x, 0.1f);
    Seconds(1.2);
    EXPECT_NEAR(header->fillImage->LocalScale().x, 1.f / 3, 1e-4);
    EXPECT_EQ(levelUps, 1);
}

}  // namespace
