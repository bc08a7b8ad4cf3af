/*
 * Holds the player's game choice in a per-thread record that is filled from the store on first
 * use, and hands saved-game work on to StorageManager. Readers and writers of type and mode go
 * through EnsureInitialized first; the writers then change memory and store together. The resume
 * and first-session flags live in the same record but trigger no loading.
 */
#include "services/game_access_layer.h"

#include "platform/key_value_store.h"
#include "rules/rummy_board.h"
#include "rules/rummy_enums.h"
#include "services/storage_manager.h"
#include "services/stored_enum.h"

namespace Vantrel {
namespace {

struct AccessState {
    bool initialized = false;
    GameType gameType = GameType::None;
    GameMode gameVariant = GameMode::Standard;
    bool loadSavedGame = true;
    bool isFirstSession = false;
};

// Per thread, like the store it reads.
AccessState& State() {
    thread_local AccessState state;
    return state;
}

Platform::KeyValueStore& Store() { return Platform::KeyValueStore::Shared(); }

// Loads the choice: the stored mode, then the saved game's type and mode, then the
// stored type. The saved game's mode wins over "GameVariant"; "GameType" wins over
// the saved game's type.
void LoadChoice(AccessState& state) {
    StorageManager::Start();
    state.gameVariant = ReadStoredEnum(Store(), GameAccessLayer::GAME_VARIANT_KEY, state.gameVariant);
    const auto saved = StorageManager::SavedGame();
    if (saved && saved->Config()) {
        const GameType savedType = saved->Config()->Type();
        // A saved tutorial counts as Single here; the stored type read at the end can still
        // replace it.
        state.gameType = savedType == GameType::Tutorial ? GameType::Single : savedType;
        state.gameVariant = saved->Config()->Variant();
    } else {
        state.gameType = GameType::None;
    }
    state.gameType = ReadStoredEnum(Store(), GameAccessLayer::GAME_TYPE_KEY, state.gameType);
}

void EnsureInitialized() {
    AccessState& state = State();
    if (state.initialized) return;
    // Set before loading, so a call that came back here during LoadChoice would return at once
    // instead of recursing.
    state.initialized = true;
    LoadChoice(state);
}

}  // namespace

void GameAccessLayer::Initialize(const std::function<void()>& handler) {
    EnsureInitialized();
    if (handler) handler();
}

GameType GameAccessLayer::GetCurrentGame() {
    EnsureInitialized();
    return State().gameType;
}

GameMode GameAccessLayer::GetCurrentGameMode() {
    EnsureInitialized();
    return State().gameVariant;
}

void GameAccessLayer::UpdateCurrentGame(GameType type) {
    EnsureInitialized();
    State().gameType = type;
    Store().SetInt(GAME_TYPE_KEY, static_cast<int>(type));
    Store().Flush();
}

void GameAccessLayer::UpdateCurrentGameMode(GameMode type) {
    // Loading must come first: a later LoadChoice would let the saved game's mode replace the one
    // chosen here, since that mode wins over the stored one.
    EnsureInitialized();
    State().gameVariant = type;
    Store().SetInt(GAME_VARIANT_KEY, static_cast<int>(type));
    Store().Flush();
}

// LoadChoice leaves this flag and the first-session flag alone, so values set before the first
// load survive it.
bool GameAccessLayer::GetLoadSavedGame() { return State().loadSavedGame; }
void GameAccessLayer::UpdateLoadSavedGame(bool load) { State().loadSavedGame = load; }

bool GameAccessLayer::IsFirstSession() { return State().isFirstSession; }
void GameAccessLayer::SetIsFirstSession(bool firstSession) { State().isFirstSession = firstSession; }

std::shared_ptr<RummyBoard> GameAccessLayer::SavedGame(GameType) { return StorageManager::SavedGame(); }

void GameAccessLayer::SaveGame(const std::shared_ptr<RummyBoard>& game) { StorageManager::SaveGame(game); }

void GameAccessLayer::SaveGame(const RummyBoard& game) { StorageManager::SaveGame(game); }

void GameAccessLayer::ClearGameOfType(GameType) { StorageManager::ClearSavedGame(); }

bool GameAccessLayer::WriteTogether(const std::function<void()>& record) {
    return StorageManager::WriteTogether(record);
}

// Replacing the whole record also clears initialized, which is what makes the next access load
// again. Only the calling thread's record is affected.
void GameAccessLayer::Reset() { State() = AccessState(); }

}  // namespace Vantrel
