/*
 * The static calls forward to the calling thread's instance, whose map leads from a name to its
 * registrations. Posting wraps sender, name and payload in a Notification, looks up the list and
 * runs a copy of it, so callbacks may register, remove or post again during a delivery. Removal
 * matches the observer's address alone, and Subscribe supplies a private address so that its
 * handle can undo exactly one registration. A registration sits in the map of the thread that made
 * it, so it has to be removed on that same thread.
 */
#include "services/notification_manager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/log.h"

thread_local NotificationManager* NotificationManager::sharedManager = nullptr;

NotificationManager& NotificationManager::SharedManager() {
    // Lives until the process ends: registrations persist across scene changes.
    if (sharedManager == nullptr) sharedManager = new NotificationManager();
    return *sharedManager;
}

void NotificationManager::DropThreadInstance() {
    // Deleting null does nothing, so a thread that never used the hub may call this too.
    delete sharedManager;
    // Without the reset, the next SharedManager call would return the deleted instance instead of
    // making a new one.
    sharedManager = nullptr;
}

void NotificationManager::AddObserver(const std::string& name, ObserverCallback callback) {
    SharedManager()._AddObserver(name, std::move(callback));
}

void NotificationManager::AddObserver(const std::string& name, const void* observer,
                                      std::function<void(const Notification&)> callback) {
    SharedManager()._AddObserver(name, ObserverCallback{observer, std::move(callback)});
}

Platform::Subscription NotificationManager::Subscribe(const std::string& name,
                                                     std::function<void(const Notification&)> callback) {
    // The registration's own key: a byte that lives as long as the handle's cancel.
    auto key = std::make_shared<char>(0);
    AddObserver(name, key.get(), std::move(callback));
    // The lambda's copy of key keeps the byte allocated, so no other Subscribe can be given the
    // same address while this registration stands.
    return Platform::Subscription([key, name] { RemoveObserver(key.get(), name); });
}

void NotificationManager::RemoveObserver(const void* observer) {
    // The empty name selects the sweep over every list in _RemoveObserver.
    SharedManager()._RemoveObserver(observer, std::string());
}

void NotificationManager::RemoveObserver(const void* observer, const std::string& name) {
    SharedManager()._RemoveObserver(observer, name);
}

void NotificationManager::PostNotification(const void* aSender, const std::string& aName) {
    SharedManager().PostNotification(Notification(aSender, aName));
}

void NotificationManager::PostNotification(const void* aSender, const std::string& aName,
                                           std::any aData) {
    SharedManager().PostNotification(Notification(aSender, aName, std::move(aData)));
}

bool NotificationManager::HasObservers(const std::string& name) {
    return SharedManager().notifications.count(name) > 0;
}

void NotificationManager::_AddObserver(const std::string& name, ObserverCallback callback) {
    if (name.empty()) {
        Platform::Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    notifications[name].push_back(std::move(callback));
}

namespace {

// Drops every registration of `observer` from one list; duplicates all go.
void RemoveFromList(std::vector<ObserverCallback>& list, const void* observer) {
    // remove_if keeps the remaining entries in order, so a removal does not disturb the order of
    // delivery.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [observer](const ObserverCallback& entry) { return entry.target == observer; }),
               list.end());
}

}  // namespace

void NotificationManager::_RemoveObserver(const void* observer, const std::string& name) {
    if (!name.empty()) {
        auto found = notifications.find(name);
        if (found == notifications.end()) return;
        RemoveFromList(found->second, observer);
        // HasObservers tests for the key alone, so an emptied list left here would make it answer
        // true.
        if (found->second.empty()) notifications.erase(found);
        return;
    }
    // Every list; the names that emptied are deleted after the walk, not during it.
    std::vector<std::string> emptied;
    for (auto& [listName, list] : notifications) {
        if (list.empty()) continue;
        RemoveFromList(list, observer);
        if (list.empty()) emptied.push_back(listName);
    }
    // Erasing inside the loop above would invalidate the iterator that the loop advances next.
    for (const std::string& listName : emptied) notifications.erase(listName);
}

void NotificationManager::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        Platform::Log::Error("Null name sent to PostNotification.");
        return;
    }
    auto found = notifications.find(aNotification.name);
    if (found == notifications.end()) return;
    // A snapshot: observers added or removed by an observer do not change this delivery.
    const std::vector<ObserverCallback> snapshot = found->second;
    // If A removes B while handling this post, B is still called; the removal counts from the next
    // post.
    for (const ObserverCallback& observer : snapshot) {
        // Calling an empty std::function would throw, so such a registration is passed over.
        if (!observer.function) continue;
        // The try sits inside the loop so that one throwing observer does not keep the later ones
        // from being called.
        try {
            observer.function(aNotification);
        } catch (const std::exception& error) {
            // C++ exceptions carry no stack trace; the exception's type stands in for it.
            Platform::Log::Error("Exception when posting notification " + aNotification.name + ": " +
                                 error.what() + "\n" + typeid(error).name());
            Platform::Log::Exception(error.what());
        } catch (...) {
            Platform::Log::Error("Exception when posting notification " + aNotification.name +
                                 ": unknown exception\n");
            Platform::Log::Exception("unknown exception");
        }
    }
}
