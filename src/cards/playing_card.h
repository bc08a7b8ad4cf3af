#pragma once
// PlayingCard: a card of the French deck (rank 1 ace to 13 king; jokers of suit Jokers
// with rank 0, 1, or 2 for the powerup joker) that can stand in for another card while it
// is a joker in a meld (the wild transform). Knows nothing of the rules of Rummy.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cards/card.h"
#include "cards/card_enums.h"

namespace CardLibrary {

class WildCardMapping;

class PlayingCard : public Card {
public:
    /// Keys of `data` that hold a wild or committed card's own rank and suit.
    static constexpr const char* PREVIOUS_RANK_KEY = "previousRank";
    static constexpr const char* PREVIOUS_SUIT_KEY = "previousSuit";

    /// Fresh identifier; Regular, rank 0, Clubs, group 0, not played, empty data.
    /// Used when reading a stored game.
    PlayingCard();
    /// Fresh identifier; Regular, the given rank and suit, group 0, not played.
    PlayingCard(int cardRank, PlayingCardSuit cardSuit);
    /// Same identity, state, type, rank, suit, played, group and a copy of `data`.
    PlayingCard(const PlayingCard& toCopy) = default;
    PlayingCard& operator=(const PlayingCard& toCopy) = default;
    /// Fresh identifier, then ParseValue(strValue) ("7H", "10S", "5C(0J)").
    explicit PlayingCard(const std::string& strValue);

    /// Shorthand for std::make_shared<PlayingCard>(text).
    static std::shared_ptr<PlayingCard> FromString(const std::string& strValue);

    CardType Type() const { return type; }
    void SetType(CardType value) { type = value; }
    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }
    PlayingCardSuit Suit() const { return suit; }
    void SetSuit(PlayingCardSuit value) { suit = value; }
    int Group() const { return group; }
    void SetGroup(int value) { group = value; }
    bool Played() const { return played; }
    void SetPlayed(bool value) { played = value; }
    /// The card's data, with the own face of a wild transform under PREVIOUS_RANK_KEY
    /// and PREVIOUS_SUIT_KEY.
    const std::map<std::string, std::string>& Data() const;
    std::map<std::string, std::string>& Data();
    void SetData(const std::map<std::string, std::string>& value);

    /// True when the suit is Jokers or the type is Wild or Commited.
    bool IsWildCard() const {
        return suit == PlayingCardSuit::Jokers || type == CardType::Wild || type == CardType::Commited;
    }

    /// A new object with the same identity and values (PlayingCard(this)).
    std::shared_ptr<PlayingCard> Copy() const;

    /// True only when `other` is a PlayingCard (exactly that class) with the same identifier.
    bool Equals(const Card& other) const override;
    /// The same for a shared card; false for null.
    bool Equals(const std::shared_ptr<PlayingCard>& other) const;
    std::size_t GetHashCode() const override;

    /// Face identity: the own faces (rank and suit for Regular, the stored previous rank
    /// and suit for Wild and Commited) are equal. The identifier plays no part.
    bool IsSameCard(const PlayingCard& card) const;
    /// The same for a shared card; false for null.
    bool IsSameCard(const std::shared_ptr<PlayingCard>& card) const;

    /// Type Wild; stores the current rank and suit in `data`; takes the new face.
    void ApplyWildTransform(PlayingCardSuit newSuit, int newRank);
    /// The same with the suit and rank of a mapping.
    void ApplyWildTransform(const WildCardMapping& map);
    /// Wild becomes Commited; other types are left alone.
    void CommitWildTransform();
    /// Commited becomes Wild; other types are left alone.
    void UndoWildTransformCommit();
    /// Only for Wild: restores the own rank and suit from `data`, removes both keys,
    /// type Regular. A Commited card is left alone (undo the commit first).
    void RevertWildTransform();
    /// For Wild or Commited: a new Regular card (new identity) with the own rank and suit;
    /// null for any other type.
    std::shared_ptr<PlayingCard> PreviousState() const;

    /// Short notation: "AH", "10S", "1J", "5C(0J)" (the own face only for type Wild).
    std::string ToShortString() const;
    /// "[PlayingCard: Rank={0}, Suit={1}, Group={2}, Played={3}]".
    std::string ToString() const override;
    /// Reads the short notation into this card. Any text is accepted: an unknown rank or
    /// suit prefix leaves that field unchanged. Returns false (and logs an error) only
    /// for a malformed wild part (fewer than two characters after "("): the card then
    /// keeps the rank and suit read before it and is Regular.
    bool ParseValue(const std::string& strValue);

    /// -1, 0 or 1 by integer value.
    static int CompareRank(int r1, int r2);
    static int CompareSuit(PlayingCardSuit s1, PlayingCardSuit s2);
    /// Rank first, suit on a tie.
    static int CompareCardsRankSuit(const PlayingCard& a, const PlayingCard& b);
    static int CompareCardsRankSuit(const std::shared_ptr<PlayingCard>& a, const std::shared_ptr<PlayingCard>& b);
    /// Suit first, rank on a tie.
    static int CompareCardsSuitRank(const PlayingCard& a, const PlayingCard& b);
    static int CompareCardsSuitRank(const std::shared_ptr<PlayingCard>& a, const std::shared_ptr<PlayingCard>& b);

private:
    /// The own face: the rank and suit for Regular, the stored ones for Wild/Commited.
    int OwnRank() const;
    PlayingCardSuit OwnSuit() const;
    /// The own face stored by a wild transform; `fallback` when none is stored (or the
    /// stored text is not a number).
    int StoredRank(int fallback) const;
    PlayingCardSuit StoredSuit(PlayingCardSuit fallback) const;
    /// Forgets the stored own face.
    void ForgetStoredFace();
    /// Puts the own face into `data` (Data() hands out the map): from then on the map's
    /// entries are the stored face, until the next wild transform.
    void WriteStoredFace() const;

    /// Regular, Wild (mapped in a meld being built) or Commited (mapped, on the table).
    CardType type = CardType::Regular;
    /// Current rank; for a wild card the rank it stands for.
    int rank = 0;
    /// Current suit; for a wild card the suit it stands for.
    PlayingCardSuit suit = PlayingCardSuit::Clubs;
    /// 0 off the table; PlayerId + 1 of the player who laid it in a meld on the table.
    int group = 0;
    /// Persisted and copied; nothing in the game sets it.
    bool played = false;
    /// "previousRank" and "previousSuit" (decimal texts) while Wild or Commited. Those
    /// two entries are written when the map is asked for: a wild transform keeps the own
    /// face in `storedFace` (the hand analysis transforms copies of jokers by the
    /// thousand, and a map entry costs an allocation).
    mutable std::map<std::string, std::string> data;
    struct Face {
        int rank = 0;
        PlayingCardSuit suit = PlayingCardSuit::Clubs;
    };
    /// The own face of the last wild transform, while `faceInData` is false.
    std::optional<Face> storedFace;
    /// Whether the entries of `data` are the stored face (set when the map is handed out
    /// or set; cleared by a wild transform, which stores the face in `storedFace`).
    mutable bool faceInData = false;
};

}  // namespace CardLibrary
