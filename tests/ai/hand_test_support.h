#pragma once
// Shared helpers of the hand-analysis tests: hands and table melds from card notation,
// and melds rendered in their table order ("QH,KH(0J),AH") for comparison.
#include <memory>
#include <string>
#include <vector>

#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "rules/rummy_meld.h"

namespace HandTest {

/// A meld's cards in table order (SortMeld on a copy), so that runs read low to high
/// and a high ace reads last.
inline std::string Render(const Vantrel::RummyMeld& meld) {
    Vantrel::RummyMeld copy(meld);
    copy.SortMeld();
    return copy.ToShortString();
}

inline std::vector<std::string> Render(const std::vector<std::shared_ptr<Vantrel::RummyMeld>>& melds) {
    std::vector<std::string> texts;
    for (const auto& meld : melds) texts.push_back(Render(*meld));
    return texts;
}

inline std::vector<std::string> Render(const std::vector<std::shared_ptr<Vantrel::MeldMove>>& moves) {
    std::vector<std::string> texts;
    for (const auto& move : moves) texts.push_back(Render(*move->Meld()));
    return texts;
}

/// A hand from notation ("4H,0J,6H,7H").
inline Vantrel::RummyHand Hand(const std::string& texts) {
    Vantrel::RummyHand hand;
    hand.AppendCardsFromCollection(CardLibrary::CardCollection(texts));
    return hand;
}

/// A table meld from notation, built the way a player builds one: card by card.
inline std::shared_ptr<Vantrel::RummyMeld> TableMeld(const std::string& texts) {
    auto meld = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Unknown);
    for (const auto& card : CardLibrary::CardCollection(texts)) meld->AppendCard(card);
    meld->SortMeld();
    return meld;
}

}  // namespace HandTest
