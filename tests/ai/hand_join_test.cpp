// The quick tests of whether a card could join a hand's candidates (RummyHand::MayJoinMelds
// and LayoffsOntoMayHold), against the full hand analysis on seeded random deals with one
// and two decks: whenever a test says no, no meld candidate, or no layoff onto that table
// meld, holds the card; the melds that hold a card are the ones the analysis finds among
// the cards of its suit, those of its rank and the jokers alone, and the layoffs that hold
// it the ones found onto the table melds the test keeps, in the same order (the draw
// look-ahead relies on all of it).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/hand_test_support.h"
#include "cards/deck.h"
#include "platform/random.h"

namespace {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCardSuit;
using Vantrel::RummyHand;

struct Deal {
    RummyHand hand;
    std::vector<std::shared_ptr<Vantrel::RummyMeld>> table;
    std::vector<RummyHand::CardPtr> others;
};

// A shuffled deck of `decks` decks: a hand of `handSize` cards, table melds made of the
// natural candidates of the next fifteen cards (disjoint, laid card by card), and the
// cards left over.
Deal DealFrom(int decks, int handSize) {
    auto deck = CardLibrary::Deck::NewStandardJokerDeck(decks);
    deck->Shuffle();
    Deal deal;
    const auto& cards = deck->Cards();
    std::size_t next = 0;
    for (; next < static_cast<std::size_t>(handSize); ++next) deal.hand.AppendCard(cards[next]);
    RummyHand tableSource;
    for (std::size_t end = next + 15; next < end; ++next) tableSource.AppendCard(cards[next]);
    std::vector<RummyHand::CardPtr> used;
    for (const auto& candidate : tableSource.ComputePossibleMelds()) {
        bool free = candidate->Count() >= 3;
        for (const auto& card : *candidate) {
            if (card->IsWildCard()) free = false;
            for (const auto& taken : used) free = free && taken->UniqueId() != card->UniqueId();
        }
        if (!free) continue;
        deal.table.push_back(HandTest::TableMeld(candidate->ToShortString()));
        used.insert(used.end(), candidate->begin(), candidate->end());
    }
    for (; next < cards.size(); ++next) {
        if (cards[next]->Suit() != PlayingCardSuit::Jokers) deal.others.push_back(cards[next]);
    }
    return deal;
}

TEST(HandJoin, QuickTestsNeverRuleOutACandidateThatHoldsTheCard) {
    int meldsRuledOut = 0;
    int layoffsRuledOut = 0;
    int layoffsHolding = 0;
    for (int decks : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Platform::Random::Seed(seed * 31 + static_cast<std::uint64_t>(decks));
            const Deal deal = DealFrom(decks, decks == 1 ? 10 : 11);
            for (std::size_t i = 0; i < deal.others.size(); i += 3) {
                const auto& card = deal.others[i];
                RummyHand trial;
                trial.SetCards(deal.hand.Cards());
                trial.AppendCard(card->Copy());
                const auto melds = trial.ComputeMeldsOfOwnCards();

                std::vector<std::string> holding;
                for (const auto& meld : melds) {
                    if (meld->ContainsCard(card)) holding.push_back(HandTest::Render(*meld));
                }
                if (!deal.hand.MayJoinMelds(*card)) {
                    ++meldsRuledOut;
                    EXPECT_TRUE(holding.empty()) << card->ToShortString() << " joins " << holding.front();
                }
                // Per table meld: a layoff onto one that the quick test rules out never holds
                // the card, and the layoffs that hold it are found, in the same order, when
                // only the melds the test keeps are searched.
                std::vector<std::shared_ptr<Vantrel::RummyMeld>> kept;
                for (const auto& meld : deal.table) {
                    if (RummyHand::LayoffsOntoMayHold(*meld, *card)) kept.push_back(meld);
                    else ++layoffsRuledOut;
                }
                auto holdingLayoffs = [&card](const RummyHand::MeldMoveList& moves) {
                    std::vector<std::string> found;
                    for (const auto& move : moves) {
                        if (!move->Meld()->ContainsCard(card)) continue;
                        found.push_back(std::to_string(move->LayoffId()) + ":" + HandTest::Render(*move->Meld()));
                    }
                    return found;
                };
                const auto everyLayoff = trial.ComputePossibleLayoffs(deal.table, Vantrel::PlayerId::One);
                for (const auto& move : everyLayoff) {
                    const auto target = std::find_if(deal.table.begin(), deal.table.end(), [&move](const auto& meld) {
                        return meld->UniqueId() == move->LayoffId();
                    });
                    ASSERT_NE(target, deal.table.end());
                    if (!RummyHand::LayoffsOntoMayHold(**target, *card)) {
                        EXPECT_FALSE(move->Meld()->ContainsCard(card))
                            << card->ToShortString() << " in " << HandTest::Render(*move->Meld());
                    }
                }
                const auto layoffsWithCard = holdingLayoffs(everyLayoff);
                layoffsHolding += static_cast<int>(layoffsWithCard.size());
                EXPECT_EQ(holdingLayoffs(trial.ComputePossibleLayoffs(kept, Vantrel::PlayerId::One)), layoffsWithCard)
                    << "hand " << deal.hand.ToShortString() << " + " << card->ToShortString();

                CardCollection related;
                for (const auto& held : trial) {
                    if (held->IsWildCard() || held->Suit() == card->Suit() || held->Rank() == card->Rank()) {
                        related.AppendCard(held);
                    }
                }
                std::vector<std::string> relatedHolding;
                for (const auto& meld : trial.ComputeMeldsForCards(related)) {
                    if (meld->ContainsCard(card)) relatedHolding.push_back(HandTest::Render(*meld));
                }
                EXPECT_EQ(relatedHolding, holding) << "hand " << deal.hand.ToShortString() << " + "
                                                   << card->ToShortString();
            }
        }
    }
    Platform::Random::Unseed();
    // The deals do reach both answers of both tests.
    EXPECT_GT(meldsRuledOut, 0);
    EXPECT_GT(layoffsRuledOut, 0);
    EXPECT_GT(layoffsHolding, 0);
}

}  // namespace
