#pragma once
// ContractSearch: whether a hand can complete the unmet contract of its Contract round in
// one turn, laying one meld after another as the hand analysis lists them. The position
// after a meld is only the cards left in the hand and the sets and runs still missing,
// so the search walks bit masks over the hand's cards instead of trial boards, asks the
// hand analysis once per set of cards left and remembers the positions that lead
// nowhere.
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "cards/playing_card.h"

namespace Vantrel {

class RummyHand;
class RummyMeld;

class ContractSearch {
public:
    /// A search over the cards of `hand` for a contract that still needs `rankLeft` sets
    /// and `seriesLeft` runs of four or more cards.
    ContractSearch(const RummyHand& hand, int rankLeft, int seriesLeft);

    /// Whether `meld` (a candidate of the hand) counts towards the contract as it stands.
    bool IsEligible(const RummyMeld& meld) const;
    /// Whether laying the eligible `meld` meets the contract, or leaves cards from which
    /// further eligible melds meet it.
    bool StartsCompletion(const RummyMeld& meld);

private:
    /// Cards of the hand by their place in `cards`, one bit each.
    using Mask = std::uint64_t;
    /// A candidate meld of a set of cards, as far as the contract cares.
    struct Candidate {
        Mask cards = 0;
        bool set = false;
        bool run = false;
    };

    /// The cards of `meld` that the hand holds (by identity).
    Mask MaskOf(const RummyMeld& meld) const;
    /// Whether the cards `left` complete a contract that still needs that many melds.
    bool Completes(Mask left, int rankLeft, int seriesLeft);
    /// The candidates that the hand analysis finds in the cards `left`, computed once.
    const std::vector<Candidate>& CandidatesOf(Mask left);

    const RummyHand& hand;
    std::vector<std::shared_ptr<CardLibrary::PlayingCard>> cards;
    int rankLeft;
    int seriesLeft;
    std::unordered_map<Mask, std::vector<Candidate>> candidates;
    /// Positions (cards left, sets and runs still needed) from which no completion exists.
    std::set<std::tuple<Mask, int, int>> deadEnds;
};

}  // namespace Vantrel
