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

    /// The identifier as two 64-bit words (equal words, equal identifiers).
    std::array<std::uint64_t, 2> Words() const {
        std::array<std::uint64_t, 2> words;
        std::memcpy(words.data(), bytes.data(), sizeof words);
        return words;
    }

    /// Two 64-bit comparisons: cards are told apart by identifier in every inner loop of
    /// the hand analysis, where a call of the library's memcmp would cost more.
    friend bool operator==(const Uuid& a, const Uuid& b) {
        const auto wordsA = a.Words();
        const auto wordsB = b.Words();
        return wordsA[0] == wordsB[0] && wordsA[1] == wordsB[1];
    }
    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Uuid> {
    std::size_t operator()(const Platform::Uuid& id) const noexcept;
};
