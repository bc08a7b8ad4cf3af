// Decks by type: composition, order (the last card is the top) and identities.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cards/deck.h"

using CardLibrary::Deck;
using CardLibrary::DeckType;

namespace {

// The order is fixed: ace to king in clubs, diamonds, spades and hearts, then the two jokers, 4 ×
// 13 + 2 = 54. Tests that look cards up by notation rely on each face occurring once.
TEST(CardsDeck, JokerDeckOrderFromBottomToTop) {
    auto deck = Deck::NewStandardJokerDeck(1);
    ASSERT_EQ(deck->Count(), 54);
    EXPECT_EQ(deck->ToShortString(),
              "AC,2C,3C,4C,5C,6C,7C,8C,9C,10C,JC,QC,KC,"
              "AD,2D,3D,4D,5D,6D,7D,8D,9D,10D,JD,QD,KD,"
              "AS,2S,3S,4S,5S,6S,7S,8S,9S,10S,JS,QS,KS,"
              "AH,2H,3H,4H,5H,6H,7H,8H,9H,10H,JH,QH,KH,0J,1J");
    std::set<Platform::Uuid> ids;
    for (const auto& card : *deck) ids.insert(card->UniqueId());
    EXPECT_EQ(ids.size(), 54u);
    // Dealing takes the last card, so an unshuffled deck would give 1J first.
    EXPECT_EQ(deck->GetLastCard()->ToShortString(), "1J");
}

TEST(CardsDeck, TwoStandardDecksHoldEveryCardTwice) {
    auto deck = Deck::NewStandardDeck(2);
    ASSERT_EQ(deck->Count(), 104);
    std::map<std::string, int> faces;
    std::set<Platform::Uuid> ids;
    // Two cards of one face differ only by identifier. That is why 52 faces with a count of two
    // must still yield 104 identifiers.
    for (const auto& card : *deck) {
        ++faces[card->ToShortString()];
        ids.insert(card->UniqueId());
    }
    EXPECT_EQ(faces.size(), 52u);
    for (const auto& [face, count] : faces) EXPECT_EQ(count, 2) << face;
    EXPECT_EQ(ids.size(), 104u);
}

TEST(CardsDeck, DeckFromType) {
    // A count of -1 marks a type for which DeckFromType answers null, so a caller has to check the
    // result before using it.
    const std::pair<DeckType, int> cases[] = {
        {DeckType::Cribbage, 52},     {DeckType::Klondike, 52},       {DeckType::SpiteMalice, 104},
        {DeckType::StandardJoker, 54}, {DeckType::Pinochle, -1},      {DeckType::DoublePinochle, -1},
        {DeckType::Spiderette1Suit, -1}, {DeckType::Spiderette2Suits, -1}, {DeckType::Spider1Suit, -1},
        {DeckType::Spider2Suits, -1},
    };
    for (const auto& [type, count] : cases) {
        auto deck = Deck::DeckFromType(type);
        if (count < 0) {
            EXPECT_EQ(deck, nullptr) << static_cast<int>(type);
        } else {
            // The fatal form stops the test before a null deck is dereferenced.
            ASSERT_NE(deck, nullptr) << static_cast<int>(type);
            EXPECT_EQ(deck->Count(), count) << static_cast<int>(type);
        }
    }
}

}  // namespace
