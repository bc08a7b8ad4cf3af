#pragma once
// DrawMove: taking the top card of the deck or of the discard pile. `handCards` holds
// further cards taken with a discard-pile draw; the board never fills it, but readers
// treat any card in it as drawn as well.
#include <memory>

#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class DrawMove : public Move {
public:
    /// Type Draw, seat One, from the deck, no card, empty handCards; used when reading a
    /// stored game.
    DrawMove();
    /// Type Draw; handCards a new empty collection.
    DrawMove(Vantrel::PlayerId player, Vantrel::DrawType dt, std::shared_ptr<CardLibrary::PlayingCard> c);

    Vantrel::DrawType DrawType() const { return drawType; }
    void SetDrawType(Vantrel::DrawType value) { drawType = value; }
    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }
    /// The further cards; a new empty collection until one is set (made when first
    /// asked for: the computer player weighs two draws for every one it makes).
    const std::shared_ptr<CardLibrary::CardCollection>& HandCards() const;
    void SetHandCards(std::shared_ptr<CardLibrary::CardCollection> value) {
        handCards = std::move(value);
        handCardsDue = false;
    }
    /// HandCards()->Count() without making the collection (0 for a null one).
    int HandCardCount() const { return handCards ? handCards->Count() : 0; }

private:
    /// Deck or discard pile.
    Vantrel::DrawType drawType = Vantrel::DrawType::Deck;
    /// The card taken.
    std::shared_ptr<CardLibrary::PlayingCard> card;
    /// Further cards taken with a discard-pile draw (always empty in this game).
    mutable std::shared_ptr<CardLibrary::CardCollection> handCards;
    /// Whether `handCards` is still to be made as a new empty collection.
    mutable bool handCardsDue = true;
};

}  // namespace Vantrel
