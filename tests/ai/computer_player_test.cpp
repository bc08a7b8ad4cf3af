// The computer player's scores and decisions on small tables in card notation, and the
// frames its stepwise computations take.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ai/computer_player.h"
#include "ai/rummy_hand.h"
#include "computer_test_support.h"
#include "platform/sequence.h"

namespace {

using namespace ComputerTest;
using Vantrel::ComputerPlayer;
using Vantrel::DrawType;
using Vantrel::MeldType;
using Vantrel::MoveType;

// Seat One holds ten unrelated cards in most tables: the opponent of seat Two then has
// "4 or more" (and "5 or more") cards.
const std::string TEN = "2C,3C,4D,6D,8S,9S,JC,QD,KS,AD";

class ComputerPlayerTest : public Fixture {};

// ----- Scores of new melds ----------------------------------------------------------

struct MeldScoreCase {
    const char* name;
    Difficulty difficulty;
    const char* hand;
    const char* meld;
    const char* drawn;  // the card just taken from the discard pile, or ""
    int expected;
    const char* opponent = nullptr;  // seat One's hand; TEN when unset
};

TEST_F(ComputerPlayerTest, ScoresNewMelds) {
    const MeldScoreCase cases[] = {
        // 5 x 3 cards + 18 points at M = 1.
        {"natural run", Difficulty::Medium, "5H,6H,7H,KC,2D", "5H,6H,7H", "", 33},
        {"natural run with the drawn card", Difficulty::Medium, "5H,6H,7H,KC,2D", "5H,6H,7H", "6H", 83},
        {"natural run at Hard", Difficulty::Hard, "5H,6H,7H,KC,2D", "5H,6H,7H", "", 33},
        // 9H is two above the run: +15 for the connection it keeps.
        {"run with a card two above", Difficulty::Hard, "5H,6H,7H,9H,KC", "5H,6H,7H", "", 48},
        // A joker at the end of a run: V = -200, and -100 for the joker early in the hand.
        {"joker at the end at Hard", Difficulty::Hard, "5H,6H,0J,KC,2D", "5H,6H,7H(0J)", "", -285},
        // At Medium the same joker only costs 5.
        {"joker at the end at Medium", Difficulty::Medium, "5H,6H,0J,KC,2D", "5H,6H,7H(0J)", "", 28},
        {"natural set at Hard", Difficulty::Hard, "5H,5S,5C,KC,2D", "5H,5S,5C", "", 35},
        {"set of four at Hard", Difficulty::Hard, "5H,5S,5C,5D,2D", "5H,5S,5C,5D", "", 90},
        // Laying every card of the hand beats everything.
        {"whole hand", Difficulty::Medium, "5H,6H,7H", "5H,6H,7H", "", 1500},
        // Against an opponent with fewer than four cards the points count three times,
        // at Hard and Expert only.
        {"natural run at Hard, opponent nearly out", Difficulty::Hard, "5H,6H,7H,KC,2D", "5H,6H,7H", "", 15 + 3 * 18,
         "2C,3C,4D"},
        {"natural run at Medium, opponent nearly out", Difficulty::Medium, "5H,6H,7H,KC,2D", "5H,6H,7H", "", 33,
         "2C,3C,4D"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto board = Build({.difficulty = test.difficulty, .one = test.opponent ? test.opponent : TEN, .two = test.hand});
        if (*test.drawn) board->SetDrawnCard(InHand(board, test.drawn));
        ComputerPlayer player(board);
        player.UpdateDifficulty();
        auto move = MeldOf(board, test.meld);
        move->Meld()->SortMeld();
        EXPECT_EQ(player.ScoreMeldMove(move, {}, {}, board), test.expected);
    }
}

TEST_F(ComputerPlayerTest, ExpertScoresOneNaturalAndTwoJokersAsMinus200) {
    auto board = Build({.difficulty = Difficulty::Expert, .one = TEN, .two = "5H,0J,1J,KC,2D"});
    ComputerPlayer player(board);
    player.UpdateDifficulty();
    auto move = MeldOf(board, "5H,0J,1J");
    ASSERT_EQ(move->Meld()->Type(), MeldType::Unknown);
    // r = 0 - 7 x 2 wild cards, V = -200 with five or more opponent cards.
    EXPECT_EQ(player.ScoreMeld(move, {}, {}, board), -214);
}

// ----- Scores of layoffs --------------------------------------------------------------

/// The layoff candidate of the current player's hand with these cards (in the order the
/// hand analysis lists them), or null.
std::shared_ptr<Vantrel::MeldMove> LayoffOf(const BoardPtr& board, const std::string& cards) {
    auto hand = board->HandForPlayer(board->CurrentPlayer());
    for (const auto& layoff : hand->ComputePossibleLayoffs(*board)) {
        if (layoff->Meld()->ToShortString() == cards) return layoff;
    }
    ADD_FAILURE() << "no layoff " << cards;
    return nullptr;
}

struct LayoffScoreCase {
    const char* name;
    Difficulty difficulty;
    const char* hand;
    const char* target;  // laid by seat One
    const char* layoff;
    const char* drawn;
    int expected;
};

TEST_F(ComputerPlayerTest, ScoresLayoffs) {
    const LayoffScoreCase cases[] = {
        // A natural card onto a set: 20 + V.
        {"natural card onto a set", Difficulty::Medium, "5S,KC,2D", "5H,5D,5C", "5S", "", 25},
        {"the drawn card onto a set", Difficulty::Medium, "5S,KC,2D", "5H,5D,5C", "5S", "5S", 75},
        {"joker onto a set at Medium", Difficulty::Medium, "0J,KC,2D", "5H,5D,5C", "0J", "", 35},
        // Expert keeps its jokers from sets while the opponent holds more than two cards
        // (V = -100), and the joker early in the hand costs another 100.
        {"joker onto a set at Expert", Difficulty::Expert, "0J,KC,2D", "5H,5D,5C", "0J", "", -200},
        // A layoff bundle has no rank of its own (0): at Hard only the 2 and 3 of the
        // run's suit count as cards next to its ends (+12, +10), not the JH.
        {"natural card onto a run at Hard", Difficulty::Hard, "9H,JH,KC,2D", "6H,7H,8H", "9H", "", 9},
        {"onto a run with the 2 of its suit", Difficulty::Hard, "9H,2H,KC,3D", "6H,7H,8H", "9H", "", 21},
        // A lone joker onto a run: -10, and V = -100 against four or more opponent cards,
        // except at Easy.
        {"joker onto a run at Medium", Difficulty::Medium, "0J,KC,2D", "6H,7H,8H", "0J", "", -110},
        {"joker onto a run at Easy", Difficulty::Easy, "0J,KC,2D", "6H,7H,8H", "0J", "", 5},
        // The layoff is exactly a meld of the hand: V = 250, -5 per card.
        {"a whole meld of the hand", Difficulty::Medium, "9H,10H,JH,2D", "6H,7H,8H", "9H,10H,JH", "", 235},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto board = Build({.difficulty = test.difficulty, .one = TEN, .two = test.hand,
                            .melds = {{PlayerId::One, test.target}}});
        if (*test.drawn) board->SetDrawnCard(InHand(board, test.drawn));
        ComputerPlayer player(board);
        player.UpdateDifficulty();
        auto layoff = LayoffOf(board, test.layoff);
        ASSERT_TRUE(layoff);
        auto hand = board->HandForPlayer(PlayerId::Two);
        EXPECT_EQ(player.ScoreMeldMove(layoff, hand->ComputePossibleLayoffs(*board), hand->ComputePossibleMelds(), board),
                  test.expected);
    }
}

TEST_F(ComputerPlayerTest, HardPlacesALaidOffJokerOnACardNotSeenYetAndTheBoardTakesIt) {
    // 5H lies on the discard pile: below the run only 9H is still to come.
    std::map<Difficulty, std::set<std::string>> places;
    for (Difficulty difficulty : {Difficulty::Hard, Difficulty::Medium}) {
        for (int run = 0; run < 30; ++run) {
            auto board = Build({.difficulty = difficulty, .one = TEN, .two = "0J,KC,2D", .discard = "5H",
                                .melds = {{PlayerId::One, "6H,7H,8H"}}});
            ComputerPlayer player(board);
            player.UpdateDifficulty();
            auto layoff = LayoffOf(board, "0J");
            ASSERT_TRUE(layoff);
            player.ComputerJokerMapping(layoff);
            const auto& joker = layoff->Meld()->Item(0);
            places[difficulty].insert(joker->ToShortString());
            board->ApplyMove(layoff);
            const auto& target = board->Melds().front();
            EXPECT_EQ(target->Count(), 4);
            EXPECT_TRUE(target->ContainsCard(joker)) << target->ToString();
            EXPECT_EQ(board->HandForPlayer(PlayerId::Two)->Count(), 2);
        }
    }
    EXPECT_EQ(places[Difficulty::Hard], (std::set<std::string>{"9H(0J)"}));
    EXPECT_EQ(places[Difficulty::Medium], (std::set<std::string>{"5H(0J)", "9H(0J)"}));

    // With the 10H the joker has one place only, the gap at 9H, which the target meld
    // fills by itself: the layoff's joker takes that place too.
    auto gap = Build({.one = TEN, .two = "10H,0J,KC,2D", .melds = {{PlayerId::One, "6H,7H,8H"}}});
    ComputerPlayer player(gap);
    auto layoff = LayoffOf(gap, "0J,10H");
    ASSERT_TRUE(layoff);
    player.ComputerJokerMapping(layoff);
    EXPECT_EQ(layoff->Meld()->ToShortString(), "9H(0J),10H");
}

// ----- Meld decisions ---------------------------------------------------------------

TEST_F(ComputerPlayerTest, LaysCardsOffRatherThanMeldingThemWhenATableMeldTakesThemAll) {
    auto board = Build({.one = TEN, .two = "5H,6H,7H,KC,2D", .melds = {{PlayerId::One, "8H,9H,10H"}}});
    ComputerPlayer player(board);
    auto move = player.ComputeMeldMove(board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Meld()->Type(), MeldType::Layoff);
    EXPECT_EQ(move->Meld()->Count(), 3);
    EXPECT_EQ(move->LayoffId(), board->Melds().front()->UniqueId());
}

TEST_F(ComputerPlayerTest, StopsMeldingAndDiscardsWhenNothingScoresAboveZero) {
    auto board = Build({.one = TEN, .two = "2H,7D,KC,9H"});
    ComputerPlayer player(board);
    EXPECT_EQ(player.ComputeMeldMove(board), nullptr);
    auto move = player.GetBestMeldMove(board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->MoveType(), MoveType::Discard);
}

TEST_F(ComputerPlayerTest, EasyStillLaysAMeldWhenEveryCandidateIsMissed) {
    auto board = Build({.difficulty = Difficulty::Easy, .one = TEN, .two = "5H,6H,7H,KC,2D"});
    ComputerPlayer player(board);
    player.SetBaseChance(100);  // every miss test fails
    auto move = player.ComputeMeldMove(board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Meld()->Count(), 3);
}

TEST_F(ComputerPlayerTest, MissesGrowWithTheHandAndTheTurnAndHitLayoffsTwiceAtEasy) {
    // Ten cards in the hand, one meld on the table.
    auto board = Build({.one = TEN, .two = "5S,6S,7S,3H,JH,KC,2D,4C,6C,8C", .melds = {{PlayerId::One, "8H,9H,10H"}}});
    ComputerPlayer player(board);
    auto meld = MeldOf(board, "5S,6S,7S");
    auto layoff = LayoffOf(board, "JH");
    ASSERT_TRUE(layoff);
    auto missRate = [&](auto check, const std::shared_ptr<Vantrel::MeldMove>& move) {
        const int runs = 2000;
        int missed = 0;
        for (int run = 0; run < runs; ++run) missed += check(move) == 0;
        return 100.0 * missed / runs;
    };
    auto medium = [&](const auto& move) { return player.CheckMediumMeldMiss(board, move, 40); };
    auto easy = [&](const auto& move) { return player.CheckEasyMeldMiss(board, move, 40); };
    // 2 x 10 cards.
    EXPECT_NEAR(missRate(medium, meld), 20, 4);
    // 3 x 10 cards, then 10 more for the second decision of the turn.
    EXPECT_NEAR(missRate(easy, meld), 30, 4);
    player.SetBaseChance(10);
    EXPECT_NEAR(missRate(easy, meld), 40, 4);
    // A layoff is tested again against 5 x 1 meld + 12: 1 - 0.6 x 0.83.
    EXPECT_NEAR(missRate(easy, layoff), 50.2, 4);
}

TEST_F(ComputerPlayerTest, HardPlacesAJokerOnACardNotSeenYetWhileEasyPlacesItAnywhere) {
    // Three melds on the table keep the joker of the set from being charged; 5C lies on
    // the discard pile, so only 5D is still unseen.
    const Table table{.one = TEN,
                      .two = "5H,5S,0J,KC,2D",
                      .discard = "7C,5C",
                      .melds = {{PlayerId::One, "2S,3S,4S"}, {PlayerId::One, "8H,9H,10H"}, {PlayerId::One, "JD,QD,KD"}}};
    std::map<Difficulty, std::set<std::string>> places;
    for (Difficulty difficulty : {Difficulty::Hard, Difficulty::Easy}) {
        for (int run = 0; run < 30; ++run) {
            Table variant = table;
            variant.difficulty = difficulty;
            variant.one = "2C,3C,4D,6D,8S,9S,JC,AD,AH,AS";
            auto board = Build(variant);
            ComputerPlayer player(board);
            auto move = player.ComputeMeldMove(board);
            ASSERT_TRUE(move);
            ASSERT_EQ(move->Meld()->Type(), MeldType::Rank);
            for (const auto& card : *move->Meld()) {
                if (card->IsWildCard()) places[difficulty].insert(card->ToShortString());
            }
        }
    }
    EXPECT_EQ(places[Difficulty::Hard], (std::set<std::string>{"5D(0J)"}));
    EXPECT_EQ(places[Difficulty::Easy], (std::set<std::string>{"5C(0J)", "5D(0J)"}));
}

TEST_F(ComputerPlayerTest, TakesAJokerBackWithTheNaturalCardItStandsFor) {
    auto board = Build({.difficulty = Difficulty::Hard, .one = TEN, .two = "7H,KC,2D",
                        .melds = {{PlayerId::One, "6H,7H(0J),8H"}}});
    ComputerPlayer player(board);
    auto swap = player.ComputeSwapMove(board);
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->Card()->ToShortString(), "7H");
    EXPECT_EQ(swap->MeldId(), board->Melds().front()->UniqueId());
    EXPECT_TRUE(board->IsValidSwap(swap->Card()));

    // The meld-phase computation asks for the swap before any meld or layoff.
    Platform::Scheduler scheduler;
    std::shared_ptr<Vantrel::Move> delivered;
    scheduler.Start(player.ComputeMeldMove(board, [&](std::shared_ptr<Vantrel::Move> move) { delivered = move; }),
                    player.Owner());
    scheduler.Tick(1.0 / 30);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->MoveType(), MoveType::Swap);

    // Without a natural card that a table joker stands for there is nothing to swap.
    auto none = Build({.difficulty = Difficulty::Hard, .one = TEN, .two = "5H,KC,2D",
                       .melds = {{PlayerId::One, "6H,7H(0J),8H"}}});
    ComputerPlayer other(none);
    EXPECT_EQ(other.ComputeSwapMove(none), nullptr);
}

// ----- Contract mode ------------------------------------------------------------------

TEST_F(ComputerPlayerTest, ContractSearchLaysAMeldOnlyWhenTheWholeContractCanBeCompleted) {
    struct Case {
        std::string hand;
        int handsPlayed;
        bool completes;
    };
    const Case cases[] = {
        // Round 1: a set and a run of four or more.
        {"5C,5D,5S,7H,8H,9H,KC", 0, false},
        {"5C,5D,5S,7H,8H,9H,10H,KC", 0, true},
        // Round 2: three sets, so three melds deep; two jokers complete two pairs.
        {"5C,5D,5S,7C,7D,7H,10C,10D,10H,2H", 1, true},
        {"5C,5D,5S,7C,7D,0J,10C,10D,1J,2H", 1, true},
        // Three pairs and two jokers make two sets, in whatever order they are tried.
        {"5C,5D,0J,7C,7D,10C,10D,1J,2H,4H", 1, false},
    };
    for (const auto& [hand, handsPlayed, completes] : cases) {
        SCOPED_TRACE(hand);
        auto board = Build({.mode = GameMode::Contract, .difficulty = Difficulty::Hard, .one = TEN, .two = hand,
                            .handsPlayed = handsPlayed});
        ComputerPlayer player(board);
        auto melds = board->HandForPlayer(PlayerId::Two)->ComputePossibleMelds();
        auto move = player.CheckContractMelds(melds, board);
        EXPECT_EQ(move != nullptr, completes);
        if (move) {
            bool contractMeld = move->Meld()->Type() == MeldType::Rank ||
                                (move->Meld()->Type() == MeldType::Series && move->Meld()->Count() >= 4);
            EXPECT_TRUE(contractMeld) << move->ToString();
        }
        // The search works on trial boards only.
        EXPECT_EQ(board->HandForPlayer(PlayerId::Two)->Count(), static_cast<int>(std::count(hand.begin(), hand.end(), ',')) + 1);
        EXPECT_TRUE(board->Melds().empty());
    }
}

TEST_F(ComputerPlayerTest, BeforeTheContractIsMetNoLayoffOrOtherMeldIsConsidered) {
    // Round 3 needs two runs of four: the set and the layoff onto 8H-10H do not count.
    auto board = Build({.mode = GameMode::Contract, .difficulty = Difficulty::Hard, .one = TEN,
                        .two = "5C,5D,5S,JH,KC", .melds = {{PlayerId::Two, "8H,9H,10H"}}, .handsPlayed = 2});
    ComputerPlayer player(board);
    EXPECT_EQ(player.ComputeMeldMove(board), nullptr);
}

// The person's hints in an unmet contract with melds of its own on the table, which the
// table lets go with a discard only once the contract is met or the melds are back in
// the hand: followed one after the other (each applied to the board), the hints end the
// turn with such a discard, whatever the rolls of the difficulty.
TEST_F(ComputerPlayerTest, TheMeldHintsOfAnUnmetContractLeadToADiscardTheTableTakes) {
    struct Case {
        const char* name;
        Difficulty difficulty;
        int handsPlayed;
        const char* hand;
        const char* ownMeld;
        bool contractMet;  // at the discard; else the melds are back in the hand
    };
    const Case cases[] = {
        // A run of three counts for no contract; taken back, its cards and the king of the
        // hand make a run of four, and the fives a set (which Hard never passes over).
        {"run of three", Difficulty::Hard, 0, "4C,5C,KC,5D,10D,QD,2H,5H", "QC,KC(0J),AC", true},
        // Half of the contract laid: the run completes it, even where Easy's roll misses it.
        {"set laid, run in the hand", Difficulty::Easy, 0, "6H,7H,8H,9H,KC,2S,QD", "5C,5D,5H", true},
        // Round 3 asks for two runs: a set counts for nothing, and one run is not enough.
        {"set laid in a round of runs", Difficulty::Easy, 2, "8H,9H,10H,JH,KC,2S", "5C,5D,5S", false},
        // Nothing to take back: the discard is the hint.
        {"nothing laid", Difficulty::Easy, 0, "2C,5D,9S,KH", "", false},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            Platform::Random::Seed(seed);
            std::vector<TableMeld> melds;
            if (*c.ownMeld) melds.push_back({PlayerId::One, c.ownMeld});
            auto board = Build({.mode = GameMode::Contract, .difficulty = c.difficulty, .one = c.hand,
                                .two = "3S,4S,7D,8D,JS,QS,KD,2D,6S,10S", .melds = melds, .current = PlayerId::One, .handsPlayed = c.handsPlayed});
            ComputerPlayer player(board);
            Platform::Scheduler scheduler;
            std::string moves;
            std::shared_ptr<Vantrel::Move> hint;
            for (int step = 0; step < 8; ++step) {
                hint = nullptr;
                scheduler.Start(player.ComputeMeldHint(board, [&](std::shared_ptr<Vantrel::Move> move) { hint = move; }),
                                player.Owner());
                scheduler.Tick(1.0 / 30);
                ASSERT_NE(hint, nullptr);
                moves += std::string(moves.empty() ? "" : ",") + Vantrel::Enums::Name(hint->MoveType());
                if (hint->MoveType() == MoveType::Discard) break;
                board->ApplyMove(hint);
                ASSERT_EQ(board->Stage(), GameStage::Meld) << moves;
            }
            ASSERT_EQ(hint->MoveType(), MoveType::Discard) << moves;
            const bool met = board->HasMetContract(PlayerId::One);
            EXPECT_TRUE(met || !board->HasMeldedCards(PlayerId::One)) << "a discard the table refuses after " << moves;
            EXPECT_EQ(met, c.contractMet) << moves;
        }
    }
}

TEST_F(ComputerPlayerTest, ContractDrawThatCompletesTheContractScores1000AndChangesNothing) {
    auto board = Build({.mode = GameMode::Contract, .difficulty = Difficulty::Hard, .one = TEN,
                        .two = "5C,5D,5S,7H,8H,9H,KC", .discard = "2S,10H", .stage = GameStage::Draw});
    board->SaveGame();
    const std::string saved = Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY);
    const std::string hand = board->HandForPlayer(PlayerId::Two)->ToShortString();
    const int deckCount = board->Deck()->Count();
    ComputerPlayer player(board);
    auto top = board->DiscardPile()->GetLastCard();
    EXPECT_EQ(player.ScoreDrawMove(std::make_shared<Vantrel::DrawMove>(PlayerId::Two, DrawType::Discard, top)), 1000);
    EXPECT_EQ(player.ScoreDrawMove(std::make_shared<Vantrel::DrawMove>(PlayerId::Two, DrawType::Deck,
                                                                       board->Deck()->GetLastCard())),
              10);
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY), saved);
    EXPECT_EQ(board->HandForPlayer(PlayerId::Two)->ToShortString(), hand);
    EXPECT_EQ(board->DiscardPile()->GetLastCard(), top);
    EXPECT_EQ(board->Deck()->Count(), deckCount);
}

// ----- Draws ----------------------------------------------------------------------------

TEST_F(ComputerPlayerTest, AJokerOnTheDiscardPileIsAlwaysWorthTaking) {
    for (GameMode mode : {GameMode::Standard, GameMode::Contract}) {
        auto board = Build({.mode = mode, .one = TEN, .two = "2H,7D,KC", .discard = "4H,1J", .stage = GameStage::Draw});
        ComputerPlayer player(board);
        auto draw = std::make_shared<Vantrel::DrawMove>(PlayerId::Two, DrawType::Discard, board->DiscardPile()->GetLastCard());
        EXPECT_EQ(player.ScoreDrawMove(draw), 1000);
    }
}

struct DrawScoreCase {
    const char* name;
    GameMode mode;
    const char* hand;
    std::vector<TableMeld> melds;
    const char* top;
    int expected;
};

TEST_F(ComputerPlayerTest, ScoresDiscardPileDraws) {
    const DrawScoreCase cases[] = {
        // The card completes the run 5H-7H of the hand (no drawn-card bonus yet).
        {"completes a meld", GameMode::Standard, "5H,6H,KC,2D", {}, "7H", 33},
        {"goes onto a table meld", GameMode::Standard, "KC,2D,4S", {{PlayerId::One, "6H,7H,8H"}}, "9H", 9},
        {"fits nowhere", GameMode::Standard, "KC,2D,4S", {}, "9H", 0},
        // Contract round 1 at Hard: a pair to go with the card gives 100, one card of the
        // rank 10; cards near it in its suit add 100 (two) or 5 (one).
        {"contract pair", GameMode::Contract, "5C,5D,8H,KD,2H", {}, "5S", 100},
        {"contract single of the rank", GameMode::Contract, "5C,8H,KD,2H", {}, "5S", 10},
        {"contract two near in the suit", GameMode::Contract, "6S,7S,KD,2H,10C", {}, "5S", 100},
        {"contract one near in the suit and one of the rank", GameMode::Contract, "7S,5C,KD,2H,10C", {}, "5S", 15},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto board = Build({.mode = test.mode, .difficulty = Difficulty::Hard, .one = TEN, .two = test.hand,
                            .discard = test.top, .melds = test.melds, .stage = GameStage::Draw});
        ComputerPlayer player(board);
        player.UpdateDifficulty();
        auto draw = std::make_shared<Vantrel::DrawMove>(PlayerId::Two, DrawType::Discard, board->DiscardPile()->GetLastCard());
        EXPECT_EQ(player.ScoreDrawMove(draw), test.expected);
    }
}

TEST_F(ComputerPlayerTest, EqualDeckAndDiscardScoresAreBothChosen) {
    // Contract round 1: the 9S pairs with the 9H (10) and connects to no spade, like a
    // deck draw (10).
    std::map<DrawType, int> chosen;
    for (int run = 0; run < 40; ++run) {
        auto board = Build({.mode = GameMode::Contract, .difficulty = Difficulty::Hard, .one = TEN.substr(0, 14) + ",AH",
                            .two = "9H,2D,4C,KS,6H,QC", .discard = "9S", .stage = GameStage::Draw});
        ComputerPlayer player(board);
        Platform::Scheduler scheduler;
        std::shared_ptr<Vantrel::DrawMove> draw;
        scheduler.Start(player.ComputeDrawMove(board, [&](std::shared_ptr<Vantrel::DrawMove> move) { draw = move; }),
                        player.Owner());
        for (int frame = 0; frame < 3; ++frame) scheduler.Tick(1.0 / 30);
        ASSERT_TRUE(draw);
        ++chosen[draw->DrawType()];
    }
    EXPECT_GT(chosen[DrawType::Deck], 5);
    EXPECT_GT(chosen[DrawType::Discard], 5);
}

// ----- Discards -------------------------------------------------------------------------

TEST_F(ComputerPlayerTest, MediumDiscardsHighCardsWhenTheOpponentIsNearlyOut) {
    auto board = Build({.one = "2C,3C", .two = "3D,KD,8S"});
    ComputerPlayer player(board);
    player.UpdateDifficulty();
    EXPECT_EQ(player.ScoreDiscard(InHand(board, "KD"), board), -20);
    EXPECT_EQ(player.ScoreDiscard(InHand(board, "3D"), board), -6);
    EXPECT_EQ(player.ComputeDiscardMove(board)->Card()->ToShortString(), "KD");

    auto oneCardLeft = Build({.one = "2C", .two = "3D,KD,8S"});
    ComputerPlayer other(oneCardLeft);
    other.UpdateDifficulty();
    EXPECT_EQ(other.ScoreDiscard(InHand(oneCardLeft, "KD"), oneCardLeft), -30);
}

TEST_F(ComputerPlayerTest, KeepsConnectedCardsAndValuesThemByTheCardsStillToCome) {
    // Hard, opponent with five cards: A = -V, M = 2. The 7S and 8S are neighbours: each is
    // worth 10 x (6S and 9S still to come) more than the lone 2D... unless they were seen.
    const std::string five = "2C,3C,4D,6D,JC";
    auto board = Build({.difficulty = Difficulty::Hard, .one = five, .two = "7S,8S,2D,KC"});
    ComputerPlayer player(board);
    player.UpdateDifficulty();
    EXPECT_EQ(player.ScoreDiscard(InHand(board, "7S"), board), -7 + 10 * 2 * 2);
    EXPECT_EQ(player.ScoreDiscard(InHand(board, "2D"), board), -2);
    EXPECT_EQ(player.ComputeDiscardMove(board)->Card()->ToShortString(), "KC");

    auto seen = Build({.difficulty = Difficulty::Hard, .one = five, .two = "7S,8S,2D,KC",
                       .discard = "6S,9S,5H"});
    ComputerPlayer other(seen);
    other.UpdateDifficulty();
    EXPECT_EQ(other.ScoreDiscard(InHand(seen, "7S"), seen), -7);
}

struct DiscardScoreCase {
    const char* name;
    GameMode mode;
    Difficulty difficulty;
    const char* hand;
    const char* discard;
    std::vector<TableMeld> melds;
    const char* card;
    int expected;
};

TEST_F(ComputerPlayerTest, ScoresDiscards) {
    // Seat One holds ten cards: A = 2 x V and M = 3 outside the contract.
    const DiscardScoreCase cases[] = {
        // Contract round 1 (a set and a run): 10 - V, raised for pairs, triples and
        // cards near each other in one suit; the difficulty plays no part.
        {"contract pair", GameMode::Contract, Difficulty::Hard, "5C,5D,7H,KD,2H", "", {}, "5C", 30},
        {"contract triple", GameMode::Contract, Difficulty::Easy, "5C,5D,5H,KH,2S", "", {}, "5C", 105},
        {"contract three near in a suit", GameMode::Contract, Difficulty::Hard, "9H,10H,QH,2S,5C", "", {}, "9H", 101},
        {"contract two near in a suit", GameMode::Contract, Difficulty::Medium, "9H,QH,2S", "", {}, "9H", 26},
        {"easy", GameMode::Standard, Difficulty::Easy, "5H,5S,2D", "", {}, "2D", 10},
        // Same rank: 5 x 2 jokers to come + 12 x (5C, 5D to come).
        {"pair", GameMode::Standard, Difficulty::Medium, "5H,5S,2D", "", {}, "5H", 10 + 3 * 34},
        // The joker of rank 1 counts as an ace: 5 x 1 joker + 12 x (AC, AS, AD).
        {"ace beside the joker of rank 1", GameMode::Standard, Difficulty::Medium, "AH,1J,2D", "", {}, "AH", 40 + 3 * 41},
        // Ace and king of one suit: 10 x (QH to come).
        {"ace beside the king", GameMode::Standard, Difficulty::Medium, "AH,KH,2S", "", {}, "KH", 20 + 3 * 10},
        // Two below a run on the table: 9 x (5H to come).
        {"two below a table run", GameMode::Standard, Difficulty::Medium, "4H,KC,2D", "", {{PlayerId::One, "6H,7H,8H"}},
         "4H", 8 + 3 * 9},
        // Top discards of the same suit count at Expert only: 14 x (8H to come).
        {"gap to a top discard at Expert", GameMode::Standard, Difficulty::Expert, "7H,2S,KC", "5C,9H", {}, "7H", 14 + 3 * 14},
        {"gap to a top discard at Hard", GameMode::Standard, Difficulty::Hard, "7H,2S,KC", "5C,9H", {}, "7H", 14},
        // A top discard of the same rank: 6 x (7S, 7D and the 7C on top).
        {"rank of a top discard at Hard", GameMode::Standard, Difficulty::Hard, "7H,2S,KC", "7C", {}, "7H", 14 + 3 * 18},
        // A gap of one card in the hand counts from Hard up: 8 x (6H to come).
        {"gap in the hand at Hard", GameMode::Standard, Difficulty::Hard, "5H,7H,KC", "", {}, "5H", 10 + 3 * 8},
        {"gap in the hand at Medium", GameMode::Standard, Difficulty::Medium, "5H,7H,KC", "", {}, "5H", 10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto board = Build({.mode = test.mode, .difficulty = test.difficulty, .one = TEN, .two = test.hand,
                            .discard = test.discard, .melds = test.melds});
        ComputerPlayer player(board);
        player.UpdateDifficulty();
        EXPECT_EQ(player.ScoreDiscard(InHand(board, test.card), board), test.expected);
    }
}

TEST_F(ComputerPlayerTest, NeverDiscardsTheCardJustTakenUnlessItIsTheLastOne) {
    for (int run = 0; run < 20; ++run) {
        auto board = Build({.difficulty = Difficulty::Easy, .one = TEN, .two = "3D,KD"});
        board->SetDrawnCard(InHand(board, "KD"));
        ComputerPlayer player(board);
        EXPECT_EQ(player.ComputeDiscardMove(board)->Card()->ToShortString(), "3D");
    }
    auto last = Build({.difficulty = Difficulty::Easy, .one = TEN, .two = "KD"});
    last->SetDrawnCard(InHand(last, "KD"));
    ComputerPlayer player(last);
    EXPECT_EQ(player.ComputeDiscardMove(last)->Card()->ToShortString(), "KD");
}

TEST_F(ComputerPlayerTest, EasyNeverDiscardsAJokerWhileItHoldsAnotherCard) {
    std::set<std::string> discarded;
    for (int run = 0; run < 30; ++run) {
        auto board = Build({.difficulty = Difficulty::Easy, .one = TEN, .two = "0J,5C,9D"});
        ComputerPlayer player(board);
        discarded.insert(player.ComputeDiscardMove(board)->Card()->ToShortString());
    }
    EXPECT_EQ(discarded, (std::set<std::string>{"5C", "9D"}));
    auto jokers = Build({.difficulty = Difficulty::Easy, .one = TEN, .two = "0J,1J"});
    ComputerPlayer player(jokers);
    EXPECT_EQ(player.ComputeDiscardMove(jokers)->Card()->Suit(), PlayingCardSuit::Jokers);
}

// ----- Stepwise computations -----------------------------------------------------------

TEST_F(ComputerPlayerTest, DrawComputationTakesOneFramePerCandidateAndCallsBackOnce) {
    for (bool emptyDeck : {false, true}) {
        SCOPED_TRACE(emptyDeck ? "discard pile only" : "deck and discard pile");
        auto board = Build({.one = TEN, .two = "2H,7D,KC", .discard = "4H", .stage = GameStage::Draw,
                            .emptyDeck = emptyDeck});
        ComputerPlayer player(board);
        player.SetBaseChance(30);
        Platform::Scheduler scheduler;
        int calls = 0;
        scheduler.Start(player.ComputeDrawMove(board, [&](std::shared_ptr<Vantrel::DrawMove> move) {
            ++calls;
            EXPECT_TRUE(move);
        }), player.Owner());
        const int frames = emptyDeck ? 1 : 2;
        for (int frame = 1; frame <= frames + 2; ++frame) {
            EXPECT_EQ(calls, 0) << "before frame " << frame;
            scheduler.Tick(1.0 / 30);
            if (frame == frames) break;
        }
        EXPECT_EQ(calls, 1);
        for (int frame = 0; frame < 3; ++frame) scheduler.Tick(1.0 / 30);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(player.BaseChance(), 0);
    }
}

TEST_F(ComputerPlayerTest, MeldComputationTakesOneFrameAndRaisesTheBaseChance) {
    auto board = Build({.one = TEN, .two = "5H,6H,7H,KC,2D"});
    ComputerPlayer player(board);
    Platform::Scheduler scheduler;
    std::vector<std::shared_ptr<Vantrel::Move>> delivered;
    scheduler.Start(player.ComputeMeldMove(board, [&](std::shared_ptr<Vantrel::Move> move) { delivered.push_back(move); }),
                    player.Owner());
    EXPECT_TRUE(delivered.empty());
    scheduler.Tick(1.0 / 30);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->MoveType(), MoveType::Meld);
    EXPECT_EQ(player.BaseChance(), 10);
    scheduler.Tick(1.0 / 30);
    EXPECT_EQ(delivered.size(), 1u);
    // The game's board is only read.
    EXPECT_EQ(board->HandForPlayer(PlayerId::Two)->Count(), 5);
    EXPECT_TRUE(board->Melds().empty());
}

TEST_F(ComputerPlayerTest, AComputationStopsQuietlyWhenThePlayerIsGone) {
    auto board = Build({.one = TEN, .two = "2H,7D,KC", .discard = "4H", .stage = GameStage::Draw});
    auto player = std::make_unique<ComputerPlayer>(board);
    Platform::Scheduler scheduler;
    int calls = 0;
    scheduler.Start(player->ComputeDrawMove(board, [&](std::shared_ptr<Vantrel::DrawMove>) { ++calls; }), player->Owner());
    player.reset();
    for (int frame = 0; frame < 4; ++frame) scheduler.Tick(1.0 / 30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

}  // namespace
