// The store tool on real store files in a data folder: what it prints, its exit codes,
// and the files it must neither create nor change.
#include "services/store_command.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_fixtures.h"
#include "platform/key_value_store.h"
#include "services/json_tags.h"
#include "services/saved_game_codec.h"

namespace {

namespace fs = std::filesystem;
using Json = SavedGameCodec::Json;
using Platform::KeyValueStore;
using Vantrel::GameStage;

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Calls the tool's entry function in this process with string streams, so exit code, output and
// error text can be checked separately.
Result RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = StoreCommand::Run(arguments, out, err);
    return {code, out.str(), err.str()};
}

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened reads
// as empty text.
std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class StoreCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServicesTest::FreshStore(21);
        // The store's randomness is seeded above, so the folder name comes from mkdtemp:
        // test processes that run side by side must not share it.
        std::string pattern = (fs::temp_directory_path() / "rummy-store-tool-XXXXXX").string();
        // Replaces the six X in place and creates the folder, so it needs the string's own
        // writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Must be the name that StoreFileInFolder produces; otherwise the foreign files planted here
    // would lie where the tool never looks.
    fs::path StoreFile() const { return folder / "rummy.sqlite"; }

    // Writes the store file of the data folder as the game would, and closes it.
    void WriteStore(const std::string& savedGame) {
        auto store = KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder.string()));
        // A store that is not persistent would leave no file for the tool to read. A failure here
        // ends only this helper, not the calling test.
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("GameSpeed", 2);
        store->SetString("CurrentThemeValue", "Ocean");
        store->SetString("localSavedGame", savedGame);
        store->Flush();
    }

    // The stored form of a game in its Draw stage, after `damage` changed its JSON.
    static std::string SavedGame(const std::function<void(Json&)>& damage = nullptr) {
        auto board = ServicesTest::NewBoard();
        ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) { return b.Stage() == GameStage::Draw; });
        Json json = SavedGameCodec::ToJson(*board);
        // Runs before the text is written and zipped, so the result is always properly encoded and
        // only the JSON inside is wrong. The default is an empty function, which tests as false.
        if (damage) damage(json);
        return StorageManager::Zip(JsonTags::Write(json));
    }

    Result RunOnFolder(std::vector<std::string> arguments) {
        // Puts the option in front of the command. The vector is taken by value, so the caller's
        // arguments stay as they are.
        arguments.insert(arguments.begin(), {"--data-dir", folder.string()});
        return RunTool(arguments);
    }

    fs::path folder;
};

TEST_F(StoreCommandTest, ListsKeysAndPrintsValues) {
    WriteStore(SavedGame());
    const Result keys = RunOnFolder({"keys"});
    EXPECT_EQ(keys.code, StoreCommand::OK) << keys.err;
    // Text values are listed by size and integers by value: "Ocean" shows as 5 bytes, GameSpeed as
    // 2.
    EXPECT_NE(keys.out.find("CurrentThemeValue\ttext\t5 bytes\n"), std::string::npos) << keys.out;
    EXPECT_NE(keys.out.find("GameSpeed\tint\t2\n"), std::string::npos);
    // GameSpeed was written first, so this order shows that the listing is sorted by key.
    EXPECT_LT(keys.out.find("CurrentThemeValue"), keys.out.find("GameSpeed"));

    EXPECT_EQ(RunOnFolder({"get", "CurrentThemeValue"}).out, "Ocean\n");
    EXPECT_EQ(RunOnFolder({"get", "GameSpeed"}).out, "2\n");
    const Result absent = RunOnFolder({"get", "Nothing"});
    EXPECT_EQ(absent.code, StoreCommand::ABSENT);
    EXPECT_NE(absent.err.find("no value under \"Nothing\""), std::string::npos);
}

TEST_F(StoreCommandTest, PrintsAndChecksTheSavedGame) {
    WriteStore(SavedGame());
    const Result game = RunOnFolder({"game"});
    ASSERT_EQ(game.code, StoreCommand::OK) << game.err;
    // Parsing throws on any extra text, so the output must be the JSON document alone.
    const Json json = Json::parse(game.out);
    EXPECT_EQ(json["$type"], "Vantrel.RummyBoard, Rummy");
    EXPECT_EQ(json["stage"], static_cast<int>(GameStage::Draw));
    EXPECT_NE(game.out.find("\n  \"players\": {"), std::string::npos);  // indented

    const Result check = RunOnFolder({"check"});
    EXPECT_EQ(check.code, StoreCommand::OK) << check.err;
    EXPECT_NE(check.out.find("Saved game is consistent: Standard, 2 players, stage Draw"), std::string::npos)
        << check.out;
}

TEST_F(StoreCommandTest, ADamagedOrInconsistentSavedGameFailsTheCheckWithTheReason) {
    struct Case {
        const char* name;
        std::string stored;
        const char* message;
    };
    // The cases fail at successive steps. The first two break the encoding, the third decodes to
    // JSON with a tag that is refused, and the last gives a readable game whose deck lacks its
    // first card.
    const Case cases[] = {
        {"NotBase64", "not base64!", "does not decode: it is not Base64 of an LZF stream"},
        {"LzfBeforeStart", "IAU=", "does not decode"},
        {"UnknownTag", SavedGame([](Json& j) { j["$type"] = "System.Object, mscorlib"; }), "does not decode"},
        {"CardMissing", SavedGame([](Json& j) { j["deck"]["cards"]["$values"].erase(0); }), "is inconsistent"},
    };
    for (const Case& c : cases) {
        // Writes to the same store file each time, replacing the previous case's game.
        WriteStore(c.stored);
        const Result check = RunOnFolder({"check"});
        EXPECT_EQ(check.code, StoreCommand::DAMAGED) << c.name;
        EXPECT_NE(check.err.find(c.message), std::string::npos) << c.name << ": " << check.err;
        EXPECT_EQ(RunOnFolder({"game"}).code, StoreCommand::DAMAGED) << c.name;
    }
    // An inconsistent game is still printed, so that one can see what is wrong with it.
    EXPECT_NE(RunOnFolder({"game"}).out.find("\"$type\": \"Vantrel.RummyBoard, Rummy\""), std::string::npos);
}

TEST_F(StoreCommandTest, WithoutSavedGameThereIsNothingToPrintOrCheck) {
    // Empty text is how a cleared game is stored, and it counts as no game: "game" reports it as
    // absent, while "check" succeeds.
    WriteStore("");
    EXPECT_EQ(RunOnFolder({"game"}).code, StoreCommand::ABSENT);
    const Result check = RunOnFolder({"check"});
    EXPECT_EQ(check.code, StoreCommand::OK);
    EXPECT_EQ(check.out, "No saved game: nothing to check.\n");
}

TEST_F(StoreCommandTest, ReadingLeavesTheStoreFileAsItWas) {
    WriteStore(SavedGame());
    const std::string before = ReadWhole(StoreFile());
    // The exit codes matter here: a command that failed early would leave the file unchanged and
    // prove nothing.
    for (const char* command : {"keys", "game", "check"}) EXPECT_EQ(RunOnFolder({command}).code, StoreCommand::OK);
    RunOnFolder({"get", "GameSpeed"});
    EXPECT_EQ(ReadWhole(StoreFile()), before);
}

TEST_F(StoreCommandTest, AMissingFolderOrStoreIsReportedAndNeverCreated) {
    const fs::path missing = folder / "not-here";
    const Result noFolder = RunTool({"--data-dir", missing.string(), "keys"});
    EXPECT_EQ(noFolder.code, StoreCommand::NO_STORE);
    EXPECT_NE(noFolder.err.find("no data folder"), std::string::npos);
    // Opening a store could easily create the folder on the way, so its absence is checked
    // afterwards.
    EXPECT_FALSE(fs::exists(missing));

    const Result noStore = RunOnFolder({"keys"});
    EXPECT_EQ(noStore.code, StoreCommand::NO_STORE);
    EXPECT_NE(noStore.err.find("no store in"), std::string::npos);
    // The folder exists this time, and neither a store nor a journal file may appear in it.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StoreCommandTest, AForeignFileUnderTheStoresNameIsLeftUntouched) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
        // Makes a valid SQLite database that belongs to something else, so being able to open the
        // file is not enough to accept it.
        sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr, nullptr,
                     nullptr);
        // Closed before the bytes are read, so that the snapshot holds the finished file.
        sqlite3_close(db);
    }
    const std::string foreign = ReadWhole(StoreFile());
    const Result sqliteFile = RunOnFolder({"keys"});
    EXPECT_EQ(sqliteFile.code, StoreCommand::NO_STORE);
    EXPECT_NE(sqliteFile.err.find("left untouched"), std::string::npos);
    EXPECT_EQ(ReadWhole(StoreFile()), foreign);

    // Nor is one in write-ahead-log mode given journal files beside it.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
        // SQLite records this mode in the file itself, so a later ordinary open could create -wal
        // and -shm files beside it.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // Read again because changing the mode altered the file, so the earlier snapshot no longer
    // fits.
    const std::string logged = ReadWhole(StoreFile());
    EXPECT_EQ(RunOnFolder({"keys"}).code, StoreCommand::NO_STORE);
    EXPECT_EQ(ReadWhole(StoreFile()), logged);
    // One entry means the database is alone in the folder, without any journal files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // An empty SQLite file is no store of this game either: it is not claimed.
    { std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << ""; }
    EXPECT_EQ(RunOnFolder({"check"}).code, StoreCommand::NO_STORE);
    // SQLite takes a zero-length file as a valid empty database, so a tool that set up its tables
    // on opening would make it grow.
    EXPECT_EQ(fs::file_size(StoreFile()), 0u);

    { std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << "plain text, not a database"; }
    EXPECT_EQ(RunOnFolder({"check"}).code, StoreCommand::NO_STORE);
    EXPECT_EQ(ReadWhole(StoreFile()), "plain text, not a database");
}

TEST_F(StoreCommandTest, TheDataFolderComesFromTheEnvironmentWithoutTheOption) {
    WriteStore("");
    const char* previous = std::getenv("RUMMY_DATA_DIR");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("RUMMY_DATA_DIR", folder.c_str(), 1);
    // Uses RunTool and not RunOnFolder, which would add the option and hide the environment
    // variable.
    const Result result = RunTool({"get", "CurrentThemeValue"});
    // Restored before the checks, so later tests in this process see the old value; a variable
    // that was unset is removed again and not left empty.
    if (previous) {
        setenv("RUMMY_DATA_DIR", saved.c_str(), 1);
    } else {
        unsetenv("RUMMY_DATA_DIR");
    }
    EXPECT_EQ(result.code, StoreCommand::OK) << result.err;
    EXPECT_EQ(result.out, "Ocean\n");
}

// Needs no fixture: these command lines are refused with a usage error, so no data folder has to
// be prepared.
TEST(StoreCommandLineTest, WrongCommandLinesGetAMessageAndTheUsage) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{"list"}, "unknown command \"list\""},
        {{"--verbose", "keys"}, "unknown option \"--verbose\""},
        {{"keys", "extra"}, "\"keys\" takes no argument"},
        {{"get"}, "\"get\" takes one key"},
        {{"get", "a", "b"}, "\"get\" takes one key"},
        {{"keys", "--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir=", "keys"}, "--data-dir needs a folder"},
    };
    // The option is tried both as the last word with nothing after it and as "--data-dir=" with an
    // empty value; both give the same message.
    for (const auto& c : cases) {
        const Result result = RunTool(c.arguments);
        EXPECT_EQ(result.code, StoreCommand::USAGE) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: rummy-store"), std::string::npos);
        // Messages and usage go to the error stream, so a script reading the output gets nothing
        // by mistake.
        EXPECT_TRUE(result.out.empty());
    }
    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.code, StoreCommand::OK);
    // Help that was asked for is a success, so the same usage text goes to the normal output.
    EXPECT_EQ(help.out, StoreCommand::Usage());
}

}  // namespace
