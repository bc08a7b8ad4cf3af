#pragma once
// The broadcast hub: posters announce named notifications, and every
// callback registered under that name is called at once, in registration order.
// Posters and observers never know each other; every other call in the app is direct.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/subscription.h"
#include "services/notification.h"

/// One registration: the callback and the observer object it belongs to. Removal
/// matches on `target`, so every registration names the object that owns it.
struct ObserverCallback {
    const void* target = nullptr;
    std::function<void(const Notification&)> function;
};

class NotificationManager {
public:
    /// The one instance of the calling thread, created on first use and kept until the
    /// process ends (or DropThreadInstance). The game has one thread; games played on
    /// several threads at once (the simulator) each post to the observers of their own.
    static NotificationManager& SharedManager();
    /// Deletes the calling thread's instance with its registrations: a thread that used
    /// the hub calls it before it ends. The next use makes a new one.
    static void DropThreadInstance();

    /// Appends `callback` to the list for `name`. No duplicate check: a callback added
    /// twice is called twice per post. An empty name is logged and ignored.
    static void AddObserver(const std::string& name, ObserverCallback callback);
    /// Same as above, with the observer object and its function given apart.
    static void AddObserver(const std::string& name, const void* observer,
                            std::function<void(const Notification&)> callback);

    /// Registers `callback` under `name` for as long as the returned handle lives: the
    /// way screens observe, so that none leaves a callback behind.
    [[nodiscard]] static Platform::Subscription Subscribe(const std::string& name,
                                                          std::function<void(const Notification&)> callback);

    /// Removes every callback of `observer` under every name. Observers call this when
    /// they are disabled or destroyed, so that no callback outlives its object.
    static void RemoveObserver(const void* observer);
    /// Removes every callback of `observer` under `name` (under every name when empty).
    static void RemoveObserver(const void* observer, const std::string& name);

    /// Delivers a notification without payload to the observers of `aName`.
    static void PostNotification(const void* aSender, const std::string& aName);
    /// Delivers a notification with payload. Delivery is synchronous and complete when
    /// this returns; an exception in an observer is logged and never reaches the poster.
    static void PostNotification(const void* aSender, const std::string& aName, std::any aData);

    /// Whether anything is registered under `name` (a name whose list empties is removed).
    static bool HasObservers(const std::string& name);

private:
    NotificationManager() = default;

    void _AddObserver(const std::string& name, ObserverCallback callback);
    void _RemoveObserver(const void* observer, const std::string& name);
    void PostNotification(const Notification& aNotification);

    /// Name to its observers in registration order. A name is present only while its
    /// list is non-empty after a removal.
    std::map<std::string, std::vector<ObserverCallback>> notifications;

    /// The live instance of the thread, created by SharedManager() on first use.
    static thread_local NotificationManager* sharedManager;
};
