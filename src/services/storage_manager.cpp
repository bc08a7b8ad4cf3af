/*
 * Loads four kinds of data from the key-value store into one live instance per thread and writes
 * each back as a whole text when it changes. Static calls reach that instance mostly through
 * Live(), which starts it when needed; the local settings calls use the pointer directly and do
 * nothing before the start. App state is changed through references to its sub-maps, so the caller
 * must follow with an update call to have it stored. WriteTogether groups writes into one batch
 * and puts memory back in step with the store when the batch fails.
 */
#include "services/storage_manager.h"

#include <utility>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/base64.h"
#include "services/compression.h"
#include "services/json_tags.h"
#include "services/notification_manager.h"
#include "services/saved_game_codec.h"

// Null means not started on this thread. Start() creates the instance and Shutdown() deletes it.
thread_local StorageManager* StorageManager::s_sharedManager = nullptr;

namespace {

using Json = StorageManager::Json;

// Asks for the shared store on every call instead of keeping a reference, so a store swapped in
// later is the one used.
Platform::KeyValueStore& Store() { return Platform::KeyValueStore::Shared(); }

// The sub-maps are handed out by reference, and the map keeps its entries in one array:
// room for every sub-map up front keeps one created later from moving the others that
// callers still hold.
constexpr std::size_t kAppStateSubMaps = 4;

// A fresh settings map: three empty maps that older data always carried.
Json DefaultLocalSettings() {
    Json settings = Json::object();
    settings["sessions"] = Json::object();
    settings["statistics"] = Json::object();
    settings["unlocks"] = Json::object();
    return settings;
}

// WriteQueue writes this tag and ReadQueue demands it, so a change here makes queues already
// stored unreadable.
std::string EventListTag() { return JsonTags::ListTag(JsonTags::ClassTag("AppEvent")); }

std::string WriteQueue(const std::vector<std::shared_ptr<AppEvent>>& queue) {
    // An empty queue becomes empty text, which ReadQueue takes as an empty queue without logging.
    if (queue.empty()) return {};
    Json values = Json::array();
    for (const auto& appEvent : queue) {
        if (!appEvent) continue;
        Json element = Json::object();
        element[JsonTags::TYPE_MEMBER] = JsonTags::ClassTag(appEvent->ClassName());
        element["properties"] = JsonTags::TagPlainValue(appEvent->Properties());
        values.push_back(std::move(element));
    }
    return JsonTags::Write(JsonTags::Wrap(EventListTag(), std::move(values)));
}

// The queue stored under `key`; empty (with the reason logged) when it does not decode.
std::vector<std::shared_ptr<AppEvent>> ReadQueue(const std::string& key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return {};
    std::string error;
    // Captures the error by reference, so it logs the text set just before the call. One bad
    // element gives up the whole queue, including events already decoded; the stored text stays
    // until the next WriteEvents() replaces it.
    auto fail = [&key, &error]() {
        Platform::Log::Exception("Could not read " + key + ": " + error);
        return std::vector<std::shared_ptr<AppEvent>>{};
    };
    auto parsed = JsonTags::Parse(text, error);
    if (!parsed) return fail();
    const Json* values = JsonTags::Unwrap(*parsed, EventListTag());
    if (values == nullptr) {
        error = "not a list of app events";
        return fail();
    }
    const std::string suffix = std::string(", ") + JsonTags::MODULE_NAME;
    std::vector<std::shared_ptr<AppEvent>> queue;
    for (const Json& element : *values) {
        if (!element.is_object()) {
            error = "an app event that is not an object";
            return fail();
        }
        auto type = element.find(JsonTags::TYPE_MEMBER);
        if (type == element.end() || !type->is_string()) {
            error = "an app event without type tag";
            return fail();
        }
        const std::string tag = type->get<std::string>();
        std::shared_ptr<AppEvent> appEvent;
        // The strict size test demands at least one character before the suffix, so a tag made of
        // the suffix alone is reported as unknown.
        if (tag.size() > suffix.size() && tag.compare(tag.size() - suffix.size(), suffix.size(), suffix) == 0) {
            appEvent = AppEvent::CreateForClassName(tag.substr(0, tag.size() - suffix.size()));
        }
        if (!appEvent) {
            error = "unknown type tag \"" + tag + "\"";
            return fail();
        }
        auto properties = element.find("properties");
        // The properties are optional: an event stored without them keeps those it was created
        // with.
        if (properties != element.end()) {
            auto plain = JsonTags::UntagPlainValue(*properties, error);
            if (!plain || !plain->is_object()) {
                // Sets the message only when the value did decode but is no map; otherwise the
                // decoder's own error is kept.
                if (plain) error = "event properties that are not a map";
                return fail();
            }
            appEvent->SetProperties(std::move(*plain));
        }
        queue.push_back(std::move(appEvent));
    }
    return queue;
}

// A tagged map stored under `key`; nullopt (logged) when it is absent or does not decode.
std::optional<Json> ReadMap(const std::string& key) {
    const std::string text = Store().GetString(key);
    // Empty text counts as absent and returns without a log entry, unlike text that fails to
    // decode.
    if (text.empty()) return std::nullopt;
    std::string error;
    auto parsed = JsonTags::Parse(text, error);
    std::optional<Json> plain;
    if (parsed) plain = JsonTags::UntagPlainValue(*parsed, error);
    // The callers use the result as an object, so any other decoded value is dropped here and
    // reported like damaged data.
    if (plain && !plain->is_object()) {
        plain.reset();
        error = "not a map";
    }
    if (!plain) Platform::Log::Exception("Could not read " + key + ": " + error);
    return plain;
}

}  // namespace

// --- Life cycle ------------------------------------------------------------------------

void StorageManager::Start() {
    if (s_sharedManager != nullptr) return;
    // Set before the loading begins, so that a call to Live() made during a load finds this
    // instance instead of starting another.
    s_sharedManager = new StorageManager();
    StorageManager& live = *s_sharedManager;
    live.LoadEvents();
    live.LoadAppState();
    live.LoadSavedGame();
    live.LoadLocalSettings();
    // Posted last, so observers find all four kinds of data loaded.
    NotificationManager::PostNotification(s_sharedManager, INITIALIZED_NOTIFICATION);
}

bool StorageManager::IsReady() { return s_sharedManager != nullptr; }

void StorageManager::Shutdown() {
    // Ends every reference handed out to sub-maps and queues. A board that someone else also holds
    // through its shared pointer lives on.
    delete s_sharedManager;
    s_sharedManager = nullptr;
}

StorageManager& StorageManager::Live() {
    if (s_sharedManager == nullptr) {
        // The loading scene starts the store first; a service that comes earlier (a
        // tool, a test) gets a started store rather than a crash.
        Platform::Log::Warning("StorageManager used before start-up; starting it now");
        Start();
    }
    return *s_sharedManager;
}

void StorageManager::LoadEvents() {
    pendingGameEvents = ReadQueue(PENDING_GAME_EVENTS_KEY);
    pendingInventoryEvents = ReadQueue(PENDING_INVENTORY_EVENTS_KEY);
}

void StorageManager::LoadAppState() {
    appState = ReadMap(LOCAL_APP_STATE_KEY).value_or(Json::object());
    // With ordered_json the object is a vector of entries. If 2 entries were loaded, room is made
    // for 6, so adding the four sub-maps does not move them. ReadMap's check for an object matters
    // here, since get_ref throws on another type.
    appState.get_ref<Json::object_t&>().reserve(appState.size() + kAppStateSubMaps);
}

void StorageManager::LoadSavedGame() {
    // Both fields are reset before reading, so absent or damaged text leaves no board, and
    // SavedGame() does not decode the same bad text again on every call.
    localSavedGame = nullptr;
    savedGameStale = false;
    const std::string stored = Store().GetString(LOCAL_SAVED_GAME_KEY);
    if (stored.empty()) return;
    std::string error;
    localSavedGame = SavedGameCodec::Decode(stored, error);
    if (!localSavedGame) Platform::Log::Exception("Could not read " + std::string(LOCAL_SAVED_GAME_KEY) + ": " + error);
}

void StorageManager::LoadLocalSettings() {
    // The defaults are used only when no map could be read; a stored map is taken as it is,
    // without adding missing entries.
    localSettings = ReadMap(LOCAL_SETTINGS_KEY).value_or(DefaultLocalSettings());
}

// --- Writing ---------------------------------------------------------------------------

bool StorageManager::WriteSavedGame() {
    // Empty text is the stored form of "no saved game", and LoadSavedGame() returns early on it.
    if (!localSavedGame) return Store().SetString(LOCAL_SAVED_GAME_KEY, std::string());
    return Store().SetString(LOCAL_SAVED_GAME_KEY, SavedGameCodec::EncodeReusingBuffers(*localSavedGame));
}

bool StorageManager::WriteAppState() {
    // While deferred, this only notes that a write is due. True here does not mean stored: the
    // result comes from the batch at the end of WriteTogether.
    if (appStateDeferred) {
        appStateChanged = true;
        return true;
    }
    const bool written = Store().SetString(LOCAL_APP_STATE_KEY, JsonTags::Write(JsonTags::TagPlainValue(appState)));
    Store().Flush();
    return written;
}

// An empty map is stored as empty text, which the next load takes as absent and replaces with the
// default settings.
bool StorageManager::WriteLocalSettings() {
    // Not flushed here: the next flush, or the end of the app, makes it durable.
    return Store().SetString(LOCAL_SETTINGS_KEY, localSettings.empty()
                                                     ? std::string()
                                                     : JsonTags::Write(JsonTags::TagPlainValue(localSettings)));
}

bool StorageManager::WriteEvents() {
    // Both results are taken before they are combined, so a failure with the first queue does not
    // keep the second from being written.
    const bool gameEvents = Store().SetString(PENDING_GAME_EVENTS_KEY, WriteQueue(pendingGameEvents));
    const bool inventoryEvents = Store().SetString(PENDING_INVENTORY_EVENTS_KEY, WriteQueue(pendingInventoryEvents));
    Store().Flush();
    return gameEvents && inventoryEvents;
}

// --- Writing together ------------------------------------------------------------------

bool StorageManager::WriteTogether(const std::function<void()>& writes) {
    StorageManager& live = Live();
    Platform::KeyValueStore& store = Store();
    // A nested call only runs its writes within the batch already open. Taking the copies and
    // restoring them is left to the outermost call.
    if (store.InBatch()) {
        store.BeginBatch();
        if (writes) writes();
        return store.CommitBatch();
    }
    // What the file keeps when the batch does not reach it.
    const Json appState = live.appState;
    const Json localSettings = live.localSettings;
    // These copies share the event objects with the live queues, so a restore undoes additions,
    // removals and order, but not changes made inside an event.
    const auto pendingGameEvents = live.pendingGameEvents;
    const auto pendingInventoryEvents = live.pendingInventoryEvents;
    store.BeginBatch();
    live.appStateDeferred = true;
    // Cleared at the start because nothing resets it at the end; a mark left by an earlier batch
    // would cause a needless write.
    live.appStateChanged = false;
    if (writes) writes();
    // Must be lowered before WriteAppState(), which would otherwise just set the mark again, and
    // the write must come before the commit to belong to the batch.
    live.appStateDeferred = false;
    if (live.appStateChanged) live.WriteAppState();
    if (store.CommitBatch()) return true;
    Platform::Log::Error("Store: writes that belong together could not be saved; none of them was kept");
    live.appState = appState;
    // The assigned copy brings its own storage, so the room for new sub-maps has to be made again.
    // References taken before the failure no longer hold.
    live.appState.get_ref<Json::object_t&>().reserve(live.appState.size() + kAppStateSubMaps);
    live.localSettings = localSettings;
    live.pendingGameEvents = pendingGameEvents;
    live.pendingInventoryEvents = pendingInventoryEvents;
    // The saved game as the file holds it is read back when it is next asked for.
    live.localSavedGame = nullptr;
    // The board was not copied above, since a caller may have changed it in place; the stored text
    // is the only earlier form to go back to.
    live.savedGameStale = true;
    return false;
}

bool StorageManager::SavingFailed() { return Store().SavingFailed(); }

// --- Saved game ------------------------------------------------------------------------

std::shared_ptr<Vantrel::RummyBoard> StorageManager::SavedGame() {
    StorageManager& live = Live();
    // The load clears the flag, so the decoding happens once and later calls return the same
    // board.
    if (live.savedGameStale) live.LoadSavedGame();
    return live.localSavedGame;
}

bool StorageManager::SaveGame(const std::shared_ptr<Vantrel::RummyBoard>& game) {
    StorageManager& live = Live();
    // The board passed in is now the current one; a flag left set would make SavedGame() replace
    // it with a decoded copy.
    live.savedGameStale = false;
    // Shares the caller's board, so later moves on it show through SavedGame() at once but reach
    // the store only with the next save.
    live.localSavedGame = (game && !SavedGameCodec::IsGameOver(*game)) ? game : nullptr;
    return live.WriteSavedGame();
}

bool StorageManager::SaveGame(const Vantrel::RummyBoard& game) {
    StorageManager& live = Live();
    // A finished game is not kept, so the result returned is that of writing the empty text.
    if (SavedGameCodec::IsGameOver(game)) return ClearSavedGame();
    // Encoded at once because the reference gives no ownership: the caller's board may be gone
    // after this call.
    const bool written = Store().SetString(LOCAL_SAVED_GAME_KEY, SavedGameCodec::EncodeReusingBuffers(game));
    // The board held already is the one saved: keep it. Any other is read back lazily.
    if (live.localSavedGame.get() != &game) {
        live.localSavedGame = nullptr;
        live.savedGameStale = true;
    }
    return written;
}

bool StorageManager::ClearSavedGame() {
    StorageManager& live = Live();
    live.localSavedGame = nullptr;
    live.savedGameStale = false;
    return live.WriteSavedGame();
}

// --- Local settings ----------------------------------------------------------------------

Json StorageManager::LocalValue(const std::string& name) {
    // Uses the pointer rather than Live(), so asking for a setting never starts the store. The
    // result is a copy; a change to it must go back through SetLocalValue().
    if (s_sharedManager == nullptr) return nullptr;
    auto found = s_sharedManager->localSettings.find(name);
    if (found == s_sharedManager->localSettings.end()) return nullptr;
    return *found;
}

void StorageManager::SetLocalValue(const std::string& name, const Json& value) {
    if (s_sharedManager == nullptr) return;
    if (value.is_null()) {
        s_sharedManager->localSettings.erase(name);
    } else {
        s_sharedManager->localSettings[name] = value;
    }
    // Writes the entire settings map, whichever entry changed. The result is not passed on to the
    // caller.
    s_sharedManager->WriteLocalSettings();
}

bool StorageManager::LocalFlag(const std::string& name) {
    Json flags = LocalValue(FLAGS_KEY);
    if (!flags.is_object()) return false;
    auto found = flags.find(name);
    // The type is checked before get<bool>(), which throws on a value that is not a boolean; such
    // an entry reads as false.
    return found != flags.end() && found->is_boolean() && found->get<bool>();
}

void StorageManager::SetLocalFlag(const std::string& name, bool value) {
    // Works on a copy of the flags map and stores it whole, so the other flags are kept. A flag
    // set to false stays in the map: LocalFlag() then gives false and HasLocalFlag() true.
    Json flags = LocalValue(FLAGS_KEY);
    if (!flags.is_object()) flags = Json::object();
    flags[name] = value;
    SetLocalValue(FLAGS_KEY, flags);
}

bool StorageManager::HasLocalFlag(const std::string& name) {
    Json flags = LocalValue(FLAGS_KEY);
    return flags.is_object() && flags.contains(name);
}

// --- App state -------------------------------------------------------------------------

Json& StorageManager::AppStateObject(const char* name) {
    // The [] adds a null entry when the name is new. The next line turns that, or a stored value
    // of another type, into an empty map, so callers can rely on getting an object.
    Json& entry = appState[name];
    if (!entry.is_object()) entry = Json::object();
    return entry;
}

Json& StorageManager::StatisticsObject() { return Live().AppStateObject("statistics"); }
Json& StorageManager::UnlocksObject() { return Live().AppStateObject("unlocks"); }
Json& StorageManager::PlayfabObject() { return Live().AppStateObject("playfab"); }
Json& StorageManager::SessionsObject() { return Live().AppStateObject("sessions"); }

// This and the next two do the same: each writes the whole app state, including changes made in
// the other sub-maps.
void StorageManager::AppStateUpdated() { Live().WriteAppState(); }
void StorageManager::StatisticsUpdated() { Live().WriteAppState(); }
void StorageManager::UnlocksUpdated() { Live().WriteAppState(); }

// --- App events ------------------------------------------------------------------------

void StorageManager::AddAppEvent(std::shared_ptr<AppEvent> appEvent) {
    if (!appEvent) return;
    StorageManager& live = Live();
    // The queue may move its entries as it grows, so iterators into PendingGameEvents() do not
    // last across this call.
    live.pendingGameEvents.push_back(std::move(appEvent));
    live.WriteEvents();
}

void StorageManager::RemoveAppEvents(const std::function<bool(const AppEvent&)>& filter) {
    if (!filter) return;
    StorageManager& live = Live();
    // Goes through pointers to the two queues so that the assignment at the end of the loop
    // replaces the members themselves.
    for (auto* queue : {&live.pendingGameEvents, &live.pendingInventoryEvents}) {
        std::vector<std::shared_ptr<AppEvent>> kept;
        for (auto& appEvent : *queue) {
            // The filter is called only for entries that exist. Null ones stay in the queue here
            // and are left out when it is written.
            if (appEvent && filter(*appEvent)) {
                Platform::Log::Info("Removing app event: " + appEvent->Type());
            } else {
                // Moves the kept events over in their old order. The stored queues still hold the
                // removed ones until a later call writes them.
                kept.push_back(std::move(appEvent));
            }
        }
        *queue = std::move(kept);
    }
}

// Hands out the live queue itself: changes made through it stay in memory until something writes
// the events.
std::vector<std::shared_ptr<AppEvent>>& StorageManager::PendingGameEvents() { return Live().pendingGameEvents; }

std::vector<std::shared_ptr<AppEvent>>& StorageManager::PendingInventoryEvents() {
    return Live().pendingInventoryEvents;
}

void StorageManager::ClearPendingGameEvents() {
    StorageManager& live = Live();
    live.pendingGameEvents.clear();
    // Writes the other queue too, so earlier changes to it that were only in memory are stored as
    // well.
    live.WriteEvents();
}

void StorageManager::ClearPendingInventoryEvents() {
    StorageManager& live = Live();
    live.pendingInventoryEvents.clear();
    live.WriteEvents();
}

// --- Stored forms ----------------------------------------------------------------------

std::string StorageManager::Zip(const std::string& text) {
    Compression::Bytes compressed;
    const std::size_t length = Compression::CompressInto(text.data(), text.size(), compressed);
    std::string base64;
    // Encodes only the length returned by the compressor rather than relying on the size of the
    // buffer.
    Base64::EncodeInto(compressed.data(), length, base64);
    return base64;
}

std::optional<std::string> StorageManager::UnZip(const std::string& base64) {
    auto compressed = Base64::Decode(base64);
    if (!compressed) {
        Platform::Log::Error("Stored value is not valid Base64");
        return std::nullopt;
    }
    auto bytes = Compression::Decompress(*compressed);
    if (!bytes) return std::nullopt;
    // Built from the byte range, so zero bytes within the text are kept rather than ending it.
    return std::string(bytes->begin(), bytes->end());
}
