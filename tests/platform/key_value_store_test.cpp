// The key-value store: typed values, persistence across reopening, and files it must
// leave alone.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
