#pragma once
// CardCollection: an ordered list of shared playing cards whose last card is the top of a
// pile, with the dealing, searching, sorting and shuffling that decks, discard piles,
// hands and melds are built on. A base class: RummyMeld and RummyHand derive from it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "cards/playing_card.h"

namespace CardLibrary {

class CardCollection {
public:
    using CardList = std::vector<std::shared_ptr<PlayingCard>>;
    /// A caller's card order: negative, zero or positive like the Compare* functions.
    using Comparison = std::function<int(const std::shared_ptr<PlayingCard>&, const std::shared_ptr<PlayingCard>&)>;

    /// Empty list; used when reading a stored game.
    CardCollection() = default;
    /// A new list holding a copy (same identity, new object) of each card, in order.
    CardCollection(const CardCollection& toCopy);
    /// Replaces the cards with copies of the cards of `toCopy`.
    CardCollection& operator=(const CardCollection& toCopy);
    /// Empty for ""; otherwise each ","-separated piece becomes PlayingCard(piece):
    /// CardCollection("5C(0J),6C,7C").
    explicit CardCollection(const std::string& value);
    virtual ~CardCollection() = default;

    /// Shorthand for std::make_shared<CardCollection>(text).
    static std::shared_ptr<CardCollection> FromString(const std::string& value);

    /// The list itself (readable and replaceable).
    const CardList& Cards() const { return cards; }
    CardList& Cards() { return cards; }
    void SetCards(CardList value) { cards = std::move(value); }
    int Count() const { return static_cast<int>(cards.size()); }
    /// The i-th card. An index out of range is a caller's error: it is logged and
    /// answered with null, never read outside the list.
    std::shared_ptr<PlayingCard> Item(int index) const;
    std::shared_ptr<PlayingCard> operator[](int index) const { return Item(index); }

    /// Enumeration from first to last.
    CardList::const_iterator begin() const { return cards.begin(); }
    CardList::const_iterator end() const { return cards.end(); }

    /// Adds the card at the end (the top).
    virtual void AppendCard(const std::shared_ptr<PlayingCard>& card);
    /// Inserts the card at `index` (0 to Count). Out of range: logged, nothing added.
    virtual void AppendCardAtIndex(const std::shared_ptr<PlayingCard>& card, int index);
    /// AppendCard for each card, in order (so a derived class sees each card).
    virtual void AppendCardsFromCollection(const CardCollection& collection);
    virtual void AppendCardsFromList(const CardList& list);
    /// True when some card has the same identifier (or is the same object).
    virtual bool ContainsCard(const std::shared_ptr<PlayingCard>& card) const;
    /// The first card for which IsSameCard(card) holds (face identity), or null.
    virtual std::shared_ptr<PlayingCard> FindCard(const std::shared_ptr<PlayingCard>& card) const;
    /// Empties the list.
    virtual void RemoveAllCards();
    /// Removes the first card with the same identifier; nothing when there is none.
    virtual void RemoveCard(const std::shared_ptr<PlayingCard>& card);
    /// The short strings of all cards joined by "," ("" when empty).
    virtual std::string ToShortString() const;
    /// "[CardCollection: Cards={0}]" with ToShortString().
    virtual std::string ToString() const;
    /// General object equality: the same object. Derived classes refine it.
    virtual bool Equals(const CardCollection& other) const;
    virtual std::size_t GetHashCode() const;

    /// Position of the first card with the same identifier, or -1.
    int IndexOfCard(const std::shared_ptr<PlayingCard>& card) const;
    /// Position of the last card with the same identifier, or -1: the search from the
    /// top, for a pile that holds each identity once.
    int LastIndexOfCard(const std::shared_ptr<PlayingCard>& card) const;
    /// Removes and returns the last card; null when empty.
    std::shared_ptr<PlayingCard> DealCard();
    /// Null when empty; otherwise removes and returns the card at `index`. Out of range
    /// on a non-empty list: logged, null, the list unchanged.
    std::shared_ptr<PlayingCard> DealCardAtIndex(int index);
    /// The card at `index`, or null when out of range.
    std::shared_ptr<PlayingCard> GetCardAtIndex(int index) const;
    /// The last card, or null when empty.
    std::shared_ptr<PlayingCard> GetLastCard() const;
    /// Removes the card (by identifier); appends it when `index` is beyond the new Count,
    /// else inserts it at `index` (a card not in the collection is thus added).
    void MoveCardToIndex(const std::shared_ptr<PlayingCard>& card, int index);
    /// A new collection of copies of every card (same identities, new objects).
    std::shared_ptr<CardCollection> Copy() const;
    /// The same copies made side by side in one allocation, which is freed when the last
    /// of them is let go: for the record of a whole deck that every deal makes.
    std::shared_ptr<CardCollection> CopyTogether() const;
    /// Shared cards for `faces`, one allocation for all of them (each card is shared
    /// with the others' block; it is freed when the last of them is let go).
    static CardList ShareTogether(std::vector<PlayingCard> faces);
    /// Fisher-Yates with the process-wide random source (Platform::Random::Range).
    void Shuffle();
    /// CompareCardsRankSuit for RankSuit, CompareCardsSuitRank for SuitRank.
    void Sort(CardSort sort);
    /// A caller's comparison (negative: `a` before `b`). The sort is stable.
    void Sort(const Comparison& comparison);

protected:
    /// The cards in order; the last one is the top of a pile.
    CardList cards;
};

}  // namespace CardLibrary
