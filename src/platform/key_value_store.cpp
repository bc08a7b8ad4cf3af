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

// Per thread: the game uses its store on its one thread; games played on several threads
// at once (the simulator) each have their own.
std::shared_ptr<KeyValueStore>& SharedSlot() {
    thread_local std::shared_ptr<KeyValueStore> store;
    return store;
}

// Finalizes a statement prepared for one use however the scope is left.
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

// Resets a kept statement and drops its bindings when the scope is left, so that it is
// ready for the next use and holds no copy of the last value.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLite's answers that mean the file itself is damaged rather than absent or busy.
bool IsDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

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

// The statements of every read and write, prepared once when the store opens.
struct KeyValueStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* keys = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {select, upsert, remove, keys, begin, commit, rollback}) {
            sqlite3_finalize(statement);
        }
    }

    /// Prepares them all; false (nothing kept) when one cannot be prepared.
    bool Prepare(sqlite3* db) {
        struct Entry {
            sqlite3_stmt** statement;
            const char* sql;
        };
        const Entry entries[] = {
            {&select, "SELECT is_int, int_value, text_value FROM entries WHERE key = ?1"},
            {&upsert,
             "INSERT INTO entries (key, is_int, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET is_int = excluded.is_int, "
             "int_value = excluded.int_value, text_value = excluded.text_value"},
            {&remove, "DELETE FROM entries WHERE key = ?1"},
            {&keys, "SELECT key FROM entries ORDER BY key"},
            // Immediate: the write lock is taken at the start, so a batch never fails
            // half-way for want of it.
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
        };
        for (const Entry& entry : entries) {
            if (sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr) !=
                SQLITE_OK) {
                return false;
            }
        }
        return true;
    }
};

KeyValueStore::KeyValueStore() = default;

std::shared_ptr<KeyValueStore> KeyValueStore::OpenFileReadOnly(const std::string& path) {
    if (!MayBeOurStore(path)) {
        Log::Error("Store: " + path + " is not a store file of this game.");
        return nullptr;
    }
    std::shared_ptr<KeyValueStore> store(new KeyValueStore());
    const bool opened = store->OpenDatabase(path, true);
    if (!opened && !store->damaged_) return nullptr;
    store->path_ = path;
    store->persistent_ = opened;
    return store;
}

std::shared_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path) {
    std::shared_ptr<KeyValueStore> store(new KeyValueStore());
    if (store->OpenDatabase(path)) {
        store->path_ = path;
        store->persistent_ = true;
        return store;
    }
    Log::Error("The store file " + path + " cannot be used (" + store->problem_ +
               "); the game starts from defaults and leaves the file untouched.");
    std::shared_ptr<KeyValueStore> fallback(new KeyValueStore());
    fallback->OpenDatabase(":memory:");
    fallback->problem_ = store->problem_;
    fallback->damaged_ = store->damaged_;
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
    statements_.reset();
    if (db_) sqlite3_close_v2(db_);
}

void KeyValueStore::CloseUntouched() {
    statements_.reset();
    if (!db_) return;
    // Closing the last connection would otherwise copy the log into the file.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool KeyValueStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        problem_ = std::string(error ? error : "unknown error") + " (" + sql + ")";
        Log::Error("Store: " + problem_);
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool KeyValueStore::OpenDatabase(const std::string& location, bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(location.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        problem_ = std::string("cannot open it: ") + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        Log::Error("Store: " + location + ": " + problem_);
        CloseUntouched();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        problem_ = "the file is read-only";
        Log::Error("Store: " + location + ": " + problem_);
        CloseUntouched();
        return false;
    }

    // Reading the header tells a foreign or damaged file apart before anything is written.
    int applicationId = 0;
    int tableCount = 0;
    if (!ReadHeader(db_, applicationId, tableCount)) {
        damaged_ = IsDamage(sqlite3_extended_errcode(db_)) && location != ":memory:" && MayBeOurStore(location);
        problem_ = std::string(damaged_ ? "the store file is damaged: " : "not a readable store file: ") +
                   sqlite3_errmsg(db_);
        Log::Error("Store: " + location + ": " + problem_);
        CloseUntouched();
        return false;
    }
    // An empty file may become a store; a read-only open only inspects one that is ours.
    const bool ours = applicationId == kApplicationId;
    const bool empty = applicationId == 0 && tableCount == 0;
    if (!ours && (readOnly || !empty)) {
        problem_ = readOnly ? "not a store file of this game" : "the file belongs to another program";
        Log::Error("Store: " + location + ": " + problem_);
        CloseUntouched();
        return false;
    }
    // A damaged page anywhere would otherwise read as an absent key: check them all.
    if (tableCount > 0) {
        Statement check(db_, "PRAGMA quick_check(1)");
        const int result = check ? sqlite3_step(check.handle) : sqlite3_errcode(db_);
        std::string verdict;
        if (result == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check.handle, 0);
            verdict = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            verdict = sqlite3_errmsg(db_);
        }
        if (verdict != "ok") {
            damaged_ = true;
            problem_ = "the store file is damaged: " + verdict;
            Log::Error("Store: " + location + ": " + problem_);
            CloseUntouched();
            return false;
        }
    }
    if (readOnly) {
        // A store created but killed before its table was made has no values.
        if (tableCount > 0) {
            statements_ = std::make_unique<Statements>();
            if (!statements_->Prepare(db_)) statements_.reset();
        }
        return true;
    }

    bool ok = true;
    if (location != ":memory:") {
        ok = Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL");
    }
    ok = ok && Execute(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
         Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                 "is_int INTEGER NOT NULL, int_value INTEGER, text_value TEXT)");
    if (ok) {
        statements_ = std::make_unique<Statements>();
        ok = statements_->Prepare(db_);
        if (!ok) problem_ = std::string("cannot prepare its statements: ") + sqlite3_errmsg(db_);
    }
    if (!ok) CloseUntouched();
    return ok;
}

void KeyValueStore::NoteReadFailure(int result) const {
    if (!IsDamage(result) || damaged_) return;
    damaged_ = true;
    problem_ = std::string("the store file is damaged: ") + sqlite3_errstr(result);
    Log::Error("Store: " + path_ + ": " + problem_);
}

bool KeyValueStore::WriteFailed(const char* action, const std::string& key, int result) {
    ++failedWrites_;
    if (InBatch()) batchFailed_ = true;
    NoteReadFailure(result);
    if (failedWrites_ == 1) {
        const std::string what = key.empty() ? std::string(action) : std::string(action) + " \"" + key + "\"";
        saveFailure_ = what + " failed: " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result));
        Log::Error("Store: " + saveFailure_ + "; progress cannot be saved");
    }
    return false;
}

std::optional<KeyValueStore::Value> KeyValueStore::Read(const std::string& key) const {
    if (!statements_) return std::nullopt;
    sqlite3_stmt* query = statements_->select;
    StatementUse use(query);
    sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int result = sqlite3_step(query);
    if (result != SQLITE_ROW) {
        if (result != SQLITE_DONE) NoteReadFailure(result);
        return std::nullopt;
    }
    Value value;
    value.isInt = sqlite3_column_int(query, 0) != 0;
    value.intValue = sqlite3_column_int64(query, 1);
    const unsigned char* text = sqlite3_column_text(query, 2);
    if (text) value.textValue.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(query, 2));
    return value;
}

bool KeyValueStore::Writable(const char* action, const std::string& key) {
    // After a failed write the rest of the batch must not commit on its own.
    if (batchFailed_) return WriteFailed(action, key, SQLITE_ABORT);
    if (!statements_) return WriteFailed(action, key, SQLITE_READONLY);
    // A file found damaged while it was used is not written into: that could only spread
    // the damage over what is still readable.
    if (damaged_ && persistent_) return WriteFailed(action, key, SQLITE_CORRUPT);
    return true;
}

bool KeyValueStore::Write(const std::string& key, bool isInt, std::int64_t intValue, std::string_view text) {
    if (!Writable("writing", key)) return false;
    sqlite3_stmt* statement = statements_->upsert;
    StatementUse use(statement);
    // The bound texts outlive the step, which is all SQLite keeps them for.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, isInt ? 1 : 0);
    if (isInt) {
        sqlite3_bind_int64(statement, 3, intValue);
        sqlite3_bind_null(statement, 4);
    } else {
        sqlite3_bind_null(statement, 3);
        sqlite3_bind_text(statement, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE) return WriteFailed("writing", key, result);
    return true;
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

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, false, 0, value);
}

bool KeyValueStore::SetInt(const std::string& key, std::int64_t value) { return Write(key, true, value, {}); }

bool KeyValueStore::DeleteKey(const std::string& key) {
    if (!Writable("deleting", key)) return false;
    sqlite3_stmt* statement = statements_->remove;
    StatementUse use(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE) return WriteFailed("deleting", key, result);
    return true;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    if (!statements_) return keys;
    sqlite3_stmt* query = statements_->keys;
    StatementUse use(query);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), sqlite3_column_bytes(query, 0));
    }
    if (result != SQLITE_DONE) NoteReadFailure(result);
    return keys;
}

bool KeyValueStore::Flush() {
    if (!db_ || !persistent_ || !statements_) return true;
    if (InBatch()) {
        flushAfterBatch_ = true;
        return true;
    }
    // A full checkpoint syncs the log and copies it into the main file.
    const int result = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (result == SQLITE_OK) return true;
    NoteReadFailure(result);
    return false;
}

void KeyValueStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    flushAfterBatch_ = false;
    if (!statements_) {
        WriteFailed("starting a batch", {}, SQLITE_READONLY);
        return;
    }
    StatementUse use(statements_->begin);
    const int result = sqlite3_step(statements_->begin);
    if (result != SQLITE_DONE) WriteFailed("starting a batch", {}, result);
}

bool KeyValueStore::CommitBatch() {
    if (batchDepth_ == 0) return false;
    if (--batchDepth_ > 0) return !batchFailed_;
    bool committed = false;
    if (!batchFailed_) {
        StatementUse use(statements_->commit);
        const int result = sqlite3_step(statements_->commit);
        committed = result == SQLITE_DONE;
        if (!committed) WriteFailed("committing a batch", {}, result);
    }
    // SQLite may have rolled back already (a full disk, an I/O error); else it is done here.
    if (!committed && statements_ && sqlite3_get_autocommit(db_) == 0) {
        StatementUse use(statements_->rollback);
        sqlite3_step(statements_->rollback);
    }
    batchFailed_ = false;
    const bool flush = flushAfterBatch_;
    flushAfterBatch_ = false;
    if (committed && flush) Flush();
    return committed;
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
