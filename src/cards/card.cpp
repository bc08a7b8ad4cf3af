/*
 * Builds a card's identity and compares by it: equality needs both the same identifier and the
 * same runtime class, while the hash uses the identifier alone.
 */
#include "cards/card.h"

#include <functional>
#include <typeinfo>

namespace CardLibrary {

Card::Card() : Card(Platform::Uuid::NewRandom()) {}

Card::Card(const Platform::Uuid& identifier) : uniqueId(identifier) {}

void Card::SetUniqueId(const Platform::Uuid& value) {
    uniqueId = value;
    // The kept text belongs to the old identifier, so UniqueIdText must make it anew.
    uniqueIdTextMade = false;
}

std::size_t Card::GetHashCode() const { return std::hash<Platform::Uuid>{}(uniqueId); }

bool Card::Equals(const Card& other) const {
    return typeid(*this) == typeid(other) && uniqueId == other.uniqueId;
}

std::string Card::ToString() const { return "[Card: UniqueId=" + uniqueId.ToString() + "]"; }

}  // namespace CardLibrary
