#pragma once
// A 128-bit identifier in the usual 8-4-4-4-12 lowercase hexadecimal text form.
#include <array>
#include <cstddef>
#include <cstdint>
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

    friend bool operator==(const Uuid&, const Uuid&) = default;
    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Uuid> {
    std::size_t operator()(const Platform::Uuid& id) const noexcept;
};
