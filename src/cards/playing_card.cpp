/*
 * Keeps two faces for a card: the current rank and suit, which sorting uses, and the own face,
 * which a wild transform sets aside and a revert brings back. The face set aside lives either in
 * storedFace or as two texts in data, and faceInData tells which of them counts; StoredRank and
 * StoredSuit hide that choice from the other methods. Parsing a wild card's notation ends in the
 * same transform, so a parsed joker can be reverted like one mapped in play.
 */
#include "cards/playing_card.h"

#include <charconv>
#include <string_view>
#include <typeinfo>

#include "cards/wild_card_mapping.h"
#include "platform/log.h"

namespace CardLibrary {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

/// A stored decimal of `data`; `fallback` when absent or not a number.
int DataInt(const std::map<std::string, std::string>& data, const char* key, int fallback) {
    auto found = data.find(key);
    if (found == data.end()) return fallback;
    int value = 0;
    const std::string& text = found->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is checked too: "12x"
    // gives the fallback, not 12.
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

int Sign(int difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

/// Reads the rank prefix into `rank`; false (rank unchanged) when none matches. The
/// prefixes are tried in this order so that "10" wins over "1".
bool ReadRank(std::string_view text, int& rank) {
    static constexpr std::pair<std::string_view, int> prefixes[] = {
        {"A", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
        {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"0", 0}, {"1", 1},
    };
    for (const auto& [prefix, value] : prefixes) {
        if (StartsWith(text, prefix)) {
            rank = value;
            return true;
        }
    }
    return false;
}

// Looks at the first character only. A J here means a joker, because a jack's J was already taken
// as the rank: "JH" arrives as "H".
void ReadSuit(std::string_view rest, PlayingCardSuit& suit) {
    if (rest.empty()) return;
    switch (rest.front()) {
        case 'H': suit = PlayingCardSuit::Hearts; break;
        case 'C': suit = PlayingCardSuit::Clubs; break;
        case 'D': suit = PlayingCardSuit::Diamonds; break;
        case 'S': suit = PlayingCardSuit::Spades; break;
        case 'J': suit = PlayingCardSuit::Jokers; break;
        default: break;
    }
}

/// The text after the rank: from the second character, one more dropped for "10".
std::string_view RestAfterRank(std::string_view text) {
    if (text.size() <= 1) return {};
    std::string_view rest = text.substr(1);
    // "10S" is "0S" after the first cut and "S" after this one. The joker "0J" already lost its
    // zero in the first cut.
    if (!rest.empty() && rest.front() == '0') rest.remove_prefix(1);
    return rest;
}

}  // namespace

PlayingCard::PlayingCard() = default;

PlayingCard::PlayingCard(int cardRank, PlayingCardSuit cardSuit) : rank(cardRank), suit(cardSuit) {}

PlayingCard::PlayingCard(const std::string& strValue) { ParseValue(strValue); }

std::shared_ptr<PlayingCard> PlayingCard::FromString(const std::string& strValue) {
    return std::make_shared<PlayingCard>(strValue);
}

std::shared_ptr<PlayingCard> PlayingCard::Copy() const { return std::make_shared<PlayingCard>(*this); }

bool PlayingCard::Equals(const Card& other) const {
    // Copies share the identifier, so a copy equals its source even after one of them has taken
    // another face.
    return typeid(other) == typeid(PlayingCard) && other.UniqueId() == uniqueId;
}

bool PlayingCard::Equals(const std::shared_ptr<PlayingCard>& other) const { return other && Equals(*other); }

std::size_t PlayingCard::GetHashCode() const { return Card::GetHashCode(); }

const std::map<std::string, std::string>& PlayingCard::Data() const {
    WriteStoredFace();
    return data;
}

// The own face is written before the map is handed out; from then on, a caller's change to the two
// entries changes the own face.
std::map<std::string, std::string>& PlayingCard::Data() {
    WriteStoredFace();
    return data;
}

void PlayingCard::SetData(const std::map<std::string, std::string>& value) {
    data = value;
    // The face held so far goes with the old data. Setting the flag makes the two entries of the
    // new map, if present, the own face of a wild card.
    storedFace.reset();
    faceInData = true;
}

void PlayingCard::WriteStoredFace() const {
    if (faceInData) return;
    if (storedFace) {
        data[PREVIOUS_RANK_KEY] = std::to_string(storedFace->rank);
        data[PREVIOUS_SUIT_KEY] = std::to_string(static_cast<int>(storedFace->suit));
    }
    // Set even when there was no face to write, so that entries a caller adds to the map later are
    // read as the own face.
    faceInData = true;
}

int PlayingCard::StoredRank(int fallback) const {
    if (faceInData) return DataInt(data, PREVIOUS_RANK_KEY, fallback);
    return storedFace ? storedFace->rank : fallback;
}

PlayingCardSuit PlayingCard::StoredSuit(PlayingCardSuit fallback) const {
    if (faceInData) return static_cast<PlayingCardSuit>(DataInt(data, PREVIOUS_SUIT_KEY, static_cast<int>(fallback)));
    return storedFace ? storedFace->suit : fallback;
}

void PlayingCard::ForgetStoredFace() {
    // While the flag is false the face was not written to the map, so there is nothing to erase.
    if (faceInData) {
        data.erase(PREVIOUS_RANK_KEY);
        data.erase(PREVIOUS_SUIT_KEY);
    }
    storedFace.reset();
    faceInData = false;
}

int PlayingCard::OwnRank() const {
    if (type == CardType::Wild || type == CardType::Commited) return StoredRank(rank);
    return rank;
}

PlayingCardSuit PlayingCard::OwnSuit() const {
    if (type == CardType::Wild || type == CardType::Commited) return StoredSuit(suit);
    return suit;
}

// A joker 0J standing for 5C is therefore the same card as a plain 0J, and not the same as a
// natural 5C.
bool PlayingCard::IsSameCard(const PlayingCard& card) const {
    return OwnRank() == card.OwnRank() && OwnSuit() == card.OwnSuit();
}

bool PlayingCard::IsSameCard(const std::shared_ptr<PlayingCard>& card) const { return card && IsSameCard(*card); }

void PlayingCard::ApplyWildTransform(PlayingCardSuit newSuit, int newRank) {
    type = CardType::Wild;
    // Must come before the new face is stored: it clears faceInData, and with the flag still set
    // StoredRank would look in the map and miss storedFace. For 0J turned into 5C, storedFace
    // becomes 0 and Jokers, then rank and suit become 5 and Clubs.
    ForgetStoredFace();
    storedFace = Face{rank, suit};
    rank = newRank;
    suit = newSuit;
}

void PlayingCard::ApplyWildTransform(const WildCardMapping& map) { ApplyWildTransform(map.Suit(), map.Rank()); }

void PlayingCard::CommitWildTransform() {
    if (type == CardType::Wild) type = CardType::Commited;
}

void PlayingCard::UndoWildTransformCommit() {
    if (type == CardType::Commited) type = CardType::Wild;
}

void PlayingCard::RevertWildTransform() {
    if (type != CardType::Wild) return;
    // Both halves are read before the stored face is forgotten. When none is stored, the fallback
    // leaves the current rank and suit as they are.
    rank = StoredRank(rank);
    suit = StoredSuit(suit);
    ForgetStoredFace();
    type = CardType::Regular;
}

std::shared_ptr<PlayingCard> PlayingCard::PreviousState() const {
    if (type != CardType::Wild && type != CardType::Commited) return nullptr;
    return std::make_shared<PlayingCard>(OwnRank(), OwnSuit());
}

std::string PlayingCard::ToShortString() const {
    std::string text;
    // A joker's rank is written as a number, so rank 1 gives "1J" where a suited card would give
    // "A".
    if (suit == PlayingCardSuit::Jokers) {
        text = std::to_string(rank);
    } else {
        switch (rank) {
            case 1: text = "A"; break;
            case 11: text = "J"; break;
            case 12: text = "Q"; break;
            case 13: text = "K"; break;
            default: text = std::to_string(rank); break;
        }
    }
    switch (suit) {
        case PlayingCardSuit::Clubs: text += "C"; break;
        case PlayingCardSuit::Diamonds: text += "D"; break;
        case PlayingCardSuit::Spades: text += "S"; break;
        case PlayingCardSuit::Hearts: text += "H"; break;
        default: text += "J"; break;
    }
    // The own card comes back as Regular, so the nested call adds no further parenthesis. A 0J
    // standing for 5C gives "5C(0J)" while Wild and plain "5C" once Commited.
    if (type == CardType::Wild) {
        if (auto own = PreviousState()) text += "(" + own->ToShortString() + ")";
    }
    return text;
}

std::string PlayingCard::ToString() const {
    return "[PlayingCard: Rank=" + std::to_string(rank) + ", Suit=" + EnumName(suit) +
           ", Group=" + std::to_string(group) + ", Played=" + (played ? "True" : "False") + "]";
}

bool PlayingCard::ParseValue(const std::string& strValue) {
    std::string_view text = strValue;
    ReadRank(text, rank);
    std::string_view rest = RestAfterRank(text);
    ReadSuit(rest, suit);
    std::size_t parenthesis = rest.find('(');
    if (parenthesis == std::string_view::npos) {
        type = CardType::Regular;
        return true;
    }
    // The wild part: the two characters after the suit letter and "(" are the card's
    // own notation (a joker's own notation always has two characters).
    if (rest.size() < 4) {
        type = CardType::Regular;
        Platform::Log::Error("PlayingCard.ParseValue: malformed wild card \"" + strValue + "\"");
        return false;
    }
    // The face before the parenthesis is saved because the next reads overwrite rank and suit with
    // the own face. For "5C(0J)", 5 and Clubs are saved, the card becomes 0J, and the transform
    // then stores 0J and puts 5C back.
    int wantedRank = rank;
    PlayingCardSuit wantedSuit = suit;
    std::string_view own = rest.substr(2, 2);
    ReadRank(own, rank);
    ReadSuit(RestAfterRank(own), suit);
    type = CardType::Regular;
    ForgetStoredFace();
    ApplyWildTransform(wantedSuit, wantedRank);
    return true;
}

int PlayingCard::CompareRank(int r1, int r2) { return Sign(r1 - r2); }

int PlayingCard::CompareSuit(PlayingCardSuit s1, PlayingCardSuit s2) {
    return Sign(static_cast<int>(s1) - static_cast<int>(s2));
}

// Uses the current faces, so a wild card sorts as the card it stands for. 5C against 5H ties on
// rank, and Clubs (0) before Hearts (3) gives -1.
int PlayingCard::CompareCardsRankSuit(const PlayingCard& a, const PlayingCard& b) {
    int byRank = CompareRank(a.rank, b.rank);
    return byRank != 0 ? byRank : CompareSuit(a.suit, b.suit);
}

// Both pointers are dereferenced unchecked, so neither may be null; the same holds for the shared
// form of the suit order.
int PlayingCard::CompareCardsRankSuit(const std::shared_ptr<PlayingCard>& a, const std::shared_ptr<PlayingCard>& b) {
    return CompareCardsRankSuit(*a, *b);
}

// The king of clubs comes before the ace of diamonds, since rank counts only within one suit.
// Cards whose current suit is Jokers come last, as that suit has the highest value.
int PlayingCard::CompareCardsSuitRank(const PlayingCard& a, const PlayingCard& b) {
    int bySuit = CompareSuit(a.suit, b.suit);
    return bySuit != 0 ? bySuit : CompareRank(a.rank, b.rank);
}

int PlayingCard::CompareCardsSuitRank(const std::shared_ptr<PlayingCard>& a, const std::shared_ptr<PlayingCard>& b) {
    return CompareCardsSuitRank(*a, *b);
}

}  // namespace CardLibrary
