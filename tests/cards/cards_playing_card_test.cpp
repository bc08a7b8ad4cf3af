// Playing cards: the short notation both ways, the wild transform of a joker through its
// life in a meld, face identity and object identity.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cards/playing_card.h"
#include "cards/wild_card_mapping.h"
#include "platform/log.h"

using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using CardLibrary::WildCardMapping;

namespace {

struct ShortCase {
    int rank;
    PlayingCardSuit suit;
    const char* text;
};

// The suit None is written with J as well, as the 7J row shows, so the text alone does not tell it
// from a joker.
TEST(CardsPlayingCard, ShortNotationOfFaces) {
    const ShortCase cases[] = {
        {1, PlayingCardSuit::Hearts, "AH"},   {12, PlayingCardSuit::Diamonds, "QD"},
        {11, PlayingCardSuit::Clubs, "JC"},   {13, PlayingCardSuit::Spades, "KS"},
        {10, PlayingCardSuit::Spades, "10S"}, {2, PlayingCardSuit::Hearts, "2H"},
        // Jokers always show their decimal rank, even rank 1 (not "A").
        {0, PlayingCardSuit::Jokers, "0J"},   {1, PlayingCardSuit::Jokers, "1J"},
        {2, PlayingCardSuit::Jokers, "2J"},   {7, PlayingCardSuit::None, "7J"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayingCard(c.rank, c.suit).ToShortString(), c.text) << c.text;
    }
}

// The expected own face is text, as in the card's data map. The suit is stored as a number: 4
// stands for jokers here, and the table of transforms below also uses 1 for diamonds, 2 for spades
// and 3 for hearts.
struct ParseCase {
    const char* text;
    int rank;
    PlayingCardSuit suit;
    CardType type;
    const char* previousRank;  // nullptr: no entry expected
    const char* previousSuit;
};

TEST(CardsPlayingCard, ParsesTheShortNotation) {
    const ParseCase cases[] = {
        {"10S", 10, PlayingCardSuit::Spades, CardType::Regular, nullptr, nullptr},
        {"AH", 1, PlayingCardSuit::Hearts, CardType::Regular, nullptr, nullptr},
        {"KD", 13, PlayingCardSuit::Diamonds, CardType::Regular, nullptr, nullptr},
        {"1J", 1, PlayingCardSuit::Jokers, CardType::Regular, nullptr, nullptr},
        {"0J", 0, PlayingCardSuit::Jokers, CardType::Regular, nullptr, nullptr},
        {"5C(0J)", 5, PlayingCardSuit::Clubs, CardType::Wild, "0", "4"},
        {"10H(1J)", 10, PlayingCardSuit::Hearts, CardType::Wild, "1", "4"},
        // Unknown prefixes leave the fields of PlayingCard() unchanged (rank 0, Clubs).
        {"XZ", 0, PlayingCardSuit::Clubs, CardType::Regular, nullptr, nullptr},
        {"", 0, PlayingCardSuit::Clubs, CardType::Regular, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        PlayingCard card(c.text);
        EXPECT_EQ(card.Rank(), c.rank) << c.text;
        EXPECT_EQ(card.Suit(), c.suit) << c.text;
        EXPECT_EQ(card.Type(), c.type) << c.text;
        // Rows with a bracket check both map entries and the way back to text. The others must
        // leave the map empty, since an entry would give a regular card a second face.
        if (c.previousRank) {
            EXPECT_EQ(card.Data().at("previousRank"), c.previousRank) << c.text;
            EXPECT_EQ(card.Data().at("previousSuit"), c.previousSuit) << c.text;
            EXPECT_EQ(card.ToShortString(), c.text) << "round trip";
        } else {
            EXPECT_TRUE(card.Data().empty()) << c.text;
        }
    }
}

TEST(CardsPlayingCard, MalformedWildPartIsAnErrorAndLeavesARegularCard) {
    // One text ends right after the bracket, the other before the closing one. In both the part in
    // front of the bracket has been read already, so the card keeps the face 5C although
    // ParseValue returns false.
    for (const char* text : {"5C(", "5C(0"}) {
        Platform::LogCapture log;
        PlayingCard card;
        EXPECT_FALSE(card.ParseValue(text)) << text;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "malformed")) << text;
        EXPECT_EQ(card.ToShortString(), "5C") << text;
        EXPECT_EQ(card.Type(), CardType::Regular);
        EXPECT_TRUE(card.Data().empty());
    }
}

// The type goes Regular, Wild, Commited, then back through Wild to Regular. Committing hides the
// joker in the text but keeps its own face, or the later undo and revert could not bring 0J back.
TEST(CardsPlayingCard, JokerLifeInAMeld) {
    PlayingCard joker(0, PlayingCardSuit::Jokers);
    joker.ApplyWildTransform(PlayingCardSuit::Hearts, 7);
    EXPECT_EQ(joker.ToShortString(), "7H(0J)");
    EXPECT_EQ(joker.Type(), CardType::Wild);
    EXPECT_TRUE(joker.IsWildCard());

    joker.CommitWildTransform();
    EXPECT_EQ(joker.Type(), CardType::Commited);
    EXPECT_EQ(joker.ToShortString(), "7H");  // a committed card shows only what it stands for

    joker.RevertWildTransform();  // no effect on a committed card
    EXPECT_EQ(joker.ToShortString(), "7H");
    EXPECT_EQ(joker.Type(), CardType::Commited);

    // The undo has to come first: it makes the card Wild again, the state in which a revert takes
    // effect.
    joker.UndoWildTransformCommit();
    joker.RevertWildTransform();
    EXPECT_EQ(joker.ToShortString(), "0J");
    EXPECT_EQ(joker.Type(), CardType::Regular);
    EXPECT_TRUE(joker.Data().empty());
}

// The own face of a wild card is kept apart from its data map and written into the map
// when the map is read: whatever the order of transforms, reads, edits and sets, the map
// and the card tell the same own face, and a revert restores it and keeps other entries.
TEST(CardsPlayingCard, OwnFaceAndDataMapAgreeInEveryOrder) {
    using Data = std::map<std::string, std::string>;
    // The steps of each case run on a new 0J. The expected values describe the card before and
    // after one revert.
    struct Case {
        const char* name;
        std::function<void(PlayingCard&)> steps;
        const char* shown;     // ToShortString before the revert
        Data data;             // Data() before the revert
        const char* reverted;  // ToShortString after it
        Data dataAfter;
    };
    // What remains after a revert when the map held a foreign entry: the two entries of the own
    // face go, the note stays.
    const Data noteOnly{{"note", "x"}};
    const std::vector<Case> cases = {
        {"transform", [](PlayingCard& c) { c.ApplyWildTransform(PlayingCardSuit::Hearts, 7); },
         "7H(0J)", {{"previousRank", "0"}, {"previousSuit", "4"}}, "0J", {}},
        {"transform after the map was read",
         [](PlayingCard& c) {
             // Reading the map writes the own face into it. The revert must clear those entries
             // too, so that the transform to 9S records 0J and not something left over from the
             // first round.
             c.ApplyWildTransform(PlayingCardSuit::Hearts, 7);
             (void)c.Data();
             c.RevertWildTransform();
             c.ApplyWildTransform(PlayingCardSuit::Spades, 9);
         },
         "9S(0J)", {{"previousRank", "0"}, {"previousSuit", "4"}}, "0J", {}},
        {"second transform of a wild card records the face it showed",
         [](PlayingCard& c) {
             // Without a revert in between, the second transform takes the shown 7H as the own
             // face. The joker is then forgotten, and a revert gives 7H, not 0J.
             c.ApplyWildTransform(PlayingCardSuit::Hearts, 7);
             (void)c.Data();
             c.ApplyWildTransform(PlayingCardSuit::Spades, 9);
         },
         "9S(7H)", {{"previousRank", "7"}, {"previousSuit", "3"}}, "7H", {}},
        {"entries of a set map are the own face, other entries stay",
         [](PlayingCard& c) {
             // The type is set directly and no transform runs, so the own face comes from the map
             // alone: rank 4 and suit 1 give 4D, while the card goes on showing 0J.
             c.SetType(CardType::Wild);
             c.SetData({{"note", "x"}, {"previousRank", "4"}, {"previousSuit", "1"}});
         },
         "0J(4D)", {{"note", "x"}, {"previousRank", "4"}, {"previousSuit", "1"}}, "4D", noteOnly},
        {"a transform after a set map keeps its other entries",
         [](PlayingCard& c) {
             // The map is set while the card is still regular. The transform must add its two
             // entries beside the note, not replace the map.
             c.SetData({{"note", "x"}});
             c.ApplyWildTransform(PlayingCardSuit::Clubs, 2);
         },
         "2C(0J)", {{"note", "x"}, {"previousRank", "0"}, {"previousSuit", "4"}}, "0J", noteOnly},
        {"an edit through the map is the own face",
         [](PlayingCard& c) {
             c.ApplyWildTransform(PlayingCardSuit::Hearts, 7);
             // The write goes through the returned reference, with no setter to notice it. The
             // card must therefore look at the map again: the rank becomes 9, the suit stays
             // jokers, and the own face reads 9J.
             c.Data()["previousRank"] = "9";
         },
         "7H(9J)", {{"previousRank", "9"}, {"previousSuit", "4"}}, "9J", {}},
        {"an entry that is no number leaves that part of the face",
         [](PlayingCard& c) {
             // The rank entry cannot be read as a number, so the rank stays 0; the suit entry 2 is
             // taken, giving 0S. The map itself keeps the text x.
             c.SetType(CardType::Wild);
             c.SetData({{"previousRank", "x"}, {"previousSuit", "2"}});
         },
         "0J(0S)", {{"previousRank", "x"}, {"previousSuit", "2"}}, "0S", {}},
    };
    for (const auto& c : cases) {
        PlayingCard card(0, PlayingCardSuit::Jokers);
        c.steps(card);
        EXPECT_EQ(card.ToShortString(), c.shown) << c.name;
        // The copy is made before this loop reads the card's map, so copying must carry the own
        // face even where it has not yet been written there.
        PlayingCard copy = card;  // a copy tells the same face, before and after a read
        EXPECT_EQ(copy.ToShortString(), c.shown) << c.name;
        EXPECT_EQ(card.Data(), c.data) << c.name;
        EXPECT_EQ(copy.Data(), c.data) << c.name;
        // The revert drops the two entries of the own face together with the transform; anything
        // else in the map must still be there afterwards.
        card.RevertWildTransform();
        EXPECT_EQ(card.ToShortString(), c.reverted) << c.name;
        EXPECT_EQ(card.Data(), c.dataAfter) << c.name;
    }
}

// On a regular card the three calls must do nothing. An undo that set Wild regardless would leave
// a card claiming an own face it does not have.
TEST(CardsPlayingCard, CommitAndUndoTouchOnlyTheirType) {
    PlayingCard card(5, PlayingCardSuit::Clubs);
    card.CommitWildTransform();
    EXPECT_EQ(card.Type(), CardType::Regular);
    card.UndoWildTransformCommit();
    EXPECT_EQ(card.Type(), CardType::Regular);
    card.RevertWildTransform();
    EXPECT_EQ(card.ToShortString(), "5C");
}

TEST(CardsPlayingCard, PreviousStateIsANewRegularCardOfTheOwnFace) {
    PlayingCard wild("5C(1J)");
    // Unlike Copy, which keeps the identifier, PreviousState builds a separate card. It cannot be
    // used to find the wild card in a collection by identity.
    auto own = wild.PreviousState();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ToShortString(), "1J");
    EXPECT_EQ(own->Type(), CardType::Regular);
    EXPECT_NE(own->UniqueId(), wild.UniqueId());

    // The own face is still available after the commit, although the short text no longer shows
    // it.
    wild.CommitWildTransform();
    ASSERT_NE(wild.PreviousState(), nullptr);
    EXPECT_EQ(wild.PreviousState()->ToShortString(), "1J");

    // A card that was not transformed has no earlier face, so callers must expect null.
    EXPECT_EQ(PlayingCard("5C").PreviousState(), nullptr);
}

// IsSameCard compares the own faces: a joker standing for 5C equals 0J and not 5C, before and
// after the commit. Identifiers play no part in it.
TEST(CardsPlayingCard, FaceIdentityUsesTheOwnFace) {
    PlayingCard wild("5C(0J)");
    EXPECT_TRUE(wild.IsSameCard(PlayingCard("0J")));
    EXPECT_FALSE(wild.IsSameCard(PlayingCard("5C")));
    EXPECT_TRUE(PlayingCard("5C").IsSameCard(PlayingCard("5C")));  // different identities
    wild.CommitWildTransform();
    EXPECT_TRUE(wild.IsSameCard(PlayingCard("0J")));
    // The typed null pointer selects the overload for pointers, which answers false.
    EXPECT_FALSE(wild.IsSameCard(std::shared_ptr<PlayingCard>()));
}

TEST(CardsPlayingCard, EqualityIsByIdentifierOnly) {
    auto card = std::make_shared<PlayingCard>(7, PlayingCardSuit::Hearts);
    auto copy = card->Copy();
    EXPECT_NE(copy.get(), card.get());
    EXPECT_TRUE(card->Equals(copy));
    // Equal cards must have equal hash codes, or hashed containers would not find a copy.
    EXPECT_EQ(card->GetHashCode(), copy->GetHashCode());
    // The same rank and suit are not enough: a newly built 7H has an identifier of its own.
    EXPECT_FALSE(card->Equals(std::make_shared<PlayingCard>(7, PlayingCardSuit::Hearts)));
    EXPECT_FALSE(card->Equals(std::shared_ptr<PlayingCard>()));
    // A plain Card with the same identifier is not a PlayingCard.
    EXPECT_FALSE(card->Equals(CardLibrary::Card(card->UniqueId())));

    // A copy keeps every field and owns its own data.
    card->SetGroup(2);
    // Group, played flag and state are set to values other than the defaults of a new card, so a
    // field that Copy left out would show.
    card->SetPlayed(true);
    card->SetCurrentState(CardLibrary::CardState::FaceUp);
    card->ApplyWildTransform(PlayingCardSuit::Spades, 3);
    auto second = card->Copy();
    EXPECT_EQ(second->Group(), 2);
    EXPECT_TRUE(second->Played());
    EXPECT_EQ(second->CurrentState(), CardLibrary::CardState::FaceUp);
    EXPECT_EQ(second->ToShortString(), "3S(7H)");
    // The card was 7H before it became 3S, so its own rank is 7. The original must still report 7
    // after the edit in the copy.
    second->Data()["previousRank"] = "9";
    EXPECT_EQ(card->Data().at("previousRank"), "7");
}

TEST(CardsPlayingCard, ConstructionDefaults) {
    PlayingCard blank;
    EXPECT_EQ(blank.Rank(), 0);
    EXPECT_EQ(blank.Suit(), PlayingCardSuit::Clubs);
    EXPECT_EQ(blank.Type(), CardType::Regular);
    EXPECT_EQ(blank.CurrentState(), CardLibrary::CardState::FaceDown);
    EXPECT_EQ(blank.Group(), 0);
    EXPECT_FALSE(blank.Played());
    // Even blank cards get an identifier each, so two of them are not equal.
    EXPECT_NE(blank.UniqueId(), PlayingCard().UniqueId());
    EXPECT_FALSE(blank.UniqueId().IsNil());
}

// The diagnostic text spells out the suit and writes the flag as False or True, unlike the short
// notation.
TEST(CardsPlayingCard, DiagnosticText) {
    PlayingCard card(12, PlayingCardSuit::Diamonds);
    card.SetGroup(2);
    EXPECT_EQ(card.ToString(), "[PlayingCard: Rank=12, Suit=Diamonds, Group=2, Played=False]");
    card.SetPlayed(true);
    EXPECT_EQ(card.ToString(), "[PlayingCard: Rank=12, Suit=Diamonds, Group=2, Played=True]");
}

TEST(CardsPlayingCard, Comparisons) {
    PlayingCard fiveClubs("5C"), fiveHearts("5H"), sixClubs("6C");
    // The ranks tie at 5, so the suit decides, and clubs come before hearts.
    EXPECT_EQ(PlayingCard::CompareCardsRankSuit(fiveClubs, fiveHearts), -1);
    EXPECT_EQ(PlayingCard::CompareCardsRankSuit(fiveHearts, sixClubs), -1);
    // The suit is compared first here: hearts follow clubs even though 5 is lower than 6. In the
    // next line the suits tie and the rank decides.
    EXPECT_EQ(PlayingCard::CompareCardsSuitRank(fiveHearts, sixClubs), 1);
    EXPECT_EQ(PlayingCard::CompareCardsSuitRank(sixClubs, fiveClubs), 1);
    EXPECT_EQ(PlayingCard::CompareCardsRankSuit(fiveClubs, PlayingCard("5C")), 0);
    // The ace counts as 1, below the king; these comparisons know no high ace.
    EXPECT_EQ(PlayingCard::CompareRank(13, 1), 1);
    EXPECT_EQ(PlayingCard::CompareSuit(PlayingCardSuit::Jokers, PlayingCardSuit::Hearts), 1);
}

TEST(CardsWildCardMapping, CopyRefersToTheSameJoker) {
    auto joker = std::make_shared<PlayingCard>(1, PlayingCardSuit::Jokers);
    WildCardMapping map(joker, 9, PlayingCardSuit::Spades);
    // The constructor with three arguments leaves the trigger card unset.
    EXPECT_EQ(map.TriggerCard(), nullptr);
    WildCardMapping copy(map);
    // The mapping holds a pointer to the joker, not a copy of it, and a copied mapping points to
    // the same object.
    EXPECT_EQ(copy.Card().get(), joker.get());
    EXPECT_EQ(copy.Rank(), 9);
    EXPECT_EQ(copy.Suit(), PlayingCardSuit::Spades);

    // The transform takes rank and suit from the mapping. Building or copying a mapping does not
    // change the joker; it becomes 9S(1J) with this call.
    joker->ApplyWildTransform(copy);
    EXPECT_EQ(joker->ToShortString(), "9S(1J)");
}

}  // namespace
