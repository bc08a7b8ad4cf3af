#pragma once
// Reading an enumeration that the key-value store keeps as an integer: an entry that is
// absent, holds text, or holds a number that names no member gives the default, so a
// damaged or hand-edited store never hands an unknown value to the game.
#include <algorithm>

#include "cards/card_enums.h"
#include "platform/key_value_store.h"

template <typename E>
E ReadStoredEnum(const Platform::KeyValueStore& store, const char* key, E fallback) {
    if (!store.IsInt(key)) return fallback;
    const auto raw = store.GetInt(key, static_cast<int>(fallback));
    const auto& members = CardLibrary::EnumMembers<E>::members;
    const bool known = std::any_of(members.begin(), members.end(),
                                   [raw](const auto& member) { return static_cast<int>(member.value) == raw; });
    return known ? static_cast<E>(raw) : fallback;
}
