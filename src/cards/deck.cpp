#include "cards/deck.h"

#include <algorithm>

namespace CardLibrary {
namespace {

/// The cards of one deck without jokers.
constexpr int STANDARD_CARDS = 52;

constexpr PlayingCardSuit kDeckSuits[] = {PlayingCardSuit::Clubs, PlayingCardSuit::Diamonds,
                                          PlayingCardSuit::Spades, PlayingCardSuit::Hearts};

void AppendStandardCards(CardCollection& deck) {
    for (PlayingCardSuit suit : kDeckSuits) {
        for (int rank = 1; rank <= 13; ++rank) deck.AppendCard(std::make_shared<PlayingCard>(rank, suit));
    }
}

}  // namespace

std::shared_ptr<CardCollection> Deck::DeckFromType(DeckType type) {
    switch (type) {
        case DeckType::Cribbage:
        case DeckType::Klondike: return NewStandardDeck(1);
        case DeckType::SpiteMalice: return NewStandardDeck(2);
        case DeckType::StandardJoker: return NewStandardJokerDeck(1);
        default: return nullptr;
    }
}

std::shared_ptr<CardCollection> Deck::NewStandardDeck(int count) {
    auto deck = std::make_shared<CardCollection>();
    deck->Cards().reserve(static_cast<std::size_t>(std::max(count, 0) * STANDARD_CARDS));
    for (int copy = 0; copy < count; ++copy) AppendStandardCards(*deck);
    return deck;
}

std::shared_ptr<CardCollection> Deck::NewStandardJokerDeck(int count) {
    auto deck = std::make_shared<CardCollection>();
    deck->Cards().reserve(static_cast<std::size_t>(std::max(count, 0) * (STANDARD_CARDS + 2)));
    for (int copy = 0; copy < count; ++copy) {
        AppendStandardCards(*deck);
        deck->AppendCard(std::make_shared<PlayingCard>(0, PlayingCardSuit::Jokers));
        deck->AppendCard(std::make_shared<PlayingCard>(1, PlayingCardSuit::Jokers));
    }
    return deck;
}

}  // namespace CardLibrary
