/*
 * Builds ordered, unshuffled decks: the faces are first collected by value in one vector, then
 * turned into shared cards in a single step. A deck type selects one of two builders, which use
 * the same helper for the suited cards. No state is kept, so every call starts a new collection.
 */
#include "cards/deck.h"

#include <algorithm>

namespace CardLibrary {
namespace {

/// The cards of one deck without jokers.
constexpr int STANDARD_CARDS = 52;

constexpr PlayingCardSuit kDeckSuits[] = {PlayingCardSuit::Clubs, PlayingCardSuit::Diamonds,
                                          PlayingCardSuit::Spades, PlayingCardSuit::Hearts};

void AppendStandardCards(std::vector<PlayingCard>& faces) {
    for (PlayingCardSuit suit : kDeckSuits) {
        for (int rank = 1; rank <= 13; ++rank) faces.emplace_back(rank, suit);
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

// The cards of a deck are made side by side, in one allocation: a deck is made for
// every hand.
std::shared_ptr<CardCollection> Deck::NewStandardDeck(int count) {
    std::vector<PlayingCard> faces;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size; the loop then adds nothing and the deck is empty.
    faces.reserve(static_cast<std::size_t>(std::max(count, 0) * STANDARD_CARDS));
    for (int copy = 0; copy < count; ++copy) AppendStandardCards(faces);
    auto deck = std::make_shared<CardCollection>();
    deck->SetCards(CardCollection::ShareTogether(std::move(faces)));
    return deck;
}

std::shared_ptr<CardCollection> Deck::NewStandardJokerDeck(int count) {
    std::vector<PlayingCard> faces;
    faces.reserve(static_cast<std::size_t>(std::max(count, 0) * (STANDARD_CARDS + 2)));
    for (int copy = 0; copy < count; ++copy) {
        AppendStandardCards(faces);
        // Ranks 0 and 1 give the two jokers of a copy different faces; with count 2 the deck has
        // 108 cards and holds each joker face twice.
        faces.emplace_back(0, PlayingCardSuit::Jokers);
        faces.emplace_back(1, PlayingCardSuit::Jokers);
    }
    auto deck = std::make_shared<CardCollection>();
    deck->SetCards(CardCollection::ShareTogether(std::move(faces)));
    return deck;
}

}  // namespace CardLibrary
