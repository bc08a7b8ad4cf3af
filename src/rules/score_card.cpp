/*
 * Folds each finished hand into per-seat totals and picks the winner in the same pass. The variant
 * fixes both the sign of hand points and whether the highest or lowest total wins, so it must be
 * set before the first hand is recorded.
 */
#include "rules/score_card.h"

namespace Vantrel {

namespace {

int EntryOrZero(const std::vector<int>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

}  // namespace

ScoreCard::ScoreCard()
    : playerScores(2, 0), winner(PlayerId::None), variant(GameMode::Standard), handCount(0), isForfeit(false) {}

ScoreCard::ScoreCard(int playerCount, GameMode mode)
    : playerScores(static_cast<std::size_t>(playerCount > 0 ? playerCount : 0), 0),
      winner(PlayerId::None),
      variant(mode),
      handCount(0),
      isForfeit(false) {}

ScoreCard::ScoreCard(const ScoreCard& card)
    : playerScores(card.playerScores),
      handScores(card.handScores),
      winner(card.winner),
      variant(card.variant),
      handCount(card.handCount),
      isForfeit(card.isForfeit) {}

// A null score still counts as a hand and is stored, but leaves the totals unchanged.
void ScoreCard::RecordHandScore(const std::shared_ptr<HandScore>& score) {
    handCount += 1;
    handScores.push_back(score);

    // Highest total starts at 0, so a seat below 0 never counts as the highest;
    // only strictly better totals replace the kept seat, so ties stay with the lower seat.
    int highScore = 0;
    int highSeat = -1;
    int lowScore = 0;
    int lowSeat = -1;
    for (std::size_t i = 0; i < playerScores.size(); ++i) {
        if (score) {
            if (variant == GameMode::Contract) {
                playerScores[i] += EntryOrZero(score->HandPoints(), i);
            } else {
                // With meld 60, bonus 10 and hand 15, a seat gains 55 here but 15 in Contract.
                playerScores[i] += EntryOrZero(score->MeldPoints(), i) + EntryOrZero(score->BonusPoints(), i) -
                                   EntryOrZero(score->HandPoints(), i);
            }
        }
        if (playerScores[i] > highScore) {
            highScore = playerScores[i];
            highSeat = static_cast<int>(i);
        }
        // The first seat is taken unconditionally, since positive totals would never fall below
        // the initial 0. Totals 40, 25, 25 give seat 1.
        if (lowSeat < 0 || playerScores[i] < lowScore) {
            lowScore = playerScores[i];
            lowSeat = static_cast<int>(i);
        }
    }

    // An earlier winner stays when neither condition holds.
    if (variant != GameMode::Contract) {
        if (highSeat >= 0 && highScore >= WINNING_SCORE) winner = static_cast<PlayerId>(highSeat);
    } else if (handCount >= CONTRACT_HANDS && lowSeat >= 0) {
        winner = static_cast<PlayerId>(lowSeat);
    }
}

}  // namespace Vantrel
