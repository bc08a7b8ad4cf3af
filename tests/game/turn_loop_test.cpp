// The turn loop: whole games of every mode through its stage dispatch, with the person's
// seat played through hints and MakeMove as a table would, and the guards that keep a
// finished game finished, refuse moves and forfeits out of place, drop stale hints and
// never run two computations at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "game/turn_presenter.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sequence.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/storage_manager.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::Move;
using Vantrel::MoveType;
using Vantrel::PlayerId;
using Vantrel::PlayerType;
using Vantrel::RummyBoard;
using Vantrel::TurnLoop;

// A table that writes down what it is asked to show and owes the loop one completion
// for each presentation that has one, paid when the test says.
class ScriptedTable : public Vantrel::TurnPresenter {
public:
    void PresentMove(const std::shared_ptr<Move>& move) override {
        shown.push_back(Vantrel::Enums::Name(move->MoveType()));
        if (move->MoveType() != MoveType::Powerup) ++owed;
    }
    void EnableLocalMove() override {
        shown.push_back("Local");
        if (loop->Board()->CurrentPlayerType() != PlayerType::User) faults.push_back("input on in a computer's turn");
    }
    void PresentHandOver() override {
        shown.push_back("HandOver");
        ++owed;
    }
    void PresentHandSummary() override {
        shown.push_back("Summary");
        ++owed;
    }
    void PresentGameOver(bool forfeited) override { shown.push_back(forfeited ? "GameOverForfeit" : "GameOver"); }
    void PresentDrawHint(const std::shared_ptr<Vantrel::DrawMove>& hint) override { hints.push_back(hint); }
    void PresentMeldHint(const std::shared_ptr<Move>& hint) override { hints.push_back(hint); }

    /// Pays one completion the loop waits for.
    void Answer() {
        if (owed == 0) return;
        --owed;
        loop->PresentationDone();
    }
    int Count(const std::string& what) const {
        int count = 0;
        for (const auto& entry : shown) count += entry == what ? 1 : 0;
        return count;
    }

    TurnLoop* loop = nullptr;
    std::vector<std::string> shown;
    std::vector<std::string> faults;
    std::vector<std::shared_ptr<Move>> hints;
    int owed = 0;
};

class TurnLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Platform::Random::Seed(41);
    }
    void TearDown() override {
        loop.reset();
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::Random::Unseed();
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Information);
    }

    void NewGame(GameMode mode) {
        board = std::make_shared<RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
        board->SaveGame();
        loop = std::make_unique<TurnLoop>(board, scheduler, table);
        table.loop = loop.get();
    }

    // One frame as the scene has it: the scheduler resumes the computations, then the
    // table pays what it owes and the person plays the hint it was shown.
    void Frame() {
        scheduler.Tick(1.0 / 30.0);
        if (scheduler.RunningCount() > 1) table.faults.push_back("two computations at once");
        table.Answer();
        if (!table.hints.empty()) {
            auto hint = table.hints.back();
            table.hints.clear();
            if (!loop->MakeMove(hint)) table.faults.push_back("the person's hint was refused");
        } else if (loop->AwaitingLocalMove() && !loop->ComputingHint()) {
            loop->RequestHint();
        }
    }
    bool RunUntil(const std::function<bool()>& reached, int frames = 200000) {
        for (int frame = 0; frame < frames; ++frame) {
            if (reached()) return true;
            Frame();
        }
        return reached();
    }
    // Frames without the person: the scheduler and the completions only.
    void IdleFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scheduler.Tick(1.0 / 30.0);
            table.Answer();
        }
    }
    int HandSize(PlayerId player) const { return board->HandForPlayer(player)->Count(); }
    // Starts a game and plays on until a computer computes a move.
    void UntilComputerComputes(GameMode mode) {
        NewGame(mode);
        loop->ApplyCurrentStage();
        ASSERT_TRUE(RunUntil([&] { return loop->ComputingMove(); }));
    }
    // Starts a game and plays on until it is the person's Draw stage, input on.
    void UntilPersonDraws() {
        NewGame(GameMode::Standard);
        loop->ApplyCurrentStage();
        for (int frame = 0; frame < 20000; ++frame) {
            if (loop->AwaitingLocalMove() && board->Stage() == GameStage::Draw) return;
            scheduler.Tick(1.0 / 30.0);
            table.Answer();
            if (loop->AwaitingLocalMove()) {
                // The person plays quickly through to the next Draw: the board's first
                // draw, then the discard the computer would choose.
                if (board->Stage() == GameStage::Meld) loop->RequestHint();
                if (!table.hints.empty()) {
                    auto hint = table.hints.back();
                    table.hints.clear();
                    loop->MakeMove(hint);
                }
            }
        }
        FAIL() << "the person never came to draw";
    }

    Platform::Scheduler scheduler;
    ScriptedTable table;
    std::shared_ptr<RummyBoard> board;
    std::unique_ptr<TurnLoop> loop;
};

TEST_F(TurnLoopTest, WholeGamesOfEveryModeRunStageByStageToOneGameOver) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        SCOPED_TRACE(Vantrel::Enums::Name(mode));
        table = ScriptedTable();
        NewGame(mode);
        ASSERT_TRUE(loop->ApplyCurrentStage());
        ASSERT_TRUE(RunUntil([&] { return !table.shown.empty() && table.shown.back().rfind("GameOver", 0) == 0; }));
        EXPECT_EQ(board->Stage(), GameStage::GameOver);
        EXPECT_TRUE(table.faults.empty()) << table.faults.front();
        EXPECT_GT(table.Count("Local"), 0);
        // Every hand: deal, upturn, moves, hand over; between hands the summary; one end.
        const int hands = board->ScoreCard()->HandCount();
        EXPECT_EQ(table.Count("Deal"), hands);
        EXPECT_EQ(table.Count("Upturn"), hands);
        EXPECT_EQ(table.Count("HandOver"), hands);
        EXPECT_EQ(table.Count("Summary"), hands - 1);
        EXPECT_EQ(table.Count("GameOver"), 1);
        for (std::size_t i = 0; i + 1 < table.shown.size(); ++i) {
            if (table.shown[i] == "Deal") {
                EXPECT_EQ(table.shown[i + 1], "Upturn") << "entry " << i;
            }
            if (table.shown[i] == "Summary") {
                EXPECT_EQ(table.shown[i + 1], "Deal") << "entry " << i;
            }
        }
        // Nothing more happens, whatever the table or the scene still sends.
        const auto shown = table.shown;
        loop->PresentationDone();
        EXPECT_TRUE(loop->ApplyCurrentStage());
        IdleFrames(10);
        EXPECT_EQ(table.shown, shown);
        EXPECT_EQ(scheduler.RunningCount(), 0u);
    }
}

TEST_F(TurnLoopTest, AStageIsNeverStartedTwiceAndMovesOutOfTurnAreRefused) {
    NewGame(GameMode::Standard);
    ASSERT_TRUE(loop->ApplyCurrentStage());
    const int deck = board->Deck()->Count();
    // A second dispatch while the deal is shown would deal again.
    EXPECT_FALSE(loop->ApplyCurrentStage());
    EXPECT_EQ(board->Deck()->Count(), deck);
    EXPECT_EQ(table.shown, std::vector<std::string>{"Deal"});
    EXPECT_FALSE(loop->MakeMove(board->GetPossibleDrawMoves().front()));
    table.Answer();
    ASSERT_EQ(table.shown.back(), "Upturn");
    table.Answer();

    // While a computer computes: no second computation, no move of the person, no hint.
    ASSERT_TRUE(RunUntil([&] { return loop->ComputingMove(); }));
    EXPECT_FALSE(loop->ApplyCurrentStage());
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    const int hand = HandSize(PlayerId::One);
    EXPECT_FALSE(loop->MakeMove(board->GetPossibleDrawMoves().front()));
    EXPECT_FALSE(loop->RequestHint());
    EXPECT_FALSE(loop->CanUseJokerPowerup());
    EXPECT_EQ(HandSize(PlayerId::One), hand);

    // In the person's turn the loop waits for a move: a completion is dropped.
    ASSERT_TRUE(RunUntil([&] { return loop->AwaitingLocalMove(); }));
    const auto shown = table.shown;
    loop->PresentationDone();
    EXPECT_EQ(table.shown, shown);
    EXPECT_TRUE(loop->AwaitingLocalMove());
}

TEST_F(TurnLoopTest, AForfeitMidComputationEndsTheGameForGood) {
    struct Case {
        const char* name;
        // How the game ends while the computer computes: through the loop, or on the
        // board behind the loop's back.
        bool throughLoop;
    };
    for (const Case& c : {Case{"the loop's forfeit", true}, Case{"the board's forfeit", false}}) {
        SCOPED_TRACE(c.name);
        table = ScriptedTable();
        UntilComputerComputes(GameMode::Standard);
        const PlayerId mover = board->CurrentPlayer();
        const int hand = HandSize(mover);
        const auto shownBefore = table.shown.size();
        if (c.throughLoop) {
            ASSERT_TRUE(loop->Forfeit(PlayerId::One));
            EXPECT_EQ(table.shown.back(), "GameOverForfeit");
            EXPECT_EQ(scheduler.RunningCount(), 0u);
        } else {
            board->ForfeitForPlayer(PlayerId::One);
        }
        ASSERT_EQ(board->Stage(), GameStage::GameOver);
        EXPECT_EQ(board->Winner(), PlayerId::Two);
        // The computation's result, completions and moves never reach the board.
        IdleFrames(60);
        loop->PresentationDone();
        EXPECT_FALSE(loop->MakeMove(board->GetPossibleDrawMoves().front()));
        EXPECT_EQ(HandSize(mover), hand);
        EXPECT_EQ(board->Stage(), GameStage::GameOver);
        EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
        // The game over is shown once; a second forfeit is refused.
        loop->ApplyCurrentStage();
        loop->ApplyCurrentStage();
        EXPECT_EQ(table.Count("GameOver") + table.Count("GameOverForfeit"), 1);
        EXPECT_EQ(table.shown.size(), shownBefore + 1);
        EXPECT_FALSE(loop->CanForfeit());
        EXPECT_FALSE(loop->Forfeit(PlayerId::One));
        EXPECT_EQ(board->Winner(), PlayerId::Two);
    }
}

TEST_F(TurnLoopTest, AForfeitIsRefusedWhileAHandIsScored) {
    NewGame(GameMode::Standard);
    loop->ApplyCurrentStage();
    ASSERT_TRUE(RunUntil([&] { return !table.shown.empty() && table.shown.back() == "HandOver"; }));
    ASSERT_EQ(board->Stage(), GameStage::HandOver);
    EXPECT_TRUE(loop->AwaitingPresentation());
    EXPECT_FALSE(loop->CanForfeit());
    EXPECT_FALSE(loop->Forfeit(PlayerId::One));
    EXPECT_EQ(board->Stage(), GameStage::HandOver);
    // Scored, the game goes on, and a forfeit is possible again.
    table.Answer();
    EXPECT_EQ(board->ScoreCard()->HandCount(), 1);
    if (board->Stage() == GameStage::Deal) {
        EXPECT_EQ(table.shown.back(), "Summary");
        EXPECT_TRUE(loop->CanForfeit());
    }
}

TEST_F(TurnLoopTest, AHintIsShownOnlyForTheTurnItWasAskedIn) {
    UntilPersonDraws();
    ASSERT_EQ(board->CurrentPlayer(), PlayerId::One);
    // Asked and left alone, it arrives for this Draw stage.
    ASSERT_TRUE(loop->RequestHint());
    EXPECT_FALSE(loop->RequestHint());
    for (int frame = 0; frame < 30 && table.hints.empty(); ++frame) scheduler.Tick(1.0 / 30.0);
    ASSERT_EQ(table.hints.size(), 1u);
    EXPECT_EQ(table.hints.front()->MoveType(), MoveType::Draw);
    table.hints.clear();

    // Asked, then the person draws before it arrives: it is dropped.
    ASSERT_TRUE(loop->RequestHint());
    ASSERT_TRUE(loop->MakeMove(board->GetPossibleDrawMoves().front()));
    EXPECT_FALSE(loop->ComputingHint());
    scheduler.Tick(1.0 / 30.0);
    table.Answer();
    ASSERT_EQ(board->Stage(), GameStage::Meld);
    // A meld-stage hint, then the person discards before it arrives: dropped too.
    ASSERT_TRUE(loop->AwaitingLocalMove());
    ASSERT_TRUE(loop->RequestHint());
    auto card = board->HandForPlayer(PlayerId::One)->Cards().front();
    ASSERT_TRUE(loop->MakeMove(std::make_shared<Vantrel::DiscardMove>(PlayerId::One, card)));
    EXPECT_NE(board->CurrentPlayer(), PlayerId::One);
    IdleFrames(30);
    EXPECT_TRUE(table.hints.empty());
}

TEST_F(TurnLoopTest, TheJokerPowerupIsForThePersonsOwnTurnAndNeedsNoCompletion) {
    UntilPersonDraws();
    ASSERT_EQ(loop->CanUseJokerPowerup(), board->CanAddJoker(PlayerId::One));
    ASSERT_TRUE(loop->CanUseJokerPowerup()) << "a fresh hand can take a powerup joker";
    const int hand = HandSize(PlayerId::One);
    ASSERT_TRUE(loop->UseJokerPowerup());
    EXPECT_EQ(HandSize(PlayerId::One), hand + 1);
    EXPECT_EQ(table.shown.back(), "Powerup");
    EXPECT_EQ(table.owed, 0);
    // The person goes on drawing in the same stage.
    EXPECT_TRUE(loop->AwaitingLocalMove());
    EXPECT_EQ(board->Stage(), GameStage::Draw);
    EXPECT_TRUE(loop->MakeMove(board->GetPossibleDrawMoves().front()));
    EXPECT_EQ(HandSize(PlayerId::One), hand + 2);
}

}  // namespace
