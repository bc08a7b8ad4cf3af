#pragma once
// RummyMeld: a group of cards that is, or is being made into, a meld: a set of one rank
// (Rank), a run in one suit (Series, ace low or high, no wrap-around) or cards to lay off
// onto a meld on the table (Layoff). It decides the group's type and validity, which
// cards may join, where its jokers stand, the order of its cards and their points.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "cards/wild_card_mapping.h"
#include "rules/rummy_enums.h"

namespace Vantrel {

class RummyMeld : public CardLibrary::CardCollection {
public:
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;
    using MappingList = std::vector<std::shared_ptr<CardLibrary::WildCardMapping>>;

    /// Zero values (Unknown, rank 0, multiplier 0, empty lists); used when reading a
    /// saved game.
    RummyMeld();
    /// Empty meld of the type: Standard, multiplier 1, rank 0, suit None, the next
    /// identifier of the process-wide counter.
    explicit RummyMeld(MeldType meldType);
    /// Copy: copied cards (same identities, new objects), the same type, rank, variant,
    /// multiplier, suit, identifier and player, and mapping records that refer to the
    /// copy's own cards. Nothing done to the copy changes the source.
    RummyMeld(const RummyMeld& meld);
    RummyMeld& operator=(const RummyMeld& meld);

    /// The process-wide counter of meld identifiers (starts at 0, not persisted).
    static int CurrentId();
    static void SetCurrentId(int value);

    int UniqueId() const { return uniqueId; }
    void SetUniqueId(int value) { uniqueId = value; }
    GameMode Variant() const { return variant; }
    void SetVariant(GameMode value) { variant = value; }
    MeldType Type() const { return type; }
    void SetType(MeldType value) { type = value; }
    PlayerId Player() const { return player; }
    void SetPlayer(PlayerId value) { player = value; }
    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }
    CardLibrary::PlayingCardSuit SeriesSuit() const { return seriesSuit; }
    void SetSeriesSuit(CardLibrary::PlayingCardSuit value) { seriesSuit = value; }
    const MappingList& WildMaps() const { return wildMaps; }
    MappingList& WildMaps() { return wildMaps; }
    void SetWildMaps(MappingList value) { wildMaps = std::move(value); }
    /// The jokers added and not yet mapped (never null; the collection is made when it is
    /// first needed, as most melds never hold a free joker).
    const std::shared_ptr<CardLibrary::CardCollection>& UnmappedJokers() const;
    void SetUnmappedJokers(std::shared_ptr<CardLibrary::CardCollection> value);
    /// UnmappedJokers()->Count() without making the collection.
    int UnmappedJokerCount() const { return unmappedJokers ? unmappedJokers->Count() : 0; }
    int Multiplier() const { return multiplier; }
    void SetMultiplier(int value) { multiplier = value; }
    /// For a Series meld with cards: the rank of the last card (the meld being sorted);
    /// otherwise `rank`.
    int HighRank() const;
    /// For a Series meld with cards: the rank of the first card; otherwise `rank`.
    int LowRank() const;

    /// Adds the card unless the meld already contains it; then re-derives the type and
    /// maps the jokers afresh.
    void AppendCard(const CardPtr& card) override;
    /// True when a card has the same identifier, or the same current rank and suit.
    bool ContainsCard(const CardPtr& card) const override;
    /// Reverts every Wild card, type Unknown, rank 0, suit None, empties the list
    /// (wildMaps and unmappedJokers are left as they are).
    void RemoveAllCards() override;
    /// Undoes all mappings, removes the card (by identifier), re-derives type and mappings.
    void RemoveCard(const CardPtr& card) override;
    /// "[RummyMeld: Type={0}, Rank={1}, Cards={2}]".
    std::string ToString() const override;
    /// For a RummyMeld: Equals(RummyMeld); otherwise false.
    bool Equals(const CardLibrary::CardCollection& other) const override;
    /// True when every card of each meld is contained (ContainsCard) in the other.
    bool Equals(const RummyMeld& m) const;

    /// Whether the card may be added to this (valid) meld. Works on a trial copy; apart
    /// from the sorting done by the validity check, this meld stays unchanged.
    virtual bool CanAddCard(const CardPtr& card);
    /// True when a wild card of the meld stands for the rank and suit of `card`.
    virtual bool CanSwapCard(const CardPtr& card) const;
    /// Points of the cards laid by `player` (group == player + 1), times the multiplier.
    virtual int ComputeMeldValueForPlayer(PlayerId forPlayer) const;
    /// Points of all cards, times the multiplier.
    virtual int ComputeTotalMeldValue() const;
    /// Whether the meld is valid. For a Series meld this sorts the cards (RankSuit).
    virtual bool IsValidMeld();
    /// Re-derives type, rank and series suit (a Layoff meld keeps them).
    virtual void RefreshMeldType();

    /// True when the meld holds an unmapped joker (suit Jokers).
    bool ContainsWildCards() const;
    /// Maps a joker of this meld (an unmapped one) to (rank, suit).
    void ApplyWildTransform(const CardPtr& card, int toRank, CardLibrary::PlayingCardSuit toSuit);
    /// Undoes all mappings: reverts each Wild joker and puts it back in unmappedJokers.
    void ClearWildCardMaps();
    /// Maps jokers automatically where their place is certain; `card` is the card whose
    /// addition caused the refresh, or null.
    void RefreshWildCardMaps(const CardPtr& card);
    /// Maps the first unmapped joker when it has exactly one possible place.
    void UpdateWildMappings();
    /// The places one joker may take: transformed copies of `joker` (which is unchanged).
    std::vector<CardPtr> GetPossibleMappings(const CardPtr& joker);
    /// The arrangements of the one or two unmapped jokers: each a collection of
    /// transformed copies of the jokers, in the order of the meld.
    std::vector<std::shared_ptr<CardLibrary::CardCollection>> GetPossibleMappings();
    /// Puts `card` in the place of the meld's card with the identity of `wildCard` and
    /// returns the meld's object of the card taken out (null when the meld does not hold
    /// it; nothing changes then). Every other joker keeps its place: unlike RemoveCard
    /// followed by AppendCard, no joker is re-mapped onto the freed place, which would
    /// make the meld refuse `card` as a card it already holds.
    CardPtr ReplaceCard(const CardPtr& wildCard, const CardPtr& card);
    /// Removes every unmapped joker (through RemoveCard) and empties unmappedJokers.
    void ClearWildcards();
    /// Sorts the cards with CompareRummyMeld.
    void SortMeld();
    /// Card order inside this meld: rank and suit, the ace high after the king of its
    /// suit when the meld holds that king and not the two.
    int CompareRummyMeld(const CardPtr& a, const CardPtr& b) const;

private:
    /// Whether this valid run, with fewer than 13 cards, stays a valid meld with the
    /// natural `card` appended.
    bool AcceptsInRun(const CardPtr& card) const;
    /// The meld's own card object with the identity of `card`, or null.
    CardPtr OwnCard(const CardPtr& card) const;
    /// Maps a joker of this meld and records the mapping (no refresh).
    void MapJoker(const CardPtr& joker, int toRank, CardLibrary::PlayingCardSuit toSuit, const CardPtr& trigger);
    /// Takes jokers from the end of unmappedJokers until one of this meld still has the
    /// suit Jokers; null when none is left.
    CardPtr TakeUnmappedJoker();
    /// The collection of unmapped jokers, made on first use.
    CardLibrary::CardCollection& Unmapped() const;

    /// Identifier of the meld (process-wide counter); layoffs and swaps name melds by it.
    int uniqueId = 0;
    /// Always Standard.
    GameMode variant = GameMode::Standard;
    /// Unknown, Rank, Series or Layoff.
    MeldType type = MeldType::Unknown;
    /// Who laid the meld (set by the board).
    PlayerId player = PlayerId::One;
    /// Rank of the first non-joker card; 0 when none.
    int rank = 0;
    /// Suit of the first non-joker card; None when none.
    CardLibrary::PlayingCardSuit seriesSuit = CardLibrary::PlayingCardSuit::None;
    /// The current mappings of jokers in this meld.
    MappingList wildMaps;
    /// Jokers added and not yet mapped; null until the first is added or asked for.
    mutable std::shared_ptr<CardLibrary::CardCollection> unmappedJokers;
    /// Factor of the meld points; 1.
    int multiplier = 0;
};

}  // namespace Vantrel
