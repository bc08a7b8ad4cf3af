#include "services/compression.h"

#include <cerrno>

#include <lzf.h>

#include "platform/log.h"

namespace {

// The first output buffer: twice the input, never zero, so that doubling always grows,
// and never above the output limit, so that a large input allocates no more than the
// largest output it may give.
std::size_t FirstCapacity(std::size_t inputSize) {
    constexpr std::size_t kMinimum = 64;
    if (inputSize >= Compression::MAX_OUTPUT / 2) return Compression::MAX_OUTPUT;
    return inputSize * 2 < kMinimum ? kMinimum : inputSize * 2;
}

}  // namespace

Compression::Bytes Compression::Compress(const Bytes& input) {
    Bytes output;
    output.resize(CompressInto(input.data(), input.size(), output));
    return output;
}

std::size_t Compression::CompressInto(const void* input, std::size_t size, Bytes& output) {
    if (size == 0) return 0;
    // The stream does not depend on the buffer's size as long as it fits, so a larger
    // buffer left from an earlier call serves as well as a fresh one.
    if (output.size() < FirstCapacity(size)) output.resize(FirstCapacity(size));
    while (true) {
        unsigned int written = lzf_compress(input, static_cast<unsigned int>(size), output.data(),
                                            static_cast<unsigned int>(output.size()));
        if (written > 0) return written;
        // lzf_compress answers 0 only when the output does not fit; an LZF stream is at
        // most a few percent longer than its input, so one doubling is always enough.
        if (output.size() >= MAX_OUTPUT) {
            Platform::Log::Error("LZF compression: output does not fit in " + std::to_string(MAX_OUTPUT) + " bytes");
            return 0;
        }
        output.resize(output.size() * 2 > MAX_OUTPUT ? MAX_OUTPUT : output.size() * 2);
    }
}

std::optional<Compression::Bytes> Compression::Decompress(const Bytes& input) {
    if (input.empty()) return Bytes{};
    Bytes output(FirstCapacity(input.size()));
    while (true) {
        errno = 0;
        unsigned int written = lzf_decompress(input.data(), static_cast<unsigned int>(input.size()),
                                              output.data(), static_cast<unsigned int>(output.size()));
        if (written > 0) {
            output.resize(written);
            return output;
        }
        // Only "output too small" (E2BIG) is worth a larger buffer; EINVAL is a damaged
        // stream that no buffer size can repair.
        if (errno != E2BIG) {
            Platform::Log::Error("LZF stream is damaged (invalid back reference or truncated run)");
            return std::nullopt;
        }
        if (output.size() >= MAX_OUTPUT) {
            Platform::Log::Error("LZF stream decompresses beyond " + std::to_string(MAX_OUTPUT) + " bytes");
            return std::nullopt;
        }
        output.resize(output.size() * 2 > MAX_OUTPUT ? MAX_OUTPUT : output.size() * 2);
    }
}
