// Saving and resuming the game: the size of the stored saved game after the deal, the
// time of one save (JSON, LZF, Base64, store write into a real SQLite file) beside the
// bare cost of the same bytes, the time of reading it back (store read, Base64, LZF,
// JSON, consistency check), and each layer apart. The board after the deal is the one
// the table saves most often in size.
#include <benchmark/benchmark.h>
#include <lzf.h>
#include <openssl/evp.h>
#include <sodium.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/base64.h"
#include "services/compression.h"
#include "services/game_access_layer.h"
#include "services/saved_game_check.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary data folder, installed as the game's store, with the
// storage manager started on it; removed again when the benchmark ends.
class FileStore {
public:
    FileStore() {
        // The game's random source is seeded here, so the folder name comes from mkdtemp:
        // runs side by side must not share it.
        std::string pattern = (fs::temp_directory_path() / "rummy-save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) pattern = (fs::temp_directory_path() / "rummy-save-bench").string();
        folder = pattern;
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder.string())));
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
    }
    const fs::path& Folder() const { return folder; }
    ~FileStore() {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        std::error_code error;
        fs::remove_all(folder, error);
    }
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

private:
    fs::path folder;
};

// A board of the mode right after its first deal (seeded, so every run measures the same).
std::shared_ptr<Vantrel::RummyBoard> DealtBoard(Vantrel::GameMode mode) {
    Platform::Random::Seed(2026);
    auto board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
    board->StartNewHand();
    return board;
}

Vantrel::GameMode ModeOf(const benchmark::State& state) { return static_cast<Vantrel::GameMode>(state.range(0)); }

void ReportSizes(benchmark::State& state, const Vantrel::RummyBoard& board) {
    const std::string text = SavedGameCodec::ToText(board);
    const Compression::Bytes compressed = Compression::Compress(Compression::Bytes(text.begin(), text.end()));
    state.counters["json_bytes"] = static_cast<double>(text.size());
    state.counters["lzf_bytes"] = static_cast<double>(compressed.size());
    state.counters["stored_bytes"] = static_cast<double>(SavedGameCodec::Encode(board).size());
}

// The whole save, as the board does it after a move.
void BM_SaveGame(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    FileStore store;
    auto board = DealtBoard(ModeOf(state));
    for (auto _ : state) StorageManager::SaveGame(board);
    ReportSizes(state, *board);
}
BENCHMARK(BM_SaveGame)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// What a save cannot do without, on the very bytes the save stores: a copy of the board's
// JSON text into a buffer made once (the least that producing it can cost), lzf_compress
// of it, Base64 of the stream by the save's own encoder, and one write of the result
// through a statement prepared once, into a SQLite file of its own set up as the store's
// (write-ahead log, the same table and UPSERT). The save's budget is 1.25 times this.
class BareCost {
public:
    /// The time of each part of the bare cost, summed over runs.
    struct Times {
        std::chrono::steady_clock::duration copyAndBase64{};
        std::chrono::steady_clock::duration lzfAndWrite{};
    };

    BareCost(const fs::path& folder, const Vantrel::RummyBoard& board)
        : text(SavedGameCodec::ToText(board)),
          expected(SavedGameCodec::Encode(board)),
          copy(text.size()),
          compressed(text.size() * 2) {
        const std::string path = (folder / "bare.sqlite").string();
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return;
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                     "is_int INTEGER NOT NULL, int_value INTEGER, text_value TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO entries (key, is_int, int_value, text_value) VALUES (?1, 0, NULL, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET is_int = excluded.is_int, "
                           "int_value = excluded.int_value, text_value = excluded.text_value",
                           -1, &write, nullptr);
    }
    ~BareCost() {
        sqlite3_finalize(write);
        sqlite3_close(db);
    }
    BareCost(const BareCost&) = delete;
    BareCost& operator=(const BareCost&) = delete;

    bool Ready() const { return write != nullptr; }
    /// Whether the last run wrote the very value the save stores.
    bool WroteTheSavedValue() const { return stored == expected; }

    /// One bare save, its parts timed into `times`; false when SQLite refused the write.
    bool Run(Times& times) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::ClobberMemory();
        const auto copied = Clock::now();
        const unsigned int written = lzf_compress(copy.data(), static_cast<unsigned int>(copy.size()),
                                                  compressed.data(), static_cast<unsigned int>(compressed.size()));
        const auto zipped = Clock::now();
        Base64::EncodeInto(compressed.data(), written, stored);
        const auto encoded = Clock::now();
        const std::string& key = StorageManager::LOCAL_SAVED_GAME_KEY;
        sqlite3_bind_text(write, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, stored.data(), static_cast<int>(stored.size()), SQLITE_STATIC);
        const bool done = sqlite3_step(write) == SQLITE_DONE;
        sqlite3_reset(write);
        const auto end = Clock::now();
        times.copyAndBase64 += (copied - start) + (encoded - zipped);
        times.lzfAndWrite += (zipped - copied) + (end - encoded);
        return done;
    }

private:
    const std::string text;
    const std::string expected;
    std::vector<char> copy;
    std::vector<std::uint8_t> compressed;
    std::string stored;
    sqlite3* db = nullptr;
    sqlite3_stmt* write = nullptr;
};

void BM_SaveBareCost(benchmark::State& state) {
    FileStore store;
    auto board = DealtBoard(ModeOf(state));
    BareCost bare(store.Folder(), *board);
    if (!bare.Ready()) return state.SkipWithError("no SQLite file for the bare write");
    BareCost::Times times;
    for (auto _ : state) {
        if (!bare.Run(times)) return state.SkipWithError("the bare write failed");
    }
    if (!bare.WroteTheSavedValue()) return state.SkipWithError("the bare cost wrote other bytes than the save");
    ReportSizes(state, *board);
}
BENCHMARK(BM_SaveBareCost)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The save and its bare cost in turns, each timed on its own, so that a machine busy
// with other work slows both alike: the counter "ratio" is the save's time over the bare
// cost's, the figure the budget names; "ratio_lzf_write" is the save's time over the
// bare cost's lzf_compress and SQLite write alone (no copy, no Base64), a stricter one.
void BM_SaveToBareCostRatio(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    FileStore store;
    auto board = DealtBoard(ModeOf(state));
    BareCost bare(store.Folder(), *board);
    if (!bare.Ready()) return state.SkipWithError("no SQLite file for the bare write");
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{};
    BareCost::Times bareTimes;
    for (auto _ : state) {
        const auto start = Clock::now();
        StorageManager::SaveGame(board);
        saving += Clock::now() - start;
        if (!bare.Run(bareTimes)) return state.SkipWithError("the bare write failed");
    }
    if (!bare.WroteTheSavedValue()) return state.SkipWithError("the bare cost wrote other bytes than the save");
    const auto perIteration = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    const double save = perIteration(saving);
    const double lzfAndWrite = perIteration(bareTimes.lzfAndWrite);
    const double bareCost = lzfAndWrite + perIteration(bareTimes.copyAndBase64);
    state.counters["save_us"] = save;
    state.counters["bare_us"] = bareCost;
    state.counters["ratio"] = save / bareCost;
    state.counters["ratio_lzf_write"] = save / lzfAndWrite;
}
BENCHMARK(BM_SaveToBareCostRatio)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// Resuming: the stored value read back into a checked board.
void BM_LoadGame(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    FileStore store;
    auto board = DealtBoard(ModeOf(state));
    StorageManager::SaveGame(board);
    for (auto _ : state) {
        std::string error;
        const std::string stored = Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY);
        auto readBack = SavedGameCodec::Decode(stored, error);
        if (!readBack) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(readBack);
    }
    ReportSizes(state, *board);
}
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The layers of resuming one by one: Base64 and LZF of the stored value back to the JSON
// text, the text read into a board, and the consistency check of that board.
void BM_LoadLayerUnZip(benchmark::State& state) {
    const std::string stored = SavedGameCodec::Encode(*DealtBoard(ModeOf(state)));
    for (auto _ : state) benchmark::DoNotOptimize(StorageManager::UnZip(stored));
}
BENCHMARK(BM_LoadLayerUnZip)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_LoadLayerJson(benchmark::State& state) {
    const std::string text = SavedGameCodec::ToText(*DealtBoard(ModeOf(state)));
    for (auto _ : state) {
        std::string error;
        auto board = SavedGameCodec::FromText(text, error);
        if (!board) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_LoadLayerJson)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_LoadLayerCheck(benchmark::State& state) {
    auto board = DealtBoard(ModeOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(SavedGameCheck::Problems(*board));
}
BENCHMARK(BM_LoadLayerCheck)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The layers of a save one by one: the board as JSON text, LZF and Base64 of it, and
// the store write of the finished value.
void BM_SaveLayerJson(benchmark::State& state) {
    auto board = DealtBoard(ModeOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(SavedGameCodec::ToText(*board));
}
BENCHMARK(BM_SaveLayerJson)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The three layers together as the save runs them, each into its reused buffer.
void BM_SaveLayerEncode(benchmark::State& state) {
    auto board = DealtBoard(ModeOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(SavedGameCodec::EncodeReusingBuffers(*board).data());
}
BENCHMARK(BM_SaveLayerEncode)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_SaveLayerZip(benchmark::State& state) {
    const std::string text = SavedGameCodec::ToText(*DealtBoard(ModeOf(state)));
    for (auto _ : state) benchmark::DoNotOptimize(StorageManager::Zip(text));
}
BENCHMARK(BM_SaveLayerZip)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// Base64 of the dealt board's LZF stream by the save's encoder (0) beside the libraries
// measured for it: OpenSSL's EVP_EncodeBlock (1) and libsodium's constant-time encoder (2),
// which write the same text.
void BM_Base64Encode(benchmark::State& state) {
    const std::string text = SavedGameCodec::ToText(*DealtBoard(Vantrel::GameMode::Standard));
    const Compression::Bytes stream = Compression::Compress(Compression::Bytes(text.begin(), text.end()));
    std::string encoded(sodium_base64_ENCODED_LEN(stream.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    const std::string reference = Base64::Encode(stream);
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                Base64::EncodeInto(stream.data(), stream.size(), encoded);
                break;
            case 1:
                EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), stream.data(),
                                static_cast<int>(stream.size()));
                break;
            default:
                sodium_bin2base64(encoded.data(), encoded.size(), stream.data(), stream.size(),
                                  sodium_base64_VARIANT_ORIGINAL);
                break;
        }
        benchmark::DoNotOptimize(encoded.data());
    }
    if (std::string(encoded.c_str()) != reference) state.SkipWithError("another text than the save's encoder");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_Base64Encode)->Arg(0)->Arg(1)->Arg(2)->ArgName("encoder")->Unit(benchmark::kMicrosecond);

void BM_SaveLayerStoreWrite(benchmark::State& state) {
    FileStore store;
    const std::string stored = SavedGameCodec::Encode(*DealtBoard(ModeOf(state)));
    auto& keyValueStore = Platform::KeyValueStore::Shared();
    for (auto _ : state) keyValueStore.SetString(StorageManager::LOCAL_SAVED_GAME_KEY, stored);
}
BENCHMARK(BM_SaveLayerStoreWrite)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace
