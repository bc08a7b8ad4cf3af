#pragma once
// Fixtures of meld tests: melds built card by card from the short notation, and the
// faces of the joker places a meld offers.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_collection.h"
#include "rules/rummy_meld.h"

namespace MeldTestSupport {

/// A new meld filled with AppendCard in notation order ("4H,0J,6H,7H"), so that every
/// addition re-derives the type and the joker mappings as in play.
inline std::shared_ptr<Vantrel::RummyMeld> MeldOf(const std::string& notation,
                                                  Vantrel::MeldType type = Vantrel::MeldType::Unknown) {
    auto meld = std::make_shared<Vantrel::RummyMeld>(type);
    for (const auto& card : CardLibrary::CardCollection(notation)) meld->AppendCard(card);
    return meld;
}

/// The face a transformed joker copy stands for ("4H"), without its own face.
inline std::string FaceOf(const CardLibrary::PlayingCard& card) {
    return CardLibrary::PlayingCard(card.Rank(), card.Suit()).ToShortString();
}

/// The faces of a list of places joined by ",".
inline std::string FacesOf(const std::vector<std::shared_ptr<CardLibrary::PlayingCard>>& cards) {
    std::string text;
    for (const auto& card : cards) text += (text.empty() ? "" : ",") + FaceOf(*card);
    return text;
}

/// The first card of the meld that is still an unmapped joker.
inline std::shared_ptr<CardLibrary::PlayingCard> FirstFreeJoker(const Vantrel::RummyMeld& meld) {
    for (const auto& card : meld) {
        if (card->Suit() == CardLibrary::PlayingCardSuit::Jokers) return card;
    }
    return nullptr;
}

}  // namespace MeldTestSupport
