#pragma once
// The points of one finished hand, one entry per seat: meld points, deadwood and bonus.
#include <string>
#include <vector>

namespace Vantrel {

class HandScore {
public:
    /// Empty arrays; used when reading a saved game.
    HandScore();
    /// Every array holds one zero per seat.
    explicit HandScore(int playerCount);

    /// Points of the cards each seat laid on the table in this hand (0 in the Contract mode).
    const std::vector<int>& MeldPoints() const { return meldPoints; }
    void SetMeldPoints(std::vector<int> value) { meldPoints = std::move(value); }
    /// Deadwood each seat held when the hand ended.
    const std::vector<int>& HandPoints() const { return handPoints; }
    void SetHandPoints(std::vector<int> value) { handPoints = std::move(value); }
    /// Bonus points; no rule awards any, so every entry stays 0.
    const std::vector<int>& BonusPoints() const { return bonusPoints; }
    void SetBonusPoints(std::vector<int> value) { bonusPoints = std::move(value); }

    /// "[HandScore: MeldPoints={0}, HandPoints={1}, BonusPoints={2}]", entries joined by ",".
    std::string ToString() const;

private:
    std::vector<int> meldPoints;
    std::vector<int> handPoints;
    std::vector<int> bonusPoints;
};

}  // namespace Vantrel
