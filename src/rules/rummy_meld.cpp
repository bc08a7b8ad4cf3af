#include "rules/rummy_meld.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::CardSort;
using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using CardLibrary::WildCardMapping;

namespace {

/// The counter of meld identifiers, per thread: games played on several threads at once
/// (the simulator) number their melds apart.
thread_local int currentId = 0;

/// Ranks 0 to 14 (14: the ace above the king).
constexpr int kRankSlots = 15;

bool IsJoker(const RummyMeld::CardPtr& card) { return card && card->Suit() == PlayingCardSuit::Jokers; }

/// Meld points of one card: 15 for an ace or any joker, 10 for ten to king, else the rank.
int CardPoints(const PlayingCard& card) {
    if (card.Rank() == 1 || card.IsWildCard()) return 15;
    if (card.Rank() >= 10) return 10;
    return card.Rank();
}

/// For each suit, whether an ace of it sorts high in the given cards: the king of the
/// suit is there and the two is not.
std::array<bool, 5> AceHighSuits(const CardCollection::CardList& cards) {
    std::array<bool, 5> hasKing{};
    std::array<bool, 5> hasTwo{};
    for (const auto& card : cards) {
        int suit = static_cast<int>(card->Suit());
        if (suit < 0 || suit > 4) continue;
        if (card->Rank() == 13) hasKing[static_cast<std::size_t>(suit)] = true;
        if (card->Rank() == 2) hasTwo[static_cast<std::size_t>(suit)] = true;
    }
    std::array<bool, 5> high{};
    for (std::size_t i = 0; i < high.size(); ++i) high[i] = hasKing[i] && !hasTwo[i];
    return high;
}

int CompareWithAceHigh(const PlayingCard& a, const PlayingCard& b, const std::array<bool, 5>& aceHigh) {
    bool oneIsAce = a.Rank() == 1 || b.Rank() == 1;
    if (!oneIsAce || a.Suit() != b.Suit()) return PlayingCard::CompareCardsRankSuit(a, b);
    int suit = static_cast<int>(a.Suit());
    bool high = suit >= 0 && suit <= 4 && aceHigh[static_cast<std::size_t>(suit)];
    if (!high) return PlayingCard::CompareCardsRankSuit(a, b);
    int rankA = a.Rank() == 1 ? 14 : a.Rank();
    int rankB = b.Rank() == 1 ? 14 : b.Rank();
    return PlayingCard::CompareRank(rankA, rankB);
}

/// A card's rank and suit as the validity of a meld reads them.
struct Face {
    int rank;
    PlayingCardSuit suit;
};

/// Whether the cards, sorted by rank and then suit, make a run of `seriesSuit`: natural
/// cards of that suit, each rank once, the gaps filled by free jokers (suit Jokers), an
/// ace either below the two or above the king. `face` reads a card.
template <typename Cards, typename FaceOf>
bool IsValidRun(const Cards& sorted, PlayingCardSuit seriesSuit, FaceOf face) {
    int freeJokers = 0;
    for (const auto& card : sorted) {
        if (face(card).suit == PlayingCardSuit::Jokers) ++freeJokers;
    }
    int previous = 0;  // 0: no previous card yet
    int lowest = INT_MAX;
    int highest = 0;
    bool ace = false;
    for (const auto& card : sorted) {
        const Face f = face(card);
        if (f.suit != seriesSuit && f.suit != PlayingCardSuit::Jokers) return false;
        if (f.suit == PlayingCardSuit::Jokers) continue;
        if (f.rank == 1) {
            ace = true;
            continue;
        }
        lowest = std::min(lowest, f.rank);
        highest = std::max(highest, f.rank);
        if (previous != 0 && f.rank <= previous) return false;  // the same card twice
        if (previous != 0 && f.rank != previous + 1) {
            int gap = f.rank - previous - 1;
            if (gap > freeJokers) return false;
            freeJokers -= gap;
        } else if (f.rank == 2) {
            ace = false;  // the ace sits low, next to the two
        }
        previous = f.rank;
    }
    if (ace && highest > 0) {
        bool fitsLow = freeJokers >= lowest - 2;
        bool fitsHigh = freeJokers >= 13 - highest;
        if (!fitsLow && !fitsHigh) return false;
    }
    return true;
}

}  // namespace

RummyMeld::RummyMeld() = default;

RummyMeld::RummyMeld(MeldType meldType)
    : uniqueId(currentId++), type(meldType), multiplier(1) {}

// The assignment makes the copy's own collection of unmapped jokers.
RummyMeld::RummyMeld(const RummyMeld& meld) : CardCollection() { *this = meld; }

RummyMeld& RummyMeld::operator=(const RummyMeld& meld) {
    if (this == &meld) return *this;
    CardCollection::operator=(meld);
    uniqueId = meld.uniqueId;
    variant = meld.variant;
    type = meld.type;
    player = meld.player;
    rank = meld.rank;
    seriesSuit = meld.seriesSuit;
    multiplier = meld.multiplier;

    // The copy's own card with the same identity; a copy of `card` when the card is not
    // part of the meld, so that the copy never shares a card object with the source.
    auto own = [this](const CardPtr& card) -> CardPtr {
        if (!card) return nullptr;
        int index = IndexOfCard(card);
        return index >= 0 ? cards[static_cast<std::size_t>(index)] : card->Copy();
    };
    wildMaps.clear();
    for (const auto& map : meld.wildMaps) {
        if (!map) continue;
        auto copy = std::make_shared<WildCardMapping>(own(map->Card()), map->Rank(), map->Suit());
        if (map->TriggerCard()) {
            int index = IndexOfCard(map->TriggerCard());
            copy->SetTriggerCard(index >= 0 ? cards[static_cast<std::size_t>(index)] : map->TriggerCard());
        }
        wildMaps.push_back(copy);
    }
    // The copy keeps track of the same unmapped jokers (its own card objects), so that it
    // maps them and judges its validity exactly as the source would.
    unmappedJokers.reset();
    if (meld.unmappedJokers) {
        for (const auto& joker : meld.unmappedJokers->Cards()) {
            int index = IndexOfCard(joker);
            if (index >= 0) Unmapped().AppendCard(cards[static_cast<std::size_t>(index)]);
        }
    }
    return *this;
}

int RummyMeld::CurrentId() { return currentId; }

const std::shared_ptr<CardCollection>& RummyMeld::UnmappedJokers() const {
    Unmapped();
    return unmappedJokers;
}

CardCollection& RummyMeld::Unmapped() const {
    if (!unmappedJokers) unmappedJokers = std::make_shared<CardCollection>();
    return *unmappedJokers;
}
void RummyMeld::SetCurrentId(int value) { currentId = value; }

void RummyMeld::SetUnmappedJokers(std::shared_ptr<CardCollection> value) {
    unmappedJokers = value ? std::move(value) : std::make_shared<CardCollection>();
}

int RummyMeld::HighRank() const {
    if (type == MeldType::Series && !cards.empty()) return cards.back()->Rank();
    return rank;
}

int RummyMeld::LowRank() const {
    if (type == MeldType::Series && !cards.empty()) return cards.front()->Rank();
    return rank;
}

RummyMeld::CardPtr RummyMeld::OwnCard(const CardPtr& card) const {
    int index = IndexOfCard(card);
    return index >= 0 ? cards[static_cast<std::size_t>(index)] : nullptr;
}

void RummyMeld::AppendCard(const CardPtr& card) {
    if (!card || ContainsCard(card)) return;
    cards.push_back(card);
    if (IsJoker(card) && !Unmapped().ContainsCard(card)) Unmapped().AppendCard(card);
    ClearWildCardMaps();
    RefreshMeldType();
    RefreshWildCardMaps(card);
}

bool RummyMeld::ContainsCard(const CardPtr& card) const {
    if (!card) return false;
    for (const auto& own : cards) {
        if (!own) continue;
        if (own == card || own->UniqueId() == card->UniqueId()) return true;
        if (own->Rank() == card->Rank() && own->Suit() == card->Suit()) return true;
    }
    return false;
}

void RummyMeld::RemoveAllCards() {
    for (const auto& card : cards) {
        if (card && card->Type() == CardType::Wild) card->RevertWildTransform();
    }
    type = MeldType::Unknown;
    rank = 0;
    seriesSuit = PlayingCardSuit::None;
    cards.clear();
}

void RummyMeld::RemoveCard(const CardPtr& card) {
    ClearWildCardMaps();
    CardCollection::RemoveCard(card);
    if (unmappedJokers) unmappedJokers->RemoveCard(card);
    RefreshMeldType();
    RefreshWildCardMaps(nullptr);
}

std::string RummyMeld::ToString() const {
    return "[RummyMeld: Type=" + EnumName(type) + ", Rank=" + std::to_string(rank) +
           ", Cards=" + CardCollection::ToString() + "]";
}

bool RummyMeld::Equals(const CardCollection& other) const {
    auto meld = dynamic_cast<const RummyMeld*>(&other);
    return meld && Equals(*meld);
}

bool RummyMeld::Equals(const RummyMeld& m) const {
    for (const auto& card : cards) {
        if (!m.ContainsCard(card)) return false;
    }
    for (const auto& card : m.cards) {
        if (!ContainsCard(card)) return false;
    }
    return true;
}

void RummyMeld::RefreshMeldType() {
    if (type == MeldType::Layoff) return;
    rank = 0;
    seriesSuit = PlayingCardSuit::None;
    type = MeldType::Unknown;
    bool first = true;
    for (const auto& card : cards) {
        if (IsJoker(card)) continue;  // mapped jokers count with the face they stand for
        if (first) {
            rank = card->Rank();
            seriesSuit = card->Suit();
            first = false;
        } else if (card->Rank() == rank) {
            type = MeldType::Rank;
        } else if (card->Suit() == seriesSuit) {
            type = MeldType::Series;
        }
    }
}

bool RummyMeld::IsValidMeld() {
    if (Count() <= 2) return false;
    switch (type) {
        case MeldType::Unknown:
            // One natural card and two free jokers: both a set and a run are still open.
            return Count() == 3 && UnmappedJokerCount() == 2;
        case MeldType::Rank:
            return std::all_of(cards.begin(), cards.end(),
                               [this](const CardPtr& card) { return IsJoker(card) || card->Rank() == rank; });
        case MeldType::Series:
            Sort(CardSort::RankSuit);
            return IsValidRun(cards, seriesSuit, [](const CardPtr& card) { return Face{card->Rank(), card->Suit()}; });
        default:
            return false;
    }
}

bool RummyMeld::CanAddCard(const CardPtr& card) {
    if (!card || ContainsCard(card) || !IsValidMeld()) return false;
    switch (type) {
        case MeldType::Series: {
            if (Count() >= 13) return false;
            if (IsJoker(card)) return true;
            return AcceptsInRun(card);
        }
        case MeldType::Rank: {
            if (Count() >= 4) return false;
            if (IsJoker(card)) return true;
            if (card->Rank() != rank) return false;
            return std::none_of(cards.begin(), cards.end(),
                                [&card](const CardPtr& own) { return own->Suit() == card->Suit(); });
        }
        case MeldType::Unknown: {
            auto hasSuit = [this](PlayingCardSuit suit) {
                return std::any_of(cards.begin(), cards.end(), [suit](const CardPtr& own) { return own->Suit() == suit; });
            };
            if (card->Rank() == rank) return !hasSuit(card->Suit());
            if (IsJoker(card)) return true;
            Sort(CardSort::RankSuit);
            const auto& first = cards.front();
            const auto& last = cards.back();
            if (card->Suit() != first->Suit()) return false;
            return first->Rank() == card->Rank() + 1 || card->Rank() == last->Rank() + 1;
        }
        default:
            return false;
    }
}

bool RummyMeld::AcceptsInRun(const CardPtr& card) const {
    // What a trial copy with the card appended would decide (its type derived afresh,
    // then its validity), read from the faces alone: the mapped jokers keep their faces,
    // the unmapped ones stay free. The run holds fewer than 13 cards here.
    std::array<Face, 14> faces{};
    std::size_t count = 0;
    for (const auto& own : cards) faces[count++] = {own->Rank(), own->Suit()};
    faces[count++] = {card->Rank(), card->Suit()};

    MeldType trialType = MeldType::Unknown;
    const Face* first = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const Face& face = faces[i];
        if (face.suit == PlayingCardSuit::Jokers) continue;
        if (!first) {
            first = &face;
        } else if (face.rank == first->rank) {
            trialType = MeldType::Rank;
        } else if (face.suit == first->suit) {
            trialType = MeldType::Series;
        }
    }
    if (trialType == MeldType::Rank) {
        return std::all_of(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(count), [first](const Face& face) {
            return face.suit == PlayingCardSuit::Jokers || face.rank == first->rank;
        });
    }
    // Two natural cards or more leave no set of one card and two free jokers open.
    if (trialType != MeldType::Series) return false;
    const PlayingCardSuit runSuit = first->suit;
    // Sorted by rank, then suit (faces that compare equal are the same to the test).
    for (std::size_t i = 1; i < count; ++i) {
        const Face face = faces[i];
        auto before = [&face](const Face& other) {
            return face.rank < other.rank ||
                   (face.rank == other.rank && static_cast<int>(face.suit) < static_cast<int>(other.suit));
        };
        std::size_t j = i;
        for (; j > 0 && before(faces[j - 1]); --j) faces[j] = faces[j - 1];
        faces[j] = face;
    }
    return IsValidRun(std::span<const Face>(faces.data(), count), runSuit, [](const Face& face) { return face; });
}

bool RummyMeld::CanSwapCard(const CardPtr& card) const {
    if (!card || card->IsWildCard()) return false;
    return std::any_of(cards.begin(), cards.end(), [&card](const CardPtr& own) {
        return own->IsWildCard() && own->Rank() == card->Rank() && own->Suit() == card->Suit();
    });
}

int RummyMeld::ComputeMeldValueForPlayer(PlayerId forPlayer) const {
    int group = static_cast<int>(forPlayer) + 1;
    int points = 0;
    for (const auto& card : cards) {
        if (card->Group() == group) points += CardPoints(*card);
    }
    return points * multiplier;
}

int RummyMeld::ComputeTotalMeldValue() const {
    int points = 0;
    for (const auto& card : cards) points += CardPoints(*card);
    return points * multiplier;
}

bool RummyMeld::ContainsWildCards() const { return std::any_of(cards.begin(), cards.end(), IsJoker); }

void RummyMeld::ApplyWildTransform(const CardPtr& card, int toRank, PlayingCardSuit toSuit) {
    if (!card) return;
    // The meld's own object of that joker (a caller may hold a copy of it).
    CardPtr joker = OwnCard(card);
    if (!joker) joker = card;
    auto map = std::make_shared<WildCardMapping>(joker, toRank, toSuit);
    joker->ApplyWildTransform(*map);
    wildMaps.push_back(map);
    if (unmappedJokers) unmappedJokers->RemoveCard(joker);
    RefreshMeldType();
    RefreshWildCardMaps(joker);
}

void RummyMeld::ClearWildCardMaps() {
    for (const auto& map : wildMaps) {
        if (!map || !map->Card()) continue;
        map->Card()->RevertWildTransform();  // a committed joker keeps its face
        if (!Unmapped().ContainsCard(map->Card())) Unmapped().AppendCard(map->Card());
    }
    wildMaps.clear();
}

void RummyMeld::MapJoker(const CardPtr& joker, int toRank, PlayingCardSuit toSuit, const CardPtr& trigger) {
    auto map = std::make_shared<WildCardMapping>(joker, toRank, toSuit);
    map->SetTriggerCard(trigger);
    joker->ApplyWildTransform(*map);
    wildMaps.push_back(map);
    if (unmappedJokers) unmappedJokers->RemoveCard(joker);
}

RummyMeld::CardPtr RummyMeld::TakeUnmappedJoker() {
    while (UnmappedJokerCount() > 0) {
        CardPtr candidate = unmappedJokers->DealCard();
        // The meld's own object: after a reload the list holds separate, equal objects.
        CardPtr joker = OwnCard(candidate);
        if (joker && IsJoker(joker)) return joker;
    }
    return nullptr;
}

void RummyMeld::RefreshWildCardMaps(const CardPtr& card) {
    if (UnmappedJokerCount() == 0) return;

    if (type == MeldType::Rank && Count() == 4) {
        std::array<bool, 4> used{};
        for (const auto& own : cards) {
            int suit = static_cast<int>(own->Suit());
            if (suit >= 0 && suit < 4) used[static_cast<std::size_t>(suit)] = true;
        }
        // The free suits from the highest-valued down: Hearts, Spades, Diamonds, Clubs.
        std::vector<CardPtr> jokers = unmappedJokers->Cards();
        for (const auto& listed : jokers) {
            CardPtr joker = OwnCard(listed);
            if (!joker || !IsJoker(joker)) continue;
            for (int suit = 3; suit >= 0; --suit) {
                if (used[static_cast<std::size_t>(suit)]) continue;
                used[static_cast<std::size_t>(suit)] = true;
                MapJoker(joker, rank, static_cast<PlayingCardSuit>(suit), nullptr);
                break;
            }
        }
        unmappedJokers->RemoveAllCards();
        return;
    }

    if (type != MeldType::Series) return;

    std::array<bool, kRankSlots> present{};
    int lowest = INT_MAX;
    int highest = 0;
    bool ace = false;
    for (const auto& own : cards) {
        if (IsJoker(own)) continue;
        int ownRank = own->Rank();
        if (ownRank >= 0 && ownRank < kRankSlots) present[static_cast<std::size_t>(ownRank)] = true;
        if (ownRank == 1) {
            ace = true;
        } else {
            lowest = std::min(lowest, ownRank);
            highest = std::max(highest, ownRank);
        }
    }
    if (highest == 0) return;  // no natural card besides an ace: nothing is certain
    int jokerCount = UnmappedJokerCount();
    if (ace) {
        const bool low = lowest - jokerCount < 3;       // the run may start at the ace
        const bool high = highest + jokerCount >= 13;   // the ace may sit above the king
        if (low && high) {
            // A nearly complete run: the jokers fill the gaps of one end only. The ace sits
            // low when they can close the run from the ace up to its highest card; otherwise
            // it sits high. Filling from the ace upward regardless would leave a hole below
            // the king in a run that only the high ace makes valid.
            int missingBelow = 0;
            for (int r = 2; r < highest; ++r) missingBelow += present[static_cast<std::size_t>(r)] ? 0 : 1;
            if (missingBelow <= jokerCount) {
                lowest = 1;
            } else {
                highest = 14;
            }
        } else {
            if (low) lowest = 1;
            if (high) highest = 14;
        }
    }

    bool missing = false;
    for (int r = lowest; r < highest; ++r) {
        if (r >= 0 && r < kRankSlots && present[static_cast<std::size_t>(r)]) continue;
        if (UnmappedJokerCount() == 0) {
            missing = true;
            break;
        }
        CardPtr joker = TakeUnmappedJoker();
        if (!joker) {
            missing = true;
            break;
        }
        MapJoker(joker, r, seriesSuit, card);
        if (r >= 0 && r < kRankSlots) present[static_cast<std::size_t>(r)] = true;
    }
    if (missing || UnmappedJokerCount() == 0) return;

    if (lowest == 1) {
        // The run starts at the ace: the other jokers extend it upward.
        for (int r = highest + 1; r <= 13 && UnmappedJokerCount() > 0; ++r) {
            CardPtr joker = TakeUnmappedJoker();
            if (!joker) break;
            MapJoker(joker, r, seriesSuit, card);
        }
    } else if (ace && highest >= 13) {
        // The ace sits high: the other jokers extend the run downward.
        for (int r = lowest - 1; r >= 2 && UnmappedJokerCount() > 0; --r) {
            CardPtr joker = TakeUnmappedJoker();
            if (!joker) break;
            MapJoker(joker, r, seriesSuit, card);
        }
    }
}

void RummyMeld::UpdateWildMappings() {
    if (UnmappedJokerCount() == 0) return;
    CardPtr joker = unmappedJokers->Cards().front();
    auto places = GetPossibleMappings(joker);
    if (places.size() == 1) ApplyWildTransform(joker, places.front()->Rank(), places.front()->Suit());
}

std::vector<RummyMeld::CardPtr> RummyMeld::GetPossibleMappings(const CardPtr& joker) {
    std::vector<CardPtr> places;
    if (!joker || !IsValidMeld()) return places;

    int jokers = 0;
    bool ace = false;
    bool rangeSet = false;
    int lowest = 0;
    int highest = 0;
    std::array<bool, kRankSlots> present{};
    std::array<bool, 4> suitHeld{};
    for (const auto& own : cards) {
        if (IsJoker(own)) {
            ++jokers;
            continue;
        }
        int ownSuit = static_cast<int>(own->Suit());
        if (ownSuit >= 0 && ownSuit < 4) suitHeld[static_cast<std::size_t>(ownSuit)] = true;
        int ownRank = own->Rank();
        if (ownRank >= 0 && ownRank < kRankSlots) present[static_cast<std::size_t>(ownRank)] = true;
        if (ownRank == 1) {
            ace = true;
            if (!rangeSet) {
                lowest = highest = 1;
                rangeSet = true;
            }
        } else if (!rangeSet) {
            lowest = highest = ownRank;
            rangeSet = true;
        } else {
            lowest = std::min(lowest, ownRank);
            highest = std::max(highest, ownRank);
        }
    }

    bool aceHigh = ace && lowest != 2;
    if (ace && lowest == 2) lowest = 1;
    int next = highest + 1;
    if (highest == 13) next = aceHigh ? 14 : 1;
    if (highest == 13 && aceHigh && lowest == 1) {
        // The ace sits above the king: the run's low end is its lowest other card.
        int lowestOther = 0;
        for (int r = 2; r <= 13; ++r) {
            if (present[static_cast<std::size_t>(r)]) {
                lowestOther = r;
                break;
            }
        }
        lowest = lowestOther == 2 ? 1 : lowestOther;
    }

    auto place = [&](int toRank, PlayingCardSuit toSuit) {
        CardPtr copy = joker->Copy();
        copy->RevertWildTransform();  // place the joker's own face anew
        copy->ApplyWildTransform(toSuit, toRank);
        places.push_back(copy);
    };

    if (type == MeldType::Rank) {
        for (int suit = 0; suit < 4; ++suit) {
            if (!suitHeld[static_cast<std::size_t>(suit)]) place(rank, static_cast<PlayingCardSuit>(suit));
        }
        return places;
    }

    if (type == MeldType::Series && lowest < highest) {
        for (int r = lowest; r < highest; ++r) {
            if (r >= 0 && r < kRankSlots && !present[static_cast<std::size_t>(r)]) place(r, seriesSuit);
        }
        if (!places.empty()) return places;
    }

    if (jokers == 1) {
        if (lowest > 1 && Count() < 13) place(lowest - 1, seriesSuit);
        if (next <= 13) place(next, seriesSuit);
    } else if (jokers == 2) {
        if (!aceHigh && lowest > 1) place(lowest - 1, seriesSuit);
        if (next <= 13) place(next, seriesSuit);
        if (aceHigh && next == 2) place(13, seriesSuit);
        if (lowest == highest && Count() == 3) {
            // A single natural card: the joker may also make a set of its rank.
            constexpr PlayingCardSuit order[] = {PlayingCardSuit::Hearts, PlayingCardSuit::Diamonds,
                                                 PlayingCardSuit::Spades, PlayingCardSuit::Clubs};
            for (PlayingCardSuit suit : order) {
                if (suit != seriesSuit) place(lowest, suit);
            }
        }
    }
    return places;
}

std::vector<std::shared_ptr<CardCollection>> RummyMeld::GetPossibleMappings() {
    std::vector<std::shared_ptr<CardCollection>> arrangements;
    if (!IsValidMeld()) return arrangements;

    std::vector<CardPtr> jokers;
    bool ace = false;
    bool rangeSet = false;
    int lowest = 0;
    int highest = 0;
    for (const auto& own : cards) {
        if (own->Rank() == 1) ace = true;  // the joker of rank 1 included
        if (IsJoker(own)) {
            jokers.push_back(own);
            continue;
        }
        if (!rangeSet) {
            lowest = highest = own->Rank();
            rangeSet = true;
        } else {
            lowest = std::min(lowest, own->Rank());
            highest = std::max(highest, own->Rank());
        }
    }

    bool aceHigh = ace && lowest != 2;
    if (ace && lowest == 2) lowest = 1;
    int next = highest + 1;
    if (highest == 13) next = aceHigh ? 14 : 1;

    auto arrangement = [&](std::initializer_list<int> ranks) {
        auto collection = std::make_shared<CardCollection>();
        auto rankIt = ranks.begin();
        for (const auto& joker : jokers) {
            CardPtr copy = joker->Copy();
            copy->ApplyWildTransform(seriesSuit, *rankIt++);
            collection->AppendCard(copy);
        }
        arrangements.push_back(collection);
    };

    if (jokers.size() == 1) {
        if (lowest > 1 && Count() < 13) arrangement({lowest - 1});
        if (next <= 13) arrangement({next});
    } else if (jokers.size() == 2) {
        if (!aceHigh && lowest >= 3) arrangement({lowest - 1, lowest - 2});
        bool extendsUp = false;
        if (next == 13) {
            arrangement({13, 1});
            extendsUp = true;
        } else if (next <= 12) {
            // After the king only the ace may follow (next is 1): K, A, 2 would wrap around.
            if (next != 1) arrangement({next, next + 1});
            extendsUp = true;
        }
        if (extendsUp && lowest > 1) arrangement({lowest - 1, next});
    }
    return arrangements;
}

RummyMeld::CardPtr RummyMeld::ReplaceCard(const CardPtr& wildCard, const CardPtr& card) {
    if (!wildCard || !card) return nullptr;
    const int index = IndexOfCard(wildCard);
    if (index < 0) return nullptr;
    CardPtr taken = cards[static_cast<std::size_t>(index)];
    std::erase_if(wildMaps, [&taken](const std::shared_ptr<WildCardMapping>& map) {
        return map && map->Card() && map->Card()->UniqueId() == taken->UniqueId();
    });
    if (unmappedJokers) unmappedJokers->RemoveCard(taken);
    cards[static_cast<std::size_t>(index)] = card;
    RefreshMeldType();
    return taken;
}

void RummyMeld::ClearWildcards() {
    std::vector<CardPtr> jokers;
    for (const auto& card : cards) {
        if (IsJoker(card)) jokers.push_back(card);
    }
    for (const auto& joker : jokers) RemoveCard(joker);
    if (unmappedJokers) unmappedJokers->RemoveAllCards();
}

void RummyMeld::SortMeld() {
    // The ace's place is decided once, before the sort moves the cards.
    auto aceHigh = AceHighSuits(cards);
    Sort(Comparison([aceHigh](const CardPtr& a, const CardPtr& b) { return CompareWithAceHigh(*a, *b, aceHigh); }));
}

int RummyMeld::CompareRummyMeld(const CardPtr& a, const CardPtr& b) const {
    return CompareWithAceHigh(*a, *b, AceHighSuits(cards));
}

}  // namespace Vantrel
