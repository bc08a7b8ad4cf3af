#pragma once
// Deck: builds the card collections a game starts from, by deck type. No state.
#include <memory>

#include "cards/card_collection.h"
#include "cards/card_enums.h"

namespace CardLibrary {

class Deck {
public:
    Deck() = delete;

    /// A new collection for the type, or null for a type without a deck (Pinochle,
    /// DoublePinochle and the Spider kinds).
    static std::shared_ptr<CardCollection> DeckFromType(DeckType type);
    /// `count` standard 52-card decks: per copy Clubs, Diamonds, Spades, Hearts, ace to king.
    static std::shared_ptr<CardCollection> NewStandardDeck(int count);
    /// `count` standard decks, each followed by the jokers 0J and 1J (54 cards each).
    static std::shared_ptr<CardCollection> NewStandardJokerDeck(int count);
};

}  // namespace CardLibrary
