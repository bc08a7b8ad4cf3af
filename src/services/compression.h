#pragma once
// Raw LZF compression of byte buffers (liblzf, no header or length prefix): the middle
// layer of the stored saved game. Decompression reads any valid LZF stream and refuses
// damaged ones without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Compression {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The largest output either direction produces; a stream claiming more is refused
    /// (a stored game is a few kilobytes, so this bound is generous).
    static constexpr std::size_t MAX_OUTPUT = 64u * 1024u * 1024u;

    /// The LZF stream of `input`; empty for empty input.
    static Bytes Compress(const Bytes& input);
    /// The LZF stream of `size` bytes at `input`, written at the start of `output`, which
    /// grows as needed and is never shrunk, so that a buffer kept between calls is reused;
    /// returns the stream's length (0 for empty input, or when it cannot fit MAX_OUTPUT).
    static std::size_t CompressInto(const void* input, std::size_t size, Bytes& output);
    /// The bytes of an LZF stream; nullopt for a damaged stream (a back reference before
    /// the start of the output, a run past the end of the input) or one that would
    /// decompress beyond MAX_OUTPUT. Empty input gives empty output.
    static std::optional<Bytes> Decompress(const Bytes& input);
};
