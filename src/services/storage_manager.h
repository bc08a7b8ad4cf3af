#pragma once
// The one owner of what the app keeps between runs: the saved game, the app state
// (statistics, unlocks, the outbox), the local settings with their flags, and two queues
// of app events. Everything is loaded once at start and written back on every change to
// Platform::KeyValueStore::Shared(). It is not a cache of arbitrary keys: a few single
// settings live straight in the key-value store (see SettingsAccessLayer).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/app_event.h"

namespace Vantrel {
class RummyBoard;
}

class StorageManager {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* INITIALIZED_NOTIFICATION = "StorageManagerInitializedNotification";
    static constexpr const char* LOCAL_APP_STATE_KEY = "localAppState";
    static constexpr const char* LOCAL_SAVED_GAME_KEY = "localSavedGame";
    static constexpr const char* LOCAL_SETTINGS_KEY = "localSettings";
    static constexpr const char* PENDING_GAME_EVENTS_KEY = "pendingGameEvents";
    static constexpr const char* PENDING_INVENTORY_EVENTS_KEY = "pendingInventoryEvents";
    /// Declared names that are not used as keys.
    static constexpr const char* kGameStateClassName = "GameState";
    static constexpr const char* kSavedGameKey = "SavedGame";
    static constexpr const char* kAppSettingsKey = "AppSettings";
    /// The entry of the local settings that holds the flags map.
    static constexpr const char* FLAGS_KEY = "flags";

    /// Start-up: when no instance is live, becomes the live one, loads the queues, the
    /// app state, the saved game and the local settings (damaged values give defaults),
    /// then posts INITIALIZED_NOTIFICATION. Does nothing when already live.
    static void Start();
    /// Whether the live instance exists.
    static bool IsReady();
    /// Drops the live instance without writing anything; the next Start() loads again
    /// from the shared store (tests and tools that swap the store).
    static void Shutdown();

    /// Runs `writes` as one transaction of the store: everything they write reaches the
    /// file together, or nothing does. When it cannot be written, the saved game, app
    /// state, settings and queues in memory are put back as the file keeps them (so a
    /// later write cannot store half of it) and false is returned. Inside another
    /// WriteTogether it joins the outer one.
    static bool WriteTogether(const std::function<void()>& writes);
    /// Whether some write to the store has failed: progress made since may be lost.
    static bool SavingFailed();

    // --- Saved game -------------------------------------------------------------------
    /// The saved board, or nullptr.
    static std::shared_ptr<Vantrel::RummyBoard> SavedGame();
    /// Keeps `game` (by reference) and writes its stored form; a board in stage
    /// GameOver, or nullptr, clears the saved game instead. False when the write failed.
    static bool SaveGame(const std::shared_ptr<Vantrel::RummyBoard>& game);
    /// Writes the stored form of a board that is not held by a shared pointer; the saved
    /// board is read back from that form when SavedGame() is next called.
    static bool SaveGame(const Vantrel::RummyBoard& game);
    /// Forgets the saved game and writes "localSavedGame" as empty text.
    static bool ClearSavedGame();

    // --- Local settings and flags -----------------------------------------------------
    /// The entry of the local settings; null when absent or when the store is not live.
    static Json LocalValue(const std::string& name);
    /// Sets the entry (a null value removes it) and writes "localSettings". Does nothing
    /// before the store is live.
    static void SetLocalValue(const std::string& name, const Json& value);
    /// True when the flags map holds `name` with the value true.
    static bool LocalFlag(const std::string& name);
    /// Sets the flag and stores the flags map through SetLocalValue.
    static void SetLocalFlag(const std::string& name, bool value);
    /// Whether the flag is present at all.
    static bool HasLocalFlag(const std::string& name);

    // --- App state --------------------------------------------------------------------
    /// The sub-maps of the app state, created empty on first access. The reference stays
    /// valid until the next Start() or a WriteTogether that fails, also while the other
    /// sub-maps are created (references to entries inside a sub-map do not: they may move
    /// when it grows); call the matching ...Updated() after a change.
    static Json& StatisticsObject();
    static Json& UnlocksObject();
    static Json& PlayfabObject();
    static Json& SessionsObject();
    /// Each writes "localAppState" and flushes the store; inside a WriteTogether, once,
    /// when its writes are done (the app state reaches the file with the batch anyway).
    static void AppStateUpdated();
    static void StatisticsUpdated();
    static void UnlocksUpdated();

    // --- App events -------------------------------------------------------------------
    /// Queues the event in the game-event queue, then writes both queues.
    static void AddAppEvent(std::shared_ptr<AppEvent> appEvent);
    /// Removes from both queues every event `filter` accepts (logged); writes nothing.
    static void RemoveAppEvents(const std::function<bool(const AppEvent&)>& filter);
    static std::vector<std::shared_ptr<AppEvent>>& PendingGameEvents();
    static std::vector<std::shared_ptr<AppEvent>>& PendingInventoryEvents();
    /// Each empties its queue and writes both queues.
    static void ClearPendingGameEvents();
    static void ClearPendingInventoryEvents();

    // --- Stored forms -----------------------------------------------------------------
    /// Text -> LZF of its bytes -> standard Base64 with padding, no line breaks.
    static std::string Zip(const std::string& text);
    /// Reverses Zip; nullopt (logged) for bad Base64 or a damaged LZF stream.
    static std::optional<std::string> UnZip(const std::string& base64);

private:
    StorageManager() = default;
    static StorageManager& Live();

    void LoadEvents();
    void LoadAppState();
    void LoadSavedGame();
    void LoadLocalSettings();
    bool WriteSavedGame();
    bool WriteAppState();
    bool WriteLocalSettings();
    bool WriteEvents();
    Json& AppStateObject(const char* name);

    /// The saved game, or nullptr. When `savedGameStale` is set the board is read back
    /// from "localSavedGame" on the next SavedGame().
    std::shared_ptr<Vantrel::RummyBoard> localSavedGame;
    bool savedGameStale = false;
    std::vector<std::shared_ptr<AppEvent>> pendingGameEvents;
    /// No event of this app goes here; it is loaded, kept and written like the other.
    std::vector<std::shared_ptr<AppEvent>> pendingInventoryEvents;
    /// Text -> any value; sub-maps "statistics", "unlocks", "playfab" and "sessions".
    Json appState = Json::object();
    /// Named local values, including the flags map under "flags".
    Json localSettings = Json::object();
    /// Inside the outermost WriteTogether: the app state is written once at its end
    /// rather than after every change (the end of a game changes it several times).
    bool appStateDeferred = false;
    bool appStateChanged = false;

    /// Per thread, like the store it reads (see KeyValueStore::Shared).
    static thread_local StorageManager* s_sharedManager;
};
