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
// of the widest kind stays in its box, inside the panel, clear of every other label shown;
// so do the captions and the name. The score stands under the name, and beside the goal
// once one is shown. So in both arrangements, the one arranged last included.
TEST_F(PanelTest, TheFiguresFillTheirBoxesAndOverlapNothing) {
    using Arrangement = PlayerInfo::Arrangement;
    for (GameMode mode : {GameMode::Standard, GameMode::Contract}) {
        for (Arrangement arrangement : {Arrangement::Rows, Arrangement::Columns}) {
            SCOPED_TRACE(Vantrel::Enums::Name(mode));
            SCOPED_TRACE(arrangement == Arrangement::Rows ? "rows" : "columns");
            PlayerInfo* panel = PlayerInfo::Make(screen, {0, 0}, mode);
            panel->Arrange(arrangement == Arrangement::Rows ? Arrangement::Columns : Arrangement::Rows);
            panel->Arrange(arrangement);
            EXPECT_EQ(panel->CurrentArrangement(), arrangement);
            panel->playerName->SetText("Computer 3");
            std::vector<Engine::TextLabel*> labels;
            panel->Object()->GetComponentsInChildren(labels);
            const Engine::Box inside = Find(panel->Object(), "Background")->Rect();
            const Engine::Vector2 laidOut = PlayerInfo::LaidOutSize();
            EXPECT_LE(Find(panel->Object(), "Current")->Size().y, laidOut.y);
            EXPECT_LE(Find(panel->Object(), "Current")->Size().x, laidOut.x);
            auto boxOf = [](const Engine::GameObject* object) {
                const Engine::Vector3 at = object->LocalPosition();
                return Engine::Box{at.x, at.y, object->Size().x, object->Size().y};
            };
            // The name and the captions keep inside their boxes and the panel.
            for (const char* name : {"Name", "Meld caption", "Deadwood caption"}) {
                Engine::GameObject* object = Find(panel->Object(), name);
                if (!object) continue;
                auto* label = object->GetComponent<Engine::TextLabel>();
                EXPECT_LE(LabelFit::TextSize(label->Font(), label->FontSize(), label->Text()).x, object->Size().x)
                    << name;
                const Engine::Box box = boxOf(object);
                EXPECT_TRUE(box.Left() >= inside.Left() && box.Right() <= inside.Right() &&
                            box.Bottom() >= inside.Bottom() && box.Top() <= inside.Top())
                    << name << " leaves the panel";
            }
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
}

// The panel follows the size the screen shows it at: shown small it stands in rows with
// larger captions, shown large again in columns, each part where its arrangement puts it.
TEST_F(PanelTest, ThePanelArrangesItselfForTheSizeItIsShownAt) {
    using Arrangement = PlayerInfo::Arrangement;
    Engine::GameObject* holder = Engine::GameObject::Create("Holder", screen);
    PlayerInfo* panel = PlayerInfo::Make(holder, {0, 0}, GameMode::Standard);
    EXPECT_EQ(panel->CurrentArrangement(), Arrangement::Columns);
    Engine::TextLabel* caption = Find(panel->Object(), "Deadwood caption")->GetComponent<Engine::TextLabel>();
    const int columnsCaption = caption->FontSize();
    const Engine::Vector3 columnsDeadwood = panel->deadwoodLabel->Object()->LocalPosition();
    // A phone's screen shows the table at a quarter, the panel's place at two thirds of that.
    holder->SetLocalScale({0.16f, 0.16f, 1});
    Frame();
    EXPECT_EQ(panel->CurrentArrangement(), Arrangement::Rows);
    EXPECT_GE(caption->FontSize(), columnsCaption * 3 / 2);
    EXPECT_EQ(caption->Alignment(), Engine::TextAlignment::Left);
    EXPECT_EQ(panel->deadwoodLabel->Alignment(), Engine::TextAlignment::Right);
    EXPECT_EQ(panel->deadwoodLabel->Object()->LocalPosition().y, caption->Object()->LocalPosition().y)
        << "the figure stands beside its caption";
    holder->SetLocalScale({1, 1, 1});
    Frame();
    EXPECT_EQ(panel->CurrentArrangement(), Arrangement::Columns);
    EXPECT_EQ(caption->FontSize(), columnsCaption);
    EXPECT_EQ(caption->Alignment(), Engine::TextAlignment::Center);
    EXPECT_EQ(panel->deadwoodLabel->Object()->LocalPosition().x, columnsDeadwood.x);
    EXPECT_EQ(panel->deadwoodLabel->Object()->LocalPosition().y, columnsDeadwood.y);
    EXPECT_LT(panel->deadwoodLabel->Object()->LocalPosition().y, caption->Object()->LocalPosition().y)
        << "the figure stands under its caption";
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
