// Engine events: handles remove their callback when they go, even after the event's
// owner has gone; a handler may destroy the event's owner while it is being raised;
// a copy keeps the callbacks it had but not the original's handles.
#include "engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(EventTest, HandlesRemoveTheirCallbacksAndOutliveTheEventHarmlessly) {
    auto event = std::make_unique<Engine::EventOf<int>>();
    std::vector<int> seen;
    Platform::Subscription handle = event->Subscribe([&](int v) { seen.push_back(v); });
    {
        Platform::Subscription brief = event->Subscribe([&](int v) { seen.push_back(-v); });
        event->Invoke(1);
    }
    event->Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 2}));
    event.reset();
    handle.Cancel();
    EXPECT_FALSE(handle.Active());
}

TEST(EventTest, AHandlerMayDestroyTheEventsOwnerAndOneRemovedMidCallIsSkipped) {
    struct Owner {
        Engine::Event done;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    Platform::Subscription second;
    Platform::Subscription first = owner->done.Subscribe([&] {
        second.Cancel();
        owner.reset();
    });
    second = owner->done.Subscribe([&] { ++after; });
    owner->done.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ACopyStartsWithTheSameCallbacksButTheOriginalsHandlesDoNotReachIt) {
    Engine::Event original;
    int calls = 0;
    Platform::Subscription handle = original.Subscribe([&] { ++calls; });
    Engine::Event copy = original;
    handle.Cancel();
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
