#pragma once
// A list of callbacks without arguments (an engine event that templates wire to
// handlers). Add returns a token for Remove; Invoke calls a snapshot, so handlers may
// add or remove others (or themselves) while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <typename... Args>
class EventOf {
public:
    using Handler = std::function<void(Args...)>;
    std::uint64_t Add(Handler handler) {
        handlers_.emplace_back(++next_, std::move(handler));
        return next_;
    }
    void Remove(std::uint64_t token) {
        std::erase_if(handlers_, [&](const auto& h) { return h.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [token, handler] : snapshot) {
            if (handler) handler(args...);
        }
    }

private:
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t next_ = 0;
};

using Event = EventOf<>;

}  // namespace Engine
