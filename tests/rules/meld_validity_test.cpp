// Meld type and validity: sets, runs with the ace low or high and no wrap-around, the
// open group of one natural card and two jokers, and the automatic joker mapping that
// every addition redoes.
#include <gtest/gtest.h>

#include "meld_test_support.h"

using namespace Vantrel;
using MeldTestSupport::MeldOf;

namespace {

struct ValidityCase {
    const char* cards;    // appended in this order
    MeldType type;
    bool valid;
    const char* after;    // the meld's cards after the validity check (runs are sorted by it)
};

TEST(MeldValidity, SetsRunsAndJokers) {
    const ValidityCase cases[] = {
        // Sets.
        {"5H,5S,5C", MeldType::Rank, true, "5H,5S,5C"},
        {"5H,5S", MeldType::Rank, false, "5H,5S"},
        {"5H,5S,0J", MeldType::Rank, true, "5H,5S,0J"},  // the joker stays for the player to place
        {"5H,5S,0J,5D", MeldType::Rank, true, "5H,5S,5C(0J),5D"},  // clubs: the only free suit
        {"5H,0J,1J,5S", MeldType::Rank, true, "5H,5D(0J),5C(1J),5S"},  // highest free suits first
        {"5H,5S,5C,6C", MeldType::Rank, false, "5H,5S,5C,6C"},  // 6C matches neither rank nor suit
        {"5H,6H,5S", MeldType::Rank, false, "5H,6H,5S"},        // the last matching card decides
        {"5H,5S,6H", MeldType::Series, false, "5S,5H,6H"},
        // Runs.
        {"4H,5H,6H", MeldType::Series, true, "4H,5H,6H"},
        {"6H,4H,5H", MeldType::Series, true, "4H,5H,6H"},
        {"4H,6H,7H", MeldType::Series, false, "4H,6H,7H"},
        {"4H,0J,6H,7H", MeldType::Series, true, "4H,5H(0J),6H,7H"},
        {"4H,6H,7S", MeldType::Series, false, "4H,6H,7S"},
        {"4H,0J,1J,7H", MeldType::Series, true, "4H,5H(1J),6H(0J),7H"},
        {"4H,0J,8H", MeldType::Series, false, "4H,5H(0J),8H"},  // one joker cannot fill three ranks
        // The ace, low or high, never both.
        {"AH,2H,3H", MeldType::Series, true, "AH,2H,3H"},
        {"QH,KH,AH", MeldType::Series, true, "AH,QH,KH"},
        {"KH,AH,2H", MeldType::Series, false, "AH,2H,KH"},
        {"QH,KH,AH,2H", MeldType::Series, false, "AH,2H,QH,KH"},
        {"AH,3H,4H", MeldType::Series, false, "AH,3H,4H"},
        {"AH,3H,4H,0J", MeldType::Series, true, "AH,2H(0J),3H,4H"},
        {"QH,KH,AH,0J", MeldType::Series, true, "AH,JH(0J),QH,KH"},  // the run reaches down
        {"AH,2H,0J", MeldType::Series, true, "AH,2H,3H(0J)"},        // the run reaches up
        {"AH,JH,0J", MeldType::Series, false, "0J,AH,JH"},  // needs Q and K: one joker short
        {"AH,4H,0J", MeldType::Series, false, "0J,AH,4H"},  // needs 2 and 3
        {"AH,JH,QH,0J", MeldType::Series, true, "AH,JH,QH,KH(0J)"},
        // A nearly complete run could start at the ace or end in it: the joker goes to the
        // hole that a high ace leaves, not to the two.
        {"5D,6D,7D,8D,9D,10D,JD,QD,KD,AD,0J,3D", MeldType::Series, true, "AD,3D,4D(0J),5D,6D,7D,8D,9D,10D,JD,QD,KD"},
        {"3D,4D,5D,6D,7D,8D,9D,10D,JD,QD,KD,AD,0J", MeldType::Series, true,
         "AD,2D(0J),3D,4D,5D,6D,7D,8D,9D,10D,JD,QD,KD"},
        // One natural card and two jokers: open until the player decides.
        {"5H,0J,1J", MeldType::Unknown, true, "5H,0J,1J"},
        {"0J,5H,2J", MeldType::Unknown, true, "0J,5H,2J"},
        {"5H,0J", MeldType::Unknown, false, "5H,0J"},
        {"0J,1J,2J", MeldType::Unknown, false, "0J,1J,2J"},
        {"5H,0J,1J,2J", MeldType::Unknown, false, "5H,0J,1J,2J"},
    };
    for (const auto& c : cases) {
        auto meld = MeldOf(c.cards);
        EXPECT_EQ(meld->Type(), c.type) << c.cards;
        EXPECT_EQ(meld->IsValidMeld(), c.valid) << c.cards;
        EXPECT_EQ(meld->ToShortString(), c.after) << c.cards;
    }
}

TEST(MeldValidity, ReferenceRankAndSuitComeFromTheFirstNaturalCard) {
    auto run = MeldOf("0J,7S,8S");
    EXPECT_EQ(run->Rank(), 7);
    EXPECT_EQ(run->SeriesSuit(), CardLibrary::PlayingCardSuit::Spades);
    auto jokers = MeldOf("0J,1J");
    EXPECT_EQ(jokers->Rank(), 0);
    EXPECT_EQ(jokers->SeriesSuit(), CardLibrary::PlayingCardSuit::None);
    EXPECT_EQ(jokers->Type(), MeldType::Unknown);
}

TEST(MeldValidity, LayoffAndJokersTypesAreNeverValid) {
    auto layoff = MeldOf("5H,5S,5C", MeldType::Layoff);
    EXPECT_EQ(layoff->Type(), MeldType::Layoff);  // a layoff keeps its type
    EXPECT_EQ(layoff->Rank(), 0);
    EXPECT_FALSE(layoff->IsValidMeld());
    auto jokers = MeldOf("5H,5S,5C");
    jokers->SetType(MeldType::Jokers);
    EXPECT_FALSE(jokers->IsValidMeld());
}

TEST(MeldValidity, AddingAgainOrTheSameFaceChangesNothing) {
    auto meld = MeldOf("4H,0J,6H");
    EXPECT_EQ(meld->ToShortString(), "4H,5H(0J),6H");
    meld->AppendCard(meld->Item(0));
    meld->AppendCard(std::make_shared<CardLibrary::PlayingCard>("5H"));  // the joker stands for it
    EXPECT_EQ(meld->Count(), 3);
    EXPECT_TRUE(meld->ContainsCard(std::make_shared<CardLibrary::PlayingCard>("5H")));
    EXPECT_FALSE(meld->ContainsCard(std::make_shared<CardLibrary::PlayingCard>("0J")));
}

TEST(MeldValidity, RemovingACardRedoesTheMapping) {
    auto meld = MeldOf("4H,0J,6H,7H");
    auto joker = meld->Item(1);
    EXPECT_EQ(joker->ToShortString(), "5H(0J)");
    meld->RemoveCard(meld->Item(3));  // 7H: the joker still fills the gap
    EXPECT_EQ(joker->ToShortString(), "5H(0J)");
    meld->RemoveCard(meld->Item(2));  // 6H: nothing is certain any more
    EXPECT_EQ(meld->ToShortString(), "4H,0J");
    EXPECT_EQ(meld->Type(), MeldType::Unknown);
    EXPECT_EQ(meld->UnmappedJokers()->ToShortString(), "0J");
    EXPECT_TRUE(meld->WildMaps().empty());
    EXPECT_TRUE(meld->ContainsWildCards());
}

TEST(MeldValidity, MappingsRecordTheirJokerAndTrigger) {
    auto meld = MeldOf("4H,0J,6H");
    ASSERT_EQ(meld->WildMaps().size(), 1u);
    const auto& map = meld->WildMaps().front();
    EXPECT_EQ(map->Card(), meld->Item(1));
    EXPECT_EQ(map->Rank(), 5);
    EXPECT_EQ(map->Suit(), CardLibrary::PlayingCardSuit::Hearts);
    EXPECT_EQ(map->TriggerCard(), meld->Item(2));  // 6H made the place certain
    EXPECT_EQ(meld->UnmappedJokers()->Count(), 0);

    auto set = MeldOf("5H,5S,0J,5D");
    ASSERT_EQ(set->WildMaps().size(), 1u);
    EXPECT_EQ(set->WildMaps().front()->TriggerCard(), nullptr);
}

}  // namespace
