#pragma once
// A list of callbacks (an engine event that templates wire to handlers). Subscribe
// returns a handle that removes its callback when destroyed, even if the event has
// gone first; Add returns a token for Remove, for callbacks that live exactly as long
// as the event's owner (a dialog's own buttons). Invoke calls a snapshot, so handlers
// may add or remove others (or themselves) while it runs; a callback removed during a
// call is not called after its removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/subscription.h"

namespace Engine {

template <typename... Args>
class EventOf {
public:
    using Handler = std::function<void(Args...)>;

    EventOf() = default;
    // A copy (of a template's settings, say) starts with the same callbacks and goes
    // its own way; handles of the original do not reach it.
    EventOf(const EventOf& other) : state_(std::make_shared<State>(*other.state_)) {}
    EventOf& operator=(const EventOf& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    std::uint64_t Add(Handler handler) {
        state_->handlers.emplace_back(++state_->next, std::make_shared<Handler>(std::move(handler)));
        return state_->next;
    }
    void Remove(std::uint64_t token) { state_->Remove(token); }
    /// Adds `handler` for as long as the returned handle lives.
    [[nodiscard]] Platform::Subscription Subscribe(Handler handler) {
        std::uint64_t token = Add(std::move(handler));
        return Platform::Subscription([weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock()) state->Remove(token);
        });
    }
    void Clear() { state_->handlers.clear(); }
    bool Empty() const { return state_->handlers.empty(); }
    std::size_t Count() const { return state_->handlers.size(); }
    void Invoke(Args... args) const {
        // The state is held for the call: a handler may destroy the event's owner.
        std::shared_ptr<State> state = state_;
        auto snapshot = state->handlers;
        for (auto& [token, handler] : snapshot) {
            if (*handler && state->Holds(token)) (*handler)(args...);
        }
    }

private:
    struct State {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
        std::uint64_t next = 0;
        void Remove(std::uint64_t token) {
            std::erase_if(handlers, [&](const auto& h) { return h.first == token; });
        }
        bool Holds(std::uint64_t token) const {
            for (const auto& h : handlers) {
                if (h.first == token) return true;
            }
            return false;
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

using Event = EventOf<>;

}  // namespace Engine
