#include "ai/contract_search.h"

#include "ai/rummy_hand.h"
#include "rules/rummy_meld.h"

namespace Vantrel {

namespace {

/// A run counts towards a contract from four cards on.
constexpr int CONTRACT_RUN = 4;
/// A mask has one bit per card; a hand never holds more than the deck and the powerup.
constexpr std::size_t MAX_CARDS = 64;

}  // namespace

ContractSearch::ContractSearch(const RummyHand& searchedHand, int rank, int series)
    : hand(searchedHand), rankLeft(rank), seriesLeft(series) {
    for (const auto& card : hand) {
        if (card && cards.size() < MAX_CARDS) cards.push_back(card);
    }
}

bool ContractSearch::IsEligible(const RummyMeld& meld) const {
    return (meld.Type() == MeldType::Rank && rankLeft > 0) ||
           (meld.Type() == MeldType::Series && meld.Count() >= CONTRACT_RUN && seriesLeft > 0);
}

ContractSearch::Mask ContractSearch::MaskOf(const RummyMeld& meld) const {
    Mask mask = 0;
    for (const auto& card : meld) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]->UniqueId() == card->UniqueId()) {
                mask |= Mask{1} << i;
                break;
            }
        }
    }
    return mask;
}

bool ContractSearch::StartsCompletion(const RummyMeld& meld) {
    const Mask all = cards.size() == MAX_CARDS ? ~Mask{0} : (Mask{1} << cards.size()) - 1;
    const bool set = meld.Type() == MeldType::Rank;
    return Completes(all & ~MaskOf(meld), rankLeft - (set ? 1 : 0), seriesLeft - (set ? 0 : 1));
}

bool ContractSearch::Completes(Mask left, int rank, int series) {
    if (rank <= 0 && series <= 0) return true;
    // Melding the last card ends the hand before any further meld.
    if (left == 0) return false;
    const auto position = std::make_tuple(left, rank, series);
    if (deadEnds.contains(position)) return false;
    // The list is held by the map, which keeps its elements where they are.
    const std::vector<Candidate>& next = CandidatesOf(left);
    for (const auto& candidate : next) {
        if (candidate.set && rank > 0) {
            if (Completes(left & ~candidate.cards, rank - 1, series)) return true;
        } else if (candidate.run && series > 0) {
            if (Completes(left & ~candidate.cards, rank, series - 1)) return true;
        }
    }
    deadEnds.insert(position);
    return false;
}

const std::vector<ContractSearch::Candidate>& ContractSearch::CandidatesOf(Mask left) {
    auto found = candidates.find(left);
    if (found != candidates.end()) return found->second;
    // The hand's own card objects: the analysis reorders only this collection and builds
    // its candidates from copies of the jokers.
    CardLibrary::CardCollection held;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (left & (Mask{1} << i)) held.AppendCard(cards[i]);
    }
    std::vector<Candidate> list;
    for (const auto& meld : hand.ComputeMeldsForCards(held)) {
        Candidate candidate;
        candidate.set = meld->Type() == MeldType::Rank;
        candidate.run = meld->Type() == MeldType::Series && meld->Count() >= CONTRACT_RUN;
        if (!candidate.set && !candidate.run) continue;
        candidate.cards = MaskOf(*meld);
        list.push_back(candidate);
    }
    return candidates.emplace(left, std::move(list)).first->second;
}

}  // namespace Vantrel
