/*
 * Exercises the static StorageManager on top of a key-value store: settings and flags, app-state
 * sub-maps, the saved game and the event queues. Most tests change something, restart the manager
 * on the same store and check what comes back. Some also read the raw stored text, where an empty
 * string means a value written as empty, while the fallback "absent" would reveal a key that was
 * never written. The last part plants damaged text under one key and expects the next start to log
 * it, use the default for that value and keep the others.
 */
#include "services/storage_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixtures.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/game_event.h"
#include "services/json_tags.h"
#include "services/notification_manager.h"
#include "services/saved_game_codec.h"
#include "services/session_event.h"
#include "utc_moment.h"

namespace {

using Json = StorageManager::Json;
using Platform::KeyValueStore;
using Platform::LogCapture;
using Platform::LogLevel;
using Vantrel::GameStage;

class StorageManagerTest : public ::testing::Test {
protected:
    // Tests write values straight away, so the manager must be live once this returns; writes
    // before Start are dropped.
    void SetUp() override { ServicesTest::FreshStore(); }

    // A new process on the same store: everything is loaded again from the stored values.
    static void Restart() {
        // Start does nothing on a live manager, so without the shutdown the test would only see
        // the values still in memory.
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
    }
};

TEST_F(StorageManagerTest, FreshInstallStartsFromDefaultsAndAnnouncesItself) {
    // Swaps in an empty store and shuts down what SetUp started, so that the Start below is a true
    // first start.
    KeyValueStore::SetShared(KeyValueStore::OpenInMemory());
    StorageManager::Shutdown();
    int announced = 0;
    // Begins as null so that the check below proves the notification carried a sender.
    const void* sender = nullptr;
    // Only its address matters: it identifies the registration when it is removed.
    int observer = 0;
    NotificationManager::AddObserver(StorageManager::INITIALIZED_NOTIFICATION, &observer,
                                     [&](const Notification& notification) {
                                         ++announced;
                                         sender = notification.sender;
                                     });
    StorageManager::Start();
    StorageManager::Start();  // already live: loads nothing, announces nothing
    // The callback refers to local variables, so it must be gone before the test returns.
    NotificationManager::RemoveObserver(&observer);

    EXPECT_EQ(announced, 1);
    EXPECT_NE(sender, nullptr);
    EXPECT_TRUE(StorageManager::IsReady());
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    EXPECT_TRUE(StorageManager::PendingGameEvents().empty());
    EXPECT_TRUE(StorageManager::PendingInventoryEvents().empty());
    EXPECT_FALSE(KeyValueStore::Shared().HasKey(StorageManager::LOCAL_APP_STATE_KEY));  // start-up writes nothing
    EXPECT_EQ(StorageManager::StatisticsObject(), Json::object());
    EXPECT_EQ(StorageManager::UnlocksObject(), Json::object());
    // These three entries make up the default settings map; other names start out as null.
    for (const char* name : {"sessions", "statistics", "unlocks"}) {
        EXPECT_EQ(StorageManager::LocalValue(name), Json::object()) << name;
    }
}

TEST_F(StorageManagerTest, LocalValuesAndFlagsSurviveARestart) {
    EXPECT_FALSE(StorageManager::LocalFlag("MainMenu.DisplayedFTUE"));
    // LocalFlag is false both for a missing flag and for one stored as false; HasLocalFlag tells
    // the two apart.
    EXPECT_FALSE(StorageManager::HasLocalFlag("MainMenu.DisplayedFTUE"));
    StorageManager::SetLocalFlag("MainMenu.DisplayedFTUE", true);
    // Stores an explicit false, which must come back as present and false, not as missing.
    StorageManager::SetLocalFlag("GameScene.GameIntroDisplayed", false);
    StorageManager::SetLocalValue("coinBalance", std::int64_t{1234});
    StorageManager::SetLocalValue("Welcome.FacebokConnect", "done");
    StorageManager::SetLocalValue("sessions", nullptr);  // a null value removes the entry

    Restart();
    EXPECT_TRUE(StorageManager::LocalFlag("MainMenu.DisplayedFTUE"));
    EXPECT_TRUE(StorageManager::HasLocalFlag("GameScene.GameIntroDisplayed"));
    EXPECT_FALSE(StorageManager::LocalFlag("GameScene.GameIntroDisplayed"));
    EXPECT_EQ(StorageManager::LocalValue("coinBalance"), 1234);
    // Comparing with 1234 would also pass for a floating-point value, so the type is checked on
    // its own.
    EXPECT_TRUE(StorageManager::LocalValue("coinBalance").is_number_integer());
    EXPECT_EQ(StorageManager::LocalValue("Welcome.FacebokConnect"), "done");
    // The removed default does not return, because defaults fill in only for a settings map that
    // is absent as a whole, and this one still holds other entries.
    EXPECT_TRUE(StorageManager::LocalValue("sessions").is_null());
}

TEST_F(StorageManagerTest, LocalValuesAreNullAndIgnoredBeforeTheStoreIsLive) {
    StorageManager::Shutdown();
    EXPECT_FALSE(StorageManager::IsReady());
    EXPECT_TRUE(StorageManager::LocalValue("statistics").is_null());
    // This write happens while the manager is down. It must be dropped, not kept for the next
    // start.
    StorageManager::SetLocalValue("coinBalance", 5);
    EXPECT_FALSE(StorageManager::LocalFlag("anything"));
    StorageManager::Start();
    EXPECT_TRUE(StorageManager::LocalValue("coinBalance").is_null());
}

TEST_F(StorageManagerTest, AnEmptySettingsMapIsStoredAsEmptyText) {
    // A fresh map holds just these three entries, so removing them leaves it empty. The fallback
    // "absent" shows that the key was written and not deleted.
    for (const char* name : {"sessions", "statistics", "unlocks"}) StorageManager::SetLocalValue(name, nullptr);
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::LOCAL_SETTINGS_KEY, "absent"), "");
    // Empty text is absent at the next start: the fresh settings map comes back.
    Restart();
    EXPECT_EQ(StorageManager::LocalValue("unlocks"), Json::object());
}

TEST_F(StorageManagerTest, AppStateSubMapsAreCreatedOnFirstUseAndWrittenWhenUpdated) {
    // The sub-map comes back by reference, so this changes the app state in memory. Nothing counts
    // as written until AppStateUpdated is called.
    StorageManager::StatisticsObject()["Experience"] = "120";
    StorageManager::UnlocksObject()["Ocean"] = true;
    StorageManager::PlayfabObject()["Statistics"] = Json::object({{"Experience", 120}});
    StorageManager::AppStateUpdated();
    Restart();
    EXPECT_EQ(StorageManager::StatisticsObject()["Experience"], "120");
    EXPECT_EQ(StorageManager::UnlocksObject()["Ocean"], true);
    EXPECT_EQ(StorageManager::PlayfabObject()["Statistics"]["Experience"], 120);
    // Nobody touched this sub-map before the restart, so it is created here as an empty object.
    EXPECT_EQ(StorageManager::SessionsObject(), Json::object());
}

TEST_F(StorageManagerTest, SubMapsHeldByReferenceStayValidWhileTheOthersAreCreated) {
    // Once on a fresh app state, once on one loaded with another entry and one sub-map.
    for (int run = 0; run < 2; ++run) {
        // All four references are taken before any is used. If creating a later sub-map moved an
        // earlier one in memory, the writes below would go through a dangling reference.
        Json& statistics = StorageManager::StatisticsObject();
        Json& unlocks = StorageManager::UnlocksObject();
        Json& playfab = StorageManager::PlayfabObject();
        Json& sessions = StorageManager::SessionsObject();
        statistics["Experience"] = std::to_string(run);
        unlocks["Ocean"] = true;
        playfab["Reset"] = Json::object();
        sessions["count"] = run;
        // Reads through a new call, which shows that the held reference and the stored sub-map are
        // the same object.
        EXPECT_EQ(StorageManager::StatisticsObject()["Experience"], std::to_string(run));
        EXPECT_EQ(StorageManager::UnlocksObject()["Ocean"], true);
        EXPECT_EQ(StorageManager::PlayfabObject()["Reset"], Json::object());
        EXPECT_EQ(StorageManager::SessionsObject()["count"], run);

        // Prepares the second run: the app state is loaded with "other" and "unlocks", so
        // "unlocks" is found while the remaining three sub-maps are added beside loaded entries.
        KeyValueStore::Shared().SetString(StorageManager::LOCAL_APP_STATE_KEY,
                                          JsonTags::Write(JsonTags::TagPlainValue(
                                              Json::object({{"other", 1}, {"unlocks", Json::object()}}))));
        Restart();
    }
}

TEST_F(StorageManagerTest, SavingAFinishedGameLeavesNoSavedGame) {
    auto board = ServicesTest::NewBoard();
    ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) { return b.Stage() == GameStage::Draw; });
    StorageManager::SaveGame(board);
    // Compares pointers: the manager keeps the shared board it was given and makes no copy.
    EXPECT_EQ(StorageManager::SavedGame(), board);
    EXPECT_FALSE(KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY).empty());
    Restart();
    // After the restart the game can only come from the stored text, so this also covers decoding.
    ASSERT_NE(StorageManager::SavedGame(), nullptr);
    EXPECT_EQ(StorageManager::SavedGame()->Stage(), GameStage::Draw);

    // Plays on with the original board, not with the copy decoded after the restart.
    ASSERT_TRUE(ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) {
        return b.Stage() == GameStage::GameOver;
    }));
    // Saving a finished game has the effect of clearing: no board is kept in memory and the stored
    // text becomes empty.
    StorageManager::SaveGame(board);
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY, "absent"), "");
    Restart();
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
}

TEST_F(StorageManagerTest, ABoardSavedByReferenceIsReadBackWhenAskedFor) {
    auto board = ServicesTest::NewBoard();
    ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) { return b.Stage() == GameStage::Meld; });
    // The board saved itself on every move, so the store holds it already.
    EXPECT_EQ(StorageManager::SavedGame(), board);
    // This overload receives no ownership. The manager still holds the same board through its
    // shared pointer, so that pointer is what SavedGame returns.
    StorageManager::SaveGame(*board);
    EXPECT_EQ(StorageManager::SavedGame(), board);

    StorageManager::ClearSavedGame();
    // After the clear the manager holds no pointer, and a plain reference cannot give it one. It
    // can only store the text and decode a new board when asked.
    StorageManager::SaveGame(*board);
    auto saved = StorageManager::SavedGame();
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved, board);
    // The two boards are different objects, so their encoded texts are compared to show that they
    // hold the same game.
    EXPECT_EQ(SavedGameCodec::ToText(*saved), SavedGameCodec::ToText(*board));
    StorageManager::ClearSavedGame();
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY, "absent"), "");
}

TEST_F(StorageManagerTest, EventQueuesComeBackWithTheirClassesAfterARestart) {
    const auto moment = ServicesTest::UtcMoment(2026, 12, 23, 14, 30);
    StorageManager::AddAppEvent(std::make_shared<GameEvent>(Vantrel::GameMode::Contract, Vantrel::Difficulty::Hard,
                                                            Vantrel::StatisticType::Victory));
    StorageManager::AddAppEvent(std::make_shared<SessionEvent>(3, moment));
    // A null event is ignored: the queue below has two entries, not three.
    StorageManager::AddAppEvent(nullptr);
    Restart();
    const auto& queue = StorageManager::PendingGameEvents();
    ASSERT_EQ(queue.size(), 2u);
    // The cast succeeds only if loading rebuilt the concrete class from its stored tag instead of
    // a plain AppEvent.
    auto game = std::dynamic_pointer_cast<GameEvent>(queue[0]);
    ASSERT_NE(game, nullptr);
    // The key joins mode, difficulty and statistic with hyphens, so all three must have survived.
    EXPECT_EQ(game->ToDictionary()["key"], "Contract-Hard-Victory");
    EXPECT_EQ(game->Value(), 1);
    auto session = std::dynamic_pointer_cast<SessionEvent>(queue[1]);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Count(), 3);
    EXPECT_EQ(session->Date(), moment);
    // The inventory queue was never used here, yet its key holds empty text: an empty queue is
    // written as "", not left out.
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::PENDING_INVENTORY_EVENTS_KEY, "absent"), "");

    StorageManager::ClearPendingGameEvents();
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::PENDING_GAME_EVENTS_KEY, "absent"), "");
}

TEST_F(StorageManagerTest, RemovingEventsLogsEachAndWritesNothing) {
    StorageManager::AddAppEvent(std::make_shared<GameEvent>(Vantrel::GameMode::Standard, Vantrel::Difficulty::Easy,
                                                            Vantrel::StatisticType::Loss));
    StorageManager::AddAppEvent(std::make_shared<SessionEvent>());
    // Taken before the removal, so that the last check can show the store was not rewritten.
    const std::string stored = KeyValueStore::Shared().GetString(StorageManager::PENDING_GAME_EVENTS_KEY);
    // Created after the events were added, so it catches only what the removal logs.
    LogCapture capture;
    // The predicate picks the events to remove, not those to keep: the session event stays.
    StorageManager::RemoveAppEvents([](const AppEvent& appEvent) { return appEvent.Type() == GameEvent::TYPE; });
    ASSERT_EQ(StorageManager::PendingGameEvents().size(), 1u);
    EXPECT_EQ(StorageManager::PendingGameEvents()[0]->Type(), SessionEvent::TYPE);
    EXPECT_TRUE(capture.Contains(LogLevel::Information, "Removing app event: Game"));
    // Memory now holds one event while the stored text still has both.
    EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::PENDING_GAME_EVENTS_KEY), stored);
}

// ----- Damaged stored maps and queues ---------------------------------------------------

struct DamagedValue {
    // Becomes part of the test name, so it must be unique and use only characters that GoogleTest
    // accepts there.
    const char* name;
    const char* key;
    std::string stored;
};

// Lets GoogleTest print the case name in its messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DamagedValue& value) { return out << value.name; }

const std::string kMapTag = JsonTags::STRING_ANY_MAP;
// Used as the outer tag of most queue cases, so that the list itself is well formed and only its
// contents are wrong.
const std::string kEventList = JsonTags::ListTag(JsonTags::ClassTag("AppEvent"));

// Builds maps nested in one another: Nested(2) gives a tagged map whose "a" is a tagged map whose
// "a" is 1.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"$type":")" + kMapTag + R"(","a":)";
    text += "1";
    // Closes as many objects as were opened, so the text is valid JSON and only its depth can be
    // the reason for refusing it.
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

// Each row breaks one stored value in one way: text cut short, a missing or unexpected tag, a
// wrong JSON type, too much nesting, or a list without its values. The key also decides which
// default the test expects.
const DamagedValue kDamagedValues[] = {
    {"AppStateNotJson", StorageManager::LOCAL_APP_STATE_KEY, "{\"$type\":"},
    {"AppStateUntagged", StorageManager::LOCAL_APP_STATE_KEY, R"({"statistics":{}})"},
    {"AppStateForeignTag", StorageManager::LOCAL_APP_STATE_KEY, R"({"$type":"System.IO.FileInfo, mscorlib"})"},
    {"AppStateAList", StorageManager::LOCAL_APP_STATE_KEY, R"({"$type":"std.vector`1[[std.any, std]], std","$values":[]})"},
    {"AppStateBareArray", StorageManager::LOCAL_APP_STATE_KEY, R"([1,2])"},
    {"AppStateTooDeep", StorageManager::LOCAL_APP_STATE_KEY, Nested(200)},
    {"SettingsListWithoutValues", StorageManager::LOCAL_SETTINGS_KEY,
     R"({"$type":")" + kMapTag + R"(","flags":{"$type":"std.vector`1[[std.any, std]], std"}})"},
    {"SettingsNumber", StorageManager::LOCAL_SETTINGS_KEY, "42"},
    {"QueueUnknownClass", StorageManager::PENDING_GAME_EVENTS_KEY,
     R"({"$type":")" + kEventList + R"(","$values":[{"$type":"Process, Rummy","properties":{}}]})"},
    {"QueueForeignModule", StorageManager::PENDING_GAME_EVENTS_KEY,
     R"({"$type":")" + kEventList + R"(","$values":[{"$type":"GameEvent, Other"}]})"},
    {"QueuePropertiesNotAMap", StorageManager::PENDING_INVENTORY_EVENTS_KEY,
     R"({"$type":")" + kEventList + R"(","$values":[{"$type":"GameEvent, Rummy","properties":7}]})"},
    {"QueueWrongListTag", StorageManager::PENDING_GAME_EVENTS_KEY, R"({"$type":"std.int32[], std","$values":[1]})"},
    {"QueueElementNotAnObject", StorageManager::PENDING_GAME_EVENTS_KEY,
     R"({"$type":")" + kEventList + R"(","$values":[5]})"},
};

// TEST_P needs a fixture with a parameter, so this one repeats the SetUp of StorageManagerTest.
class DamagedStoredValue : public ::testing::TestWithParam<DamagedValue> {
protected:
    void SetUp() override { ServicesTest::FreshStore(); }
};

TEST_P(DamagedStoredValue, IsLoggedAndReplacedByTheDefault) {
    // The flag and the event are good neighbours of the damaged value, there to show that they
    // survive.
    StorageManager::SetLocalFlag("kept", true);
    StorageManager::AddAppEvent(std::make_shared<SessionEvent>());
    // Written straight to the store behind the live manager, so the test also relies on Shutdown
    // not writing its own copy over it.
    KeyValueStore::Shared().SetString(GetParam().key, GetParam().stored);
    StorageManager::Shutdown();
    // Opened just before Start, so the message has to come from loading.
    LogCapture capture;
    StorageManager::Start();
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, std::string("Could not read ") + GetParam().key));

    const std::string key = GetParam().key;
    if (key == StorageManager::LOCAL_APP_STATE_KEY) {
        EXPECT_EQ(StorageManager::StatisticsObject(), Json::object());
    } else if (key == StorageManager::LOCAL_SETTINGS_KEY) {
        // The flag lived in the damaged settings map, so it is lost with it, and the default
        // entries return.
        EXPECT_FALSE(StorageManager::LocalFlag("kept"));
        EXPECT_EQ(StorageManager::LocalValue("unlocks"), Json::object());
    } else if (key == StorageManager::PENDING_GAME_EVENTS_KEY) {
        EXPECT_TRUE(StorageManager::PendingGameEvents().empty());
    } else {
        EXPECT_TRUE(StorageManager::PendingInventoryEvents().empty());
        // The session event went to the game queue, so damage to the inventory queue must leave it
        // in place.
        EXPECT_EQ(StorageManager::PendingGameEvents().size(), 1u);
    }
    // The other values are untouched by one damaged neighbour.
    if (key != StorageManager::LOCAL_SETTINGS_KEY) {
        EXPECT_TRUE(StorageManager::LocalFlag("kept"));
    }
}

// Uses the case name instead of an index, so a failure reads as .../AppStateNotJson and not .../0.
INSTANTIATE_TEST_SUITE_P(Values, DamagedStoredValue, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
