/*
 * Checks the notification hub through its static calls: delivery order and contents, removal by
 * observer and by name, changes made while a post is being delivered, throwing observers, empty
 * names and the separation of threads. Most tests register a Recorder, post, and then compare the
 * names it has seen. Registrations stay in the thread's hub when a test ends unless they are
 * removed, so Recorder removes its own on destruction, while callbacks registered under the
 * address of a plain int are removed by hand before the locals they capture go away.
 */
#include "services/notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "services/notifications.h"

namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Observers are plain objects; their address is what removal matches on.
struct Recorder {
    // One entry for each delivery, so the size counts calls and a repeated name means a repeated
    // call.
    std::vector<std::string> seen;
    void Observe(const std::string& name) {
        // The object's address is both the removal key and what the callback captures, so a
        // Recorder must not be copied or moved once it observes.
        NotificationManager::AddObserver(name, this, [this](const Notification& n) { seen.push_back(n.name); });
    }
    // Removes every name at once. It also runs after a test has already removed the recorder,
    // which must be harmless.
    ~Recorder() { NotificationManager::RemoveObserver(this); }
};

// The hub is the thread's; every test uses names of its own.
class NotificationManagerTest : public ::testing::Test {
protected:
    // Gives, for example, "RemovalUnderOneNameLeavesTheOthers.One". It works only while a test is
    // running, since otherwise there is no current test info.
    std::string Name(const std::string& suffix) const {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "." + suffix;
    }
};

TEST_F(NotificationManagerTest, DeliversSenderNameAndPayloadInRegistrationOrder) {
    int sender = 0;
    std::vector<int> order;
    const void* seenSender = nullptr;
    int seenPayload = 0;
    // Used here only as keys. They are declared after the captured locals and so destroyed first,
    // which takes the callbacks out while their references are still valid.
    Recorder first, second;
    NotificationManager::AddObserver(Name("A"), &first, [&](const Notification& n) {
        order.push_back(1);
        seenSender = n.sender;
        // The cast needs the exact stored type; the literal 42 is posted as an int.
        seenPayload = std::any_cast<int>(n.data);
    });
    NotificationManager::AddObserver(Name("A"), &second, [&](const Notification&) { order.push_back(2); });
    NotificationManager::PostNotification(&sender, Name("A"), 42);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenPayload, 42);
}

TEST_F(NotificationManagerTest, PostWithoutObserversDoesNothingAndLogsNothing) {
    LogCapture capture;
    NotificationManager::PostNotification(nullptr, Name("Nobody"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(NotificationManager::HasObservers(Name("Nobody")));
}

TEST_F(NotificationManagerTest, DuplicateRegistrationIsCalledTwiceAndRemovedTogether) {
    Recorder recorder;
    recorder.Observe(Name("Twice"));
    recorder.Observe(Name("Twice"));
    NotificationManager::PostNotification(nullptr, Name("Twice"));
    EXPECT_EQ(recorder.seen.size(), 2u);
    // One call takes out both registrations; the second post below would otherwise raise the size
    // to 3 or 4.
    NotificationManager::RemoveObserver(&recorder);
    EXPECT_FALSE(NotificationManager::HasObservers(Name("Twice")));
    NotificationManager::PostNotification(nullptr, Name("Twice"));
    EXPECT_EQ(recorder.seen.size(), 2u);
}

TEST_F(NotificationManagerTest, RemovalUnderEveryNameKeepsOtherObservers) {
    Recorder leaving, staying;
    leaving.Observe(Name("Shared"));
    leaving.Observe(Name("Alone"));
    staying.Observe(Name("Shared"));
    NotificationManager::RemoveObserver(&leaving);
    EXPECT_FALSE(NotificationManager::HasObservers(Name("Alone")));
    EXPECT_TRUE(NotificationManager::HasObservers(Name("Shared")));
    NotificationManager::PostNotification(nullptr, Name("Shared"));
    EXPECT_TRUE(leaving.seen.empty());
    EXPECT_EQ(staying.seen.size(), 1u);
}

TEST_F(NotificationManagerTest, RemovalUnderOneNameLeavesTheOthers) {
    Recorder recorder;
    recorder.Observe(Name("One"));
    recorder.Observe(Name("Two"));
    // Only the pair of this observer and "One" goes, so of the two posts only "Two" arrives.
    NotificationManager::RemoveObserver(&recorder, Name("One"));
    NotificationManager::PostNotification(nullptr, Name("One"));
    NotificationManager::PostNotification(nullptr, Name("Two"));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{Name("Two")}));
    // Unknown observer or name: nothing happens, nothing is logged.
    LogCapture capture;
    int stranger = 0;
    NotificationManager::RemoveObserver(&stranger, Name("Two"));
    NotificationManager::RemoveObserver(&recorder, Name("Missing"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(NotificationManager::HasObservers(Name("Two")));
}

TEST_F(NotificationManagerTest, ObserverRemovedDuringDeliveryIsStillCalledThatOnce) {
    Recorder victim;
    int remover = 0;
    // Registered before the victim, so the removal happens before the victim's turn in the same
    // post. In the opposite order the victim would already have been called and the test would
    // show nothing.
    NotificationManager::AddObserver(Name("Snap"), &remover,
                                     [&](const Notification&) { NotificationManager::RemoveObserver(&victim); });
    victim.Observe(Name("Snap"));
    NotificationManager::PostNotification(nullptr, Name("Snap"));
    EXPECT_EQ(victim.seen.size(), 1u);
    NotificationManager::PostNotification(nullptr, Name("Snap"));
    EXPECT_EQ(victim.seen.size(), 1u);
    // The callback refers to victim, a local, and an int has no destructor to remove it.
    NotificationManager::RemoveObserver(&remover);
}

TEST_F(NotificationManagerTest, ObserverAddedDuringDeliveryWaitsForTheNextPost) {
    Recorder late;
    int adder = 0;
    bool added = false;
    NotificationManager::AddObserver(Name("Grow"), &adder, [&](const Notification&) {
        // The flag keeps the second post from registering late once more.
        if (!added) late.Observe(Name("Grow"));
        added = true;
    });
    NotificationManager::PostNotification(nullptr, Name("Grow"));
    EXPECT_TRUE(late.seen.empty());
    NotificationManager::PostNotification(nullptr, Name("Grow"));
    EXPECT_EQ(late.seen.size(), 1u);
    NotificationManager::RemoveObserver(&adder);
}

TEST_F(NotificationManagerTest, ThrowingObserverIsLoggedAndTheNextIsStillCalled) {
    int thrower = 0;
    Recorder after;
    // Goes first, so that the exception comes before the other observer's turn.
    NotificationManager::AddObserver(Name("Boom"), &thrower,
                                     [](const Notification&) { throw std::runtime_error("observer failed"); });
    after.Observe(Name("Boom"));
    LogCapture capture;
    EXPECT_NO_THROW(NotificationManager::PostNotification(nullptr, Name("Boom")));
    // One failure gives two log entries: an Error with the notification's name, and an Exception
    // with the bare message.
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Exception when posting notification " + Name("Boom") + ": observer failed\n"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "observer failed"));
    EXPECT_EQ(after.seen.size(), 1u);
    NotificationManager::RemoveObserver(&thrower);
}

TEST_F(NotificationManagerTest, EmptyNameIsRefusedForRegistrationAndPosting) {
    Recorder recorder;
    LogCapture capture;
    // Refused with a log line, not an exception, so the later post under "" has nobody to reach.
    recorder.Observe("");
    EXPECT_TRUE(capture.Contains(LogLevel::Information, "Null name specified for notification in AddObserver."));
    EXPECT_FALSE(NotificationManager::HasObservers(""));
    NotificationManager::PostNotification(nullptr, "");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Null name sent to PostNotification."));
    EXPECT_TRUE(recorder.seen.empty());
    // Removal under the empty name means every name.
    recorder.Observe(Name("X"));
    NotificationManager::RemoveObserver(&recorder, "");
    EXPECT_FALSE(NotificationManager::HasObservers(Name("X")));
}

// A game played on a thread of its own (the simulator's) posts to its thread's observers
// only; the hub of the main thread neither hears it nor loses its registrations.
TEST_F(NotificationManagerTest, EachThreadHasAHubOfItsOwn) {
    const std::string name = Name("Thread");
    Recorder onMain;
    onMain.Observe(name);
    std::vector<std::string> seenOnWorker;
    std::thread worker([&] {
        // The name is already observed on the main thread, so false here shows that the worker has
        // its own hub.
        EXPECT_FALSE(NotificationManager::HasObservers(name));
        // The vector's address serves as the key.
        NotificationManager::AddObserver(name, &seenOnWorker,
                                         [&](const Notification& n) { seenOnWorker.push_back(n.name); });
        NotificationManager::PostNotification(nullptr, name);
        // Drops the worker's hub together with the registration made above, which has no other
        // removal.
        NotificationManager::DropThreadInstance();
    });
    // After the join the main thread may read seenOnWorker without a lock.
    worker.join();
    EXPECT_EQ(seenOnWorker, std::vector<std::string>{name});
    EXPECT_TRUE(onMain.seen.empty());
    NotificationManager::PostNotification(nullptr, name);
    EXPECT_EQ(onMain.seen, std::vector<std::string>{name});
}

TEST(NotificationsTest, NameConstantsEqualTheirNames) {
    // Compares the text; EXPECT_EQ on two C strings would compare pointers.
    EXPECT_STREQ(Notifications::GameControllerLoaded, "GameControllerLoaded");
    EXPECT_STREQ(Notifications::CardSelected, "CardSelected");
}

}  // namespace
