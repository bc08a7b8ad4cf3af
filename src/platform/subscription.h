#pragma once
// Subscription: the handle of one registered callback (an engine event, a callback
// list, an observer of the notification hub) that takes the callback away again when
// the handle is destroyed or cancelled. An object that keeps the handles of what it
// listens to as members can never leave a callback behind; a handle whose source has
// already gone cancels nothing and does no harm.
#include <functional>
#include <utility>

namespace Platform {

class Subscription {
public:
    /// An empty handle: cancels nothing.
    Subscription() = default;
    /// A handle that runs `cancel` once, when it is cancelled or destroyed.
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    ~Subscription() { Cancel(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    /// Cancels what this handle held, then takes over the other's subscription.
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }

    /// Removes the callback now (later calls do nothing).
    void Cancel() {
        if (auto run = std::exchange(cancel, nullptr)) run();
    }
    /// Whether the handle still holds a callback.
    bool Active() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

}  // namespace Platform
