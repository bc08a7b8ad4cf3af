/*
 * Keeps one game statistic as entries of the JSON properties, with enums stored as their integer
 * values. The getters read those entries back through Entry, which supplies a default for what is
 * absent, and ToDictionary builds its output from the getters. An event made by the default
 * constructor is therefore readable before its other entries are filled in.
 */
#include "services/game_event.h"

#include "services/json_tags.h"

using Vantrel::Enums::Name;

GameEvent::GameEvent() {
    properties["type"] = TYPE;
    properties["value"] = 1;
}

GameEvent::GameEvent(Vantrel::GameMode gameMode, Vantrel::Difficulty difficulty,
                     Vantrel::StatisticType statisticType, int value) {
    properties["type"] = TYPE;
    properties["statisticType"] = static_cast<int>(statisticType);
    properties["gameMode"] = static_cast<int>(gameMode);
    properties["difficulty"] = static_cast<int>(difficulty);
    properties["value"] = value;
}

namespace {

// The fallback serves both a missing entry and one that ToInteger can't read. For Value, a stored
// text "5" gives 5, while no entry gives 1.
std::int64_t Entry(const AppEvent::Json& properties, const char* name, std::int64_t fallback) {
    auto found = properties.find(name);
    return found == properties.end() ? fallback : JsonTags::ToInteger(*found, fallback);
}

}  // namespace

Vantrel::GameMode GameEvent::GameMode() const {
    return static_cast<Vantrel::GameMode>(Entry(properties, "gameMode", 0));
}
Vantrel::Difficulty GameEvent::Difficulty() const {
    return static_cast<Vantrel::Difficulty>(Entry(properties, "difficulty", 0));
}
Vantrel::StatisticType GameEvent::StatisticType() const {
    return static_cast<Vantrel::StatisticType>(Entry(properties, "statisticType", 0));
}
int GameEvent::Value() const { return static_cast<int>(Entry(properties, "value", 1)); }

std::string GameEvent::CreateKey(Vantrel::GameMode gameMode, Vantrel::Difficulty difficulty,
                                 Vantrel::StatisticType statisticType) {
    return Name(gameMode) + "-" + Name(difficulty) + "-" + Name(statisticType);
}

AppEvent::Json GameEvent::ToDictionary() const {
    Json dict = Json::object();
    dict["type"] = Type();
    // The key is derived from the current entries on each call; a missing enum entry takes part as
    // the enumerator with value 0.
    dict["key"] = CreateKey(GameMode(), Difficulty(), StatisticType());
    dict["value"] = Value();
    return dict;
}
