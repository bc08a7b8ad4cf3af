// The key-value store: typed values, persistence across reopening, and files it must
// leave alone.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_size_limit.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"

using namespace Platform;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("rummy-store-test-" + Uuid::NewRandom().ToString());
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadWhole(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteWhole(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The largest of the store's files: a limit just above it leaves room for small writes.
std::uintmax_t LargestStoreFile(const std::string& file) {
    std::uintmax_t largest = 0;
    for (const std::string suffix : {"", "-wal"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file + suffix, error);
        if (!error) largest = std::max(largest, size);
    }
    return largest;
}

// A store of the game as a run leaves it, closed: several pages of values, every one
// in the main file (the last connection folds the log into it).
std::string MakeStoreFile(const TemporaryFolder& folder) {
    const std::string file = folder.File("rummy.sqlite");
    auto store = KeyValueStore::OpenFile(file);
    store->SetString("localSavedGame", std::string(20000, 'g'));
    store->SetString("localAppState", std::string(6000, 'a'));
    store->SetInt("Difficulty", 2);
    return file;
}

}  // namespace

TEST(KeyValueStoreTest, ValuesKeepTheirTypeAndSurviveReopening) {
    TemporaryFolder folder;
    std::string file = StoreFileInFolder(folder.Path().string());
    {
        auto store = KeyValueStore::OpenFile(file);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("difficulty", 3);
        store->SetString("PlaySounds", "true");
        // Keys and values are bound, never spliced: quotes and SQL text are just text.
        store->SetString("it's'; DROP TABLE entries; --", "value with 'quotes'");
        store->SetString("replaced", "first");
        store->SetInt("replaced", 7);
    }
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("difficulty"), 3);
    EXPECT_EQ(store->GetString("difficulty", "none"), "none");  // an integer is not text
    EXPECT_EQ(store->GetString("PlaySounds"), "true");
    EXPECT_EQ(store->GetInt("PlaySounds", -1), -1);
    EXPECT_EQ(store->GetString("it's'; DROP TABLE entries; --"), "value with 'quotes'");
    EXPECT_TRUE(store->IsInt("replaced"));
    EXPECT_EQ(store->GetInt("replaced"), 7);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    store->DeleteKey("replaced");
    EXPECT_FALSE(store->HasKey("replaced"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"PlaySounds", "difficulty", "it's'; DROP TABLE entries; --"}));
}

TEST(KeyValueStoreTest, AWriteIsVisibleToAnotherConnectionBeforeAnyFlush) {
    TemporaryFolder folder;
    std::string file = folder.File("rummy.sqlite");
    auto writer = KeyValueStore::OpenFile(file);
    writer->SetString("localSavedGame", "abc");
    // A second connection stands in for the next run after a killed process: the
    // write was committed at once.
    auto reader = KeyValueStore::OpenFile(file);
    EXPECT_EQ(reader->GetString("localSavedGame"), "abc");
    writer->Flush();
    EXPECT_EQ(reader->GetString("localSavedGame"), "abc");
}

TEST(KeyValueStoreTest, UnreadableOrForeignFilesAreLeftUntouched) {
    TemporaryFolder folder;

    std::string garbage = folder.File("garbage.sqlite");
    {
        std::ofstream stream(garbage, std::ios::binary);
        stream << "this is not a database, just some text that must survive";
    }
    std::string foreign = folder.File("foreign.sqlite");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    for (const std::string& file : {garbage, foreign}) {
        std::string before = ReadWhole(file);
        LogCapture capture;
        auto store = KeyValueStore::OpenFile(file);
        EXPECT_FALSE(store->IsPersistent()) << file;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be used")) << file;
        // The game still runs, from defaults, in memory.
        EXPECT_FALSE(store->HasKey("difficulty"));
        store->SetInt("difficulty", 2);
        EXPECT_EQ(store->GetInt("difficulty"), 2);
        store->Flush();
        store.reset();
        EXPECT_EQ(ReadWhole(file), before) << file;
    }
}

TEST(KeyValueStoreTest, ABatchReachesTheFileWholeOrNotAtAll) {
    TemporaryFolder folder;
    const std::string file = folder.File("rummy.sqlite");
    auto store = KeyValueStore::OpenFile(file);
    store->SetInt("count", 1);
    auto reader = KeyValueStore::OpenFile(file);

    // Nothing of an open batch is seen by the next run; all of it once committed.
    store->BeginBatch();
    EXPECT_TRUE(store->SetInt("count", 2));
    store->BeginBatch();  // joins the open batch
    EXPECT_TRUE(store->SetString("localSavedGame", ""));
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(reader->GetInt("count"), 1);
    EXPECT_FALSE(reader->HasKey("localSavedGame"));
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_EQ(reader->GetInt("count"), 2);
    EXPECT_TRUE(reader->HasKey("localSavedGame"));

    // A write that fails takes the whole batch with it, also the writes after it. (A
    // value larger than SQLite's page cache goes to the log before the commit.)
    auto unchanged = [&] {
        for (auto* run : {store.get(), reader.get()}) {
            EXPECT_EQ(run->GetInt("count"), 2);
            EXPECT_EQ(run->GetString("localSavedGame", "absent").size(), 0u);
            EXPECT_FALSE(run->HasKey("after"));
        }
    };
    store->BeginBatch();
    EXPECT_TRUE(store->SetInt("count", 3));
    {
        PlatformTest::FileSizeLimit full(LargestStoreFile(file) + 8192);
        EXPECT_FALSE(store->SetString("localSavedGame", std::string(4 << 20, 's')));
        EXPECT_FALSE(store->SetInt("after", 4));
        EXPECT_FALSE(store->CommitBatch());
    }
    EXPECT_FALSE(store->InBatch());
    unchanged();

    // So does a commit that fails.
    store->BeginBatch();
    EXPECT_TRUE(store->SetInt("count", 5));
    EXPECT_TRUE(store->SetString("localSavedGame", std::string(400000, 't')));
    EXPECT_TRUE(store->SetInt("after", 6));
    {
        PlatformTest::FileSizeLimit full(LargestStoreFile(file) + 8192);
        EXPECT_FALSE(store->CommitBatch());
    }
    unchanged();
}

TEST(KeyValueStoreTest, AFailedWriteIsAnsweredAndSaidOnce) {
    TemporaryFolder folder;
    const std::string file = folder.File("rummy.sqlite");
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_TRUE(store->SetString("localAppState", "{}"));
    EXPECT_FALSE(store->SavingFailed());
    LogCapture capture;
    {
        PlatformTest::FileSizeLimit full(LargestStoreFile(file) + 8192);
        EXPECT_FALSE(store->SetString("localSavedGame", std::string(400000, 's')));
        EXPECT_FALSE(store->SetString("localSavedGame", std::string(500000, 't')));
    }
    EXPECT_TRUE(store->SavingFailed());
    EXPECT_EQ(store->FailedWrites(), 2);
    EXPECT_NE(store->SaveFailure().find("writing \"localSavedGame\" failed"), std::string::npos);
    int said = 0;
    for (const auto& line : capture.Lines()) said += line.message.find("progress cannot be saved") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Once there is room again, writes go through; what failed never reached the file.
    EXPECT_TRUE(store->SetInt("Difficulty", 1));
    auto reader = KeyValueStore::OpenFile(file);
    EXPECT_FALSE(reader->HasKey("localSavedGame"));
    EXPECT_EQ(reader->GetInt("Difficulty"), 1);
}

// What the game (OpenFile) and the inspection tools (OpenFileReadOnly) make of a file
// under the store's name. The game never writes into a file it cannot use.
struct StoreFileCase {
    const char* name;
    /// Turns a good store file into the case.
    void (*spoil)(const std::string& file);
    /// The game keeps its values in this file (else in memory, from defaults).
    bool usable;
    /// SQLite reports the file damaged (rather than someone else's or not a database).
    bool damaged;
    /// The tools can inspect it: a store of this game, possibly damaged.
    bool inspectable;
};

void PrintTo(const StoreFileCase& c, std::ostream* out) { *out << c.name; }

const StoreFileCase kStoreFiles[] = {
    {"Intact", [](const std::string&) {}, true, false, true},
    // The page size and format bytes of the header, after the magic text.
    {"CorruptHeader",
     [](const std::string& file) {
         std::string bytes = ReadWhole(file);
         for (std::size_t i = 16; i < 24; ++i) bytes[i] = '\xff';
         WriteWhole(file, bytes);
     },
     false, true, true},
    // The start of the second page: its kind or the next page of its chain.
    {"CorruptPage",
     [](const std::string& file) {
         std::string bytes = ReadWhole(file);
         for (std::size_t i = 4096; i < 4096 + 16; ++i) bytes[i] = '\x5a';
         WriteWhole(file, bytes);
     },
     false, true, true},
    {"Truncated",
     [](const std::string& file) {
         const std::string bytes = ReadWhole(file);
         WriteWhole(file, bytes.substr(0, bytes.size() / 2));
     },
     false, true, true},
    {"ForeignDatabase",
     [](const std::string& file) {
         std::filesystem::remove(file);
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     },
     false, false, false},
    {"NotADatabase", [](const std::string& file) { WriteWhole(file, std::string(9000, 'x')); }, false, false, false},
    // What a store killed while it was being created leaves: it becomes a store.
    {"Empty", [](const std::string& file) { WriteWhole(file, ""); }, true, false, false},
};

class StoreFileTest : public ::testing::TestWithParam<StoreFileCase> {};

TEST_P(StoreFileTest, IsUsedOrLeftUntouchedAndInspectedAsItIs) {
    const StoreFileCase& c = GetParam();
    TemporaryFolder folder;
    const std::string file = MakeStoreFile(folder);
    c.spoil(file);
    const std::string before = ReadWhole(file);

    auto inspected = KeyValueStore::OpenFileReadOnly(file);
    EXPECT_EQ(inspected != nullptr, c.inspectable);
    if (inspected) {
        EXPECT_EQ(inspected->IsDamaged(), c.damaged);
        // A damaged store has no values to show: it is not read as an empty one.
        EXPECT_EQ(inspected->Keys().empty(), c.damaged);
        if (c.damaged) {
            EXPECT_NE(inspected->Problem().find("damaged"), std::string::npos) << inspected->Problem();
        }
        EXPECT_FALSE(inspected->SetInt("Difficulty", 3));
        inspected.reset();
    }
    EXPECT_EQ(ReadWhole(file), before);

    LogCapture capture;
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store->IsPersistent(), c.usable);
    EXPECT_EQ(store->IsDamaged(), c.damaged);
    if (!c.usable) {
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be used"));
        EXPECT_FALSE(store->HasKey("Difficulty"));
    }
    EXPECT_TRUE(store->SetInt("Difficulty", 3));
    EXPECT_EQ(store->GetInt("Difficulty"), 3);
    store.reset();
    if (!c.usable) {
        EXPECT_EQ(ReadWhole(file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StoreFileTest, ::testing::ValuesIn(kStoreFiles),
                         [](const ::testing::TestParamInfo<StoreFileCase>& info) { return info.param.name; });

TEST(KeyValueStoreTest, DataFolderFollowsCommandLineThenEnvironment) {
    ::setenv("RUMMY_DATA_DIR", "/tmp/from-environment", 1);
    EXPECT_EQ(ResolveDataFolder("/tmp/from-command-line"), "/tmp/from-command-line");
    EXPECT_EQ(ResolveDataFolder(""), "/tmp/from-environment");
    ::unsetenv("RUMMY_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ResolveDataFolder(""), "/tmp/xdg/rummy");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ResolveDataFolder(""), "/home/player/.local/share/rummy");
}
