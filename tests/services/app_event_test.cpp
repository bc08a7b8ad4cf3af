/*
 * Checks the two forms an event takes and the way back from one of them. The properties hold
 * enumeration numbers and a full UTC date, while the export dictionary holds a key of names or a
 * twelve-hour date. FromDictionary picks the class from the "type" entry and rebuilds the event. A
 * game entry that cannot be read gives no event, but a session entry falls back to default values.
 */
#include "services/app_event.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "services/game_event.h"
#include "services/session_event.h"
#include "utc_moment.h"

namespace {

using Json = AppEvent::Json;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::StatisticType;

// 2026-12-23 14:05:09 UTC.
Platform::Clock::TimePoint Afternoon() { return ServicesTest::UtcMoment(2026, 12, 23, 14, 5, 9); }

TEST(AppEventTest, AGameEventKeepsEnumerationValuesAndExportsTheNamedKey) {
    const GameEvent event(GameMode::ThreePlayers, Difficulty::Expert, StatisticType::Loss, 4);
    const Json& properties = event.Properties();
    EXPECT_EQ(properties["type"], "Game");
    // These numbers fix the enumeration values: reordering GameMode, Difficulty or StatisticType
    // fails here even though the named key would stay the same.
    EXPECT_EQ(properties["gameMode"], 1);
    EXPECT_EQ(properties["difficulty"], 3);
    EXPECT_EQ(properties["statisticType"], 2);
    EXPECT_EQ(event.ToDictionary(), Json::parse(R"({"type":"Game","key":"ThreePlayers-Expert-Loss","value":4})"));
    // Without a fourth argument the value is 1.
    EXPECT_EQ(GameEvent(GameMode::Standard, Difficulty::Easy, StatisticType::Victory).Value(), 1);
    EXPECT_EQ(GameEvent::CreateKey(GameMode::Standard, Difficulty::Easy, StatisticType::Victory),
              "Standard-Easy-Victory");
}

TEST(AppEventTest, ASessionEventExportsItsDateOnTheTwelveHourClock) {
    const SessionEvent event(2, Afternoon());
    EXPECT_EQ(event.Properties()["date"], "2026-12-23T14:05:09Z");
    // 14:05:09 is exported as 02:05:09, with nothing to mark the afternoon.
    EXPECT_EQ(event.ToDictionary(), Json::parse(R"({"type":"Session","date":"2026-12-23 02:05:09","count":2})"));
}

TEST(AppEventTest, ExportFormsAreReadBackIntoTheirClasses) {
    auto game = AppEvent::FromDictionary(
        GameEvent(GameMode::Contract, Difficulty::Medium, StatisticType::GameCount, 3).ToDictionary());
    auto asGame = std::dynamic_pointer_cast<GameEvent>(game);
    // The cast gives null both for a missing event and for one of another class, so this must hold
    // before the fields are read.
    ASSERT_NE(asGame, nullptr);
    EXPECT_EQ(asGame->GameMode(), GameMode::Contract);
    EXPECT_EQ(asGame->Difficulty(), Difficulty::Medium);
    EXPECT_EQ(asGame->StatisticType(), StatisticType::GameCount);
    EXPECT_EQ(asGame->Value(), 3);

    // A morning time reads back the same; the export form has no marker for the afternoon.
    const auto morning = Afternoon() - std::chrono::hours(12);
    auto session = std::dynamic_pointer_cast<SessionEvent>(
        AppEvent::FromDictionary(SessionEvent(5, morning).ToDictionary()));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Count(), 5);
    // Twelve hours before 14:05:09 is 02:05:09, which is written the same on both clocks and so
    // survives the round trip.
    EXPECT_EQ(session->Date(), morning);
}

TEST(AppEventTest, ExportFormsThatDoNotFitGiveNoEventOrTheDefaults) {
    // In order: not an object, no type, an unknown type, no key, a key of two parts, an unknown
    // difficulty name, and a key that is not text.
    const char* none[] = {
        R"([])",
        R"({"key":"Standard-Easy-Victory"})",
        R"({"type":"Inventory"})",
        R"({"type":"Game"})",
        R"({"type":"Game","key":"Standard-Easy"})",
        R"({"type":"Game","key":"Standard-Simple-Victory"})",
        R"({"type":"Game","key":7})",
    };
    for (const char* text : none) EXPECT_EQ(AppEvent::FromDictionary(Json::parse(text)), nullptr) << text;

    // The clock is fixed before reading so that the fallback date can be compared exactly.
    Platform::Clock::SetUtcNow(Afternoon());
    auto session = std::dynamic_pointer_cast<SessionEvent>(
        AppEvent::FromDictionary(Json::parse(R"({"type":"Session","date":"23/12/2026","count":"x"})")));
    ASSERT_NE(session, nullptr);
    // The count "x" is not a number, so the default of 1 is used.
    EXPECT_EQ(session->Count(), 1);
    EXPECT_EQ(session->Date(), Afternoon());  // unreadable date: now
    Platform::Clock::UseRealDateTime();
}

TEST(AppEventTest, OnlyTheKnownClassesAreCreatedByName) {
    EXPECT_NE(std::dynamic_pointer_cast<GameEvent>(AppEvent::CreateForClassName("GameEvent")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SessionEvent>(AppEvent::CreateForClassName("SessionEvent")), nullptr);
    // The base class can also be created by name. Names must match exactly, so another case or a
    // namespace prefix gives null.
    EXPECT_NE(AppEvent::CreateForClassName("AppEvent"), nullptr);
    for (const char* name : {"", "gameevent", "Vantrel.GameEvent", "System.Object"}) {
        EXPECT_EQ(AppEvent::CreateForClassName(name), nullptr) << name;
    }
}

}  // namespace
