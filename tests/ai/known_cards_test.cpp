// Card tracking: what a deal, upturn, draws, melds and discards teach the tracker, and
// the counting queries the computer player asks (the asker's own hand excluded, the top
// discard still takeable).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/known_cards.h"
#include "cards/card_collection.h"
#include "cards/deck.h"
#include "rules/moves/moves.h"
#include "rules/rummy_meld.h"

namespace {

using CardLibrary::CardCollection;
using CardLibrary::Deck;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Vantrel::KnownCards;
using Vantrel::PlayerId;

using CardPtr = std::shared_ptr<PlayingCard>;

/// An unshuffled joker deck dealt to a tracker; cards are looked up in it by notation.
class KnownCardsTest : public ::testing::Test {
protected:
    // Each call builds a new unshuffled deck and puts it in `deck`, so cards looked up afterwards
    // belong to the latest deal. It has to run before Card(), Hand() or the move helpers, because
    // `deck` is null until then and Card() dereferences it.
    void Deal(KnownCards& tracker) {
        deck = Deck::NewStandardJokerDeck(1);
        tracker.ApplyMove(std::make_shared<Vantrel::DealMove>(*deck, PlayerId::One, Vantrel::GameMode::Standard));
    }

    /// The deck's card with this notation (the board's own object).
    CardPtr Card(const std::string& text) const {
        // The search compares rendered text. One joker deck holds each face once, so the first
        // match is the only one.
        for (const auto& card : *deck) {
            if (card->ToShortString() == text) return card;
        }
        // ADD_FAILURE marks the test failed without returning, which a function with a return
        // value needs; the fatal gtest macros compile only in void functions.
        ADD_FAILURE() << "no card " << text;
        return nullptr;
    }

    /// A hand holding the deck's cards of the notations, e.g. "7H,0J".
    std::shared_ptr<CardCollection> Hand(const std::string& texts) const {
        // The parsed cards serve only as a list of notations: they carry identifiers of their own.
        // Each is replaced by the deck's object of the same text, since the tracker excludes a
        // hand by identity and would not recognise the parsed ones.
        auto hand = std::make_shared<CardCollection>();
        CardCollection parsed(texts);
        for (const auto& card : parsed) hand->AppendCard(Card(card->ToShortString()));
        return hand;
    }

    // The move goes straight to the tracker with no board to enforce turns, so a test may let one
    // player discard twice in a row.
    void Discard(KnownCards& tracker, PlayerId player, const std::string& text) {
        tracker.ApplyMove(std::make_shared<Vantrel::DiscardMove>(player, Card(text)));
    }

    // The tests name the card that was discarded last, so that the draw takes the top of the pile.
    void DrawDiscard(KnownCards& tracker, PlayerId player, const std::string& text) {
        tracker.ApplyMove(std::make_shared<Vantrel::DrawMove>(player, Vantrel::DrawType::Discard, Card(text)));
    }

    // The meld receives the deck's own objects, so the tracker can match them with the cards it
    // counts as left or knows in a hand.
    void Meld(KnownCards& tracker, PlayerId player, const std::string& texts) {
        auto meld = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Unknown);
        const auto cards = Hand(texts);
        for (const auto& card : *cards) meld->AppendCard(card);
        tracker.ApplyMove(std::make_shared<Vantrel::MeldMove>(player, meld));
    }

    // Null until Deal() and replaced by each further Deal(), so a card fetched earlier is not the
    // object a later lookup returns.
    std::shared_ptr<CardCollection> deck;
    // An asker who holds nothing. JokersLeft also takes a null hand, which the deal test checks
    // separately.
    const std::shared_ptr<CardCollection> none = std::make_shared<CardCollection>();
};

// The default constructor makes no seat lists, while the constructor with a count makes a hand and
// a discard list for each seat. The last test of this fixture relies on the first form.
TEST_F(KnownCardsTest, ConstructorsGiveEmptyTrackers) {
    KnownCards reading;
    EXPECT_EQ(reading.CardsLeft()->Count(), 0);
    EXPECT_EQ(reading.DiscardPile()->Count(), 0);
    EXPECT_TRUE(reading.PlayerHands().empty());
    EXPECT_TRUE(reading.DiscardedCards().empty());

    KnownCards three(3);
    ASSERT_EQ(three.PlayerHands().size(), 3u);
    ASSERT_EQ(three.DiscardedCards().size(), 3u);
    for (int seat = 0; seat < 3; ++seat) {
        ASSERT_NE(three.PlayerHands()[seat], nullptr);
        EXPECT_EQ(three.PlayerHands()[seat]->Count(), 0);
        EXPECT_EQ(three.DiscardedCards()[seat]->Count(), 0);
    }
    // A fresh tracker (a trial board's) knows of no card at all.
    EXPECT_EQ(three.CardsLeftForRank(7, none), 0);
    EXPECT_EQ(three.JokersLeft(none), 0);
    EXPECT_FALSE(three.IsCardDiscarded(7, PlayingCardSuit::Hearts));
    EXPECT_FALSE(three.IsCardLeft(7, PlayingCardSuit::Hearts));
}

// The 54 cards are 52 naturals and two jokers. The queries then subtract what the asker holds: of
// the four sevens, a hand with 7H and 7C leaves two, and its KD changes nothing.
TEST_F(KnownCardsTest, DealMakesTheWholeDeckLeftAndExcludesTheAskersHand) {
    KnownCards tracker(2);
    Deal(tracker);
    EXPECT_EQ(tracker.CardsLeft()->Count(), 54);
    EXPECT_EQ(tracker.CardsLeftForSuit(7, PlayingCardSuit::Hearts, Hand("2C,9S")), 1);
    EXPECT_EQ(tracker.CardsLeftForSuit(7, PlayingCardSuit::Hearts, Hand("2C,7H")), 0);
    EXPECT_EQ(tracker.CardsLeftForRank(7, Hand("7H,7C,KD")), 2);
    EXPECT_EQ(tracker.CardsLeftForRank(7, none), 4);
    EXPECT_EQ(tracker.JokersLeft(Hand("0J")), 1);
    // A null hand excludes nothing, so both jokers count.
    EXPECT_EQ(tracker.JokersLeft(nullptr), 2);
    // Exclusion goes by identity: a card of the same face from another deck is not the asker's.
    EXPECT_EQ(tracker.CardsLeftForSuit(7, PlayingCardSuit::Hearts, CardCollection("7H")), 1);
    // The two rank queries never count jokers.
    EXPECT_EQ(tracker.CardsLeftForRank(0, none), 0);
    EXPECT_TRUE(tracker.IsCardLeft(12, PlayingCardSuit::Spades));
}

TEST_F(KnownCardsTest, TopDiscardStillCountsUntilItIsCovered) {
    KnownCards tracker(2);
    Deal(tracker);
    Discard(tracker, PlayerId::Two, "7H");
    EXPECT_FALSE(tracker.IsCardLeft(7, PlayingCardSuit::Hearts));
    EXPECT_TRUE(tracker.IsCardDiscarded(7, PlayingCardSuit::Hearts));
    // 7H is no longer among the cards left, but as the top discard it is added back: 0 + 1 for the
    // face, and 3 + 1 for the rank.
    EXPECT_EQ(tracker.CardsLeftForSuit(7, PlayingCardSuit::Hearts, none), 1);
    EXPECT_EQ(tracker.CardsLeftForRank(7, none), 4);

    // 2C covers 7H, which now drops out of the counts: three sevens remain. Rank 2 stays at four,
    // three cards left plus the top discard.
    Discard(tracker, PlayerId::One, "2C");
    EXPECT_EQ(tracker.CardsLeftForSuit(7, PlayingCardSuit::Hearts, none), 0);
    EXPECT_EQ(tracker.CardsLeftForRank(7, none), 3);
    EXPECT_EQ(tracker.CardsLeftForRank(2, none), 4);
    // The asker who has just taken the top discard does not count it again.
    EXPECT_EQ(tracker.CardsLeftForRank(2, Hand("2C")), 3);
    // The pile reads from bottom to top, with the latest discard last.
    EXPECT_EQ(tracker.DiscardPile()->ToShortString(), "7H,2C");
}

TEST_F(KnownCardsTest, JokerOnTopOfThePileCountsUnlessTheAskerHoldsIt) {
    KnownCards tracker(2);
    Deal(tracker);
    Discard(tracker, PlayerId::One, "1J");
    // 0J is still left and 1J lies on top, which makes two. With 1J in the asker's hand the next
    // query must not count the top card, so one remains.
    EXPECT_EQ(tracker.JokersLeft(none), 2);
    EXPECT_EQ(tracker.JokersLeft(Hand("1J")), 1);
    // The face query counts the top discard only as a natural card.
    EXPECT_EQ(tracker.CardsLeftForSuit(1, PlayingCardSuit::Jokers, none), 0);
    // 0J is found among the cards left; the restriction to natural cards concerns just the top
    // discard.
    EXPECT_EQ(tracker.CardsLeftForSuit(0, PlayingCardSuit::Jokers, none), 1);
    // Once 5D covers 1J, 0J is the one joker still to be had.
    Discard(tracker, PlayerId::Two, "5D");
    EXPECT_EQ(tracker.JokersLeft(none), 1);
}

TEST_F(KnownCardsTest, DiscardPileDrawIsKnownUntilMeldedOrDiscarded) {
    KnownCards tracker(2);
    Deal(tracker);
    // Two discards are made so that drawing 4D uncovers 9S and the pile is not simply emptied.
    Discard(tracker, PlayerId::One, "9S");
    Discard(tracker, PlayerId::One, "4D");
    DrawDiscard(tracker, PlayerId::Two, "4D");
    EXPECT_EQ(tracker.PlayerHands()[1]->ToShortString(), "4D");
    EXPECT_EQ(tracker.DiscardPile()->ToShortString(), "9S");
    EXPECT_EQ(tracker.PlayerHands()[0]->Count(), 0);

    // A draw from the deck teaches nothing.
    tracker.ApplyMove(std::make_shared<Vantrel::DrawMove>(PlayerId::Two, Vantrel::DrawType::Deck, Card("KC")));
    // The deck draw carries KC, yet the card neither enters the known hand nor leaves the cards
    // left.
    EXPECT_EQ(tracker.PlayerHands()[1]->ToShortString(), "4D");
    EXPECT_TRUE(tracker.IsCardLeft(13, PlayingCardSuit::Clubs));

    // 4D leaves the known hand, while 4S and 4H, not seen before, leave the cards left. Only 4C
    // then remains for rank 4, as the top discard is 9S.
    Meld(tracker, PlayerId::Two, "4D,4S,4H");
    EXPECT_EQ(tracker.PlayerHands()[1]->Count(), 0);
    for (auto suit : {PlayingCardSuit::Diamonds, PlayingCardSuit::Spades, PlayingCardSuit::Hearts}) {
        EXPECT_FALSE(tracker.IsCardLeft(4, suit));
    }
    EXPECT_EQ(tracker.CardsLeftForRank(4, none), 1);

    // This draw empties the pile. The discard after it must take 9S out of the known hand and put
    // it back on the pile.
    DrawDiscard(tracker, PlayerId::One, "9S");
    EXPECT_EQ(tracker.DiscardPile()->Count(), 0);
    Discard(tracker, PlayerId::One, "9S");
    EXPECT_EQ(tracker.PlayerHands()[0]->Count(), 0);
    EXPECT_EQ(tracker.DiscardPile()->ToShortString(), "9S");
}

TEST_F(KnownCardsTest, CardsTakenWithTheDrawAreKnownToo) {
    KnownCards tracker(2);
    Deal(tracker);
    Discard(tracker, PlayerId::One, "3C");
    Discard(tracker, PlayerId::Two, "8H");
    auto draw = std::make_shared<Vantrel::DrawMove>(PlayerId::One, Vantrel::DrawType::Discard, Card("8H"));
    // 3C lies under 8H in the pile and travels in the move's hand cards. The known hand lists the
    // drawn card first, then the extra one.
    draw->HandCards()->AppendCard(Card("3C"));
    tracker.ApplyMove(draw);
    EXPECT_EQ(tracker.PlayerHands()[0]->ToShortString(), "8H,3C");
    EXPECT_EQ(tracker.DiscardPile()->Count(), 0);
}

TEST_F(KnownCardsTest, UpturnAndLayoffsLeaveTheCardsLeft) {
    KnownCards tracker(2);
    Deal(tracker);
    // The upturned card is treated like a discard: it leaves the cards left and counts as
    // discarded.
    tracker.ApplyMove(std::make_shared<Vantrel::UpturnMove>(Card("JD")));
    EXPECT_FALSE(tracker.IsCardLeft(11, PlayingCardSuit::Diamonds));
    EXPECT_TRUE(tracker.IsCardDiscarded(11, PlayingCardSuit::Diamonds));

    auto layoff = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
    layoff->AppendCard(Card("0J"));
    auto move = std::make_shared<Vantrel::MeldMove>(PlayerId::One, layoff);
    move->SetLayoffId(3);
    tracker.ApplyMove(move);
    EXPECT_EQ(tracker.JokersLeft(none), 1);
    // 54 less the upturned JD and the laid-off 0J.
    EXPECT_EQ(tracker.CardsLeft()->Count(), 52);
}

TEST_F(KnownCardsTest, DealForgetsTheEarlierHand) {
    KnownCards tracker(3);
    Deal(tracker);
    Discard(tracker, PlayerId::Two, "6C");
    Discard(tracker, PlayerId::One, "QH");
    DrawDiscard(tracker, PlayerId::Three, "QH");
    // The list is filled by hand to give the second deal something to clear there. Index 1 is the
    // seat of player Two.
    tracker.DiscardedCards()[1]->AppendCard(Card("AS"));
    ASSERT_EQ(tracker.PlayerHands()[2]->Count(), 1);

    // The second deal must empty the hands, both kinds of discard list and the earlier removals:
    // 6C, discarded before, counts as left again.
    Deal(tracker);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(tracker.PlayerHands()[seat]->Count(), 0) << seat;
        EXPECT_EQ(tracker.DiscardedCards()[seat]->Count(), 0) << seat;
    }
    EXPECT_EQ(tracker.DiscardPile()->Count(), 0);
    EXPECT_FALSE(tracker.IsCardDiscarded(6, PlayingCardSuit::Clubs));
    EXPECT_EQ(tracker.CardsLeft()->Count(), 54);
    EXPECT_EQ(tracker.CardsLeftForSuit(6, PlayingCardSuit::Clubs, none), 1);
}

TEST_F(KnownCardsTest, OtherMovesAndUnknownSeatsChangeNothing) {
    KnownCards tracker(2);
    Deal(tracker);
    // The swap gets a real card and a real joker, so an unchanged count of 54 shows that the
    // tracker ignores the move itself. The undo and the null move must pass in the same way.
    auto swap = std::make_shared<Vantrel::SwapMove>(PlayerId::One, 0);
    swap->SetCard(Card("5S"));
    swap->SetJoker(Card("0J"));
    tracker.ApplyMove(swap);
    tracker.ApplyMove(std::make_shared<Vantrel::UndoMove>(PlayerId::One));
    tracker.ApplyMove(nullptr);
    EXPECT_EQ(tracker.CardsLeft()->Count(), 54);

    // A seat the tracker keeps no list for (a board read without its lists) is not fatal.
    KnownCards reading;
    // Without seat lists the shared lists are still kept: 5S leaves the cards left when it is
    // discarded, giving 53, and the draw by seat Three takes it off the pile.
    Deal(reading);
    Discard(reading, PlayerId::One, "5S");
    DrawDiscard(reading, PlayerId::Three, "5S");
    EXPECT_EQ(reading.DiscardPile()->Count(), 0);
    EXPECT_EQ(reading.CardsLeft()->Count(), 53);
}

}  // namespace
