#pragma once
// A queued app event (a finished game, a session) waiting for a later synchronisation.
// All of its data is one persisted map, `properties`; the subclasses only give it shape.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class AppEvent {
public:
    using Json = nlohmann::ordered_json;

    AppEvent();
    virtual ~AppEvent() = default;

    /// The persisted map of the event (text -> any value).
    const Json& Properties() const { return properties; }
    void SetProperties(Json value);
    /// The entry "type" of the properties ("Game", "Session"); empty when absent.
    std::string Type() const;

    /// The export form of the event; the base class gives a copy of its properties.
    virtual Json ToDictionary() const;
    /// The class name written in the event's type tag ("GameEvent").
    virtual const char* ClassName() const { return "AppEvent"; }

    /// Rebuilds an event from its export form: a GameEvent for "type" "Game", a
    /// SessionEvent for "Session", nullptr for anything else.
    static std::shared_ptr<AppEvent> FromDictionary(const Json& dict);
    /// A new, empty event of the class named in a type tag; nullptr for any other name.
    static std::shared_ptr<AppEvent> CreateForClassName(const std::string& className);

protected:
    Json properties = Json::object();
};
