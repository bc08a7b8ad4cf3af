#include "services/compression.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <cstdint>
#include <string>

#include "board_fixtures.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/base64.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"

namespace {

using Bytes = Compression::Bytes;


std::string RandomText(std::size_t length) {
    Platform::Random::Seed(42);
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(Platform::Random::Range(0, 256));
    return text;
}

TEST(ZipTest, RoundTripsEveryKindOfText) {
    const std::string texts[] = {
        "a",
        "hello, world",
        "\xE2\x99\xA0\xE2\x99\xA5\xE2\x99\xA6\xE2\x99\xA3 suits in UTF-8",
        std::string("with\0zero bytes", 15),
        std::string(100000, 'x'),
        RandomText(70000),
    };
    for (const std::string& text : texts) {
        auto back = StorageManager::UnZip(StorageManager::Zip(text));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    EXPECT_EQ(StorageManager::Zip(""), "");
    EXPECT_EQ(StorageManager::UnZip(""), std::string());
}

TEST(ZipTest, IsStandardPaddedBase64OfARawLzfStream) {
    // One literal run: control byte 0 (one byte follows), then 'a'.
    EXPECT_EQ(StorageManager::Zip("a"), "AGE=");
    const std::string zipped = StorageManager::Zip(std::string(5000, 'q') + "tail");
    EXPECT_EQ(zipped.find('\n'), std::string::npos);
    EXPECT_EQ(zipped.size() % 4, 0u);
}

TEST(CompressionTest, RepeatedCharactersShrinkToAFewPercent) {
    const Bytes input(100000, 'r');
    const Bytes compressed = Compression::Compress(input);
    EXPECT_LT(compressed.size(), input.size() / 25);
}

TEST(CompressionTest, ReadsAForeignStreamWithAnOverlappingBackReference) {
    // 'a', then a reference of 7 + 1 + 2 = 10 bytes from one byte back: eleven 'a'.
    const Bytes stream = {0x00, 'a', 0xE0, 0x01, 0x00};
    auto output = Compression::Decompress(stream);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(std::string(output->begin(), output->end()), std::string(11, 'a'));
}

TEST(CompressionTest, GrowsTheOutputBufferUntilALargeResultFits) {
    // 1 MB from about 12 kB: the first buffer (twice the input) is far too small.
    const Bytes input(1 << 20, 'z');
    const Bytes compressed = Compression::Compress(input);
    ASSERT_LT(compressed.size() * 8, input.size());
    auto output = Compression::Decompress(compressed);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(*output, input);
}

TEST(CompressionTest, RefusesDamagedStreamsWithoutRetrying) {
    const Bytes damaged[] = {
        {0x20, 0x05},              // back reference before the start of the output
        {0x00, 'a', 0x40, 0x10},   // reference 17 bytes back after one byte written
        {0x1F, 'a'},               // literal run of 32 bytes, one present
        {0x00, 'a', 0x20},         // back reference without its offset byte
        {0x00, 'a', 0xE0},         // long reference without its length byte
    };
    for (const Bytes& stream : damaged) {
        Platform::LogCapture capture;
        EXPECT_FALSE(Compression::Decompress(stream).has_value());
        EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "LZF stream is damaged"));
    }
}

TEST(CompressionTest, RefusesAStreamThatWouldDecompressBeyondTheLimit) {
    // 'a', then back references of 264 bytes each from one byte back: a few hundred
    // kilobytes that claim more than MAX_OUTPUT bytes of output.
    Bytes stream = {0x00, 'a'};
    const std::size_t references = Compression::MAX_OUTPUT / 264 + 1;
    for (std::size_t i = 0; i < references; ++i) stream.insert(stream.end(), {0xE0, 0xFF, 0x00});
    Platform::LogCapture capture;
    EXPECT_FALSE(Compression::Decompress(stream).has_value());
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "decompresses beyond"));
}

TEST(CompressionTest, ALargeStreamNeverStartsWithABufferAboveTheLimit) {
    // Literal runs of 32 bytes (33 bytes of stream each): a stream of just over half the
    // limit, whose output fits below the limit although twice the stream would not.
    constexpr std::size_t kRun = 32;
    const std::size_t runs = Compression::MAX_OUTPUT / 2 / (kRun + 1) + 1000;
    Bytes stream;
    stream.reserve(runs * (kRun + 1));
    for (std::size_t i = 0; i < runs; ++i) {
        stream.push_back(kRun - 1);
        for (std::size_t j = 0; j < kRun; ++j) stream.push_back(static_cast<std::uint8_t>('a' + (i + j) % 26));
    }
    ASSERT_GT(stream.size() * 2, Compression::MAX_OUTPUT);
    auto output = Compression::Decompress(stream);
    ASSERT_TRUE(output.has_value());
    ASSERT_EQ(output->size(), runs * kRun);
    EXPECT_EQ((*output)[kRun + 1], 'a' + 2);
    // The result keeps the buffer it was written into.
    EXPECT_LE(output->capacity(), Compression::MAX_OUTPUT);
}

TEST(Base64Test, EncodesStandardPaddedBase64WithoutLineBreaks) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // The test vectors of RFC 4648, one for each length of the last group.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    // One text encoded into again and again, as the save does: longer, then shorter.
    std::string reused = std::string(200, '#');
    for (const Case& c : cases) {
        const std::string bytes = c.bytes;
        EXPECT_EQ(Base64::Encode(Bytes(bytes.begin(), bytes.end())), c.text);
        Base64::EncodeInto(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), reused);
        EXPECT_EQ(reused, c.text);
    }
    // Every byte value, and far more than one line of any line-breaking encoder.
    Bytes all(3000);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// The text of the libraries' encoders, which the stored saved games were written with:
// OpenSSL's EVP_EncodeBlock, and libsodium's before it.
std::string OpenSslBase64(const Bytes& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string SodiumBase64(const Bytes& bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);
    return text;
}

// Every length up to a few hundred bytes (each place of the last group, each way through
// the encoder's wide and narrow steps), of random bytes and of runs of 0x00 and 0xFF,
// written into one reused text, longer and shorter by turns.
TEST(Base64Test, WritesTheLibrariesTextForEveryLength) {
    Platform::Random::Seed(9);
    std::string reused;
    for (std::size_t length = 0; length <= 400; ++length) {
        Bytes random(length);
        for (auto& byte : random) byte = static_cast<std::uint8_t>(Platform::Random::Range(0, 256));
        for (const Bytes& bytes : {random, Bytes(length, 0x00), Bytes(length, 0xFF)}) {
            const std::string expected = OpenSslBase64(bytes);
            ASSERT_EQ(expected, SodiumBase64(bytes)) << length;
            ASSERT_EQ(Base64::Encode(bytes), expected) << length;
            Base64::EncodeInto(bytes.data(), bytes.size(), reused);
            ASSERT_EQ(reused, expected) << length;
        }
        if (length % 2 == 0) reused.assign(1000, '#');
    }
}

// The LZF stream of the saved game after every move of whole games in every mode, as the
// libraries encode it.
TEST(Base64Test, WritesTheLibrariesTextForEverySavedGame) {
    int streams = 0;
    for (Vantrel::GameMode mode : {Vantrel::GameMode::Standard, Vantrel::GameMode::ThreePlayers,
                                   Vantrel::GameMode::Contract}) {
        ServicesTest::FreshStore(17);
        auto board = ServicesTest::NewBoard(mode);
        for (int step = 0; step < 3000 && board->Stage() != Vantrel::GameStage::GameOver; ++step) {
            ServicesTest::Step(*board);
            const std::string stored = SavedGameCodec::Encode(*board);
            auto stream = Base64::Decode(stored);
            ASSERT_TRUE(stream.has_value());
            ASSERT_EQ(stored, OpenSslBase64(*stream)) << "step " << step;
            ++streams;
        }
    }
    EXPECT_GT(streams, 300);
}

TEST(CompressionTest, AReusedBufferGivesTheStreamOfAFreshOne) {
    const std::string small = RandomText(300) + std::string(700, 'k');
    const std::string large(1 << 20, 'z');
    Bytes reused;
    // The buffer grows for the large input and stays large for the small one.
    const std::size_t largeLength = Compression::CompressInto(large.data(), large.size(), reused);
    EXPECT_EQ(Bytes(reused.begin(), reused.begin() + static_cast<long>(largeLength)),
              Compression::Compress(Bytes(large.begin(), large.end())));
    const std::size_t smallLength = Compression::CompressInto(small.data(), small.size(), reused);
    EXPECT_GT(reused.size(), smallLength);
    EXPECT_EQ(Bytes(reused.begin(), reused.begin() + static_cast<long>(smallLength)),
              Compression::Compress(Bytes(small.begin(), small.end())));
    EXPECT_EQ(Compression::CompressInto(small.data(), 0, reused), 0u);
}

TEST(Base64Test, RefusesAnythingButCompleteStandardBase64) {
    const char* bad[] = {"AGE", "AG=E", "AGE=AGE", "AGE?", "A-_=", "AG E="};
    for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    auto good = Base64::Decode("AGE=");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, (Bytes{0x00, 'a'}));
    EXPECT_FALSE(StorageManager::UnZip("AGE").has_value());
}

}  // namespace
