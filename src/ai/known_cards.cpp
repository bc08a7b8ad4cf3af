/*
 * Keeps a running tally of unseen, discarded and picked-up cards from the moves, and answers
 * counting queries from it. A deal fills the unseen cards and later moves only take from them, so
 * a deal, or a state restored through the setters, has to come before queries that should count
 * something. A discarded or upturned card passes to the pile and perhaps on to a known hand, but
 * not back to the unseen cards before the next deal. The queries read the unseen cards and the
 * pile, not the known hands.
 */
#include "ai/known_cards.h"

#include "rules/moves/moves.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;

namespace {

// One shared empty collection stands in for a null exclusion; being static, it outlives the call,
// so returning a reference to it is valid.
const CardCollection& EmptyCollection() {
    static const CardCollection empty;
    return empty;
}

/// Counts the cards of `cardsLeft` that pass `matches` and that the asker does not hold,
/// plus the top discard under the same test: the asker could still take it.
template <typename Match>
int CountLeft(const CardCollection& cardsLeft, const CardCollection& discardPile,
              const CardCollection& exclusion, Match matches) {
    int count = 0;
    for (const auto& card : cardsLeft) {
        if (card && matches(*card) && !exclusion.ContainsCard(card)) ++count;
    }
    // ApplyMove has already taken the top discard out of the cards left, so adding it counts
    // nothing twice. With three sevens unseen and no exclusion, discarding one gives 2 + 1 = 3;
    // once another rank covers it, the count is 2.
    const auto top = discardPile.GetLastCard();
    if (top && matches(*top) && !exclusion.ContainsCard(top)) ++count;
    return count;
}

/// Removes the card with the identity of `card` from the cards left. They are the cards
/// of one deck, each identity once, so the search starts from the top of the deck: the
/// cards played (dealt, drawn, turned up) all came from there.
void RemoveFromCardsLeft(CardCollection& cardsLeft, const std::shared_ptr<PlayingCard>& card) {
    const int index = cardsLeft.LastIndexOfCard(card);
    // A card picked up from the pile and later discarded or melded left this collection when it
    // first went onto the pile; the negative index then makes this a no-op.
    if (index >= 0) cardsLeft.Cards().erase(cardsLeft.Cards().begin() + index);
}

}  // namespace

KnownCards::KnownCards()
    : cardsLeft(std::make_shared<CardCollection>()), discardPile(std::make_shared<CardCollection>()) {}

KnownCards::KnownCards(int playerCount) : KnownCards() {
    for (int seat = 0; seat < playerCount; ++seat) {
        playerHands.push_back(std::make_shared<CardCollection>());
        discardedCards.push_back(std::make_shared<CardCollection>());
    }
}

void KnownCards::SetCardsLeft(CollectionPtr value) {
    // Null becomes an empty collection, because the moves and queries dereference this pointer
    // without a test.
    cardsLeft = value ? std::move(value) : std::make_shared<CardCollection>();
}

void KnownCards::SetDiscardPile(CollectionPtr value) {
    discardPile = value ? std::move(value) : std::make_shared<CardCollection>();
}

CardCollection* KnownCards::KnownHand(PlayerId player) const {
    const int seat = static_cast<int>(player);
    if (seat < 0 || seat >= static_cast<int>(playerHands.size())) return nullptr;
    return playerHands[seat].get();
}

void KnownCards::ApplyMove(const std::shared_ptr<Move>& move) {
    if (!move) return;
    switch (move->MoveType()) {
        case MoveType::Deal: {
            const auto deal = std::static_pointer_cast<DealMove>(move);
            // The collections are emptied in place rather than replaced, so pointers handed out by
            // the getters keep showing current data. A deal without a deck leaves no cards to
            // count.
            for (auto& hand : playerHands) {
                if (hand) hand->RemoveAllCards();
            }
            for (auto& discarded : discardedCards) {
                if (discarded) discarded->RemoveAllCards();
            }
            discardPile->RemoveAllCards();
            cardsLeft->RemoveAllCards();
            if (deal->Deck()) {
                cardsLeft->Cards().reserve(deal->Deck()->Cards().size());
                cardsLeft->AppendCardsFromCollection(*deal->Deck());
            }
            break;
        }
        case MoveType::Upturn: {
            const auto& card = std::static_pointer_cast<UpturnMove>(move)->Card();
            if (!card) break;
            RemoveFromCardsLeft(*cardsLeft, card);
            discardPile->AppendCard(card);
            break;
        }
        case MoveType::Draw: {
            const auto draw = std::static_pointer_cast<DrawMove>(move);
            // A draw from elsewhere shows no card to the table, so the drawn card stays among the
            // cards left.
            if (draw->DrawType() != DrawType::Discard) break;
            auto* hand = KnownHand(draw->Player());
            auto takeFromPile = [&](const std::shared_ptr<PlayingCard>& card) {
                if (!card) return;
                if (hand) hand->AppendCard(card);
                discardPile->RemoveCard(card);
            };
            takeFromPile(draw->Card());
            if (draw->HandCardCount() > 0) {
                for (const auto& card : *draw->HandCards()) takeFromPile(card);
            }
            break;
        }
        case MoveType::Meld: {
            const auto& meld = std::static_pointer_cast<MeldMove>(move)->Meld();
            if (!meld) break;
            auto* hand = KnownHand(move->Player());
            for (const auto& card : *meld) {
                // These cards join no other list here, so they stay out of the counts until the
                // next deal.
                RemoveFromCardsLeft(*cardsLeft, card);
                if (hand) hand->RemoveCard(card);
            }
            break;
        }
        case MoveType::Discard: {
            const auto& card = std::static_pointer_cast<DiscardMove>(move)->Card();
            if (!card) break;
            RemoveFromCardsLeft(*cardsLeft, card);
            discardPile->AppendCard(card);
            if (auto* hand = KnownHand(move->Player())) hand->RemoveCard(card);
            break;
        }
        default:
            break;
    }
}

int KnownCards::CardsLeftForRank(int rank, const CardCollection& exclusion) const {
    return CountLeft(*cardsLeft, *discardPile, exclusion, [rank](const PlayingCard& card) {
        return card.Suit() != PlayingCardSuit::Jokers && card.Rank() == rank;
    });
}

int KnownCards::CardsLeftForRank(int rank, const CollectionPtr& exclusion) const {
    return CardsLeftForRank(rank, exclusion ? *exclusion : EmptyCollection());
}

// The two places have different tests, so CountLeft does not fit: asked for the suit Jokers, the
// loop counts matching cards while the top-card test refuses them.
int KnownCards::CardsLeftForSuit(int rank, PlayingCardSuit suit, const CardCollection& exclusion) const {
    int count = 0;
    for (const auto& card : *cardsLeft) {
        if (card && card->Rank() == rank && card->Suit() == suit && !exclusion.ContainsCard(card)) ++count;
    }
    // The top discard counts only as a natural card.
    const auto top = discardPile->GetLastCard();
    if (top && top->Rank() == rank && top->Suit() == suit && top->Suit() != PlayingCardSuit::Jokers &&
        !exclusion.ContainsCard(top)) {
        ++count;
    }
    return count;
}

int KnownCards::CardsLeftForSuit(int rank, PlayingCardSuit suit, const CollectionPtr& exclusion) const {
    return CardsLeftForSuit(rank, suit, exclusion ? *exclusion : EmptyCollection());
}

int KnownCards::JokersLeft(const CardCollection& exclusion) const {
    return CountLeft(*cardsLeft, *discardPile, exclusion,
                     [](const PlayingCard& card) { return card.Suit() == PlayingCardSuit::Jokers; });
}

int KnownCards::JokersLeft(const CollectionPtr& exclusion) const {
    return JokersLeft(exclusion ? *exclusion : EmptyCollection());
}

// Covered cards count too, not just the top one; a card taken from the pile no longer does.
bool KnownCards::IsCardDiscarded(int rank, PlayingCardSuit suit) const {
    for (const auto& card : *discardPile) {
        if (card && card->Rank() == rank && card->Suit() == suit) return true;
    }
    return false;
}

// The top discard is not looked at: when it is the last copy of a face, this returns false while
// CardsLeftForSuit, with nothing excluded, returns 1. The asker's own unseen cards count as left,
// since there is no exclusion.
bool KnownCards::IsCardLeft(int rank, PlayingCardSuit suit) const {
    for (const auto& card : *cardsLeft) {
        if (card && card->Rank() == rank && card->Suit() == suit) return true;
    }
    return false;
}

}  // namespace Vantrel
