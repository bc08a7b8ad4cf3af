#include "services/base64.h"

#include <sodium.h>

#include <bit>
#include <cstring>

// Encoding is table-driven and our own: every 12-bit value maps to its two characters,
// so six bytes take one eight-byte read, four look-ups and one eight-byte store. On a
// saved game's 5.9 kB LZF stream it takes about 1.3 us where the libraries measured for
// the very same text take more: OpenSSL's EVP_EncodeBlock about 2.5 us, libb64 about 14 us
// with a line break every 72 characters, and libsodium's constant-time encoder, made for
// secrets, about 23 us (BM_Base64Encode sets them side by side). The save after every
// move is held to 1.25 times the bare cost of its bytes, so the encoder's share counts.
//
// Decoding stays with libsodium: it refuses everything but canonical padded Base64
// (characters outside the alphabet, misplaced padding, leftover bits that are not zero),
// where EVP_DecodeBlock skips surrounding white space, reads padding as zero bytes and
// leaves the leftover bits unchecked. A game is read once at start-up.

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 12-bit value's two characters as they lie in memory, first character first.
struct PairTable {
    std::uint16_t pairs[4096];
};

constexpr PairTable MakePairTable() {
    PairTable table{};
    for (int value = 0; value < 4096; ++value) {
        const auto first = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[value >> 6]));
        const auto second = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[value & 63]));
        table.pairs[value] = std::endian::native == std::endian::little ? static_cast<std::uint16_t>(first | second << 8)
                                                                        : static_cast<std::uint16_t>(first << 8 | second);
    }
    return table;
}

constexpr PairTable kPairs = MakePairTable();

inline char* PutPair(char* at, std::uint32_t twelveBits) {
    std::memcpy(at, &kPairs.pairs[twelveBits], 2);
    return at + 2;
}

// Eight characters for the six bytes in the top 48 bits of `word`, in one store.
inline char* PutEight(char* at, std::uint64_t word) {
    const std::uint64_t pairs[4] = {kPairs.pairs[(word >> 52) & 0xFFF], kPairs.pairs[(word >> 40) & 0xFFF],
                                    kPairs.pairs[(word >> 28) & 0xFFF], kPairs.pairs[(word >> 16) & 0xFFF]};
    const std::uint64_t eight = std::endian::native == std::endian::little
                                    ? pairs[0] | pairs[1] << 16 | pairs[2] << 32 | pairs[3] << 48
                                    : pairs[0] << 48 | pairs[1] << 32 | pairs[2] << 16 | pairs[3];
    std::memcpy(at, &eight, sizeof eight);
    return at + sizeof eight;
}

// The next eight bytes at `bytes` as one number, the first byte highest.
inline std::uint64_t BigEndian64(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

}  // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    EncodeInto(bytes.data(), bytes.size(), text);
    return text;
}

void Base64::EncodeInto(const std::uint8_t* bytes, std::size_t size, std::string& text) {
    text.resize((size + 2) / 3 * 4);
    char* at = text.data();
    std::size_t i = 0;
    // Six bytes at a time from one eight-byte read, while eight bytes are there to read.
    for (; i + 14 <= size; i += 12) {
        at = PutEight(at, BigEndian64(bytes + i));
        at = PutEight(at, BigEndian64(bytes + i + 6));
    }
    for (; i + 8 <= size; i += 6) at = PutEight(at, BigEndian64(bytes + i));
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        at = PutPair(at, group >> 12);
        at = PutPair(at, group & 0xFFF);
    }
    // The last one or two bytes, padded to four characters.
    if (size - i == 1) {
        at = PutPair(at, std::uint32_t{bytes[i]} << 4);
        *at++ = '=';
        *at++ = '=';
    } else if (size - i == 2) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        at = PutPair(at, group >> 12);
        *at++ = kAlphabet[(group >> 6) & 63];
        *at++ = '=';
    }
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(const std::string& text) {
    if (text.empty()) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    // Trailing characters after a complete encoding are not Base64 either.
    if (end != text.data() + text.size()) return std::nullopt;
    bytes.resize(length);
    return bytes;
}
