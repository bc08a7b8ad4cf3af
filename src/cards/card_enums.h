#pragma once
// The enumerations of the card model, with the member-name tables that texts and the
// generic enumeration parser (Vantrel::Enums) read. Values are stored as their integers.
#include <array>
#include <string>
#include <string_view>

namespace CardLibrary {

/// Suits in their sorting order; `None` is "no suit" (a meld without a natural card).
enum class PlayingCardSuit : int { None = -1, Clubs = 0, Diamonds = 1, Spades = 2, Hearts = 3, Jokers = 4 };

/// `Wild`: a joker standing for another card in a meld under construction;
/// `Commited`: the same once the meld is on the table. `Trump` is never produced.
enum class CardType : int { Regular = 0, Wild = 1, Commited = 2, Trump = 3 };

/// Set by the card views only; the rules never read it.
enum class CardState : int { FaceUp = 0, FaceDown = 1 };

enum class CardSort : int { RankSuit = 0, SuitRank = 1 };

/// Kinds of deck that Deck::DeckFromType knows; only some of them build a deck.
enum class DeckType : int {
    Cribbage = 0,
    SpiteMalice = 1,
    Klondike = 2,
    Pinochle = 3,
    DoublePinochle = 4,
    Spiderette1Suit = 5,
    Spiderette2Suits = 6,
    Spider1Suit = 7,
    Spider2Suits = 8,
    StandardJoker = 9,
};

/// One member of an enumeration: its name as used in texts and its value.
template <typename T>
struct EnumMember {
    std::string_view name;
    T value;
};

/// Member table of an enumeration: specialisations hold `static constexpr std::array
/// members`. The card model specialises it for its own enumerations below; the rules
/// engine does the same for its enumerations (rules/rummy_enums.h).
template <typename T>
struct EnumMembers;

/// The member name of `value` ("Hearts"), or its decimal value when no member has it.
template <typename T>
std::string EnumName(T value) {
    for (const auto& member : EnumMembers<T>::members) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <>
struct EnumMembers<PlayingCardSuit> {
    static constexpr std::array<EnumMember<PlayingCardSuit>, 6> members{{
        {"None", PlayingCardSuit::None},
        {"Clubs", PlayingCardSuit::Clubs},
        {"Diamonds", PlayingCardSuit::Diamonds},
        {"Spades", PlayingCardSuit::Spades},
        {"Hearts", PlayingCardSuit::Hearts},
        {"Jokers", PlayingCardSuit::Jokers},
    }};
};

template <>
struct EnumMembers<CardType> {
    static constexpr std::array<EnumMember<CardType>, 4> members{{
        {"Regular", CardType::Regular},
        {"Wild", CardType::Wild},
        {"Commited", CardType::Commited},
        {"Trump", CardType::Trump},
    }};
};

template <>
struct EnumMembers<CardState> {
    static constexpr std::array<EnumMember<CardState>, 2> members{{
        {"FaceUp", CardState::FaceUp},
        {"FaceDown", CardState::FaceDown},
    }};
};

template <>
struct EnumMembers<CardSort> {
    static constexpr std::array<EnumMember<CardSort>, 2> members{{
        {"RankSuit", CardSort::RankSuit},
        {"SuitRank", CardSort::SuitRank},
    }};
};

template <>
struct EnumMembers<DeckType> {
    static constexpr std::array<EnumMember<DeckType>, 10> members{{
        {"Cribbage", DeckType::Cribbage},
        {"SpiteMalice", DeckType::SpiteMalice},
        {"Klondike", DeckType::Klondike},
        {"Pinochle", DeckType::Pinochle},
        {"DoublePinochle", DeckType::DoublePinochle},
        {"Spiderette1Suit", DeckType::Spiderette1Suit},
        {"Spiderette2Suits", DeckType::Spiderette2Suits},
        {"Spider1Suit", DeckType::Spider1Suit},
        {"Spider2Suits", DeckType::Spider2Suits},
        {"StandardJoker", DeckType::StandardJoker},
    }};
};

}  // namespace CardLibrary
