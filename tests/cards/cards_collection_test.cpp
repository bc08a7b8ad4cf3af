// Card collections: building from the notation, lookups by identity and by face,
// dealing, moving, copying, sorting and shuffling, and the overridable append.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "cards/card_collection.h"
#include "platform/log.h"
#include "platform/random.h"

using CardLibrary::CardCollection;
using CardLibrary::CardSort;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;

namespace {

// Commas separate the cards, and a bracket belongs to the card before it: 5C(0J) is one card, the
// joker 0J standing for the five of clubs.
TEST(CardsCollection, NotationBothWays) {
    CardCollection cards("AH,QD,1J");
    EXPECT_EQ(cards.Count(), 3);
    EXPECT_EQ(cards.ToShortString(), "AH,QD,1J");
    EXPECT_EQ(cards.ToString(), "[CardCollection: Cards=AH,QD,1J]");
    EXPECT_EQ(CardCollection("5C(0J),6C,7C").ToShortString(), "5C(0J),6C,7C");
    EXPECT_EQ(CardCollection("").Count(), 0);
    EXPECT_EQ(CardCollection().ToShortString(), "");
    EXPECT_EQ(CardCollection().ToString(), "[CardCollection: Cards=]");
}

// ContainsCard, IndexOfCard and RemoveCard go by identifier, which a copy shares and a newly built
// card does not. FindCard compares faces instead, so it suits a caller who has only a notation.
TEST(CardsCollection, LookupsByIdentityAndByFace) {
    CardCollection cards("5C(0J),6C,7C");
    auto six = cards.Item(1);
    auto sixCopy = six->Copy();
    EXPECT_TRUE(cards.ContainsCard(sixCopy));  // same identifier, other object
    EXPECT_EQ(cards.IndexOfCard(sixCopy), 1);
    EXPECT_FALSE(cards.ContainsCard(std::make_shared<PlayingCard>("6C")));  // same face only
    EXPECT_EQ(cards.IndexOfCard(std::make_shared<PlayingCard>("6C")), -1);
    EXPECT_FALSE(cards.ContainsCard(nullptr));

    // FindCard goes by the own face: the wild 5C(0J) is found as the joker 0J.
    EXPECT_EQ(cards.FindCard(std::make_shared<PlayingCard>("6C")), six);
    EXPECT_EQ(cards.FindCard(std::make_shared<PlayingCard>("0J")), cards.Item(0));
    EXPECT_EQ(cards.FindCard(std::make_shared<PlayingCard>("5C")), nullptr);

    // The argument is a different object from the stored six, but the shared identifier is enough
    // to remove it.
    cards.RemoveCard(sixCopy);  // by identifier
    EXPECT_EQ(cards.ToShortString(), "5C(0J),7C");
    cards.RemoveCard(std::make_shared<PlayingCard>("7C"));  // not there by identity
    EXPECT_EQ(cards.ToShortString(), "5C(0J),7C");
}

// The top is the last element and index 0 is the bottom. With nothing to deal, the calls answer
// null and leave the collection empty.
TEST(CardsCollection, DealingFromTheTop) {
    CardCollection empty;
    EXPECT_EQ(empty.DealCard(), nullptr);
    EXPECT_EQ(empty.DealCardAtIndex(0), nullptr);
    EXPECT_EQ(empty.GetLastCard(), nullptr);
    EXPECT_EQ(empty.Count(), 0);

    CardCollection cards("2C,3C,4C");
    // GetLastCard only looks; the DealCard after it removes that same object and hands it over.
    auto top = cards.GetLastCard();
    EXPECT_EQ(cards.DealCard(), top);
    EXPECT_EQ(cards.ToShortString(), "2C,3C");
    EXPECT_EQ(cards.DealCardAtIndex(0)->ToShortString(), "2C");
    EXPECT_EQ(cards.ToShortString(), "3C");
}

TEST(CardsCollection, IndexOutOfRangeIsLoggedAndNeverRead) {
    CardCollection cards("2C,3C");
    // The capture has to exist before the faulty calls, since their log lines are what the test
    // counts.
    Platform::LogCapture log;
    EXPECT_EQ(cards.Item(2), nullptr);
    EXPECT_EQ(cards[-1], nullptr);
    EXPECT_EQ(cards.DealCardAtIndex(5), nullptr);
    // An insert position may be at most the count. With two cards 3 is refused, while 2, used
    // further down, appends.
    cards.AppendCardAtIndex(std::make_shared<PlayingCard>("9H"), 3);
    EXPECT_EQ(cards.ToShortString(), "2C,3C");
    // One line for each of the four refused calls: two reads, a deal and an insert.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "out of range"));

    // GetCardAtIndex answers null without an error.
    log.Clear();
    EXPECT_EQ(cards.GetCardAtIndex(2), nullptr);
    EXPECT_EQ(cards.GetCardAtIndex(-1), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    cards.AppendCardAtIndex(std::make_shared<PlayingCard>("9H"), 2);
    // Inserting at the front shifts the others up, so 9H, placed last at index 2, ends at index 3.
    cards.AppendCardAtIndex(std::make_shared<PlayingCard>("8H"), 0);
    EXPECT_EQ(cards.ToShortString(), "8H,2C,3C,9H");
}

// The index counts positions after the card has been taken out. Moving 2C from 0 to 3 leaves three
// cards, so 3 is their end and 2C becomes the last card.
struct MoveCase {
    const char* name;
    int from;   // index of the moved card; -1: a card from elsewhere
    int index;
    const char* expected;
};

TEST(CardsCollection, MoveCardToIndex) {
    const MoveCase cases[] = {
        {"beyond the end appends", 0, 10, "3C,4C,5C,2C"},
        {"to its own index keeps the order", 1, 1, "2C,3C,4C,5C"},
        {"to the front", 3, 0, "5C,2C,3C,4C"},
        {"to the new count appends", 0, 3, "3C,4C,5C,2C"},
        {"a card from elsewhere is added", -1, 2, "2C,3C,9D,4C,5C"},
    };
    for (const auto& c : cases) {
        CardCollection cards("2C,3C,4C,5C");
        // The new 9D has an identifier the collection does not hold, so nothing is taken out and
        // the count grows from four to five.
        auto card = c.from >= 0 ? cards.Item(c.from) : std::make_shared<PlayingCard>("9D");
        // An index past the end is accepted here and means the end, unlike in AppendCardAtIndex,
        // which refuses it.
        cards.MoveCardToIndex(card, c.index);
        EXPECT_EQ(cards.ToShortString(), c.expected) << c.name;
    }
}

TEST(CardsCollection, CopiesAreNewObjectsWithTheSameIdentities) {
    CardCollection source("5C(0J),6C");
    // The braced list copies its elements, so the results of Copy and CopyTogether pass through
    // the copy constructor as well. The identities must survive that second copy, and the objects
    // must still differ from the source's.
    for (const auto& copy : {*source.Copy(), CardCollection(source), *source.CopyTogether()}) {
        ASSERT_EQ(copy.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(copy.Item(i)->Equals(source.Item(i)));
            EXPECT_NE(copy.Item(i).get(), source.Item(i).get());
        }
        // The joker's own rank is 0. An edit in the copy's map must not reach the source card, so
        // the two may not share a map.
        copy.Item(0)->Data()["previousRank"] = "1";
        EXPECT_EQ(source.Item(0)->Data().at("previousRank"), "0");
    }
}

TEST(CardsCollection, CopiesMadeTogetherKeepHolesAndOutliveTheList) {
    CardCollection source("7H,QS,0J");
    // The null goes in through the exposed list, which makes a hole at index 1 and moves QS and 0J
    // to 2 and 3.
    source.Cards().insert(source.Cards().begin() + 1, nullptr);
    std::shared_ptr<PlayingCard> kept;
    {
        // The block ends the life of the list and of the other copies while `kept` still holds one
        // card. The reads after it would fail if that card depended on memory released with the
        // list.
        auto together = source.CopyTogether();
        ASSERT_EQ(together->Count(), 4);
        EXPECT_EQ(together->Cards()[1], nullptr);
        for (int i : {0, 2, 3}) EXPECT_TRUE(together->Item(i)->Equals(source.Item(i)));
        kept = together->Item(3);
    }
    // The last card held keeps what it needs: the list and the other copies are gone.
    EXPECT_EQ(kept->ToShortString(), "0J");
    EXPECT_TRUE(kept->Equals(source.Item(3)));
}

TEST(CardsCollection, SortByRankSuitAndSuitRank) {
    CardCollection cards("KH,2J,AS,5C,5H,AC,0J,10D");
    // The suits run clubs, diamonds, spades, hearts, jokers, with the ace low within each suit.
    cards.Sort(CardSort::SuitRank);
    EXPECT_EQ(cards.ToShortString(), "AC,5C,10D,AS,5H,KH,0J,2J");
    // Jokers sort by their own rank here: 0J precedes the aces, and 2J comes after them, before
    // the fives.
    cards.Sort(CardSort::RankSuit);
    EXPECT_EQ(cards.ToShortString(), "0J,AC,AS,2J,5C,5H,10D,KH");
    // A caller's order: descending rank.
    cards.Sort([](const auto& a, const auto& b) { return PlayingCard::CompareRank(b->Rank(), a->Rank()); });
    EXPECT_EQ(cards.GetCardAtIndex(0)->ToShortString(), "KH");
}

TEST(CardsCollection, ShuffleKeepsTheCards) {
    // A fixed seed makes the check for a changed order repeatable; by chance a shuffle could
    // return the order it was given.
    Platform::Random::Seed(20261223);
    CardCollection one("7H");
    auto only = one.Item(0);
    // Collections of one card and of none have nothing to exchange and must come through unharmed.
    one.Shuffle();
    EXPECT_EQ(one.Item(0), only);
    CardCollection().Shuffle();

    CardCollection cards("AC,2C,3C,4C,5C,6C,7C,8C,9C,10C,JC,QC,KC,AH,2H,3H,4H,5H,6H,7H");
    std::string before = cards.ToShortString();
    // A multiset compares the faces without their order and still notices a card that was lost or
    // doubled.
    std::multiset<std::string> faces;
    for (const auto& card : cards) faces.insert(card->ToShortString());
    cards.Shuffle();
    std::multiset<std::string> shuffled;
    for (const auto& card : cards) shuffled.insert(card->ToShortString());
    EXPECT_EQ(faces, shuffled);
    EXPECT_NE(cards.ToShortString(), before);
    Platform::Random::Unseed();
}

/// Counts the cards that reach the overridable append.
class CountingCollection : public CardCollection {
public:
    // Counts the call, then lets the base class do the real append, so the contents stay those of
    // an ordinary collection.
    void AppendCard(const std::shared_ptr<PlayingCard>& card) override {
        ++appended;
        CardCollection::AppendCard(card);
    }
    int appended = 0;
};

// A derived class that overrides AppendCard can rely on seeing the cards of both bulk appends: two
// from the collection and two from the list make four.
TEST(CardsCollection, BulkAppendsGoThroughTheOverridableAppend) {
    CountingCollection cards;
    CardCollection source("2C,3C");
    cards.AppendCardsFromCollection(source);
    cards.AppendCardsFromList(source.Cards());
    EXPECT_EQ(cards.appended, 4);
    // The four cards are appended to themselves, giving eight. The loop must stop at the original
    // count, as a walk over the growing list would not end.
    cards.AppendCardsFromCollection(cards);  // appending to itself ends
    EXPECT_EQ(cards.Count(), 8);
    // Bulk appends share the card objects; they do not copy them.
    EXPECT_EQ(cards.Item(0), source.Item(0));  // the same card objects
    cards.RemoveAllCards();
    EXPECT_EQ(cards.Count(), 0);
}

}  // namespace
