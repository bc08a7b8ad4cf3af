#pragma once
// The running totals and hand history of one game, and the rule that decides its winner.
#include <memory>
#include <vector>

#include "rules/hand_score.h"
#include "rules/rummy_enums.h"

namespace Vantrel {

class ScoreCard {
public:
    /// Winning total outside the Contract mode.
    static constexpr int WINNING_SCORE = 250;
    /// Number of hands a Contract game lasts.
    static constexpr int CONTRACT_HANDS = 4;

    /// Two zero totals, no hands, no winner; used when reading a saved game.
    ScoreCard();
    /// One zero total per seat, no hands, no winner, scored by the rule of `mode`.
    ScoreCard(int playerCount, GameMode mode);
    /// A copy: new totals, a new list holding the same hand scores.
    ScoreCard(const ScoreCard& card);
    ScoreCard& operator=(const ScoreCard&) = default;
    virtual ~ScoreCard() = default;

    /// Adds one finished hand: counts it, appends it, adds it to the totals and decides
    /// the winner (the highest total of 250 or more; in the Contract mode the lowest total
    /// once four hands are played). Ties go to the lower seat.
    virtual void RecordHandScore(const std::shared_ptr<HandScore>& score);

    const std::vector<int>& PlayerScores() const { return playerScores; }
    void SetPlayerScores(std::vector<int> value) { playerScores = std::move(value); }
    const std::vector<std::shared_ptr<HandScore>>& HandScores() const { return handScores; }
    void SetHandScores(std::vector<std::shared_ptr<HandScore>> value) { handScores = std::move(value); }
    /// The winning seat; PlayerId::None (-1) while the game goes on.
    PlayerId Winner() const { return winner; }
    void SetWinner(PlayerId value) { winner = value; }
    GameMode Variant() const { return variant; }
    void SetVariant(GameMode value) { variant = value; }
    int HandCount() const { return handCount; }
    void SetHandCount(int value) { handCount = value; }
    bool IsForfeit() const { return isForfeit; }
    void SetIsForfeit(bool value) { isForfeit = value; }

private:
    std::vector<int> playerScores;
    std::vector<std::shared_ptr<HandScore>> handScores;
    PlayerId winner;
    GameMode variant;
    int handCount;
    bool isForfeit;
};

}  // namespace Vantrel
