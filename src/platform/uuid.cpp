/*
 * Creates, parses, prints and hashes 128-bit identifiers. Parse and ToText mirror each other: both
 * take the bytes in text order, two digits per byte with the high half first, so parsing a printed
 * identifier gives the same bytes back. Parse accepts either letter case, while the printed form
 * is lowercase. ToString only copies the array that ToText fills.
 */
#include "platform/uuid.h"

#include "platform/random.h"

namespace Platform {
namespace {

// Returns -1 for any other character, a dash included, so Parse can reject a bad pair by its sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

Uuid Uuid::NewRandom() { return Random::NewIdentifier(); }

std::optional<Uuid> Uuid::Parse(const std::string& text) {
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    std::size_t byte = 0;
    // Each group has an even number of digits, so a pair starting at i ends before the next dash
    // and text[i + 1] stays within the 36 characters.
    for (std::size_t i = 0; i < text.size();) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        int high = HexValue(text[i]);
        int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0 || IsDashPosition(i + 1)) return std::nullopt;
        // For example "7f" gives 7 * 16 + 15 = 127.
        id.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return id;
}

std::string Uuid::ToString() const {
    const Text text = ToText();
    return std::string(text.begin(), text.end());
}

Uuid::Text Uuid::ToText() const {
    // Every card made (54 at every deal) writes its identifier's text: two digits per
    // byte from one table, the dashes at their fixed places.
    static constexpr auto pairs = [] {
        constexpr const char* digits = "0123456789abcdef";
        std::array<std::array<char, 2>, 256> table{};
        for (std::size_t b = 0; b < table.size(); ++b) table[b] = {digits[b >> 4], digits[b & 15]};
        return table;
    }();
    Text text;
    char* at = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10; 32 digits and 4 dashes fill the 36 characters
        // exactly, with no terminating zero.
        if (i == 4 || i == 6 || i == 8 || i == 10) *at++ = '-';
        std::memcpy(at, pairs[bytes[i]].data(), 2);
        at += 2;
    }
    return text;
}

bool Uuid::IsNil() const {
    for (auto b : bytes) {
        if (b != 0) return false;
    }
    return true;
}

}  // namespace Platform

std::size_t std::hash<Platform::Uuid>::operator()(const Platform::Uuid& id) const noexcept {
    // FNV-1a over the bytes: cheap, and version-4 identifiers are random anyway.
    std::size_t hash = 1469598103934665603ull;
    for (auto b : id.bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}
