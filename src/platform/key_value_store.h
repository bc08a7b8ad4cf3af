#pragma once
// The persistent key-value store: text or integer values per key, kept in one SQLite
// file. Every write is its own committed transaction in write-ahead-log mode, so a
// killed process loses nothing that was written, unless writes are grouped in a batch,
// which reaches the file whole or not at all; Flush() makes it durable on disk.
// A file that cannot be read, is damaged or belongs to another program is left
// untouched: the store logs an error and runs in memory from empty defaults.
// A failed write is answered with false; the first one is logged and remembered
// (SavingFailed), so that the game can say once that its progress cannot be saved.
// One thread at a time uses a store: its statements are prepared once and kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Platform {

class KeyValueStore {
public:
    /// Opens (creating when absent) the store file at `path`.
    static std::shared_ptr<KeyValueStore> OpenFile(const std::string& path);
    /// Opens an existing store file of this game for reading only (inspection tools):
    /// nothing is created or written. nullptr, with the reason logged, when the file is
    /// absent, unreadable or not a store of this game. A store of this game that SQLite
    /// finds damaged is returned with IsDamaged() set and no values.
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
    /// Each returns false when the value could not be written (see SavingFailed).
    bool SetString(const std::string& key, const std::string& value);
    bool SetInt(const std::string& key, std::int64_t value);
    bool DeleteKey(const std::string& key);
    /// Every key, in alphabetical order.
    std::vector<std::string> Keys() const;
    /// Whether the key holds an integer (false when absent or text).
    bool IsInt(const std::string& key) const;

    /// Makes every write so far durable on disk; inside a batch, once the batch is
    /// committed. False when the file could not be synchronised (what was committed
    /// stays in the log and is not lost).
    bool Flush();

    /// Starts a batch: the writes until the matching CommitBatch() form one transaction.
    /// A batch begun inside a batch joins it; only the outermost commit writes.
    void BeginBatch();
    /// Ends a batch. The outermost commit writes the whole batch to the file, or, when
    /// any of its writes failed or the commit itself fails, nothing of it. True when
    /// every write of the batch so far has reached the store.
    bool CommitBatch();
    /// Whether a batch is open.
    bool InBatch() const { return batchDepth_ > 0; }

    /// The file behind the store; empty for a store in memory.
    const std::string& Path() const { return path_; }
    /// False when the file could not be used and the store fell back to memory.
    bool IsPersistent() const { return persistent_; }
    /// Why the file could not be used, or what SQLite found damaged; empty when none.
    const std::string& Problem() const { return problem_; }
    /// Whether SQLite reported the file corrupt or not a database (at opening or later).
    bool IsDamaged() const { return damaged_; }
    /// Whether some write has failed since the store was opened, and the first failure.
    bool SavingFailed() const { return failedWrites_ > 0; }
    const std::string& SaveFailure() const { return saveFailure_; }
    /// How many writes and commits have failed.
    int FailedWrites() const { return failedWrites_; }

private:
    struct Statements;

    KeyValueStore();
    /// Opens `location`; read-only opens never create or write and accept only our files.
    bool OpenDatabase(const std::string& location, bool readOnly = false);
    /// Closes the database without writing anything more into its file.
    void CloseUntouched();
    bool Execute(const char* sql);
    /// Notes an SQLite failure of a read: a damaged file is remembered and logged once.
    void NoteReadFailure(int result) const;
    /// Counts a failed write or commit ("writing" `key`); the first one is logged with
    /// SQLite's reason. Returns false.
    bool WriteFailed(const char* action, const std::string& key, int result);
    /// Whether a write may be tried now; false (counted as failed) when not.
    bool Writable(const char* action, const std::string& key);

    struct Value {
        bool isInt = false;
        std::int64_t intValue = 0;
        std::string textValue;
    };
    std::optional<Value> Read(const std::string& key) const;
    /// Writes an integer, or the text `text` (bound where it lies, not copied: a saved
    /// game is several kilobytes and written after every move).
    bool Write(const std::string& key, bool isInt, std::int64_t intValue, std::string_view text);

    sqlite3* db_ = nullptr;
    /// The statements every read and write uses, prepared once per connection.
    std::unique_ptr<Statements> statements_;
    std::string path_;
    bool persistent_ = false;
    /// Set by reads too, which are const: what the file turned out to be is not a value.
    mutable bool damaged_ = false;
    mutable std::string problem_;
    int failedWrites_ = 0;
    std::string saveFailure_;
    int batchDepth_ = 0;
    /// A write of the open batch failed: the rest of it is refused and it is rolled back.
    bool batchFailed_ = false;
    /// A flush asked for inside the batch, done once it is committed.
    bool flushAfterBatch_ = false;
};

/// The folder that holds the store: --data-dir, then RUMMY_DATA_DIR, then
/// $XDG_DATA_HOME/rummy, then ~/.local/share/rummy. `commandLineDir` may be empty.
std::string ResolveDataFolder(const std::string& commandLineDir);
/// The store file inside a data folder (created with its parents when absent).
std::string StoreFileInFolder(const std::string& folder);

}  // namespace Platform
