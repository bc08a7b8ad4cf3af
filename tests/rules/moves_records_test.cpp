// Move records: what each constructor sets, the deal's private copy of the deck, the
// diagnostic texts, meld-move equality and dispatch on the move type.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/deck.h"
#include "rules/moves/moves.h"

using namespace Vantrel;
using CardLibrary::CardCollection;
using CardLibrary::PlayingCard;

namespace {

// Each call makes a new card object, so the pointer comparisons below hold only when a move keeps
// the very card it was given.
std::shared_ptr<PlayingCard> CardOf(const char* text) { return std::make_shared<PlayingCard>(text); }

// The meld starts as Unknown and is never told its kind. DiagnosticTexts expects Type=Rank and
// Rank=5 for three fives, so the kind has to come from the cards.
std::shared_ptr<RummyMeld> MeldOf(const char* notation) {
    auto meld = std::make_shared<RummyMeld>(MeldType::Unknown);
    // The temporary collection is bound to the loop's range and lives until the loop ends.
    for (const auto& card : CardCollection(notation)) meld->AppendCard(card);
    return meld;
}

TEST(MovesRecords, DealMoveHandCountAndDeckCopy) {
    const std::pair<GameMode, int> cases[] = {
        {GameMode::Standard, 10}, {GameMode::ThreePlayers, 7}, {GameMode::Contract, 10}};
    // One deck with its jokers is 54 cards; the last one, index 53, is a joker that prints as
    // "1J". All the deals in this test are built from this same deck.
    auto deck = CardLibrary::Deck::NewStandardJokerDeck(1);
    for (const auto& [mode, count] : cases) {
        DealMove move(*deck, PlayerId::Two, mode);
        EXPECT_EQ(move.MoveType(), MoveType::Deal);
        EXPECT_EQ(move.HandCount(), count);
        EXPECT_EQ(move.Player(), PlayerId::Two);
        // The constructor takes a single player, and both accessors report it.
        EXPECT_EQ(move.Dealer(), PlayerId::Two);
    }

    DealMove move(*deck, PlayerId::One, GameMode::Standard);
    // The count is asserted because the indexed reads below need items 0 and 53 to exist.
    ASSERT_EQ(move.Deck()->Count(), 54);
    EXPECT_TRUE(move.Deck()->Item(0)->Equals(deck->Item(0)));
    // Changing the board's deck afterwards leaves the move's copy alone.
    deck->Item(0)->SetGroup(2);
    // This turns the source deck's joker into a seven of hearts, a change made on the card object
    // itself.
    deck->Item(53)->ApplyWildTransform(CardLibrary::PlayingCardSuit::Hearts, 7);
    deck->DealCard();
    // The count would change if the move shared the collection. The group and the joker's text
    // would change if it copied the collection but shared the card objects, so the three checks
    // together require a deep copy.
    EXPECT_EQ(move.Deck()->Count(), 54);
    EXPECT_EQ(move.Deck()->Item(0)->Group(), 0);
    EXPECT_EQ(move.Deck()->Item(53)->ToShortString(), "1J");
}

TEST(MovesRecords, ConstructorsSetKindsAndDefaults) {
    auto card = CardOf("7H");
    UpturnMove upturn(card);
    EXPECT_EQ(upturn.MoveType(), MoveType::Upturn);
    // An upturn belongs to nobody, so its player is None, as for the hand score below.
    EXPECT_EQ(upturn.Player(), PlayerId::None);
    EXPECT_EQ(upturn.Card(), card);

    DrawMove draw(PlayerId::Three, DrawType::Discard, card);
    EXPECT_EQ(draw.MoveType(), MoveType::Draw);
    EXPECT_EQ(draw.Player(), PlayerId::Three);
    EXPECT_EQ(draw.DrawType(), DrawType::Discard);
    // A new draw has an empty collection of hand cards, not a null one, so callers can count it
    // directly.
    ASSERT_NE(draw.HandCards(), nullptr);
    EXPECT_EQ(draw.HandCards()->Count(), 0);

    MeldMove meld(PlayerId::Two, MeldOf("5H,5S,5C"));
    EXPECT_EQ(meld.MoveType(), MoveType::Meld);
    // This constructor leaves the layoff id at -1, while the constructor without arguments leaves
    // it at 0.
    EXPECT_EQ(meld.LayoffId(), -1);
    EXPECT_FALSE(meld.CompletedContract());

    PowerupMove powerup(PlayerId::One, PowerupType::Joker);
    EXPECT_EQ(powerup.MoveType(), MoveType::Powerup);
    EXPECT_EQ(powerup.PowerupType(), PowerupType::Joker);
    // The constructor takes no card, so the pointer stays null until SetCard is called.
    EXPECT_EQ(powerup.Card(), nullptr);

    SwapMove swap(PlayerId::Two, 12);
    EXPECT_EQ(swap.MoveType(), MoveType::Swap);
    EXPECT_EQ(swap.MeldId(), 12);

    EXPECT_EQ(UndoMove(PlayerId::Two).MoveType(), MoveType::Undo);
    HandScoreMove handScore(card);
    EXPECT_EQ(handScore.MoveType(), MoveType::HandScore);
    EXPECT_EQ(handScore.Player(), PlayerId::None);
    EXPECT_EQ(DiscardMove(PlayerId::Two, card).MoveType(), MoveType::Discard);
}

TEST(MovesRecords, ReadingConstructorsKnowTheirKind) {
    // The moves are held as base pointers, so the kind is read through Move. The order matters
    // because the meld move is fetched by index 3 below.
    std::vector<std::pair<std::shared_ptr<Move>, MoveType>> cases = {
        {std::make_shared<DealMove>(), MoveType::Deal},       {std::make_shared<UpturnMove>(), MoveType::Upturn},
        {std::make_shared<DrawMove>(), MoveType::Draw},       {std::make_shared<MeldMove>(), MoveType::Meld},
        {std::make_shared<DiscardMove>(), MoveType::Discard}, {std::make_shared<HandScoreMove>(), MoveType::HandScore},
        {std::make_shared<PowerupMove>(), MoveType::Powerup}, {std::make_shared<SwapMove>(), MoveType::Swap},
        {std::make_shared<UndoMove>(), MoveType::Undo},
    };
    for (const auto& [move, type] : cases) {
        EXPECT_EQ(move->MoveType(), type);
        EXPECT_EQ(move->Player(), PlayerId::One);
    }
    // A static cast is not checked at run time: index 3 must stay the MeldMove entry, or the reads
    // below are undefined behaviour.
    auto meld = std::static_pointer_cast<MeldMove>(cases[3].first);
    EXPECT_EQ(meld->Meld(), nullptr);
    EXPECT_EQ(meld->LayoffId(), 0);
}

TEST(MovesRecords, DiagnosticTexts) {
    auto card = CardOf("7H");
    // This is the text of a fresh card, with group 0 and not played; it is nested unchanged inside
    // the texts of the moves.
    const std::string cardText = "[PlayingCard: Rank=7, Suit=Hearts, Group=0, Played=False]";
    EXPECT_EQ(DiscardMove(PlayerId::One, card).ToString(), "[DiscardMove: Card=" + cardText + "]");

    PowerupMove powerup(PlayerId::One, PowerupType::Joker);
    powerup.SetCard(card);
    EXPECT_EQ(powerup.ToString(), "[PowerupMove: Type=Joker, Card=" + cardText + "]");

    SwapMove swap(PlayerId::One, 4);
    swap.SetCard(card);
    EXPECT_EQ(swap.ToString(), "[SwapMove: Meld=4, Card=" + cardText + "]");

    MeldMove meld(PlayerId::One, MeldOf("5H,5S,5C"));
    // The cards appear in the order they were appended, not sorted by suit.
    EXPECT_EQ(meld.ToString(),
              "[MeldMove: LayoffId=-1, Meld=[RummyMeld: Type=Rank, Rank=5, Cards=[CardCollection: Cards=5H,5S,5C]]]");
}

TEST(MovesRecords, MeldMovesAreEqualByTheirMelds) {
    // The first two moves also have different players, so equality must ignore the player.
    MeldMove a(PlayerId::One, MeldOf("5H,5S,5C"));
    MeldMove b(PlayerId::Two, MeldOf("5C,5H,5S"));  // other cards of the same faces, other order
    MeldMove c(PlayerId::One, MeldOf("5H,5S,5D"));
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    // A move without a meld differs from one that has a meld, yet equals another move without one.
    EXPECT_FALSE(a.Equals(MeldMove()));
    EXPECT_TRUE(MeldMove().Equals(MeldMove()));
    // The discarded card has the same face as one in the meld, but a move of another kind is never
    // equal.
    EXPECT_FALSE(a.Equals(DiscardMove(PlayerId::One, CardOf("5H"))));
}

}  // namespace
