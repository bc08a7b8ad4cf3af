// Enumeration values, member names and the generic parser.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "rules/rummy_enums.h"

using namespace Vantrel;

namespace {

// The integer values are persisted: they must never move.
static_assert(static_cast<int>(GameType::None) == -1 && static_cast<int>(GameType::Online) == 2);
// Checked at compile time, so a reordered or inserted member that shifts one of these values stops
// the build.
static_assert(static_cast<int>(MoveType::Undo) == 8 && static_cast<int>(MoveType::HandScore) == 5);
static_assert(static_cast<int>(PlayerId::None) == -1 && static_cast<int>(PlayerId::Three) == 2);
static_assert(static_cast<int>(MeldType::Jokers) == 4 && static_cast<int>(OutcomeType::Draw) == 4);
static_assert(static_cast<int>(CardLibrary::PlayingCardSuit::None) == -1);
static_assert(static_cast<int>(CardLibrary::PlayingCardSuit::Jokers) == 4);

// Text may be a member name or its integer, and the whole text must match: "2" gives Contract, but
// "1x" and a trailing space fail. 99999999999 is beyond a 32-bit int and fails instead of
// wrapping.
TEST(EnumsParse, TryParseNamesAndNumbers) {
    struct Case {
        const char* text;
        bool ok;
        GameMode expected;
    };
    const Case cases[] = {
        {"Contract", true, GameMode::Contract},
        {"ThreePlayers", true, GameMode::ThreePlayers},
        {"2", true, GameMode::Contract},
        {"0", true, GameMode::Standard},
        {"contract", false, GameMode::Standard},  // names are exact case
        {"Contract ", false, GameMode::Standard},
        {"", false, GameMode::Standard},
        {"1x", false, GameMode::Standard},
        {"99999999999", false, GameMode::Standard},
    };
    for (const auto& c : cases) {
        // Starts at a value other than the Standard fallback, so the failing rows prove that
        // TryParse writes the fallback and does not leave the result untouched.
        GameMode result = GameMode::ThreePlayers;
        EXPECT_EQ(Enums::TryParse<GameMode>(c.text, GameMode::Standard, result), c.ok) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

TEST(EnumsParse, NegativeValuesAndOtherEnumerations) {
    EXPECT_EQ(Enums::Parse<PlayerId>("-1"), PlayerId::None);
    EXPECT_EQ(Enums::Parse<PlayerId>("Three"), PlayerId::Three);
    // The two enumerations spell this member differently, UpTurn here and Upturn in MoveType; with
    // exact case matching the spellings are not interchangeable.
    EXPECT_EQ(Enums::Parse<GameStage>("UpTurn"), GameStage::UpTurn);
    EXPECT_EQ(Enums::Parse<MoveType>("Upturn"), MoveType::Upturn);
    EXPECT_EQ(Enums::Parse<CardLibrary::PlayingCardSuit>("Hearts"), CardLibrary::PlayingCardSuit::Hearts);
    EXPECT_EQ(Enums::Parse<StatisticType>("Experience"), StatisticType::Experience);
}

TEST(EnumsParse, ParseFailureIsLoggedAndEmpty) {
    // Must exist before the parse whose error it is to record.
    Platform::LogCapture log;
    EXPECT_FALSE(Enums::Parse<Difficulty>("Impossible").has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Impossible"));
    // Drops the line logged by Parse, so the final check sees only what TryParse logs.
    log.Clear();
    // Left unset on purpose of the check below: the failed call itself has to store Hard.
    Difficulty result;
    EXPECT_FALSE(Enums::TryParse<Difficulty>("Impossible", Difficulty::Hard, result));
    EXPECT_EQ(result, Difficulty::Hard);
    EXPECT_TRUE(log.Lines().empty());  // trying is not an error
}

TEST(EnumsParse, MemberNamesRoundTrip) {
    EXPECT_EQ(EnumName(MeldType::Series), "Series");
    EXPECT_EQ(EnumName(PowerupType::Joker), "Joker");
    EXPECT_EQ(EnumName(CardLibrary::PlayingCardSuit::Jokers), "Jokers");
    // A value without a member is given as its number in text.
    EXPECT_EQ(EnumName(static_cast<GameSpeed>(7)), "7");
    // Walks the member table, so a new move is covered without editing the test. Two members
    // sharing one value would fail, since Name can return only one of their names.
    for (const auto& member : CardLibrary::EnumMembers<MoveType>::members) {
        EXPECT_EQ(Enums::Parse<MoveType>(std::string(member.name)), member.value);
        EXPECT_EQ(Enums::Name(member.value), member.name);
    }
}

}  // namespace
