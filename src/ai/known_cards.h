#pragma once
// KnownCards: the board's memory of the cards that have become public during the current
// hand (discarded, melded, taken from the discard pile). It answers how many cards of a
// rank, of a face, or how many jokers may still turn up. It records only what any player
// could have seen at the table; it is not a view into hidden hands.
#include <memory>
#include <vector>

#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class KnownCards {
public:
    using CollectionPtr = std::shared_ptr<CardLibrary::CardCollection>;

    /// Empty `cardsLeft` and `discardPile`, no per-seat lists; used when reading a saved game.
    KnownCards();
    /// As above, plus one empty known hand and one empty discarded list per seat.
    explicit KnownCards(int playerCount);

    const CollectionPtr& CardsLeft() const { return cardsLeft; }
    void SetCardsLeft(CollectionPtr value);
    const CollectionPtr& DiscardPile() const { return discardPile; }
    void SetDiscardPile(CollectionPtr value);
    const std::vector<CollectionPtr>& PlayerHands() const { return playerHands; }
    void SetPlayerHands(std::vector<CollectionPtr> value) { playerHands = std::move(value); }
    const std::vector<CollectionPtr>& DiscardedCards() const { return discardedCards; }
    void SetDiscardedCards(std::vector<CollectionPtr> value) { discardedCards = std::move(value); }

    /// Learns from one move: a deal resets everything to the move's deck; an upturn or a
    /// discard moves the card onto the tracked pile; a discard-pile draw puts the card in
    /// the mover's known hand; a meld takes its cards out of play. Other moves teach nothing.
    void ApplyMove(const std::shared_ptr<Move>& move);

    /// Natural cards of `rank` not yet seen face up and not in `exclusion` (the asking
    /// player's hand, may be null), plus the top discard when it is such a card.
    int CardsLeftForRank(int rank, const CardLibrary::CardCollection& exclusion) const;
    int CardsLeftForRank(int rank, const CollectionPtr& exclusion) const;
    /// The same for one face (rank and suit).
    int CardsLeftForSuit(int rank, CardLibrary::PlayingCardSuit suit, const CardLibrary::CardCollection& exclusion) const;
    int CardsLeftForSuit(int rank, CardLibrary::PlayingCardSuit suit, const CollectionPtr& exclusion) const;
    /// The same for jokers.
    int JokersLeft(const CardLibrary::CardCollection& exclusion) const;
    int JokersLeft(const CollectionPtr& exclusion) const;
    /// Whether a card showing this rank and suit lies on the tracked discard pile.
    bool IsCardDiscarded(int rank, CardLibrary::PlayingCardSuit suit) const;
    /// Whether a card of this rank and suit has not been seen face up yet.
    bool IsCardLeft(int rank, CardLibrary::PlayingCardSuit suit) const;

private:
    /// Known hand of a seat, or null for a seat the tracker has no list for.
    CardLibrary::CardCollection* KnownHand(PlayerId player) const;

    /// Cards not yet seen face up in this hand: the whole deck at the deal, minus every
    /// card discarded or melded since. Hidden hands (the asker's own too) are still in it.
    CollectionPtr cardsLeft;
    /// The discard pile of this hand as the tracker saw it, top card last.
    CollectionPtr discardPile;
    /// Per seat: cards it took from the discard pile and has not discarded or melded since.
    std::vector<CollectionPtr> playerHands;
    /// Per seat: emptied at every deal; nothing fills it (kept for the saved-game format).
    std::vector<CollectionPtr> discardedCards;
};

}  // namespace Vantrel
