#include "platform/key_value_store.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace Platform {
namespace {

// Marks a store file as ours, so that another program's SQLite file is never rewritten.
constexpr int kApplicationId = 0x52554D59;  // "RUMY"
constexpr const char* kStoreFileName = "rummy.sqlite";

std::shared_ptr<KeyValueStore>& SharedSlot() {
    static std::shared_ptr<KeyValueStore> store;
    return store;
}

// Finalizes a prepared statement however the scope is left.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) != SQLITE_OK) handle = nullptr;
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
};

// The application id of the file and the number of its tables; false when the file
// cannot be read as SQLite at all.
bool ReadHeader(sqlite3* db, int& applicationId, int& tableCount) {
    Statement idQuery(db, "PRAGMA application_id");
    if (!idQuery || sqlite3_step(idQuery.handle) != SQLITE_ROW) return false;
    applicationId = sqlite3_column_int(idQuery.handle, 0);
    Statement tables(db, "SELECT count(*) FROM sqlite_master");
    if (!tables || sqlite3_step(tables.handle) != SQLITE_ROW) return false;
    tableCount = sqlite3_column_int(tables.handle, 0);
    return true;
}

// Whether the file may be a store of this game, judged from its header without SQLite:
// opening a database in write-ahead-log mode, even read-only, adds journal files beside
// it, which a foreign file must not get. A header that does not carry our mark yet is
// still worth opening while a log beside it may hold the mark (a store being written).
bool MayBeOurStore(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 72> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its zero
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return false;
    // The application id: bytes 68 to 71, big-endian.
    const std::uint32_t applicationId = std::uint32_t{header[68]} << 24 | std::uint32_t{header[69]} << 16 |
                                        std::uint32_t{header[70]} << 8 | std::uint32_t{header[71]};
    if (applicationId == static_cast<std::uint32_t>(kApplicationId)) return true;
    std::error_code error;
    return std::filesystem::exists(path + "-wal", error);
}

}  // namespace

std::shared_ptr<KeyValueStore> KeyValueStore::OpenFileReadOnly(const std::string& path) {
    if (!MayBeOurStore(path)) {
        Log::Error("Store: " + path + " is not a store file of this game.");
        return nullptr;
    }
    std::shared_ptr<KeyValueStore> store(new KeyValueStore());
    if (!store->OpenDatabase(path, true)) return nullptr;
    store->path_ = path;
    store->persistent_ = true;
    return store;
}

std::shared_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path) {
    std::shared_ptr<KeyValueStore> store(new KeyValueStore());
    if (store->OpenDatabase(path)) {
        store->path_ = path;
        store->persistent_ = true;
        return store;
    }
    Log::Error("The store file " + path +
               " cannot be used; the game starts from defaults and leaves the file untouched.");
    std::shared_ptr<KeyValueStore> fallback(new KeyValueStore());
    fallback->OpenDatabase(":memory:");
    return fallback;
}

std::shared_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::shared_ptr<KeyValueStore> store(new KeyValueStore());
    store->OpenDatabase(":memory:");
    return store;
}

KeyValueStore& KeyValueStore::Shared() { return *SharedPointer(); }

std::shared_ptr<KeyValueStore> KeyValueStore::SharedPointer() {
    if (!SharedSlot()) SharedSlot() = OpenInMemory();
    return SharedSlot();
}

void KeyValueStore::SetShared(std::shared_ptr<KeyValueStore> store) { SharedSlot() = std::move(store); }

KeyValueStore::~KeyValueStore() {
    if (db_) sqlite3_close_v2(db_);
}

bool KeyValueStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error(std::string("Store: ") + (error ? error : "unknown error") + " (" + sql + ")");
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool KeyValueStore::OpenDatabase(const std::string& location, bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(location.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Log::Error("Store: cannot open " + location + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);

    // Reading the header tells a foreign or damaged file apart before anything is written.
    int applicationId = 0;
    int tableCount = 0;
    if (!ReadHeader(db_, applicationId, tableCount)) {
        Log::Error("Store: " + location + " is not a readable store file: " + sqlite3_errmsg(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    // An empty file may become a store; a read-only open only inspects one that is ours.
    const bool ours = applicationId == kApplicationId;
    const bool empty = applicationId == 0 && tableCount == 0;
    if (!ours && (readOnly || !empty)) {
        Log::Error("Store: " + location +
                   (readOnly ? " is not a store file of this game." : " belongs to another program."));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    if (readOnly) return true;

    bool ok = true;
    if (location != ":memory:") {
        ok = Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL");
    }
    ok = ok && Execute(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
         Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                 "is_int INTEGER NOT NULL, int_value INTEGER, text_value TEXT)");
    if (!ok) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return ok;
}

std::optional<KeyValueStore::Value> KeyValueStore::Read(const std::string& key) const {
    if (!db_) return std::nullopt;
    Statement query(db_, "SELECT is_int, int_value, text_value FROM entries WHERE key = ?1");
    if (!query) return std::nullopt;
    sqlite3_bind_text(query.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(query.handle) != SQLITE_ROW) return std::nullopt;
    Value value;
    value.isInt = sqlite3_column_int(query.handle, 0) != 0;
    value.intValue = sqlite3_column_int64(query.handle, 1);
    const unsigned char* text = sqlite3_column_text(query.handle, 2);
    if (text) value.textValue.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(query.handle, 2));
    return value;
}

void KeyValueStore::Write(const std::string& key, const Value& value) {
    if (!db_) return;
    Statement statement(db_,
                        "INSERT INTO entries (key, is_int, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT(key) DO UPDATE SET is_int = excluded.is_int, "
                        "int_value = excluded.int_value, text_value = excluded.text_value");
    if (!statement) {
        Log::Error(std::string("Store: cannot prepare a write: ") + sqlite3_errmsg(db_));
        return;
    }
    sqlite3_bind_text(statement.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement.handle, 2, value.isInt ? 1 : 0);
    if (value.isInt) {
        sqlite3_bind_int64(statement.handle, 3, value.intValue);
        sqlite3_bind_null(statement.handle, 4);
    } else {
        sqlite3_bind_null(statement.handle, 3);
        sqlite3_bind_text(statement.handle, 4, value.textValue.data(), static_cast<int>(value.textValue.size()),
                          SQLITE_TRANSIENT);
    }
    if (sqlite3_step(statement.handle) != SQLITE_DONE) {
        Log::Error("Store: writing \"" + key + "\" failed: " + sqlite3_errmsg(db_));
    }
}

bool KeyValueStore::HasKey(const std::string& key) const { return Read(key).has_value(); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto value = Read(key);
    if (!value || value->isInt) return fallback;
    return value->textValue;
}

std::int64_t KeyValueStore::GetInt(const std::string& key, std::int64_t fallback) const {
    auto value = Read(key);
    if (!value || !value->isInt) return fallback;
    return value->intValue;
}

bool KeyValueStore::IsInt(const std::string& key) const {
    auto value = Read(key);
    return value && value->isInt;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(key, Value{false, 0, value});
}

void KeyValueStore::SetInt(const std::string& key, std::int64_t value) { Write(key, Value{true, value, {}}); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (!db_) return;
    Statement statement(db_, "DELETE FROM entries WHERE key = ?1");
    if (!statement) return;
    sqlite3_bind_text(statement.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(statement.handle);
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    if (!db_) return keys;
    Statement query(db_, "SELECT key FROM entries ORDER BY key");
    if (!query) return keys;
    while (sqlite3_step(query.handle) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query.handle, 0)),
                          sqlite3_column_bytes(query.handle, 0));
    }
    return keys;
}

void KeyValueStore::Flush() {
    if (!db_ || !persistent_) return;
    // A full checkpoint syncs the log and copies it into the main file.
    Statement checkpoint(db_, "PRAGMA wal_checkpoint(FULL)");
    if (checkpoint) sqlite3_step(checkpoint.handle);
}

std::string ResolveDataFolder(const std::string& commandLineDir) {
    if (!commandLineDir.empty()) return commandLineDir;
    if (const char* fromEnvironment = std::getenv("RUMMY_DATA_DIR"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (std::filesystem::path(xdg) / "rummy").string();
    }
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "rummy").string();
}

std::string StoreFileInFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Store: cannot create the data folder " + folder + ": " + error.message());
    return (std::filesystem::path(folder) / kStoreFileName).string();
}

}  // namespace Platform
