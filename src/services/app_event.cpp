#include "services/app_event.h"

#include <utility>

AppEvent::AppEvent() = default;

void AppEvent::SetProperties(Json value) {
    properties = value.is_object() ? std::move(value) : Json::object();
}

std::string AppEvent::Type() const {
    auto type = properties.find("type");
    if (type == properties.end() || !type->is_string()) return {};
    return type->get<std::string>();
}

AppEvent::Json AppEvent::ToDictionary() const { return properties; }

std::shared_ptr<AppEvent> AppEvent::FromDictionary(const Json& /*dict*/) { return nullptr; }

std::shared_ptr<AppEvent> AppEvent::CreateForClassName(const std::string& className) {
    if (className == "AppEvent") return std::make_shared<AppEvent>();
    return nullptr;
}
