#pragma once
// The enumerations that every subsystem of the game shares, stored and persisted as
// their integer values, and Enums: the generic conversion of member names or decimal
// texts into any enumeration of the game (card model enumerations included).
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cards/card_enums.h"
#include "platform/log.h"

namespace Vantrel {

/// The variant of a game; two players except ThreePlayers.
enum class GameMode : int { Standard = 0, ThreePlayers = 1, Contract = 2 };
/// How a game is run; only Single and Tutorial set up a playable board.
enum class GameType : int { None = -1, Single = 0, Tutorial = 1, Online = 2 };
/// Strength of the computer players.
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };
/// The board's turn state.
enum class GameStage : int { Deal = 0, UpTurn = 1, Draw = 2, Meld = 3, HandOver = 4, GameOver = 5 };
/// Kind of a move record; the board dispatches on it.
enum class MoveType : int {
    Deal = 0, Upturn = 1, Draw = 2, Meld = 3, Discard = 4, HandScore = 5, Powerup = 6, Swap = 7, Undo = 8,
};
/// Where a draw takes its card from.
enum class DrawType : int { Deck = 0, Discard = 1 };
/// A set of one rank, a run in one suit, or cards to lay off onto a meld on the table.
enum class MeldType : int { Unknown = 0, Rank = 1, Series = 2, Layoff = 3, Jokers = 4 };
/// Seat index; One is the person playing.
enum class PlayerId : int { None = -1, One = 0, Two = 1, Three = 2 };
/// Who controls a seat.
enum class PlayerType : int { None = -1, User = 0, Computer = 1, Remote = 2 };
enum class PowerupType : int { None = 0, Joker = 1 };
/// Outcome names; no rule depends on them.
enum class OutcomeType : int { None = 0, Continue = 1, Win = 2, Lose = 3, Draw = 4 };
/// Pacing of the table.
enum class GameSpeed : int { Normal = 0, Fast = 1, Zippy = 2 };
/// Kinds of statistics records.
enum class StatisticType : int { GameCount = 0, Victory = 1, Loss = 2, Experience = 3 };

using CardLibrary::EnumName;

namespace Enums {

/// The member of T named `value` (exact case) or with the decimal value in `value`
/// ("2", "-1"); nullopt for any other text. Never logs.
template <typename T>
std::optional<T> ParseValue(std::string_view value) {
    for (const auto& member : CardLibrary::EnumMembers<T>::members) {
        if (member.name == value) return member.value;
    }
    if (value.empty()) return std::nullopt;
    std::string_view digits = value;
    if (digits.front() == '+') digits.remove_prefix(1);
    int number = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (digits.empty() || error != std::errc() || end != last) return std::nullopt;
    return static_cast<T>(number);
}

/// Converts a member name (exact case) or a decimal number in text to T. Any other
/// text fails: the failure is logged as an error and answered with nullopt.
template <typename T>
std::optional<T> Parse(const std::string& value) {
    auto parsed = ParseValue<T>(value);
    if (!parsed) Platform::Log::Error("Enums.Parse: \"" + value + "\" is not a member of the enumeration");
    return parsed;
}

/// Tries Parse<T>: on success stores the result in `parsedValue` and returns true; on
/// any failure stores `defaultValue` and returns false (without logging).
template <typename T>
bool TryParse(const std::string& value, T defaultValue, T& parsedValue) {
    auto parsed = ParseValue<T>(value);
    parsedValue = parsed ? *parsed : defaultValue;
    return parsed.has_value();
}

/// The member name of `value`, or its decimal value when no member has it.
template <typename T>
std::string Name(T value) {
    return CardLibrary::EnumName(value);
}

}  // namespace Enums
}  // namespace Vantrel

// Member tables of the rules enumerations, read by Enums and EnumName.
namespace CardLibrary {

#define VANTREL_ENUM_MEMBER(Type, Member) EnumMember<Vantrel::Type>{#Member, Vantrel::Type::Member}

template <>
struct EnumMembers<Vantrel::GameMode> {
    static constexpr std::array<EnumMember<Vantrel::GameMode>, 3> members{{
        VANTREL_ENUM_MEMBER(GameMode, Standard), VANTREL_ENUM_MEMBER(GameMode, ThreePlayers),
        VANTREL_ENUM_MEMBER(GameMode, Contract)}};
};
template <>
struct EnumMembers<Vantrel::GameType> {
    static constexpr std::array<EnumMember<Vantrel::GameType>, 4> members{{
        VANTREL_ENUM_MEMBER(GameType, None), VANTREL_ENUM_MEMBER(GameType, Single),
        VANTREL_ENUM_MEMBER(GameType, Tutorial), VANTREL_ENUM_MEMBER(GameType, Online)}};
};
template <>
struct EnumMembers<Vantrel::Difficulty> {
    static constexpr std::array<EnumMember<Vantrel::Difficulty>, 4> members{{
        VANTREL_ENUM_MEMBER(Difficulty, Easy), VANTREL_ENUM_MEMBER(Difficulty, Medium),
        VANTREL_ENUM_MEMBER(Difficulty, Hard), VANTREL_ENUM_MEMBER(Difficulty, Expert)}};
};
template <>
struct EnumMembers<Vantrel::GameStage> {
    static constexpr std::array<EnumMember<Vantrel::GameStage>, 6> members{{
        VANTREL_ENUM_MEMBER(GameStage, Deal), VANTREL_ENUM_MEMBER(GameStage, UpTurn),
        VANTREL_ENUM_MEMBER(GameStage, Draw), VANTREL_ENUM_MEMBER(GameStage, Meld),
        VANTREL_ENUM_MEMBER(GameStage, HandOver), VANTREL_ENUM_MEMBER(GameStage, GameOver)}};
};
template <>
struct EnumMembers<Vantrel::MoveType> {
    static constexpr std::array<EnumMember<Vantrel::MoveType>, 9> members{{
        VANTREL_ENUM_MEMBER(MoveType, Deal), VANTREL_ENUM_MEMBER(MoveType, Upturn),
        VANTREL_ENUM_MEMBER(MoveType, Draw), VANTREL_ENUM_MEMBER(MoveType, Meld),
        VANTREL_ENUM_MEMBER(MoveType, Discard), VANTREL_ENUM_MEMBER(MoveType, HandScore),
        VANTREL_ENUM_MEMBER(MoveType, Powerup), VANTREL_ENUM_MEMBER(MoveType, Swap),
        VANTREL_ENUM_MEMBER(MoveType, Undo)}};
};
template <>
struct EnumMembers<Vantrel::DrawType> {
    static constexpr std::array<EnumMember<Vantrel::DrawType>, 2> members{{
        VANTREL_ENUM_MEMBER(DrawType, Deck), VANTREL_ENUM_MEMBER(DrawType, Discard)}};
};
template <>
struct EnumMembers<Vantrel::MeldType> {
    static constexpr std::array<EnumMember<Vantrel::MeldType>, 5> members{{
        VANTREL_ENUM_MEMBER(MeldType, Unknown), VANTREL_ENUM_MEMBER(MeldType, Rank),
        VANTREL_ENUM_MEMBER(MeldType, Series), VANTREL_ENUM_MEMBER(MeldType, Layoff),
        VANTREL_ENUM_MEMBER(MeldType, Jokers)}};
};
template <>
struct EnumMembers<Vantrel::PlayerId> {
    static constexpr std::array<EnumMember<Vantrel::PlayerId>, 4> members{{
        VANTREL_ENUM_MEMBER(PlayerId, None), VANTREL_ENUM_MEMBER(PlayerId, One),
        VANTREL_ENUM_MEMBER(PlayerId, Two), VANTREL_ENUM_MEMBER(PlayerId, Three)}};
};
template <>
struct EnumMembers<Vantrel::PlayerType> {
    static constexpr std::array<EnumMember<Vantrel::PlayerType>, 4> members{{
        VANTREL_ENUM_MEMBER(PlayerType, None), VANTREL_ENUM_MEMBER(PlayerType, User),
        VANTREL_ENUM_MEMBER(PlayerType, Computer), VANTREL_ENUM_MEMBER(PlayerType, Remote)}};
};
template <>
struct EnumMembers<Vantrel::PowerupType> {
    static constexpr std::array<EnumMember<Vantrel::PowerupType>, 2> members{{
        VANTREL_ENUM_MEMBER(PowerupType, None), VANTREL_ENUM_MEMBER(PowerupType, Joker)}};
};
template <>
struct EnumMembers<Vantrel::OutcomeType> {
    static constexpr std::array<EnumMember<Vantrel::OutcomeType>, 5> members{{
        VANTREL_ENUM_MEMBER(OutcomeType, None), VANTREL_ENUM_MEMBER(OutcomeType, Continue),
        VANTREL_ENUM_MEMBER(OutcomeType, Win), VANTREL_ENUM_MEMBER(OutcomeType, Lose),
        VANTREL_ENUM_MEMBER(OutcomeType, Draw)}};
};
template <>
struct EnumMembers<Vantrel::GameSpeed> {
    static constexpr std::array<EnumMember<Vantrel::GameSpeed>, 3> members{{
        VANTREL_ENUM_MEMBER(GameSpeed, Normal), VANTREL_ENUM_MEMBER(GameSpeed, Fast),
        VANTREL_ENUM_MEMBER(GameSpeed, Zippy)}};
};
template <>
struct EnumMembers<Vantrel::StatisticType> {
    static constexpr std::array<EnumMember<Vantrel::StatisticType>, 4> members{{
        VANTREL_ENUM_MEMBER(StatisticType, GameCount), VANTREL_ENUM_MEMBER(StatisticType, Victory),
        VANTREL_ENUM_MEMBER(StatisticType, Loss), VANTREL_ENUM_MEMBER(StatisticType, Experience)}};
};

#undef VANTREL_ENUM_MEMBER

}  // namespace CardLibrary
