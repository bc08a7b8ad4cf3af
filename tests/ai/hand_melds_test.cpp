// Meld enumeration of a hand: natural runs and sets, runs with one or two jokers at
// either end or in a gap, the ace low or high after the king, never wrapping round, and
// sets with unmapped jokers. The expected lists are complete and in output order: runs
// with their joker variants in suit order, then sets by rank. Candidates are rendered in
// table order ("QH,KH(0J),AH": the joker stands for the king of hearts; in sets the
// unmapped jokers sort by their own rank, 0J and 1J).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/hand_test_support.h"

namespace {

using CardLibrary::PlayingCardSuit;
using HandTest::Hand;
using HandTest::Render;
using Strings = std::vector<std::string>;

struct MeldCase {
    const char* name;
    const char* hand;
    Strings melds;
};

class HandMeldsTest : public ::testing::TestWithParam<MeldCase> {};

TEST_P(HandMeldsTest, EnumeratesEveryCandidateInOrder) {
    const auto& param = GetParam();
    const auto hand = Hand(param.hand);
    const auto melds = hand.ComputePossibleMelds();
    EXPECT_EQ(Render(melds), param.melds) << param.hand;
    for (const auto& meld : melds) {
        auto copy = *meld;
        EXPECT_TRUE(copy.IsValidMeld()) << Render(*meld);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMeldsTest,
    ::testing::Values(
        // Without jokers only runs of three or more and sets of three or four; pairs,
        // two-card runs and lone cards give nothing.
        MeldCase{"NaturalOnly", "9H,5S,2C,9D,7S,QD,6S,9C,3C,JD", {"5S,6S,7S", "9C,9D,9H"}},
        MeldCase{"FourOfAKindAndLongRun", "4C,4D,4S,4H,5H,6H,7H", {"4H,5H,6H,7H", "4C,4D,4S,4H"}},
        MeldCase{"NothingToMeld", "2C,3C,5D,5S,9H,KS", {}},
        // One joker at either end of a run, each variant extended by further cards.
        MeldCase{"RunWithJoker", "5S,6S,7S,0J", {"5S,6S,7S", "4S(0J),5S,6S,7S", "5S,6S,7S,8S(0J)"}},
        MeldCase{"JokerExtensionPicksUpTheNextCard", "5S,6S,7S,9S,0J",
                 {"5S,6S,7S", "4S(0J),5S,6S,7S", "5S,6S,7S,8S(0J),9S"}},
        // The second joker builds on each one-joker variant; lone cards with two jokers
        // also make sets of one natural card and two unmapped jokers.
        MeldCase{"RunWithTwoJokers",
                 "5S,6S,7S,0J,1J",
                 {"5S,6S,7S", "4S(0J),5S,6S,7S", "5S,6S,7S,8S(0J)", "3S(1J),4S(0J),5S,6S,7S",
                  "4S(0J),5S,6S,7S,8S(1J)", "4S(1J),5S,6S,7S,8S(0J)", "5S,6S,7S,8S(0J),9S(1J)", "0J,1J,5S",
                  "0J,1J,6S", "0J,1J,7S"}},
        // The ace high after the king, low before the two, never both.
        MeldCase{"AceHighNatural", "AH,QH,KH", {"QH,KH,AH"}},
        MeldCase{"AceLowNatural", "3S,AS,2S", {"AS,2S,3S"}},
        MeldCase{"QueenJokerAce", "QH,AH,0J", {"QH,KH(0J),AH"}},
        MeldCase{"KingAceJokerBelow", "KH,AH,0J", {"QH(0J),KH,AH"}},
        MeldCase{"JokerAsHighAce", "JH,QH,KH,0J", {"JH,QH,KH", "10H(0J),JH,QH,KH", "JH,QH,KH,AH(0J)"}},
        MeldCase{"NoWrapAround", "KH,AH,2H", {}},
        MeldCase{"NoWrapAroundWithJoker", "KH,AH,2H,0J", {"AH,2H,3H(0J)", "QH(0J),KH,AH"}},
        // A single card and two jokers: both below, both above, one on each side.
        MeldCase{"SingleWithTwoJokers", "7D,0J,1J", {"5D(1J),6D(0J),7D", "7D,8D(0J),9D(1J)", "6D(0J),7D,8D(1J)", "0J,1J,7D"}},
        MeldCase{"SingleQueenUpperVariantEndsInAce", "QD,0J,1J",
                 {"10D(1J),JD(0J),QD", "QD,KD(0J),AD(1J)", "JD(0J),QD,KD(1J)", "0J,1J,QD"}},
        MeldCase{"SingleAceWithTwoJokers", "AS,0J,1J", {"AS,2S(0J),3S(1J)", "0J,AS,1J"}},
        // A joker in a one-rank gap.
        MeldCase{"MiddleJoker", "3C,5C,0J", {"3C,4C(0J),5C"}},
        MeldCase{"MiddleJokerExtended", "3C,5C,6C,7C,0J",
                 {"3C,4C(0J),5C,6C,7C", "5C,6C,7C", "3C,4C(0J),5C,6C,7C", "5C,6C,7C,8C(0J)"}},
        // Listed twice: from the gap and as the lower extension of 7S 8S picking up 5S.
        MeldCase{"MiddleJokerDuplicate", "5S,7S,8S,0J", {"5S,6S(0J),7S,8S", "5S,6S(0J),7S,8S", "7S,8S,9S(0J)"}},
        MeldCase{"MiddleJokerAfterAce", "AC,3C,4C,0J", {"AC,2C(0J),3C,4C", "AC,2C(0J),3C,4C", "3C,4C,5C(0J)"}},
        // Sets with jokers: a pair and a joker (the joker unmapped), three of a kind and a
        // joker (the only free suit is certain), a full set takes no joker.
        MeldCase{"PairWithJoker", "5H,5S,0J", {"0J,5S,5H"}},
        MeldCase{"ThreeOfAKindWithJoker", "5H,5S,5C,0J", {"5C,5S,5H", "5C,5D(0J),5S,5H"}},
        MeldCase{"FullSetTakesNoJoker", "5H,5S,5C,5D,0J", {"5C,5D,5S,5H"}},
        // Jokers alone (the powerup joker included) form nothing.
        MeldCase{"JokersAlone", "0J,1J,2J", {}},
        MeldCase{"ThreeJokersUseTheFirstTwo", "5H,0J,1J,2J",
                 {"3H(1J),4H(0J),5H", "5H,6H(0J),7H(1J)", "4H(0J),5H,6H(1J)", "0J,1J,5H"}}),
    [](const ::testing::TestParamInfo<MeldCase>& info) { return std::string(info.param.name); });

TEST(HandMeldsIdentity, PossibleMeldsLeaveTheHandAndItsJokersUntouched) {
    auto hand = Hand("7H,0J,5H,6H,KS");
    const auto before = hand.ToShortString();
    const auto melds = hand.ComputePossibleMelds();
    ASSERT_FALSE(melds.empty());
    EXPECT_EQ(hand.ToShortString(), before);
    const auto& joker = hand.Cards()[1];
    EXPECT_EQ(joker->Type(), CardLibrary::CardType::Regular);
    EXPECT_EQ(joker->Suit(), PlayingCardSuit::Jokers);

    // Candidates are made of copies that keep the hand's identities.
    for (const auto& meld : melds) {
        for (const auto& card : *meld) {
            EXPECT_TRUE(hand.ContainsCard(card)) << card->ToShortString();
            for (const auto& own : hand) EXPECT_NE(own.get(), card.get());
        }
    }
}

TEST(HandMeldsIdentity, MeldsForCardsSortsTheCollectionAndUsesItsCards) {
    Vantrel::RummyHand analyser;
    CardLibrary::CardCollection cards("9D,0J,4C,2C,3C,9S,9H");
    const auto melds = analyser.ComputeMeldsForCards(cards);
    EXPECT_EQ(cards.ToShortString(), "2C,3C,4C,9D,9S,9H,0J");
    ASSERT_GE(melds.size(), 1u);
    // The natural run holds the very card objects of the collection.
    const auto& run = *melds.front();
    EXPECT_EQ(Render(run), "2C,3C,4C");
    for (const auto& card : run) EXPECT_EQ(cards.Cards()[cards.IndexOfCard(card)].get(), card.get());
    // Every joker inside a candidate is a copy.
    for (const auto& meld : melds) {
        for (const auto& card : *meld) {
            if (card->IsWildCard()) {
                EXPECT_NE(card.get(), cards.Cards().back().get());
            }
        }
    }
    EXPECT_EQ(cards.Cards().back()->ToShortString(), "0J");
}

TEST(HandMeldsIdentity, SetJokersStayUnmappedForTheCaller) {
    const auto melds = Hand("8C,8H,0J,1J").ComputePossibleMelds();
    // 8C and 8H alone each make a set with both jokers; the pair makes one with the first
    // joker and one with both (four cards: the two free suits are then certain).
    std::vector<std::shared_ptr<Vantrel::RummyMeld>> sets;
    for (const auto& meld : melds) {
        if (meld->Type() == Vantrel::MeldType::Rank) sets.push_back(meld);
    }
    ASSERT_EQ(Render(sets), (Strings{"0J,8C,8H", "8C,8D(1J),8S(0J),8H"}));
    EXPECT_EQ(sets[0]->UnmappedJokers()->ToShortString(), "0J");
    EXPECT_EQ(sets[1]->UnmappedJokers()->Count(), 0);
}

TEST(HandConstruction, CopiesTheGivenCards) {
    CardLibrary::CardCollection source("AH,QD,1J");
    Vantrel::RummyHand fromCollection(source);
    Vantrel::RummyHand fromList(source.Cards());
    for (const auto* hand : {&fromCollection, &fromList}) {
        EXPECT_EQ(hand->ToShortString(), "AH,QD,1J");
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(hand->Cards()[i]->Equals(source.Cards()[i]));
            EXPECT_NE(hand->Cards()[i].get(), source.Cards()[i].get());
        }
    }
    auto hand = Hand("0J,KS,2C,KD");
    hand.SortHand();
    EXPECT_EQ(hand.ToShortString(), "2C,KD,KS,0J");
}

}  // namespace
