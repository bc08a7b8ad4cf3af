// The end of a hand and of a game: hand scores and running totals, the winner in each
// mode, contract rounds, the forfeit, the record of a finished game and its experience.
#include <any>

#include "board_test_support.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"

namespace BoardTest {
namespace {

using CardLibrary::CardCollection;
using Vantrel::Difficulty;
using Vantrel::HandScore;
using Vantrel::ScoreCard;
using Vantrel::StatisticsAccessLayer;
using Vantrel::StatisticType;
using Ints = std::vector<int>;

// Checks scoring in layers: score cards are fed ready-made hand scores, then boards are put
// straight into the state just before EndHand, ForfeitForPlayer or RecordExperience. EndHand turns
// the table and the hands into a HandScore, the score card adds it to the totals and picks the
// winner, and that winner drives the stage, the notices, the saved game and the statistics. The
// saved game and the statistics are reached through static calls rather than the board, so the
// forfeit and experience tests run SetUp and TearDown again around each of their cases.
class BoardScoringTest : public BoardFixture {};

// Builds a hand score for as many seats as hand has entries, so meld and bonus should have the
// same length. An empty bonus skips SetBonusPoints and leaves the points the constructor gave,
// which the cases below expect to add nothing.
std::shared_ptr<HandScore> Score(const Ints& meld, const Ints& hand, const Ints& bonus = {}) {
    auto score = std::make_shared<HandScore>(static_cast<int>(hand.size()));
    score->SetMeldPoints(meld);
    score->SetHandPoints(hand);
    if (!bonus.empty()) score->SetBonusPoints(bonus);
    return score;
}

// One row for ScoreCard::RecordHandScore. The length of totalsBefore sets the number of players,
// and handsBefore is the count before the recorded hand, so 3 makes the recorded hand the fourth.
struct RecordCase {
    const char* name;
    GameMode mode;
    int handsBefore;
    Ints totalsBefore;
    Ints meld;
    Ints hand;
    Ints bonus;
    Ints totalsAfter;
    PlayerId winner;
};

// Outside the contract mode a total grows by meld minus hand plus bonus: 240 + 30 - 5 = 265 in the
// first row. In the contract mode the hand points alone are added, bonus included in what is
// ignored: in the fourth-hand row seat One stays at 30 despite 50 meld and 5 bonus points, and
// seat Two goes from 20 to 35.
TEST_F(BoardScoringTest, RecordHandScoreAddsTheHandAndDecidesTheWinner) {
    const RecordCase cases[] = {
        {"meld points minus deadwood", GameMode::Standard, 3, {240, 100}, {30, 0}, {5, 40}, {}, {265, 60}, PlayerId::One},
        {"below 250 nobody wins", GameMode::Standard, 3, {200, 100}, {30, 0}, {5, 40}, {}, {225, 60}, PlayerId::None},
        {"exactly 250 wins", GameMode::Standard, 0, {245, 0}, {5, 0}, {0, 0}, {}, {250, 0}, PlayerId::One},
        {"two past 250: the higher", GameMode::Standard, 5, {240, 245}, {0, 20}, {0, 0}, {}, {240, 265}, PlayerId::Two},
        {"two equal: the lower seat", GameMode::Standard, 5, {245, 240}, {5, 10}, {0, 0}, {}, {250, 250}, PlayerId::One},
        {"bonus points count", GameMode::Standard, 1, {240, 0}, {0, 0}, {0, 0}, {10, 0}, {250, 0}, PlayerId::One},
        {"totals below 0", GameMode::Standard, 1, {-20, -5}, {0, 0}, {30, 15}, {}, {-50, -20}, PlayerId::None},
        {"three players", GameMode::ThreePlayers, 4, {200, 240, 249}, {60, 10, 1}, {0, 0, 0}, {}, {260, 250, 250},
         PlayerId::One},
        {"three players, third seat", GameMode::ThreePlayers, 4, {0, 100, 240}, {0, 0, 20}, {10, 0, 0}, {}, {-10, 100, 260},
         PlayerId::Three},
        // The contract mode counts deadwood only; the lowest total after four hands wins.
        {"contract, third hand", GameMode::Contract, 2, {30, 20}, {50, 0}, {10, 5}, {}, {40, 25}, PlayerId::None},
        {"contract, fourth hand", GameMode::Contract, 3, {30, 20}, {50, 0}, {0, 15}, {5, 5}, {30, 35}, PlayerId::One},
        {"contract, a tie", GameMode::Contract, 3, {30, 20}, {0, 0}, {10, 20}, {}, {40, 40}, PlayerId::One},
        {"contract, no 250 rule", GameMode::Contract, 0, {0, 0}, {0, 0}, {300, 0}, {}, {300, 0}, PlayerId::None},
    };
    for (const auto& c : cases) {
        // The card starts in mid-game: totals and hand count are set directly, with no hand scores
        // behind them, so a row can sit right at the edge of 250 points or of the fourth hand.
        ScoreCard card(static_cast<int>(c.totalsBefore.size()), c.mode);
        card.SetPlayerScores(c.totalsBefore);
        card.SetHandCount(c.handsBefore);
        const auto score = Score(c.meld, c.hand, c.bonus);
        card.RecordHandScore(score);
        EXPECT_EQ(card.PlayerScores(), c.totalsAfter) << c.name;
        EXPECT_EQ(card.Winner(), c.winner) << c.name;
        EXPECT_EQ(card.HandCount(), c.handsBefore + 1) << c.name;
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(card.HandScores().empty());
        // Compares pointers: the card has to keep the very score object it was given, not an equal
        // copy.
        EXPECT_EQ(card.HandScores().back(), score) << c.name;
    }
}

// One row for RummyBoard::EndHand. The hands are listed by seat, table holds the melds with the
// seat that owns them, and the remaining fields are what EndHand must derive from those cards.
struct EndHandCase {
    const char* name;
    GameMode mode;
    int handsBefore;
    Ints totalsBefore;
    std::vector<std::string> hands;
    std::vector<std::pair<PlayerId, std::string>> table;
    Ints meldPoints;  // of the hand score
    Ints handPoints;
    Ints totals;
    PlayerId winner;
};

// The expected points follow from the cards. In the layer row 7H, 8H and a joker standing for 9H
// give 7 + 8 + 15 = 30, three aces give 45, and the 2C left in hand takes seat Two to 43. In the
// last contract row KH adds 10 to 30, and the resulting 40 to 40 tie goes to seat One.
TEST_F(BoardScoringTest, EndHandScoresTheTableAndTheHands) {
    const EndHandCase cases[] = {
        // Seat One: 10H JH QH on the table (30) and 5C in hand; seat Two: 40 in hand.
        {"the winning hand", GameMode::Standard, 4, {240, 100}, {"5C", "KC,QC,JC,10D"},
         {{PlayerId::One, "10H,JH,QH"}}, {30, 0}, {5, 40}, {265, 60}, PlayerId::One},
        // A joker counts 15 on the table and a laid-off card for the seat that laid it.
        {"points by layer", GameMode::Standard, 0, {0, 0}, {"", "2C"},
         {{PlayerId::One, "7H,8H,9H(0J)"}, {PlayerId::Two, "AS,AD,AC"}}, {30, 45}, {0, 2}, {30, 43}, PlayerId::None},
        {"three seats", GameMode::ThreePlayers, 0, {0, 0, 0}, {"AH", "", "KD,0J"},
         {{PlayerId::Two, "4S,5S,6S,7S"}}, {0, 22, 0}, {15, 0, 25}, {-15, 22, -25}, PlayerId::None},
        // Contract hands score deadwood only; the fourth decides.
        {"contract", GameMode::Contract, 1, {12, 30}, {"", "9D,9S"}, {{PlayerId::One, "3C,3D,3H"}}, {0, 0},
         {0, 18}, {12, 48}, PlayerId::None},
        {"last contract hand", GameMode::Contract, 3, {40, 30}, {"", "KH"}, {{PlayerId::One, "3C,3D,3H"}}, {0, 0},
         {0, 10}, {40, 40}, PlayerId::One},
    };
    for (const auto& c : cases) {
        // A new log for each case, because the counts below are exact and notices of an earlier
        // case would spoil them.
        NotificationLog log;
        auto board = MakeBoard({.mode = c.mode, .hands = c.hands, .stage = GameStage::HandOver, .current = PlayerId::None});
        board->ScoreCard()->SetPlayerScores(c.totalsBefore);
        board->ScoreCard()->SetHandCount(c.handsBefore);
        for (const auto& [player, cards] : c.table) AddTableMeld(*board, player, cards);
        // Puts a saved game in place first. Without it, finding none after a finished game would
        // not show that EndHand removed it.
        board->SaveGame();
        board->EndHand();

        const auto& scores = board->ScoreCard()->HandScores();
        // One entry even when handsBefore is 4, since SetHandCount changes the count without
        // inventing earlier scores.
        ASSERT_EQ(scores.size(), 1u) << c.name;
        EXPECT_EQ(scores[0]->MeldPoints(), c.meldPoints) << c.name;
        EXPECT_EQ(scores[0]->HandPoints(), c.handPoints) << c.name;
        // The parentheses matter: Ints(n, 0) is n zeros, while braces would make a list of the two
        // numbers n and 0.
        EXPECT_EQ(scores[0]->BonusPoints(), Ints(c.hands.size(), 0)) << c.name;
        EXPECT_EQ(board->PlayerScores(), c.totals) << c.name;
        EXPECT_EQ(board->Winner(), c.winner) << c.name;
        EXPECT_EQ(board->Stage(), c.winner == PlayerId::None ? GameStage::Deal : GameStage::GameOver) << c.name;
        EXPECT_EQ(board->CurrentPlayer(), PlayerId::None) << c.name;
        // The current round is the hand count plus one. EndHand has just raised the count to
        // handsBefore + 1, hence + 2.
        EXPECT_EQ(board->CurrentRound(), c.handsBefore + 2) << c.name;
        // A finished game leaves no saved game behind.
        EXPECT_EQ(StorageManager::SavedGame(), c.winner == PlayerId::None ? board : nullptr) << c.name;

        // HandOver carries the score just recorded; GameCompleted follows only a winner.
        ASSERT_EQ(log.Count(RummyBoard::HAND_NOTIFICATION), 1) << c.name;
        // any_cast needs the exact stored type and throws otherwise, so the notice must carry a
        // shared_ptr to HandScore and not, say, a pointer to const. The count asserted above
        // guarantees that there is an entry to read.
        EXPECT_EQ(std::any_cast<std::shared_ptr<HandScore>>(log.Last(RummyBoard::HAND_NOTIFICATION)->data), scores[0]);
        EXPECT_EQ(log.Count(RummyBoard::GAME_NOTIFICATION), c.winner == PlayerId::None ? 0 : 1) << c.name;
        if (c.winner != PlayerId::None) {
            EXPECT_EQ(log.entries.back().name, RummyBoard::GAME_NOTIFICATION) << "after the hand's own notice";
            EXPECT_EQ(std::any_cast<std::shared_ptr<RummyBoard>>(log.entries.back().data), board);
        }
    }
}

// Seat Two wins with 249 + 15 - 2 = 262. Statistics are kept from the point of view of seat One,
// so this win is stored as a loss.
TEST_F(BoardScoringTest, AFinishedGameIsCountedOnceForItsModeAndDifficulty) {
    auto board = MakeBoard({.mode = GameMode::ThreePlayers, .hands = {"", "2C", "3C"}, .stage = GameStage::HandOver});
    board->Config()->SetDifficulty(Difficulty::Hard);
    board->ScoreCard()->SetPlayerScores({10, 249, 0});
    AddTableMeld(*board, PlayerId::Two, "4D,5D,6D");  // seat Two: 249 + 15 - 2
    board->EndHand();
    ASSERT_EQ(board->Winner(), PlayerId::Two);
    // Fixes the mode so that the checks differ only in statistic and difficulty. The Easy and
    // Standard lookups further down must stay 0, which shows that the count went to one mode and
    // one difficulty only.
    const auto count = [](StatisticType type, Difficulty difficulty) {
        return StatisticsAccessLayer::GetStatistic(GameMode::ThreePlayers, type, difficulty);
    };
    EXPECT_EQ(count(StatisticType::GameCount, Difficulty::Hard), 1);
    EXPECT_EQ(count(StatisticType::Loss, Difficulty::Hard), 1);  // the person lost
    EXPECT_EQ(count(StatisticType::Victory, Difficulty::Hard), 0);
    EXPECT_EQ(count(StatisticType::GameCount, Difficulty::Easy), 0);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Standard, StatisticType::GameCount, Difficulty::Hard), 0);

    // A forfeit of a finished game is not a second game.
    board->ForfeitForPlayer(PlayerId::One);
    EXPECT_EQ(count(StatisticType::GameCount, Difficulty::Hard), 1);
    EXPECT_EQ(board->Winner(), PlayerId::Two);
    // The late forfeit must leave no trace at all: neither the winner nor the forfeit mark of the
    // finished game may change.
    EXPECT_FALSE(board->ScoreCard()->IsForfeit());
}

struct ForfeitCase {
    GameMode mode;
    PlayerId forfeiting;
    PlayerId winner;
    GameStage stage;
};

// In these cases a forfeit by seat One hands the game to seat Two, and a forfeit by another seat
// hands it to seat One. The stages differ from row to row to show that a game can be given up
// before, during and after a hand.
TEST_F(BoardScoringTest, ForfeitEndsTheGameAtOnceForTheOtherSide) {
    const ForfeitCase cases[] = {
        {GameMode::ThreePlayers, PlayerId::One, PlayerId::Two, GameStage::Meld},
        {GameMode::ThreePlayers, PlayerId::Three, PlayerId::One, GameStage::Draw},
        {GameMode::Standard, PlayerId::Two, PlayerId::One, GameStage::Deal},
        {GameMode::Contract, PlayerId::One, PlayerId::Two, GameStage::HandOver},
    };
    for (const auto& c : cases) {
        // Runs the fixture's setup again for each case, on top of the call gtest makes before the
        // body. The statistics check below expects exactly 1, which would fail if counts carried
        // over from an earlier row.
        SetUp();
        NotificationLog log;
        auto board = MakeBoard({.mode = c.mode, .hands = {"5C", "6C", "7C"}, .stage = c.stage});
        const int experienceBefore = StatisticsAccessLayer::GetExperience();
        // As in the EndHand test, there must be a saved game for the forfeit to remove.
        board->SaveGame();
        board->ForfeitForPlayer(c.forfeiting);
        EXPECT_EQ(board->Winner(), c.winner);
        EXPECT_TRUE(board->ScoreCard()->IsForfeit());
        EXPECT_EQ(board->Stage(), GameStage::GameOver);
        EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
        EXPECT_EQ(board->ScoreCard()->HandCount(), 0);  // no hand is scored
        EXPECT_EQ(StorageManager::SavedGame(), nullptr);
        EXPECT_EQ(log.Count(RummyBoard::GAME_NOTIFICATION), 1);
        EXPECT_EQ(log.Count(RummyBoard::HAND_NOTIFICATION), 0);
        const bool won = c.winner == PlayerId::One;
        EXPECT_EQ(StatisticsAccessLayer::GetStatistic(c.mode, won ? StatisticType::Victory : StatisticType::Loss,
                                                      Difficulty::Easy),
                  1);
        // A forfeited game earns no experience.
        EXPECT_EQ(board->RecordExperience(), 0);
        EXPECT_EQ(StatisticsAccessLayer::GetExperience(), experienceBefore);
        // Pairs with the SetUp at the top of the loop. The loop uses EXPECT only, because an
        // ASSERT would return early and skip this call.
        TearDown();
    }
}

// One row for RecordExperience. The winner is seen from seat One: a win by seat Two or by seat
// Three both count as a loss.
struct ExperienceCase {
    GameType type;
    Difficulty difficulty;
    PlayerId winner;
    int experience;  // -1: what the second level needs
};

// The amount depends on the result and the difficulty, and a loss is not a fixed share of a win:
// 30 of 60 on Easy, but 54 of 120 on Expert. A tutorial pays the same whoever wins and whatever
// the difficulty.
TEST_F(BoardScoringTest, ExperienceOfAFinishedGame) {
    const ExperienceCase cases[] = {
        {GameType::Single, Difficulty::Easy, PlayerId::One, 60},
        {GameType::Single, Difficulty::Hard, PlayerId::One, 100},
        {GameType::Single, Difficulty::Expert, PlayerId::One, 120},
        {GameType::Single, Difficulty::Easy, PlayerId::Two, 30},
        {GameType::Single, Difficulty::Expert, PlayerId::Two, 54},
        {GameType::Single, Difficulty::Medium, PlayerId::Three, 38},
        {GameType::Tutorial, Difficulty::Expert, PlayerId::One, -1},
        {GameType::Tutorial, Difficulty::Easy, PlayerId::Two, -1},
        {GameType::Single, Difficulty::Hard, PlayerId::None, 0},  // the game is not over
    };
    // Makes the tutorial rows meaningful: if the second level needed 0 points, they could not be
    // told from a game that earns nothing.
    ASSERT_GT(PlayerManager::ExperienceForLevel(2), 0);
    for (const auto& c : cases) {
        SetUp();
        auto board = MakeBoard({.mode = GameMode::ThreePlayers, .type = c.type, .hands = {"5C", "6C", "7C"}});
        board->Config()->SetDifficulty(c.difficulty);
        // Sets the winner directly instead of playing to it, so the experience is tested apart
        // from the scoring that normally decides the winner.
        board->ScoreCard()->SetWinner(c.winner);
        const int expected = c.experience < 0 ? PlayerManager::ExperienceForLevel(2) : c.experience;
        EXPECT_EQ(board->RecordExperience(), expected) << static_cast<int>(c.difficulty);
        // Compares the stored total and not a difference, so it relies on the SetUp above having
        // brought the total back to 0.
        EXPECT_EQ(StatisticsAccessLayer::GetExperience(), expected);
        TearDown();
    }
}

struct ContractCase {
    const char* name;
    int round;
    std::vector<std::string> own;     // seat One's melds
    std::vector<std::string> others;  // seat Two's melds
    bool met;
    int rankLeft;
    int seriesLeft;
};

// The rows pin down what a round asks for: one set and one run in round 1, three sets in round 2,
// two runs in round 3, two sets and a run in round 4. A run needs at least four cards, while three
// are enough for a set. Extra melds of the other kind do not help: in round 2 a run of five leaves
// one set missing.
TEST_F(BoardScoringTest, ContractOfEachRound) {
    const ContractCase cases[] = {
        {"round 1, nothing yet", 1, {}, {}, false, 1, 1},
        {"round 1, a run of three never counts", 1, {"5C,5D,5S", "7H,8H,9H"}, {}, false, 0, 1},
        {"round 1, met", 1, {"5C,5D,5S", "7H,8H,9H,10H"}, {}, true, 0, 0},
        {"round 1, others' melds do not count", 1, {"5C,5D,5S"}, {"7H,8H,9H,10H"}, false, 0, 1},
        {"round 2, two sets and a run of five", 2, {"5C,5D,5S", "9C,9D,9S", "2H,3H,4H,5H,6H"}, {}, false, 1, 0},
        {"round 2, a set of four is one set", 2, {"5C,5D,5S,5H", "9C,9D,9S", "KC,KD,0J"}, {}, true, 0, 0},
        {"round 3", 3, {"2H,3H,4H,5H", "9S,10S,JS"}, {}, false, 0, 1},
        {"round 3, met", 3, {"2H,3H,4H,5H", "9S,10S,JS,QS"}, {}, true, 0, 0},
        {"round 3, more than asked", 3, {"2H,3H,4H,5H", "9S,10S,JS,QS", "4C,5C,6C,7C", "8D,8S,8H"}, {}, true, 0, 0},
        {"round 4", 4, {"5C,5D,5S", "9C,9D,9S"}, {}, false, 0, 1},
        {"round 4, met", 4, {"5C,5D,5S", "9C,9D,9S", "JH,QH,KH,AH"}, {}, true, 0, 0},
        // After the fourth hand the fourth rule holds, and nothing is counted as missing.
        {"round 5", 5, {"5C,5D,5S"}, {}, false, 0, 0},
        {"round 5, met", 5, {"5C,5D,5S", "9C,9D,9S", "JH,QH,KH,AH"}, {}, true, 0, 0},
    };
    for (const auto& c : cases) {
        auto board = MakeBoard({.mode = GameMode::Contract, .hands = {"2C", "3C"}, .stage = GameStage::Meld});
        // The round is not stored by itself but follows from the hand count, so round 3 is reached
        // by claiming two finished hands.
        board->ScoreCard()->SetHandCount(c.round - 1);
        ASSERT_EQ(board->CurrentRound(), c.round);
        for (const auto& meld : c.own) AddTableMeld(*board, PlayerId::One, meld);
        for (const auto& meld : c.others) AddTableMeld(*board, PlayerId::Two, meld);
        EXPECT_EQ(board->HasMetContract(PlayerId::One), c.met) << c.name;
        EXPECT_EQ(board->RankMeldLeftInContract(PlayerId::One), c.rankLeft) << c.name;
        EXPECT_EQ(board->SeriesMeldLeftInContract(PlayerId::One), c.seriesLeft) << c.name;
        // Melds short of the contract hold the discard back until they are taken back.
        EXPECT_EQ(board->HasMeldsShortOfContract(PlayerId::One), !c.met && !c.own.empty()) << c.name;
        EXPECT_EQ(board->HasMeldsShortOfContract(PlayerId::Two), !c.others.empty()) << c.name;

        // Once the flag is set the contract stays met, whatever the table shows.
        board->SetContractMet({true, false});
        EXPECT_TRUE(board->HasMetContract(PlayerId::One)) << c.name;
        EXPECT_FALSE(board->HasMeldsShortOfContract(PlayerId::One)) << c.name;
        // In the row with nothing on the table this was 1 a moment ago; the flag alone brings it
        // to 0.
        EXPECT_EQ(board->RankMeldLeftInContract(PlayerId::One), 0) << c.name;
        EXPECT_EQ(board->SeriesMeldLeftInContract(PlayerId::One), 0) << c.name;
    }
    // Outside the Contract mode no meld holds a discard back.
    auto standard = MakeBoard({.mode = GameMode::Standard, .hands = {"2C", "3C"}, .stage = GameStage::Meld});
    // A run of three would fall short in the contract mode, so the check shows that the mode makes
    // the difference and not the meld.
    AddTableMeld(*standard, PlayerId::One, "7H,8H,9H");
    EXPECT_FALSE(standard->HasMeldsShortOfContract(PlayerId::One));
}

// Plays the end of four hands on one board without dealing in between. The totals must build up
// over the hands, and the game must stop at the fourth.
TEST_F(BoardScoringTest, AContractGameRunsFourHandsAndTheLowestDeadwoodWins) {
    auto board = MakeBoard({.mode = GameMode::Contract, .hands = {"", "9C"}, .stage = GameStage::HandOver});
    const std::vector<std::pair<std::string, std::string>> ends = {{"", "9C"}, {"KD", ""}, {"", "2C,3C"}, {"5S", ""}};
    for (std::size_t hand = 0; hand < ends.size(); ++hand) {
        // EndHand leaves the cards in the hands, so the leftovers have to go before the next pair
        // is put in.
        board->HandForPlayer(PlayerId::One)->RemoveAllCards();
        board->HandForPlayer(PlayerId::Two)->RemoveAllCards();
        board->HandForPlayer(PlayerId::One)->AppendCardsFromCollection(CardCollection(ends[hand].first));
        board->HandForPlayer(PlayerId::Two)->AppendCardsFromCollection(CardCollection(ends[hand].second));
        // EndHand moved the board on to Deal. As no hand is dealt here, the stage is set back by
        // hand before scoring again.
        board->SetStage(GameStage::HandOver);
        board->EndHand();
        EXPECT_EQ(board->Stage(), hand < 3 ? GameStage::Deal : GameStage::GameOver) << hand;
    }
    // Deadwood: seat One 0 + 10 + 0 + 5, seat Two 9 + 0 + 5 + 0.
    EXPECT_EQ(board->PlayerScores(), (Ints{15, 14}));
    EXPECT_EQ(board->Winner(), PlayerId::Two);
    // Seat One lost, and 30 is the amount the table above lists for a loss on Easy.
    EXPECT_EQ(board->RecordExperience(), 30);
}

}  // namespace
}  // namespace BoardTest
