/*
 * Sizes a hand's three point arrays alike and renders them as one line of text.
 */
#include "rules/hand_score.h"

namespace Vantrel {

namespace {

std::string Join(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The comma goes before every entry but the first: {5, 0, 12} gives "5,0,12", and an empty
        // list gives empty text.
        if (i > 0) text += ",";
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

HandScore::HandScore() = default;

// A negative count gives empty arrays. The other two take their size from meldPoints, which must
// therefore stay declared first.
HandScore::HandScore(int playerCount)
    : meldPoints(static_cast<std::size_t>(playerCount > 0 ? playerCount : 0), 0),
      handPoints(meldPoints.size(), 0),
      bonusPoints(meldPoints.size(), 0) {}

std::string HandScore::ToString() const {
    return "[HandScore: MeldPoints=" + Join(meldPoints) + ", HandPoints=" + Join(handPoints) +
           ", BonusPoints=" + Join(bonusPoints) + "]";
}

}  // namespace Vantrel
