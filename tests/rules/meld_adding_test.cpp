// Which cards may join a meld, the card order inside a meld, meld points per player, and
// the meld's identity, equality and texts.
#include <gtest/gtest.h>

#include "meld_test_support.h"

using namespace Vantrel;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using MeldTestSupport::MeldOf;

namespace {

struct AddCase {
    const char* meld;
    const char* card;
    bool accepted;
};

TEST(MeldAdding, CanAddCard) {
    const AddCase cases[] = {
        // Runs: either end, never a gap, never another suit.
        {"4H,5H,6H", "7H", true},
        {"4H,5H,6H", "3H", true},
        {"4H,5H,6H", "8H", false},
        {"4H,5H,6H", "7S", false},
        {"4H,5H,6H", "4S", false},
        {"4H,5H,6H", "0J", true},
        {"4H,5H,6H", "5H", false},  // already there
        {"4H,5H,6H,0J", "8H", true},  // the free joker fills 7H
        {"4H,5H,6H,0J", "9H", false},
        {"QH,KH,AH", "JH", true},
        {"QH,KH,AH", "2H", false},    // no wrap-around
        {"AH,2H,3H", "4H", true},
        {"AH,2H,3H", "KH", false},
        {"4H,0J,6H", "5H", false},    // the joker already stands for it
        {"4H,0J,6H", "3H", true},
        {"4H,0J,6H", "7H", true},
        {"AH,2H,3H,4H,5H,6H,7H,8H,9H,10H,JH,QH,KH", "0J", false},  // thirteen cards
        {"JH,0J,KH", "AH", true},     // the ace above the king, the joker standing for QH
        {"10H,0J,QH", "KH", true},
        {"10H,0J,QH", "JH", false},   // the joker's face counts like a card
        {"2H,3H,0J", "AH", true},
        // Sets: one card per suit, four at most.
        {"5H,5S,5C", "5D", true},
        {"5H,5S,5C", "0J", true},
        {"5H,5S,5C", "6H", false},
        {"5H,5S,0J", "5C", true},
        {"5H,5S,0J", "1J", true},
        {"5H,5S,5C,5D", "0J", false},
        {"5H,5S,5C,5D", "5H", false},
        // One natural card and two jokers: cards of its rank join.
        {"5H,0J,1J", "5S", true},
        {"5H,0J,1J", "5H", false},
        {"5H,0J,1J", "2J", true},
        {"5H,0J,1J", "6H", false},
        // Groups that are not valid melds accept nothing.
        {"4H,7H", "5H", false},
        {"4H,7H,0J", "5H", false},
    };
    for (const auto& c : cases) {
        auto meld = MeldOf(c.meld);
        EXPECT_EQ(meld->CanAddCard(std::make_shared<PlayingCard>(c.card)), c.accepted) << c.meld << " + " << c.card;
    }
    EXPECT_FALSE(MeldOf("4H,5H,6H")->CanAddCard(nullptr));
}

TEST(MeldAdding, TheTestLeavesTheMeldAlone) {
    auto meld = MeldOf("4H,0J,6H,1J");  // 5H is certain; the second joker stays free
    auto mapped = meld->Item(1);
    ASSERT_EQ(mapped->ToShortString(), "5H(0J)");
    meld->IsValidMeld();
    std::string before = meld->ToShortString();
    EXPECT_TRUE(meld->CanAddCard(std::make_shared<PlayingCard>("8H")));
    EXPECT_TRUE(meld->CanAddCard(std::make_shared<PlayingCard>("2H")));
    EXPECT_FALSE(meld->CanAddCard(std::make_shared<PlayingCard>("9H")));
    EXPECT_EQ(meld->ToShortString(), before);
    EXPECT_EQ(mapped->ToShortString(), "5H(0J)");
    EXPECT_EQ(meld->WildMaps().size(), 1u);
    EXPECT_EQ(meld->WildMaps().front()->Card(), mapped);
    EXPECT_EQ(meld->UnmappedJokers()->Count(), 1);
    EXPECT_EQ(meld->Count(), 4);
}

TEST(MeldAdding, SortingPlacesTheAce) {
    const std::pair<const char*, const char*> cases[] = {
        {"AH,QH,KH", "QH,KH,AH"},
        {"AH,2H,3H", "AH,2H,3H"},
        {"3H,AH,2H", "AH,2H,3H"},
        {"KH,AH,2H", "AH,2H,KH"},     // with the two the ace stays low
        {"KS,AH,QH", "AH,QH,KS"},     // the king of another suit does not count
        {"AS,AH,AC", "AC,AS,AH"},
    };
    for (const auto& [cards, sorted] : cases) {
        CardLibrary::CardCollection source(cards);
        RummyMeld meld(MeldType::Unknown);
        // Filled directly: sorting is about order, whatever the group is.
        meld.SetCards(source.Cards());
        meld.SortMeld();
        EXPECT_EQ(meld.ToShortString(), sorted) << cards;
    }

    // A joker standing for the ace counts as the ace.
    auto meld = MeldOf("QH,KH,0J");
    meld->ApplyWildTransform(meld->Item(2), 1, PlayingCardSuit::Hearts);
    meld->SortMeld();
    EXPECT_EQ(meld->ToShortString(), "QH,KH,AH(0J)");
    EXPECT_EQ(meld->CompareRummyMeld(meld->Item(2), meld->Item(0)), 1);
}

TEST(MeldAdding, HighAndLowRank) {
    auto run = MeldOf("6H,4H,5H");
    run->IsValidMeld();
    EXPECT_EQ(run->LowRank(), 4);
    EXPECT_EQ(run->HighRank(), 6);
    auto set = MeldOf("9H,9S,9C");
    EXPECT_EQ(set->LowRank(), 9);
    EXPECT_EQ(set->HighRank(), 9);
}

TEST(MeldAdding, PointsGoToThePlayerWhoLaidTheCards) {
    auto meld = MeldOf("7H,8H,0J");
    meld->ApplyWildTransform(meld->Item(2), 9, PlayingCardSuit::Hearts);
    for (const auto& card : *meld) card->SetGroup(static_cast<int>(PlayerId::One) + 1);
    EXPECT_EQ(meld->ComputeMeldValueForPlayer(PlayerId::One), 7 + 8 + 15);
    EXPECT_EQ(meld->ComputeMeldValueForPlayer(PlayerId::Two), 0);

    auto layoff = std::make_shared<PlayingCard>("10H");
    layoff->SetGroup(static_cast<int>(PlayerId::Two) + 1);
    meld->AppendCard(layoff);
    EXPECT_EQ(meld->ComputeMeldValueForPlayer(PlayerId::Two), 10);
    EXPECT_EQ(meld->ComputeMeldValueForPlayer(PlayerId::One), 30);
    EXPECT_EQ(meld->ComputeTotalMeldValue(), 40);

    // An ace and an unmapped joker are 15, court cards 10.
    auto set = MeldOf("AH,AS,0J");
    EXPECT_EQ(set->ComputeTotalMeldValue(), 45);
    EXPECT_EQ(MeldOf("JH,QH,KH")->ComputeTotalMeldValue(), 30);
    set->SetMultiplier(2);
    EXPECT_EQ(set->ComputeTotalMeldValue(), 90);
}

TEST(MeldAdding, IdentityEqualityAndText) {
    int first = RummyMeld::CurrentId();
    RummyMeld a(MeldType::Unknown);
    RummyMeld b(MeldType::Layoff);
    EXPECT_EQ(a.UniqueId(), first);
    EXPECT_EQ(b.UniqueId(), first + 1);
    EXPECT_EQ(RummyMeld::CurrentId(), first + 2);
    EXPECT_EQ(a.Multiplier(), 1);
    EXPECT_EQ(a.Variant(), GameMode::Standard);
    EXPECT_EQ(a.SeriesSuit(), PlayingCardSuit::None);
    EXPECT_EQ(RummyMeld(a).UniqueId(), a.UniqueId());  // a copy draws no identifier
    EXPECT_EQ(RummyMeld::CurrentId(), first + 2);

    // Equal when each holds the other's cards, by identity or by face.
    EXPECT_TRUE(MeldOf("5H,6H,7H")->Equals(*MeldOf("7H,5H,6H")));
    EXPECT_TRUE(MeldOf("5H,0J,7H")->Equals(*MeldOf("5H,6H,7H")));  // the joker is the 6H
    EXPECT_FALSE(MeldOf("5H,6H,7H")->Equals(*MeldOf("5H,6H,7H,8H")));
    EXPECT_FALSE(MeldOf("5H,6H,7H")->Equals(CardLibrary::CardCollection("5H,6H,7H")));

    EXPECT_EQ(MeldOf("5H,5S,5C")->ToString(), "[RummyMeld: Type=Rank, Rank=5, Cards=[CardCollection: Cards=5H,5S,5C]]");
    EXPECT_EQ(MeldOf("4H,0J,6H")->ToString(),
              "[RummyMeld: Type=Series, Rank=4, Cards=[CardCollection: Cards=4H,5H(0J),6H]]");
}

}  // namespace
