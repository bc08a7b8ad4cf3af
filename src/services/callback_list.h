#pragma once
// A class-wide list of parameterless callbacks. Subscribe hands back a handle that
// removes its callback when it is destroyed; the older Add/Remove pair registers a
// callback with the object it belongs to, so that the object removes exactly its own
// callbacks when it goes away. Calls run in registration order on a snapshot:
// callbacks added during a call run from the next one, and one removed during a call
// is not called after its removal.
#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription.h"

class CallbackList {
public:
    using Callback = std::function<void()>;

    /// Appends `callback` for `owner` (any object address; nullptr for free functions).
    void Add(const void* owner, Callback callback) {
        state->entries.push_back({owner, ++state->next, std::make_shared<Callback>(std::move(callback))});
    }
    /// Removes every callback of `owner`.
    void Remove(const void* owner) {
        std::erase_if(state->entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    /// Appends `callback` for as long as the returned handle lives.
    [[nodiscard]] Platform::Subscription Subscribe(Callback callback) {
        Add(nullptr, std::move(callback));
        return Platform::Subscription([weak = std::weak_ptr<State>(state), serial = state->next] {
            if (auto live = weak.lock()) {
                std::erase_if(live->entries, [serial](const Entry& entry) { return entry.serial == serial; });
            }
        });
    }
    std::size_t Count() const { return state->entries.size(); }

    /// Calls every callback, in registration order.
    void Invoke() const {
        std::shared_ptr<State> held = state;
        const std::vector<Entry> snapshot = held->entries;
        for (const Entry& entry : snapshot) {
            if (*entry.callback && held->Holds(entry.serial)) (*entry.callback)();
        }
    }

private:
    struct Entry {
        const void* owner;
        unsigned long long serial;
        std::shared_ptr<Callback> callback;
    };
    struct State {
        std::vector<Entry> entries;
        unsigned long long next = 0;
        bool Holds(unsigned long long serial) const {
            for (const Entry& entry : entries) {
                if (entry.serial == serial) return true;
            }
            return false;
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
