/*
 * Sends calls out to one installed plug-in and brings answers back to handlers registered by
 * object name. Both the plug-in and the receiver list are function-local statics built on first
 * use, so they are ready even when another static initialiser calls in.
 */
#include "services/android_bridge.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "services/android_bridge_desktop_plugin.h"

namespace {

struct Receiver {
    std::string objectName;
    const void* owner;
    AndroidBridge::MessageHandler handler;
};

// Starts out holding the desktop plug-in, and SetPlugin replaces null with a new one, so
// CallStatic can use the pointer unchecked.
std::shared_ptr<AndroidPlugin>& Plugin() {
    static std::shared_ptr<AndroidPlugin> plugin = std::make_shared<AndroidBridgeDesktopPlugin>();
    return plugin;
}

std::vector<Receiver>& Receivers() {
    static std::vector<Receiver> receivers;
    return receivers;
}

}  // namespace

void AndroidBridge::CallStatic(const std::string& className, const std::string& methodName) {
    // A local copy keeps the plug-in alive even if the call installs another.
    std::shared_ptr<AndroidPlugin> plugin = Plugin();
    plugin->CallStatic(className, methodName);
}

void AndroidBridge::SetPlugin(std::shared_ptr<AndroidPlugin> plugin) {
    Plugin() = plugin ? std::move(plugin) : std::make_shared<AndroidBridgeDesktopPlugin>();
}

void AndroidBridge::AddReceiver(const std::string& objectName, const void* owner, MessageHandler handler) {
    Receivers().push_back({objectName, owner, std::move(handler)});
}

void AndroidBridge::RemoveReceiver(const void* owner) {
    std::erase_if(Receivers(), [owner](const Receiver& receiver) { return receiver.owner == owner; });
}

bool AndroidBridge::SendMessage(const std::string& objectName, const std::string& methodName,
                                const std::string& message) {
    const auto& receivers = Receivers();
    // Searching from the back lets a newer receiver hide an older one of the same name; once the
    // newer owner is removed, the older one gets the answers again.
    auto found = std::find_if(receivers.rbegin(), receivers.rend(),
                              [&](const Receiver& receiver) { return receiver.objectName == objectName; });
    if (found == receivers.rend()) {
        Platform::Log::Warning("Native message " + methodName + " for \"" + objectName +
                               "\" has no receiver");
        return false;
    }
    // The handler may remove its receiver; call a copy.
    MessageHandler handler = found->handler;
    // Calling an empty std::function would throw, so it is skipped, but the message still counts
    // as delivered.
    if (handler) handler(methodName, message);
    return true;
}
