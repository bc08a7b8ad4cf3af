// Joker places of a meld: the places of one joker, the arrangements of the unmapped
// jokers, the player's choice and the single certain place, undoing mappings, and
// copies that never touch their source.
#include <gtest/gtest.h>

#include "meld_test_support.h"

using namespace Vantrel;
using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using MeldTestSupport::FaceOf;
using MeldTestSupport::FacesOf;
using MeldTestSupport::FirstFreeJoker;
using MeldTestSupport::MeldOf;

namespace {

struct PlacesCase {
    const char* cards;
    const char* places;  // faces of the places of the first free joker
};

TEST(MeldJokers, PlacesOfOneJoker) {
    const PlacesCase cases[] = {
        {"5H,0J,1J", "4H,6H,5D,5S,5C"},  // a run either way, or a set of fives
        {"5S,0J,1J", "4S,6S,5H,5D,5C"},
        {"AH,0J,1J", "2H,KH,AD,AS,AC"},  // the ace: 2 above it or K below it
        {"KH,0J,1J", "QH,AH,KD,KS,KC"},
        {"JH,QH,KH,0J", "10H,AH"},
        {"2H,3H,0J", "AH,4H"},
        {"5H,6H,0J", "4H,7H"},
        {"5H,5S,0J", "5C,5D"},           // a set: the free suits, Clubs first
        {"5H,5S,5D,0J", ""},             // four of a kind: the joker is already the clubs
        {"4H,7H,0J", ""},                // not a valid meld
        {"5H,0J", ""},
    };
    for (const auto& c : cases) {
        auto meld = MeldOf(c.cards);
        auto joker = FirstFreeJoker(*meld);
        std::string before = joker ? joker->ToShortString() : "";
        auto places = joker ? meld->GetPossibleMappings(joker) : std::vector<std::shared_ptr<PlayingCard>>{};
        EXPECT_EQ(FacesOf(places), c.places) << c.cards;
        for (const auto& place : places) {
            EXPECT_TRUE(place->Equals(joker)) << "a copy of the joker";
            EXPECT_NE(place.get(), joker.get());
            EXPECT_EQ(place->Type(), CardType::Wild);
        }
        if (joker) {
            EXPECT_EQ(joker->ToShortString(), before) << "the joker itself is unchanged";
        }
    }
}

TEST(MeldJokers, PlacesInsideARunComeFirst) {
    // A run with a gap the joker must fill (the automatic mapping undone by hand).
    auto meld = MeldOf("4H,0J,6H");
    meld->ClearWildCardMaps();
    auto joker = FirstFreeJoker(*meld);
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(FacesOf(meld->GetPossibleMappings(joker)), "5H");
}

std::string ArrangementsOf(RummyMeld& meld) {
    std::string text;
    for (const auto& arrangement : meld.GetPossibleMappings()) {
        std::string one;
        for (const auto& card : *arrangement) one += (one.empty() ? "" : "+") + FaceOf(*card);
        text += (text.empty() ? "" : " ") + one;
    }
    return text;
}

TEST(MeldJokers, ArrangementsOfTheUnmappedJokers) {
    const std::pair<const char*, const char*> cases[] = {
        {"5H,6H,0J", "4H 7H"},
        {"JH,QH,KH,0J", "10H AH"},
        {"5H,0J,2J", "4H+3H 6H+7H 4H+6H"},
        // The joker of rank 1 counts as an ace here: no arrangement below the run.
        {"5H,0J,1J", "6H+7H 4H+6H"},
        {"2H,0J,2J", "3H+4H AH+3H"},
        // After the king only the ace follows: J,Q,K,A but never K,A,2.
        {"QH,KH,0J,2J", "JH+10H JH+AH"},
        {"JH,QH,0J,2J", "10H+9H KH+AH 10H+KH"},
        {"4H,7H,0J", ""},
    };
    for (const auto& [cards, expected] : cases) {
        auto meld = MeldOf(cards);
        EXPECT_EQ(ArrangementsOf(*meld), expected) << cards;
    }
}

TEST(MeldJokers, ArrangementsAreCopiesOfTheJokersInMeldOrder) {
    auto meld = MeldOf("5H,0J,2J");
    auto arrangements = meld->GetPossibleMappings();
    ASSERT_FALSE(arrangements.empty());
    const auto& first = *arrangements.front();
    ASSERT_EQ(first.Count(), 2);
    EXPECT_EQ(first.Item(0)->ToShortString(), "4H(0J)");
    EXPECT_EQ(first.Item(1)->ToShortString(), "3H(2J)");
    EXPECT_TRUE(first.Item(0)->Equals(meld->Item(1)));
    EXPECT_EQ(meld->Item(1)->ToShortString(), "0J");
}

TEST(MeldJokers, ThePlayersChoiceMapsAndRefreshes) {
    auto meld = MeldOf("5H,0J,1J");
    auto joker = meld->Item(1);
    meld->ApplyWildTransform(joker, 6, PlayingCardSuit::Hearts);
    EXPECT_EQ(meld->Type(), MeldType::Series);
    EXPECT_EQ(joker->ToShortString(), "6H(0J)");
    EXPECT_EQ(meld->UnmappedJokers()->ToShortString(), "1J");  // its place is still open
    EXPECT_TRUE(meld->IsValidMeld());
    EXPECT_EQ(FacesOf(meld->GetPossibleMappings(meld->UnmappedJokers()->Item(0))), "4H,7H");

    auto set = MeldOf("5H,0J,1J");
    set->ApplyWildTransform(set->Item(2), 5, PlayingCardSuit::Spades);
    EXPECT_EQ(set->Type(), MeldType::Rank);
    EXPECT_EQ(FacesOf(set->GetPossibleMappings(set->Item(1))), "5C,5D");
    // A joker placed by the player records no trigger card.
    EXPECT_EQ(set->WildMaps().back()->Card(), set->Item(2));
    EXPECT_EQ(set->WildMaps().back()->TriggerCard(), nullptr);
}

TEST(MeldJokers, UpdateWildMappingsPlacesOnlyACertainJoker) {
    auto gap = MeldOf("4H,0J,6H");
    auto joker = gap->Item(1);
    gap->ClearWildCardMaps();
    gap->UpdateWildMappings();
    EXPECT_EQ(joker->ToShortString(), "5H(0J)");
    EXPECT_EQ(gap->UnmappedJokers()->Count(), 0);

    auto open = MeldOf("5H,6H,0J");
    auto free = open->Item(2);
    open->UpdateWildMappings();  // 4H or 7H: the player decides
    EXPECT_EQ(free->ToShortString(), "0J");
    EXPECT_EQ(open->UnmappedJokers()->Count(), 1);
}

TEST(MeldJokers, ClearingMappingsSparesCommittedJokers) {
    auto meld = MeldOf("4H,0J,6H");
    auto joker = meld->Item(1);
    joker->CommitWildTransform();  // as when the meld is laid
    meld->ClearWildCardMaps();
    EXPECT_EQ(joker->ToShortString(), "5H");
    EXPECT_TRUE(meld->WildMaps().empty());

    auto wild = MeldOf("4H,0J,6H,7H");
    wild->RemoveAllCards();
    EXPECT_EQ(wild->Count(), 0);
    EXPECT_EQ(wild->Type(), MeldType::Unknown);
    EXPECT_EQ(wild->Rank(), 0);
    EXPECT_EQ(wild->SeriesSuit(), PlayingCardSuit::None);
}

TEST(MeldJokers, RemoveAllCardsRevertsWildJokers) {
    auto meld = MeldOf("4H,0J,6H");
    auto joker = meld->Item(1);
    meld->RemoveAllCards();
    EXPECT_EQ(joker->ToShortString(), "0J");
    EXPECT_EQ(joker->Type(), CardType::Regular);
}

TEST(MeldJokers, ClearWildcardsRemovesTheFreeJokers) {
    auto meld = MeldOf("5H,6H,7H,0J");
    meld->ClearWildcards();
    EXPECT_EQ(meld->ToShortString(), "5H,6H,7H");
    EXPECT_EQ(meld->UnmappedJokers()->Count(), 0);
    EXPECT_FALSE(meld->ContainsWildCards());
}

TEST(MeldJokers, SwapTargetsAJokerStandingForTheCard) {
    auto meld = MeldOf("4H,0J,6H");
    EXPECT_TRUE(meld->CanSwapCard(std::make_shared<PlayingCard>("5H")));
    EXPECT_FALSE(meld->CanSwapCard(std::make_shared<PlayingCard>("4H")));
    EXPECT_FALSE(meld->CanSwapCard(std::make_shared<PlayingCard>("5S")));
    meld->Item(1)->CommitWildTransform();
    EXPECT_TRUE(meld->CanSwapCard(std::make_shared<PlayingCard>("5H")));
}

TEST(MeldJokers, CopiesNeverTouchTheirSource) {
    auto source = MeldOf("4H,0J,6H");
    source->SetPlayer(PlayerId::Two);
    RummyMeld copy(*source);
    EXPECT_EQ(copy.UniqueId(), source->UniqueId());
    EXPECT_EQ(copy.Player(), PlayerId::Two);
    EXPECT_EQ(copy.Type(), MeldType::Series);
    ASSERT_EQ(copy.WildMaps().size(), 1u);
    EXPECT_EQ(copy.WildMaps().front()->Card(), copy.Item(1));  // the copy's own joker
    EXPECT_NE(copy.Item(1).get(), source->Item(1).get());

    copy.RemoveCard(copy.Item(2));
    EXPECT_EQ(copy.Item(1)->ToShortString(), "0J");
    EXPECT_EQ(source->ToShortString(), "4H,5H(0J),6H");
    ASSERT_EQ(source->WildMaps().size(), 1u);

    // A copy keeps its free jokers free: four fives map the joker as in the source.
    auto set = MeldOf("5H,5S,0J");
    RummyMeld setCopy(*set);
    EXPECT_TRUE(setCopy.IsValidMeld());
    setCopy.AppendCard(std::make_shared<PlayingCard>("5D"));
    EXPECT_EQ(setCopy.ToShortString(), "5H,5S,5C(0J),5D");
    EXPECT_EQ(set->ToShortString(), "5H,5S,0J");

    auto open = MeldOf("5H,0J,1J");
    EXPECT_TRUE(RummyMeld(*open).IsValidMeld());
}

TEST(MeldJokers, ReloadedListsAreResolvedToTheMeldsOwnCards) {
    // After a reload the unmapped jokers are separate objects equal to the meld's cards.
    auto meld = MeldOf("5H,5S,0J");
    auto reloaded = std::make_shared<CardLibrary::CardCollection>();
    reloaded->AppendCard(meld->Item(2)->Copy());
    meld->SetUnmappedJokers(reloaded);
    meld->AppendCard(std::make_shared<PlayingCard>("5D"));
    EXPECT_EQ(meld->Item(2)->ToShortString(), "5C(0J)");
}

}  // namespace
