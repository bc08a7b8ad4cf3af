// Saving and resuming the game: the size of the stored saved game after the deal, the
// time of one save (JSON, LZF, Base64, store write into a real SQLite file) and of
// reading it back (store read, Base64, LZF, JSON, consistency check), and each layer
// apart. The board after the deal is the one the table saves most often in size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/compression.h"
#include "services/game_access_layer.h"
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
BENCHMARK(BM_SaveGame)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The layers of a save one by one: the board as JSON text, LZF and Base64 of it, and
// the store write of the finished value.
void BM_SaveLayerJson(benchmark::State& state) {
    auto board = DealtBoard(ModeOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(SavedGameCodec::ToText(*board));
}
BENCHMARK(BM_SaveLayerJson)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_SaveLayerZip(benchmark::State& state) {
    const std::string text = SavedGameCodec::ToText(*DealtBoard(ModeOf(state)));
    for (auto _ : state) benchmark::DoNotOptimize(StorageManager::Zip(text));
}
BENCHMARK(BM_SaveLayerZip)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_SaveLayerStoreWrite(benchmark::State& state) {
    FileStore store;
    const std::string stored = SavedGameCodec::Encode(*DealtBoard(ModeOf(state)));
    auto& keyValueStore = Platform::KeyValueStore::Shared();
    for (auto _ : state) keyValueStore.SetString(StorageManager::LOCAL_SAVED_GAME_KEY, stored);
}
BENCHMARK(BM_SaveLayerStoreWrite)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace
