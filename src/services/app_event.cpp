/*
 * Turns stored JSON back into event objects by two routes. FromDictionary reads the export form
 * and lets its "type" entry pick the subclass, while CreateForClassName makes a blank event whose
 * map can be set afterwards. Both answer null for a kind they do not know.
 */
#include "services/app_event.h"

#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "rules/rummy_enums.h"
#include "services/game_event.h"
#include "services/json_tags.h"
#include "services/session_event.h"

AppEvent::AppEvent() = default;

void AppEvent::SetProperties(Json value) {
    // Anything but an object becomes an empty one, so Type can search the map without checking its
    // kind.
    properties = value.is_object() ? std::move(value) : Json::object();
}

std::string AppEvent::Type() const {
    auto type = properties.find("type");
    if (type == properties.end() || !type->is_string()) return {};
    return type->get<std::string>();
}

AppEvent::Json AppEvent::ToDictionary() const { return properties; }

std::shared_ptr<AppEvent> AppEvent::FromDictionary(const Json& dict) {
    if (!dict.is_object()) return nullptr;
    auto type = dict.find("type");
    if (type == dict.end() || !type->is_string()) return nullptr;
    if (*type == GameEvent::TYPE) {
        auto key = dict.find("key");
        if (key == dict.end() || !key->is_string()) return nullptr;
        const std::string text = key->get<std::string>();
        // The first two dashes split the key: in "a-bc-d" they sit at 1 and 4, giving "a", "bc"
        // and "d". A third dash would stay in the last part.
        const auto first = text.find('-');
        const auto second = first == std::string::npos ? first : text.find('-', first + 1);
        if (second == std::string::npos) {
            Platform::Log::Warning("Game event key \"" + text + "\" is not mode-difficulty-statistic");
            return nullptr;
        }
        Vantrel::GameMode mode = Vantrel::GameMode::Standard;
        Vantrel::Difficulty difficulty = Vantrel::Difficulty::Easy;
        Vantrel::StatisticType statistic = Vantrel::StatisticType::GameCount;
        // The starting values above never reach an event, because one part that fails to parse
        // rejects the whole key.
        const bool parsed = Vantrel::Enums::TryParse(text.substr(0, first), mode, mode) &&
                            Vantrel::Enums::TryParse(text.substr(first + 1, second - first - 1), difficulty, difficulty) &&
                            Vantrel::Enums::TryParse(text.substr(second + 1), statistic, statistic);
        if (!parsed) {
            Platform::Log::Warning("Game event key \"" + text + "\" names no mode, difficulty or statistic");
            return nullptr;
        }
        auto value = dict.find("value");
        // An event without a "value" entry counts as 1.
        const int amount = value == dict.end() ? 1 : static_cast<int>(JsonTags::ToInteger(*value, 1));
        return std::make_shared<GameEvent>(mode, difficulty, statistic, amount);
    }
    if (*type == SessionEvent::TYPE) {
        auto count = dict.find("count");
        const std::int64_t sessions = count == dict.end() ? 1 : JsonTags::ToInteger(*count, 1);
        auto date = dict.find("date");
        std::optional<SessionEvent::TimePoint> moment;
        if (date != dict.end() && date->is_string()) moment = SessionEvent::FromExportText(date->get<std::string>());
        // A missing or non-text date leaves the moment empty, and the session is then dated now.
        return std::make_shared<SessionEvent>(sessions, moment ? *moment : Platform::Clock::UtcNow());
    }
    return nullptr;
}

std::shared_ptr<AppEvent> AppEvent::CreateForClassName(const std::string& className) {
    // The only classes a stored queue may name.
    if (className == "AppEvent") return std::make_shared<AppEvent>();
    // These are class names, not the "type" texts that FromDictionary compares with.
    if (className == "GameEvent") return std::make_shared<GameEvent>();
    if (className == "SessionEvent") return std::make_shared<SessionEvent>();
    return nullptr;
}
