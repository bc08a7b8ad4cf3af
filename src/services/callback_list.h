#pragma once
// A class-wide list of parameterless callbacks, each registered with the object it
// belongs to, so that the object removes exactly its own callbacks when it goes away.
// Calls run in registration order on a snapshot: callbacks added or removed during a
// call take effect from the next one.
#include <functional>
#include <vector>

class CallbackList {
public:
    using Callback = std::function<void()>;

    /// Appends `callback` for `owner` (any object address; nullptr for free functions).
    void Add(const void* owner, Callback callback) { entries.push_back({owner, std::move(callback)}); }
    /// Removes every callback of `owner`.
    void Remove(const void* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    /// Calls every callback, in registration order.
    void Invoke() const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) {
            if (entry.callback) entry.callback();
        }
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
    };
    std::vector<Entry> entries;
};
