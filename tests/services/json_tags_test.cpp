// The depth limit of every reader of stored JSON: text that nests arrays or objects
// beyond what the stored layouts need is refused while it is parsed, at any depth, and
// each stored value falls back to its default.
#include "services/json_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixtures.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/player_manager.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"

namespace {

using Json = JsonTags::Json;
using Platform::KeyValueStore;
using Platform::LogCapture;
using Platform::LogLevel;

const char* const kTooDeep = "nested deeper than 64 levels";

// Depths from just past the limit to a million levels, where a recursive walk of the
// value would long have exhausted any stack.
const std::size_t kLadder[] = {JsonTags::MAX_DEPTH + 1, 1000, 50000, 70000, 1000000};

// `depth` arrays around a number, or as many single-member objects.
std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

std::string NestedObjects(std::size_t depth) {
    std::string text;
    text.reserve(depth * 6 + 1);
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    text.append(depth, '}');
    return text;
}

// Text that nests exactly `depth` levels: arrays and objects taking turns.
std::string NestedMixed(std::size_t depth) {
    std::string open;
    std::string close;
    for (std::size_t i = 0; i < depth; ++i) {
        open += i % 2 == 0 ? "[" : R"({"a":)";
        close += i % 2 == 0 ? "]" : "}";
    }
    return open + "1" + std::string(close.rbegin(), close.rend());
}

TEST(JsonTagsParse, AcceptsNestingUpToTheLimitAndRefusesAnyDeeper) {
    for (auto nested : {NestedArrays, NestedObjects, NestedMixed}) {
        std::string error;
        auto atLimit = JsonTags::Parse(nested(JsonTags::MAX_DEPTH), error);
        ASSERT_TRUE(atLimit.has_value()) << error;
        const Json* innermost = &*atLimit;
        int levels = 0;
        while (innermost->is_structured()) {
            innermost = innermost->is_array() ? &(*innermost)[0] : &(*innermost)["a"];
            ++levels;
        }
        EXPECT_EQ(levels, JsonTags::MAX_DEPTH);
        EXPECT_EQ(*innermost, 1);

        for (std::size_t depth : kLadder) {
            error.clear();
            EXPECT_FALSE(JsonTags::Parse(nested(depth), error).has_value()) << depth;
            EXPECT_NE(error.find(kTooDeep), std::string::npos) << depth << ": " << error;
        }
    }
    // A deep member beside shallow ones, and text that is cut off inside the deep part.
    std::string error;
    EXPECT_FALSE(JsonTags::Parse(R"({"a":1,"b":)" + NestedArrays(100000) + R"(,"c":[]})", error));
    EXPECT_NE(error.find(kTooDeep), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(JsonTags::Parse(std::string(100000, '['), error));
    EXPECT_FALSE(error.empty());
}

// ----- Every stored value ---------------------------------------------------------------

struct StoredValueCase {
    const char* name;
    const char* key;
    // The stored value with `deep` in the place of one member.
    std::string (*make)(const std::string& deep);
};

std::ostream& operator<<(std::ostream& out, const StoredValueCase& c) { return out << c.name; }

// A saved game in the middle of a hand whose "playerSort" (an early member) is `deep`.
std::string SavedGameWith(const std::string& deep) {
    auto board = ServicesTest::NewBoard();
    ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) { return b.Stage() == Vantrel::GameStage::Meld; });
    Json json = SavedGameCodec::ToJson(*board);
    json["playerSort"] = "@deep@";
    std::string text = JsonTags::Write(json);
    text.replace(text.find("\"@deep@\""), 8, deep);
    return StorageManager::Zip(text);
}

std::string MapWith(const std::string& deep) {
    return std::string(R"({"$type":")") + JsonTags::STRING_ANY_MAP + R"(","statistics":)" + deep + "}";
}

std::string QueueWith(const std::string& deep) {
    return R"({"$type":")" + JsonTags::ListTag(JsonTags::ClassTag("AppEvent")) + R"(","$values":[{"$type":")" +
           JsonTags::ClassTag("GameEvent") + R"(","properties":)" + deep + "}]}";
}

const StoredValueCase kStoredValues[] = {
    {"SavedGame", StorageManager::LOCAL_SAVED_GAME_KEY, SavedGameWith},
    {"AppState", StorageManager::LOCAL_APP_STATE_KEY, MapWith},
    {"Settings", StorageManager::LOCAL_SETTINGS_KEY, MapWith},
    {"GameEvents", StorageManager::PENDING_GAME_EVENTS_KEY, QueueWith},
    {"InventoryEvents", StorageManager::PENDING_INVENTORY_EVENTS_KEY, QueueWith},
};

class DeeplyNestedStoredValue : public ::testing::TestWithParam<StoredValueCase> {
protected:
    void SetUp() override { ServicesTest::FreshStore(5); }
};

TEST_P(DeeplyNestedStoredValue, IsRefusedAtStartUpAndTheDefaultIsUsed) {
    const std::string key = GetParam().key;
    for (std::size_t depth : kLadder) {
        // Objects take five times the text of arrays; a million levels of arrays suffice.
        std::vector<std::string> shapes = {NestedArrays(depth)};
        if (depth <= 100000) shapes.push_back(NestedObjects(depth));
        for (const std::string& deep : shapes) {
            const std::string stored = GetParam().make(deep);
            KeyValueStore::Shared().SetString(key, stored);
            StorageManager::Shutdown();
            Vantrel::GameAccessLayer::Reset();
            LogCapture capture;
            StorageManager::Start();
            EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Could not read " + key)) << depth;
            EXPECT_TRUE(capture.Contains(LogLevel::Exception, kTooDeep)) << depth;
            EXPECT_EQ(StorageManager::SavedGame(), nullptr);
            EXPECT_EQ(StorageManager::StatisticsObject(), Json::object());
            EXPECT_EQ(StorageManager::LocalValue("unlocks"), Json::object());
            EXPECT_TRUE(StorageManager::PendingGameEvents().empty());
            EXPECT_TRUE(StorageManager::PendingInventoryEvents().empty());
            // The value stays for the next write to replace.
            EXPECT_EQ(KeyValueStore::Shared().GetString(key), stored);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DeeplyNestedStoredValue, ::testing::ValuesIn(kStoredValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeeplyNestedResource, TheThemeAndLevelTablesAreRefused) {
    for (std::size_t depth : kLadder) {
        const std::string deep = "[" + NestedArrays(depth) + "]";
        std::string error;
        EXPECT_FALSE(ThemeTable::ParseThemes(deep, error).has_value());
        EXPECT_NE(error.find(kTooDeep), std::string::npos) << error;
        error.clear();
        EXPECT_FALSE(PlayerManager::ParseLevels(deep, error).has_value());
        EXPECT_NE(error.find(kTooDeep), std::string::npos) << error;
    }
}

}  // namespace
