#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks) through libsodium:
// the outer layer of the stored saved game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    /// The bytes of `text`; nullopt for anything but complete, padded standard Base64.
    static std::optional<std::vector<std::uint8_t>> Decode(const std::string& text);
};
