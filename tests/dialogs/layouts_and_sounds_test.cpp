// Every layout table of the dialogs is sound (no repeated id, no part outside the part it
// sits in, no button across the edge of a tray), and the buttons sound as the game wants:
// one tap for a button, none for the controls that hurry a notice on or leave the
// game-over screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/choice_layouts.h"
#include "dialogs/contract_round_notification.h"
#include "dialogs/game_over_scene.h"
#include "dialogs/notice_layouts.h"
#include "dialogs/panel_layouts.h"
#include "dialogs/round_over_notification.h"
#include "dialogs/score_card_layouts.h"
#include "dialogs/score_card_scene.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"

namespace {

class DialogLayoutTest : public DialogTest {};

/// The table's problems, and no button half on a tray (a panel but the root): a button
/// lies on a tray whole or clear of it, never across its edge.
template <typename Id>
void ExpectSound(const char* name, const LayoutTable<Id>& table) {
    EXPECT_EQ(table.Problems(), std::vector<std::string>{}) << name;
    for (const LayoutPart<Id>& tray : table.Parts()) {
        if (tray.kind != PartKind::Panel || tray.id == table.Root().id) continue;
        const Engine::Box under = table.PlacedBox(tray.id);
        for (const LayoutPart<Id>& button : table.Parts()) {
            if (button.kind != PartKind::Button && button.kind != PartKind::QuietButton) continue;
            if (button.id == table.Root().id) continue;  // a notice that is its own button
            const Engine::Box over = table.PlacedBox(button.id);
            const bool inside = over.Left() >= under.Left() && over.Right() <= under.Right() &&
                                over.Bottom() >= under.Bottom() && over.Top() <= under.Top();
            EXPECT_TRUE(inside || !over.Overlaps(under))
                << name << ": \"" << button.name << "\" lies across the edge of \"" << tray.name << "\"";
        }
    }
}

TEST_F(DialogLayoutTest, EveryTableIsSound) {
    ExpectSound("rank choice", RankMeldSelectionLayout::kTable);
    ExpectSound("suit choice", SuitMeldSelectionLayout::kTable);
    ExpectSound("layoff choice", LayoffMeldSelectionLayout::kTable);
    ExpectSound("round over", RoundOverLayout::kTable);
    ExpectSound("contract round", ContractRoundLayout::kTable);
    ExpectSound("level up", LevelUpLayout::kTable);
    ExpectSound("joker intro", JokerIntroLayout::kTable);
    ExpectSound("discard inspect", DiscardInspectLayout::kTable);
    ExpectSound("contract intro", ContractIntroLayout::kTable);
    ExpectSound("score card", ScoreCardLayout::kTable);
    ExpectSound("game over", GameOverLayout::kTable);
    ExpectSound("player panel", PlayerInfoLayout::kTable);
    ExpectSound("contract player panel", PlayerInfoLayout::kContractTable);
    ExpectSound("player panel in rows", PlayerInfoLayout::kRowsTable);
    ExpectSound("contract player panel in rows", PlayerInfoLayout::kContractRowsTable);
    ExpectSound("header", PlayerHeaderLayout::kTable);
    ExpectSound("header with balances", PlayerHeaderLayout::kBalancesTable);
    ExpectSound("joker button", JokerButtonLayout::kTable);
}

TEST_F(DialogLayoutTest, ButtonsTapOnceAndTheQuietControlsStayQuiet) {
    auto board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(Vantrel::GameMode::Standard));
    auto won = std::make_shared<Vantrel::HandScore>(2);
    won->SetMeldPoints({260, 0});
    board->ScoreCard()->RecordHandScore(won);

    // The score card's continue: one tap.
    auto [cardRoot, card] = Open<ScoreCardScene>(ScoreCardScene::Template(2));
    card->LoadGameProgress(board);
    Seconds(0.5);
    int before = Plays(Sounds::ButtonTap);
    TapPart(ScoreCardLayout::kTable, ScoreCardLayout::Id::ContinueButton);
    EXPECT_EQ(Plays(Sounds::ButtonTap), before + 1);
    Seconds(1);

    // The round-over banner hurries on without a sound.
    auto [banner, unused] = Open<RoundOverNotification>(RoundOverNotification::Template());
    Seconds(0.8);
    before = Plays(Sounds::ButtonTap);
    TapObject(banner);
    EXPECT_EQ(Plays(Sounds::ButtonTap), before);

    // The contract notice's close always taps, also after its exit has begun.
    auto [contractRoot, contract] = Open<ContractRoundNotification>(ContractRoundNotification::Template());
    Seconds(0.5);
    before = Plays(Sounds::ButtonTap);
    TapPart(ContractRoundLayout::kTable, ContractRoundLayout::Id::Hint);
    TapObject(contractRoot->FindChild("Panel"));
    EXPECT_EQ(Plays(Sounds::ButtonTap), before + 2);
    Seconds(1);

    // The game-over screen's way out is silent (the result sound has played).
    auto [overRoot, over] = Open<GameOverScene>(GameOverScene::Template(2));
    over->LoadGameProgress(board);
    Seconds(0.6);
    ASSERT_TRUE(over->continueButton->ActiveInHierarchy());
    before = Plays(Sounds::ButtonTap);
    TapPart(GameOverLayout::kTable, GameOverLayout::Id::ContinueButton);
    EXPECT_EQ(Plays(Sounds::ButtonTap), before);
    EXPECT_TRUE(over->Dismissed());
}

}  // namespace
