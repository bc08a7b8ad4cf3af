// Subscription handles over the class-wide callback lists and the notification hub:
// a handle's callback is called while it lives and never after it is gone, handles
// move, and a handle that outlives its list does no harm.
#include "platform/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/callback_list.h"
#include "services/notification_manager.h"

namespace {

TEST(SubscriptionTest, ACallbackListCallsEachLiveHandleAndForgetsItWhenItGoes) {
    CallbackList list;
    std::vector<std::string> calls;
    Platform::Subscription first = list.Subscribe([&] { calls.push_back("first"); });
    {
        Platform::Subscription second = list.Subscribe([&] { calls.push_back("second"); });
        list.Add(&calls, [&] { calls.push_back("owned"); });
        list.Invoke();
    }
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "owned", "first", "owned"}));
    // Moving keeps the one subscription; cancelling twice removes it once.
    Platform::Subscription moved = std::move(first);
    EXPECT_FALSE(first.Active());
    moved.Cancel();
    moved.Cancel();
    list.Remove(&calls);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(SubscriptionTest, AHandleRemovedDuringACallIsNotCalledAfterItAndOneLeftOverAListIsHarmless) {
    Platform::Subscription survivor;
    {
        CallbackList list;
        int later = 0;
        Platform::Subscription second;
        Platform::Subscription first = list.Subscribe([&] { second.Cancel(); });
        second = list.Subscribe([&] { ++later; });
        list.Invoke();
        EXPECT_EQ(later, 0);
        survivor = list.Subscribe([] {});
    }
    // The list is gone; the handle's cancel finds nothing to remove.
    survivor.Cancel();
    EXPECT_FALSE(survivor.Active());
}

TEST(SubscriptionTest, TheHubDeliversToAHandleOnlyUnderItsNameAndOnlyWhileItLives) {
    const std::string name = "SubscriptionTest.Name";
    const std::string other = "SubscriptionTest.Other";
    int seen = 0;
    {
        Platform::Subscription handle = NotificationManager::Subscribe(name, [&](const Notification&) { ++seen; });
        Platform::Subscription second = NotificationManager::Subscribe(other, [&](const Notification&) { ++seen; });
        NotificationManager::PostNotification(nullptr, name);
        second.Cancel();
        NotificationManager::PostNotification(nullptr, other);
        EXPECT_EQ(seen, 1);
        EXPECT_TRUE(NotificationManager::HasObservers(name));
    }
    NotificationManager::PostNotification(nullptr, name);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(NotificationManager::HasObservers(name));
}

}  // namespace
