#pragma once
// The persistent key-value store: text or integer values per key, kept in one SQLite
// file. Every write is its own committed transaction in write-ahead-log mode, so a
// killed process loses nothing that was written; Flush() makes it durable on disk.
// A file that cannot be read or belongs to another program is left untouched: the
// store logs an error and runs in memory from empty defaults.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Platform {

class KeyValueStore {
public:
    /// Opens (creating when absent) the store file at `path`.
    static std::shared_ptr<KeyValueStore> OpenFile(const std::string& path);
    /// Opens an existing store file of this game for reading only (inspection tools):
    /// nothing is created or written. nullptr, with the reason logged, when the file is
    /// absent, unreadable or not a store of this game.
    static std::shared_ptr<KeyValueStore> OpenFileReadOnly(const std::string& path);
    /// A store that lives in memory only (tests, tools, a fallback).
    static std::shared_ptr<KeyValueStore> OpenInMemory();

    /// The store the game uses. An in-memory store until SetShared installs another.
    static KeyValueStore& Shared();
    static std::shared_ptr<KeyValueStore> SharedPointer();
    static void SetShared(std::shared_ptr<KeyValueStore> store);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(const std::string& key) const;
    /// The text under `key`; `fallback` when absent or when the key holds an integer.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    /// The integer under `key`; `fallback` when absent or when the key holds text.
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, std::int64_t value);
    void DeleteKey(const std::string& key);
    /// Every key, in alphabetical order.
    std::vector<std::string> Keys() const;
    /// Whether the key holds an integer (false when absent or text).
    bool IsInt(const std::string& key) const;

    /// Makes every write so far durable on disk.
    void Flush();

    /// The file behind the store; empty for a store in memory.
    const std::string& Path() const { return path_; }
    /// False when the file could not be used and the store fell back to memory.
    bool IsPersistent() const { return persistent_; }

private:
    KeyValueStore() = default;
    /// Opens `location`; read-only opens never create or write and accept only our files.
    bool OpenDatabase(const std::string& location, bool readOnly = false);
    bool Execute(const char* sql);

    struct Value {
        bool isInt = false;
        std::int64_t intValue = 0;
        std::string textValue;
    };
    std::optional<Value> Read(const std::string& key) const;
    void Write(const std::string& key, const Value& value);

    sqlite3* db_ = nullptr;
    std::string path_;
    bool persistent_ = false;
};

/// The folder that holds the store: --data-dir, then RUMMY_DATA_DIR, then
/// $XDG_DATA_HOME/rummy, then ~/.local/share/rummy. `commandLineDir` may be empty.
std::string ResolveDataFolder(const std::string& commandLineDir);
/// The store file inside a data folder (created with its parents when absent).
std::string StoreFileInFolder(const std::string& folder);

}  // namespace Platform
