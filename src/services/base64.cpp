#include "services/base64.h"

#include <sodium.h>

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    const std::size_t capacity = sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string text(capacity, '\0');
    sodium_bin2base64(text.data(), capacity, bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(capacity - 1);  // the encoded length counts the terminating zero
    return text;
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
