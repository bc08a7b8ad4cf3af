/*
 * Holds an ordered list of shared card pointers whose back is the end DealCard takes from. Copying
 * a collection makes new card objects, while appending, dealing and lookups hand on the pointers
 * themselves, so two collections can hold one card object. Index lookups match by object or
 * identifier, which lets a copy of a card find its original here. Null entries keep their places
 * through copying and are skipped by lookups, but the CardSort sort reads through each pointer and
 * needs a list without them.
 */
#include "cards/card_collection.h"

#include <algorithm>
#include <functional>

#include "platform/log.h"
#include "platform/random.h"

namespace CardLibrary {

CardCollection::CardCollection(const CardCollection& toCopy) {
    cards.reserve(toCopy.cards.size());
    for (const auto& card : toCopy.cards) cards.push_back(card ? card->Copy() : nullptr);
}

CardCollection::CardList CardCollection::ShareTogether(std::vector<PlayingCard> faces) {
    // All the cards live in one vector, and each returned pointer shares ownership of that whole
    // block while pointing at its own card. The block therefore lives until the last of them is
    // gone, and it must not grow, since a reallocation would leave the pointers dangling.
    auto block = std::make_shared<std::vector<PlayingCard>>(std::move(faces));
    CardList shared;
    shared.reserve(block->size());
    for (auto& card : *block) shared.emplace_back(block, &card);
    return shared;
}

// The result is a plain CardCollection, whatever class this object has, and its cards share one
// block.
std::shared_ptr<CardCollection> CardCollection::CopyTogether() const {
    std::vector<PlayingCard> copies;
    copies.reserve(cards.size());
    for (const auto& card : cards) {
        if (card) copies.push_back(*card);
    }
    auto together = std::make_shared<CardCollection>();
    if (copies.size() == cards.size()) {
        together->cards = ShareTogether(std::move(copies));
        return together;
    }
    // A list with holes keeps them: the copies go where their cards were.
    CardList shared = ShareTogether(std::move(copies));
    together->cards.reserve(cards.size());
    std::size_t next = 0;
    // `next` advances only on real cards: for [A, null, B] there are two copies, placed as
    // shared[0], null, shared[1].
    for (const auto& card : cards) together->cards.push_back(card ? shared[next++] : nullptr);
    return together;
}

CardCollection& CardCollection::operator=(const CardCollection& toCopy) {
    if (this != &toCopy) {
        // The new list is finished before the old one is replaced, so an exception while copying
        // leaves this collection as it was.
        CardList copies;
        copies.reserve(toCopy.cards.size());
        for (const auto& card : toCopy.cards) copies.push_back(card ? card->Copy() : nullptr);
        cards = std::move(copies);
    }
    return *this;
}

CardCollection::CardCollection(const std::string& value) {
    if (value.empty()) return;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = value.find(',', start);
        // Without a further comma the piece runs to the end of the text. Two commas give three
        // cards, and an empty piece is still passed to PlayingCard.
        std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        cards.push_back(std::make_shared<PlayingCard>(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::shared_ptr<CardCollection> CardCollection::FromString(const std::string& value) {
    return std::make_shared<CardCollection>(value);
}

// A bad index is logged and gives null; GetCardAtIndex makes the same check silently, for callers
// that expect to miss.
std::shared_ptr<PlayingCard> CardCollection::Item(int index) const {
    if (index < 0 || index >= Count()) {
        Platform::Log::Error("CardCollection.Item: index " + std::to_string(index) + " is out of range (Count " +
                             std::to_string(Count()) + ")");
        return nullptr;
    }
    return cards[static_cast<std::size_t>(index)];
}

void CardCollection::AppendCard(const std::shared_ptr<PlayingCard>& card) { cards.push_back(card); }

void CardCollection::AppendCardAtIndex(const std::shared_ptr<PlayingCard>& card, int index) {
    // An index equal to Count() is allowed and appends at the end.
    if (index < 0 || index > Count()) {
        Platform::Log::Error("CardCollection.AppendCardAtIndex: index " + std::to_string(index) +
                             " is out of range (Count " + std::to_string(Count()) + ")");
        return;
    }
    cards.insert(cards.begin() + index, card);
}

void CardCollection::AppendCardsFromCollection(const CardCollection& collection) {
    // A copy of the list, so that appending a collection to itself ends.
    CardList list = collection.cards;
    for (const auto& card : list) AppendCard(card);
}

void CardCollection::AppendCardsFromList(const CardList& list) {
    // Appending may reallocate `cards`, so the loop walks a copy in case `list` is that very
    // vector.
    CardList copy = list;
    for (const auto& card : copy) AppendCard(card);
}

bool CardCollection::ContainsCard(const std::shared_ptr<PlayingCard>& card) const { return IndexOfCard(card) >= 0; }

int CardCollection::IndexOfCard(const std::shared_ptr<PlayingCard>& card) const {
    if (!card) return -1;
    // The same object or the same identifier, the sought identifier read once.
    const PlayingCard* sought = card.get();
    const Platform::Uuid id = sought->UniqueId();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const PlayingCard* own = cards[i].get();
        if (own && (own == sought || own->UniqueId() == id)) return static_cast<int>(i);
    }
    return -1;
}

int CardCollection::LastIndexOfCard(const std::shared_ptr<PlayingCard>& card) const {
    if (!card) return -1;
    const PlayingCard* sought = card.get();
    const Platform::Uuid id = sought->UniqueId();
    // The test comes before the decrement, so three cards are visited as 2, 1, 0 and an empty list
    // ends at once without the unsigned index wrapping.
    for (std::size_t i = cards.size(); i-- > 0;) {
        const PlayingCard* own = cards[i].get();
        if (own && (own == sought || own->UniqueId() == id)) return static_cast<int>(i);
    }
    return -1;
}

// Returns this collection's own object, which may differ from the one passed in; the match is left
// to IsSameCard.
std::shared_ptr<PlayingCard> CardCollection::FindCard(const std::shared_ptr<PlayingCard>& card) const {
    if (!card) return nullptr;
    for (const auto& candidate : cards) {
        if (candidate && candidate->IsSameCard(*card)) return candidate;
    }
    return nullptr;
}

void CardCollection::RemoveAllCards() { cards.clear(); }

void CardCollection::RemoveCard(const std::shared_ptr<PlayingCard>& card) {
    // Only the first match goes; a card that isn't held changes nothing.
    int index = IndexOfCard(card);
    if (index >= 0) cards.erase(cards.begin() + index);
}

std::string CardCollection::ToShortString() const {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) text += ",";
        // A null entry leaves its place empty between the commas, as in "X,,Y".
        if (cards[i]) text += cards[i]->ToShortString();
    }
    return text;
}

std::string CardCollection::ToString() const { return "[CardCollection: Cards=" + ToShortString() + "]"; }

// Equality is that of the object, not its contents: a copy with the same cards is unequal.
// GetHashCode hashes the address to agree with this.
bool CardCollection::Equals(const CardCollection& other) const { return this == &other; }

std::size_t CardCollection::GetHashCode() const { return std::hash<const void*>{}(this); }

std::shared_ptr<PlayingCard> CardCollection::DealCard() {
    if (cards.empty()) return nullptr;
    auto card = cards.back();
    cards.pop_back();
    return card;
}

std::shared_ptr<PlayingCard> CardCollection::DealCardAtIndex(int index) {
    // An empty collection gives null without a log entry; only a bad index into a filled one is
    // logged.
    if (cards.empty()) return nullptr;
    if (index < 0 || index >= Count()) {
        Platform::Log::Error("CardCollection.DealCardAtIndex: index " + std::to_string(index) +
                             " is out of range (Count " + std::to_string(Count()) + ")");
        return nullptr;
    }
    auto card = cards[static_cast<std::size_t>(index)];
    cards.erase(cards.begin() + index);
    return card;
}

std::shared_ptr<PlayingCard> CardCollection::GetCardAtIndex(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return cards[static_cast<std::size_t>(index)];
}

std::shared_ptr<PlayingCard> CardCollection::GetLastCard() const { return cards.empty() ? nullptr : cards.back(); }

void CardCollection::MoveCardToIndex(const std::shared_ptr<PlayingCard>& card, int index) {
    int current = IndexOfCard(card);
    // Removal comes first, so `index` counts places in the shortened list: moving A to 2 in [A, B,
    // C, D] gives [B, C, A, D]. A card not held before is inserted all the same.
    if (current >= 0) cards.erase(cards.begin() + current);
    if (index > Count()) {
        cards.push_back(card);
    } else {
        // A negative index is a caller's error; the front is the nearest safe place.
        if (index < 0) {
            Platform::Log::Error("CardCollection.MoveCardToIndex: index " + std::to_string(index) + " is out of range");
            index = 0;
        }
        cards.insert(cards.begin() + index, card);
    }
}

std::shared_ptr<CardCollection> CardCollection::Copy() const {
    auto copy = std::make_shared<CardCollection>();
    copy->cards.reserve(cards.size());
    for (const auto& card : cards) copy->cards.push_back(card ? card->Copy() : nullptr);
    return copy;
}

void CardCollection::Shuffle() {
    int count = Count();
    for (int i = 0; i + 1 < count; ++i) {
        // The upper bound must be exclusive, since `j` indexes the list. Drawing from `i` onward
        // leaves the places already filled alone and lets a card stay where it is.
        int j = Platform::Random::Range(i, count);
        if (j != i) std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]);
    }
}

namespace {

/// A stable insertion sort: the collections are hands and melds of a few cards, often
/// in order already, and this sorts them without a buffer or an indirect comparison.
template <typename Before>
void InsertionSort(CardCollection::CardList& cards, Before before) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (!before(*cards[i], *cards[i - 1])) continue;
        auto card = std::move(cards[i]);
        std::size_t j = i;
        // `before` is strict, so equal cards stop the shifting and keep their order. With ranks 3,
        // 5, 4, the 4 is lifted out, 5 moves up one place, 3 stays, and 4 lands between them.
        for (; j > 0 && before(*card, *cards[j - 1]); --j) cards[j] = std::move(cards[j - 1]);
        cards[j] = std::move(card);
    }
}

}  // namespace

void CardCollection::Sort(CardSort sort) {
    // Any value other than SuitRank sorts by rank first, with suit breaking ties.
    if (sort == CardSort::SuitRank) {
        // CompareCardsSuitRank(a, b) < 0 and CompareCardsRankSuit(a, b) < 0, read in
        // place: the hand analysis sorts every candidate it makes.
        InsertionSort(cards, [](const PlayingCard& a, const PlayingCard& b) {
            return a.Suit() != b.Suit() ? a.Suit() < b.Suit() : a.Rank() < b.Rank();
        });
    } else {
        InsertionSort(cards, [](const PlayingCard& a, const PlayingCard& b) {
            return a.Rank() != b.Rank() ? a.Rank() < b.Rank() : a.Suit() < b.Suit();
        });
    }
}

void CardCollection::Sort(const Comparison& comparison) {
    if (!comparison) return;
    // A negative result puts `a` first; zero keeps the two in their present order.
    std::stable_sort(cards.begin(), cards.end(),
                     [&comparison](const auto& a, const auto& b) { return comparison(a, b) < 0; });
}

}  // namespace CardLibrary
