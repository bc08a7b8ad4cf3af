#pragma once
// RummyHand: a player's hand, a card collection that can enumerate every meld its cards
// could form (with or without jokers) and every layoff it could make onto the melds on
// the table. The enumeration is generous and overlapping; choosing among the candidates
// is the caller's business. It changes nothing on the table.
#include <memory>
#include <vector>

#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/moves/meld_move.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"

namespace Vantrel {

class RummyBoard;

class RummyHand : public CardLibrary::CardCollection {
public:
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;
    using MeldPtr = std::shared_ptr<RummyMeld>;
    using MeldList = std::vector<MeldPtr>;
    using MeldMoveList = std::vector<std::shared_ptr<MeldMove>>;

    /// Empty hand; used when reading a saved game.
    RummyHand() = default;
    /// Copies (same identities, new objects) of the cards of `hand`, in order.
    explicit RummyHand(const CardLibrary::CardCollection& hand);
    RummyHand(const RummyHand& hand) = default;
    RummyHand& operator=(const RummyHand& hand) = default;
    /// Copies of the given cards, in order.
    explicit RummyHand(const CardList& cards);

    /// Sorts the hand by suit, then rank (SuitRank).
    void SortHand();

    /// ComputeMeldsForCards on a copy of the hand: the hand keeps its order, the natural
    /// cards of the candidates are the copies (same identities as the hand's cards).
    MeldList ComputePossibleMelds() const;
    /// The same candidates, in the same order, holding the hand's own natural card
    /// objects instead of copies (the hand keeps its order; jokers are copies as always).
    /// For callers that only read the candidates, or copy the one they keep.
    MeldList ComputeMeldsOfOwnCards() const;

    /// Candidate runs (with their joker variants) in SuitRank order of the runs, then
    /// candidate sets by rank 1 to 13. Sorts `playerHand` by SuitRank. Natural cards are
    /// the objects of `playerHand`; jokers are always copies, so the hand's jokers stay
    /// untouched. Duplicates are kept: each appearance is a candidate of its own.
    virtual MeldList ComputeMeldsForCards(CardLibrary::CardCollection& playerHand) const;

    /// Candidate layoffs of this hand onto `tableMelds`, as moves of `player` with
    /// `layoffId` naming the target meld; each distinct group of cards is listed once
    /// (MeldMove::Equals). Layoff cards are copies. Works on trial copies of the table
    /// melds, so the table is not even re-sorted.
    virtual MeldMoveList ComputePossibleLayoffs(const std::vector<MeldPtr>& tableMelds, PlayerId player) const;
    /// The same for the melds of the board and its current player.
    MeldMoveList ComputePossibleLayoffs(const RummyBoard& board) const;

    /// The cards of `discardPile` (copies; the top card first) that would join a meld or
    /// a layoff of this hand if taken together with every card above them. A card that
    /// joins both is listed twice. Empty for an empty pile.
    virtual std::vector<CardPtr> ComputeDiscardMelds(const CardLibrary::CardCollection& discardPile,
                                                     const std::vector<MeldPtr>& tableMelds,
                                                     PlayerId player) const;
    /// The same against the melds of the board and its current player.
    std::vector<CardPtr> ComputeDiscardMelds(const CardLibrary::CardCollection& discardPile,
                                             const RummyBoard& board) const;

    /// False when `card` (a natural card), added to this hand, can be in no meld candidate
    /// of the hand: with at most one joker in hand, no card of its suit within two ranks
    /// of it (the ace next to both the two and the king) and too few of its rank for a
    /// set. True whenever a candidate might hold it (the test is quick, not complete).
    bool MayJoinMelds(const CardLibrary::PlayingCard& card) const;
    /// False when no layoff of any hand onto the table meld `target` can hold the natural
    /// `card`: a set takes only cards of its rank, a run only cards of its suit (with
    /// jokers), so neither ever holds a card of that face.
    static bool LayoffsOntoMayHold(const RummyMeld& target, const CardLibrary::PlayingCard& card);

    /// Appends `move` unless `moves` already holds a move that Equals it.
    static void AddMeldMove(const std::shared_ptr<MeldMove>& move, MeldMoveList& moves);

private:
    /// One joker at either end of a run: below its lowest card, above its highest, and as
    /// a high ace after a king. `i` is the walk index that closed the run of `seriesLen`
    /// cards in `playerHand`. Sorts `meld` by SuitRank.
    void AddJokerMeldsForMeld(RummyMeld& meld, const CardPtr& joker, MeldList& newMelds, int seriesLen,
                              const CardLibrary::CardCollection& playerHand, int i) const;
    /// A joker filling the one-rank gap between `meld`'s card and playerHand[i].
    void AddMiddleJokerMeld(const RummyMeld& meld, const CardPtr& joker, MeldList& newMelds, int seriesLen,
                            const CardLibrary::CardCollection& playerHand, int i) const;
    /// Two jokers around a single natural card: both below, both above, one on each side.
    void AddTwoJokerMeldsForMeld(RummyMeld& meld, const std::vector<CardPtr>& jokers, MeldList& newMelds,
                                 int seriesLen, const CardLibrary::CardCollection& playerHand, int i) const;
};

}  // namespace Vantrel
