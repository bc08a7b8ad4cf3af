#include "services/game_access_layer.h"

#include "platform/key_value_store.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"

namespace Vantrel {
namespace {

// Integer values of the game choice; the enumerations carry the same numbers.
constexpr int kGameTypeNone = -1;
constexpr int kGameTypeSingle = 0;
constexpr int kGameTypeTutorial = 1;
constexpr int kGameModeStandard = 0;

struct AccessState {
    bool initialized = false;
    int gameType = kGameTypeNone;
    int gameVariant = kGameModeStandard;
    bool loadSavedGame = true;
    bool isFirstSession = false;
};

AccessState& State() {
    static AccessState state;
    return state;
}

Platform::KeyValueStore& Store() { return Platform::KeyValueStore::Shared(); }

// Loads the choice: the stored mode, then the saved game's type and mode, then the
// stored type. The saved game's mode wins over "GameVariant"; "GameType" wins over
// the saved game's type.
void LoadChoice(AccessState& state) {
    StorageManager::Start();
    if (Store().HasKey(GameAccessLayer::GAME_VARIANT_KEY)) {
        state.gameVariant = static_cast<int>(Store().GetInt(GameAccessLayer::GAME_VARIANT_KEY, kGameModeStandard));
    }
    int savedType = kGameTypeNone;
    int savedMode = state.gameVariant;
    if (SavedGameCodec::SavedGameChoice(StorageManager::SavedGame(), savedType, savedMode)) {
        state.gameType = savedType == kGameTypeTutorial ? kGameTypeSingle : savedType;
        state.gameVariant = savedMode;
    } else {
        state.gameType = kGameTypeNone;
    }
    if (Store().HasKey(GameAccessLayer::GAME_TYPE_KEY)) {
        state.gameType = static_cast<int>(Store().GetInt(GameAccessLayer::GAME_TYPE_KEY, kGameTypeNone));
    }
}

void EnsureInitialized() {
    AccessState& state = State();
    if (state.initialized) return;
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
    return static_cast<GameType>(State().gameType);
}

GameMode GameAccessLayer::GetCurrentGameMode() {
    EnsureInitialized();
    return static_cast<GameMode>(State().gameVariant);
}

void GameAccessLayer::UpdateCurrentGame(GameType type) {
    EnsureInitialized();
    State().gameType = static_cast<int>(type);
    Store().SetInt(GAME_TYPE_KEY, State().gameType);
    Store().Flush();
}

void GameAccessLayer::UpdateCurrentGameMode(GameMode type) {
    EnsureInitialized();
    State().gameVariant = static_cast<int>(type);
    Store().SetInt(GAME_VARIANT_KEY, State().gameVariant);
    Store().Flush();
}

bool GameAccessLayer::GetLoadSavedGame() { return State().loadSavedGame; }
void GameAccessLayer::UpdateLoadSavedGame(bool load) { State().loadSavedGame = load; }

bool GameAccessLayer::IsFirstSession() { return State().isFirstSession; }
void GameAccessLayer::SetIsFirstSession(bool firstSession) { State().isFirstSession = firstSession; }

std::shared_ptr<RummyBoard> GameAccessLayer::SavedGame(GameType) { return StorageManager::SavedGame(); }

void GameAccessLayer::SaveGame(const std::shared_ptr<RummyBoard>& game) { StorageManager::SaveGame(game); }

void GameAccessLayer::SaveGame(const RummyBoard& game) { StorageManager::SaveGame(game); }

void GameAccessLayer::ClearGameOfType(GameType) { StorageManager::ClearSavedGame(); }

void GameAccessLayer::Reset() { State() = AccessState(); }

}  // namespace Vantrel
