#pragma once
// A 128-bit identifier in the usual 8-4-4-4-12 lowercase hexadecimal text form.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    /// A fresh random version-4 identifier (drawn through Random::NewIdentifier).
    static Uuid NewRandom();
    /// Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (either case); nullopt for any other text.
    static std::optional<Uuid> Parse(const std::string& text);

    /// The length of the text form.
    static constexpr std::size_t TEXT_LENGTH = 36;
    using Text = std::array<char, TEXT_LENGTH>;

    /// 32 lowercase hexadecimal digits in groups 8-4-4-4-12 separated by "-".
    std::string ToString() const;
    /// The same text in a fixed array, without an allocation.
    Text ToText() const;
    bool IsNil() const;

    /// Two 64-bit comparisons: cards are told apart by identifier in every inner loop of
    /// the hand analysis, where a call of the library's memcmp would cost more.
    friend bool operator==(const Uuid& a, const Uuid& b) {
        std::uint64_t wordsA[2];
        std::uint64_t wordsB[2];
        std::memcpy(wordsA, a.bytes.data(), sizeof wordsA);
        std::memcpy(wordsB, b.bytes.data(), sizeof wordsB);
        return wordsA[0] == wordsB[0] && wordsA[1] == wordsB[1];
    }
    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Uuid> {
    std::size_t operator()(const Platform::Uuid& id) const noexcept;
};
