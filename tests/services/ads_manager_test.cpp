/*
 * Checks how often interstitial requests reach the plugin, using a clock set by hand and a plugin
 * that records calls. The manager is a shared instance whose thirty-second window starts when it
 * is first fetched after a reset. LastIntAdTime gives the moment the next request is allowed: 130
 * after creation at 100, and 260 after a request at 230. Exit pop-ups pass through the same plugin
 * without waiting.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "services/android_bridge.h"
#include "services/external_message.h"

namespace {

using Platform::Clock;

// Stands in for the native part: records every static call.
class RecordingPlugin : public AndroidPlugin {
public:
    void CallStatic(const std::string& className, const std::string& methodName) override {
        calls.push_back(className + "." + methodName);
    }
    std::vector<std::string> calls;
};

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetTimeSinceStart(100);
        AdsManager::Reset();
        AndroidBridge::SetPlugin(plugin);
    }
    // The plugin, manager, class name and clock are shared by the whole process, so each is put
    // back to keep one test from affecting the next.
    void TearDown() override {
        AndroidBridge::SetPlugin(nullptr);
        AdsManager::Reset();
        AdsManager::SetPluginClassName(AdsManager::DEFAULT_PLUGIN_CLASS);
        Clock::UseRealTimeSinceStart();
    }
    // Asks for an interstitial at engine time `seconds`.
    void AskAt(double seconds) {
        Clock::SetTimeSinceStart(seconds);
        AdsManager::Instance().OnShowInterstitial();
    }
    std::size_t Requests() const { return plugin->calls.size(); }

    // The fixture and the bridge share this object, which lets the tests read what the bridge
    // called. A new fixture per test starts with an empty list.
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
};

TEST_F(AdsManagerTest, TheFirstWindowOpensThirtySecondsAfterCreation) {
    AdsManager::Instance();  // created at 100
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 130);
    AskAt(129.9);
    EXPECT_EQ(Requests(), 0u);
    AskAt(130);
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"com.vantrel.rummy.ads.AdPlugin.ShowAdInt"}));
}

TEST_F(AdsManagerTest, AtMostOneRequestPerThirtySecondsCountedFromTheLastRequest) {
    AdsManager::Instance();
    AskAt(200);
    // Had this refusal counted, the window would open at 240 and the request at 230 would fail.
    AskAt(210);  // ten seconds after a request: refused
    EXPECT_EQ(Requests(), 1u);
    AskAt(229.99);
    EXPECT_EQ(Requests(), 1u);
    AskAt(230);
    EXPECT_EQ(Requests(), 2u);
    // A refused request does not move the window.
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 260);
}

TEST_F(AdsManagerTest, InitRestartsTheWindow) {
    AdsManager::Instance();
    Clock::SetTimeSinceStart(150);
    // The window moves from 130 to 180, so 170 is now too early.
    AdsManager::Instance().Init();
    AskAt(170);
    EXPECT_EQ(Requests(), 0u);
    AskAt(180);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(AdsManagerTest, ExitPopUpGoesToTheConfiguredClassWithoutPacing) {
    AdsManager::SetPluginClassName("org.example.Ads");
    // Both calls happen at time 100, while interstitials are still held back until 130.
    AdsManager::Instance().showExitPopUp();
    AdsManager::Instance().showExitPopUp();
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"org.example.Ads.showExitPopUp", "org.example.Ads.showExitPopUp"}));
}

TEST_F(AdsManagerTest, TheAnswerReceiverRestartsTheWindowOnlyOnItsFirstActivation) {
    AdsManager::Instance();
    ExternalMessage receiver;
    Clock::SetTimeSinceStart(140);
    receiver.Activate();
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 170);
    receiver.Deactivate();
    Clock::SetTimeSinceStart(165);
    // A second restart would have given 195 instead of 170.
    receiver.Activate();
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 170);
}

}  // namespace
