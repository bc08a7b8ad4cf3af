#pragma once
// The game choice of the player (game type and mode), whether the next game scene
// resumes the saved game, and whether this run is the first session. It is also the
// only path by which a board saves itself into the store.
#include <functional>
#include <memory>

#include "rules/rummy_enums.h"

namespace Vantrel {

class RummyBoard;

class GameAccessLayer {
public:
    /// Store key of the last chosen game type (integer).
    static constexpr const char* GAME_TYPE_KEY = "GameType";
    /// Store key of the last chosen game mode (integer).
    static constexpr const char* GAME_VARIANT_KEY = "GameVariant";

    /// On the first call loads the choice (stored mode, then the saved game's type and
    /// mode, then the stored type) and calls `handler`; later calls only call `handler`.
    /// The storage manager is started first when it is not live yet.
    static void Initialize(const std::function<void()>& handler = nullptr);

    /// The game type chosen for the next game (`None` until something is chosen).
    static GameType GetCurrentGame();
    /// The game mode chosen for the next game (`Standard` by default).
    static GameMode GetCurrentGameMode();
    /// Remembers the type and stores it under "GameType"; flushes the store.
    static void UpdateCurrentGame(GameType type);
    /// Remembers the mode and stores it under "GameVariant"; flushes the store.
    static void UpdateCurrentGameMode(GameMode type);

    /// Whether the next game scene resumes the saved game (memory only; true at start).
    static bool GetLoadSavedGame();
    static void UpdateLoadSavedGame(bool load);

    /// Set by the loading scene on a first run (memory only).
    static bool IsFirstSession();
    static void SetIsFirstSession(bool firstSession);

    /// The saved board, or nullptr. There is one saved-game slot; `type` is not used.
    static std::shared_ptr<RummyBoard> SavedGame(GameType type);
    /// Keeps `game` as the saved game and writes it to the store; a board in stage
    /// `GameOver` (or nullptr) clears the slot instead.
    static void SaveGame(const std::shared_ptr<RummyBoard>& game);
    /// Same, for a board that is not held by a shared pointer: its stored form is written
    /// at once and the saved board is read back from it when it is next asked for.
    static void SaveGame(const RummyBoard& game);
    /// Empties the saved-game slot; `type` is not used.
    static void ClearGameOfType(GameType type);
    /// Runs `record` (the end of a game: statistics, experience, the saved game) as one
    /// transaction of the store: all it writes reaches the file, or none of it, and then
    /// the values in memory are put back as stored. False when it could not be written.
    static bool WriteTogether(const std::function<void()>& record);

    /// Forgets the loaded choice and the memory-only values, so that the next call loads
    /// again from the store (tests and tools that swap the store).
    static void Reset();
};

}  // namespace Vantrel
