// The kept candidates of the hand analysis: a candidate that someone still holds is never
// handed out again, and one taken again reads exactly as a new one would, so that the
// analysis of a hand gives the same candidates however many analyses came before it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/candidate_pool.h"
#include "ai/hand_test_support.h"

namespace {

using Vantrel::CandidatePool;
using Vantrel::RummyHand;
using Vantrel::RummyMeld;

// Hands with jokers (dozens of candidates each, free and placed jokers) and without.
const std::vector<std::string> kHands = {
    "5S,6S,7S,0J,1J,8H,8D,KH,QH,AH", "3C,5C,0J,7D,7S,9H,10H,JH", "4H,7H,8H,1J,9C,9D,2S",
    "QD,KD,AD,0J,2C,3C,4C,6C",       "8C,8D,8S,3H,4H,5H,6H",     "2D,4D,6D,0J,1J,10S",
};

std::vector<std::shared_ptr<RummyMeld>> TableMelds() {
    return {HandTest::TableMeld("6H,7H,8H"), HandTest::TableMeld("9C,9D,9S"),
            HandTest::TableMeld("2C,3C,4C,5C(0J)")};
}

// Everything a caller reads of a candidate, the meld identifier apart (each analysis
// numbers its candidates anew).
std::string Describe(const RummyMeld& meld) {
    std::string text = HandTest::Render(meld) + " type " + std::to_string(static_cast<int>(meld.Type())) +
                       " rank " + std::to_string(meld.Rank()) + " suit " +
                       std::to_string(static_cast<int>(meld.SeriesSuit())) + " maps " +
                       std::to_string(meld.WildMaps().size()) + " free " + std::to_string(meld.UnmappedJokerCount()) +
                       " cards";
    for (const auto& card : meld) text += " " + std::to_string(static_cast<int>(card->Type()));
    return text;
}

struct Analysis {
    RummyHand::MeldList melds;
    RummyHand::MeldMoveList layoffs;

    std::vector<std::string> Describe() const {
        std::vector<std::string> texts;
        for (const auto& meld : melds) texts.push_back(::Describe(*meld) + " #" + std::to_string(meld->UniqueId()));
        for (const auto& move : layoffs) {
            texts.push_back("layoff onto " + std::to_string(move->LayoffId()) + ": " + ::Describe(*move->Meld()) +
                            " #" + std::to_string(move->Meld()->UniqueId()));
        }
        return texts;
    }
    std::vector<std::string> DescribeWithoutIds() const {
        std::vector<std::string> texts;
        for (const auto& meld : melds) texts.push_back(::Describe(*meld));
        for (const auto& move : layoffs) texts.push_back("layoff: " + ::Describe(*move->Meld()));
        return texts;
    }
    // The meld and card objects the results hold.
    std::set<const void*> Objects() const {
        std::set<const void*> objects;
        auto add = [&objects](const RummyMeld& meld) {
            objects.insert(&meld);
            for (const auto& card : meld) objects.insert(card.get());
        };
        for (const auto& meld : melds) add(*meld);
        for (const auto& move : layoffs) add(*move->Meld());
        return objects;
    }
};

Analysis Analyse(const RummyHand& hand, const std::vector<std::shared_ptr<RummyMeld>>& table) {
    return {hand.ComputePossibleMelds(), hand.ComputePossibleLayoffs(table, Vantrel::PlayerId::One)};
}

TEST(CandidatePool, HeldCandidatesStayAsTheyAreWhileOtherAnalysesRun) {
    const auto table = TableMelds();
    for (const auto& text : kHands) {
        SCOPED_TRACE(text);
        const RummyHand hand = HandTest::Hand(text);
        const Analysis held = Analyse(hand, table);
        const auto before = held.Describe();
        const auto heldObjects = held.Objects();
        // Analyses let go at once (their objects free again) and one kept beside the first.
        for (int round = 0; round < 40; ++round) {
            for (const auto& other : kHands) Analyse(HandTest::Hand(other), table);
        }
        const Analysis beside = Analyse(HandTest::Hand(kHands[0]), table);
        EXPECT_EQ(held.Describe(), before);
        for (const void* object : beside.Objects()) EXPECT_EQ(heldObjects.count(object), 0u);
    }
}

TEST(CandidatePool, AHandGivesTheSameCandidatesAfterAnyNumberOfAnalyses) {
    const auto table = TableMelds();
    std::vector<std::vector<std::string>> first;
    for (const auto& text : kHands) first.push_back(Analyse(HandTest::Hand(text), table).DescribeWithoutIds());
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = 0; i < kHands.size(); ++i) {
            // In the other order too, so that each hand takes objects another one left.
            const std::size_t index = round % 2 == 0 ? i : kHands.size() - 1 - i;
            ASSERT_EQ(Analyse(HandTest::Hand(kHands[index]), table).DescribeWithoutIds(), first[index])
                << kHands[index] << " in round " << round;
        }
    }
}

TEST(CandidatePool, AMeldOrCardTakenAgainIsEmptiedOrCopiedAfresh) {
    std::set<const void*> seen;
    bool takenAgain = false;
    // A run with a placed joker, a set with a free one: every list a kept meld may hold.
    const std::vector<std::string> fills = {"4H,6H,0J", "8C,8D,1J", "QS,KS,AS"};
    // More rounds than a thread keeps melds, so that the kept ones come round again
    // whatever the analyses before left.
    for (int round = 0; round < 3000; ++round) {
        auto meld = CandidatePool::EmptyMeld(6);
        takenAgain = takenAgain || seen.count(meld.get()) > 0;
        seen.insert(meld.get());
        EXPECT_EQ(meld->Count(), 0);
        EXPECT_TRUE(meld->WildMaps().empty());
        EXPECT_EQ(meld->UnmappedJokerCount(), 0);
        EXPECT_GE(meld->Cards().capacity(), 6u);

        const RummyHand hand = HandTest::Hand(fills[static_cast<std::size_t>(round) % fills.size()]);
        meld->SetType(Vantrel::MeldType::Unknown);
        for (const auto& card : hand) meld->AppendCard(CandidatePool::CopyOf(*card));
        // Each copy is a card of its own with the identity and face of the hand's card.
        for (int i = 0; i < hand.Count(); ++i) {
            const auto& original = hand.Cards()[static_cast<std::size_t>(i)];
            auto copy = CandidatePool::CopyOf(*original);
            EXPECT_NE(copy.get(), original.get());
            EXPECT_EQ(copy->UniqueId(), original->UniqueId());
            EXPECT_EQ(copy->ToShortString(), original->ToShortString());
            EXPECT_EQ(copy->Type(), original->Type());
        }
    }
    EXPECT_TRUE(takenAgain) << "no meld was ever taken again: the test saw no reuse";
}

}  // namespace
