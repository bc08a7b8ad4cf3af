#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks): the outer layer of
// the stored saved game.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    /// Replaces the contents of `text` with the encoding of `size` bytes at `bytes`, in the
    /// buffer `text` already has when it is large enough (the save after every move
    /// encodes into the same text each time).
    static void EncodeInto(const std::uint8_t* bytes, std::size_t size, std::string& text);
    /// The bytes of `text`; nullopt for anything but complete, padded standard Base64.
    static std::optional<std::vector<std::uint8_t>> Decode(const std::string& text);
};
