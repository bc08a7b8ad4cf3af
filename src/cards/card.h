#pragma once
// Card: the identity (a random 128-bit identifier) and face state of any card; the base
// of PlayingCard. It knows no rank or suit.
#include <cstddef>
#include <string>

#include "cards/card_enums.h"
#include "platform/uuid.h"

namespace CardLibrary {

class Card {
public:
    /// A fresh random identifier, state FaceDown.
    Card();
    /// The given identifier, state FaceDown.
    explicit Card(const Platform::Uuid& identifier);
    /// Same identifier and state as `copy` (a copy is the same card by identity).
    Card(const Card& copy) = default;
    Card& operator=(const Card& copy) = default;
    virtual ~Card() = default;

    const Platform::Uuid& UniqueId() const { return uniqueId; }
    void SetUniqueId(const Platform::Uuid& value);
    /// The identifier's text, made once when first asked for and kept (with copies of the
    /// card): the saved game writes it for every card after every move, while the cards
    /// dealt and copied by the thousand in a computer's look-ahead never need it.
    const Platform::Uuid::Text& UniqueIdText() const {
        if (!uniqueIdTextMade) {
            uniqueIdText = uniqueId.ToText();
            uniqueIdTextMade = true;
        }
        return uniqueIdText;
    }
    CardState CurrentState() const { return currentState; }
    void SetCurrentState(CardState value) { currentState = value; }

    /// The hash of the identifier.
    virtual std::size_t GetHashCode() const;
    /// True when `other` is of exactly the same class with the same identifier.
    virtual bool Equals(const Card& other) const;
    virtual std::string ToString() const;

protected:
    /// Identity of the card object; copies share it, new cards draw a fresh one.
    Platform::Uuid uniqueId;
    /// The text of `uniqueId` once `uniqueIdTextMade`.
    mutable Platform::Uuid::Text uniqueIdText{};
    mutable bool uniqueIdTextMade = false;
    /// Face up or down; only the card views set it.
    CardState currentState = CardState::FaceDown;
};

}  // namespace CardLibrary
