/*
 * Checks both directions of the bridge. Outgoing calls from AdsManager end up in the log when no
 * plugin is set, and incoming answers are routed by object name to an active receiver, which then
 * accepts or refuses the method name. Refused answers return false.
 */
#include "services/android_bridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/external_message.h"
#include "services/system_info_manager.h"

namespace {

using Platform::LogCapture;
using Platform::LogLevel;

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidBridge::SetPlugin(nullptr);
        AdsManager::Reset();
    }
    void TearDown() override {
        AdsManager::Reset();
        Platform::Clock::UseRealTimeSinceStart();
    }
};

TEST_F(BridgeTest, TheDesktopPluginLogsTheRequestedCall) {
    // The capture has to exist before the requests are made, since their log lines are what the
    // test reads.
    LogCapture log;
    Platform::Clock::SetTimeSinceStart(0);
    AdsManager::Instance();
    // The manager was created at 0 and its window opens at 30, so the request at 31 goes through.
    Platform::Clock::SetTimeSinceStart(31);
    AdsManager::Instance().OnShowInterstitial();
    AdsManager::Instance().showExitPopUp();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Information);
    EXPECT_NE(log.Lines()[0].message.find("com.vantrel.rummy.ads.AdPlugin.ShowAdInt()"), std::string::npos);
    EXPECT_NE(log.Lines()[1].message.find("com.vantrel.rummy.ads.AdPlugin.showExitPopUp()"), std::string::npos);
}

TEST_F(BridgeTest, AnswersReachTheActiveReceiverByObjectAndMethodName) {
    ExternalMessage receiver;
    LogCapture log;
    EXPECT_FALSE(AndroidBridge::SendMessage(ExternalMessage::OBJECT_NAME, "interstitialAdCallBack", ""))
        << "an inactive receiver takes nothing";
    receiver.Activate();
    EXPECT_TRUE(AndroidBridge::SendMessage("ExternalMessage", "interstitialAdCallBack", ""));
    EXPECT_TRUE(AndroidBridge::SendMessage("ExternalMessage", "interstitialAdBackFail", "no fill"));
    EXPECT_FALSE(AndroidBridge::SendMessage("Elsewhere", "interstitialAdCallBack", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Elsewhere\" has no receiver"));
    // This skips the bridge and asks the receiver directly: a method name it does not know is
    // refused with a warning.
    EXPECT_FALSE(receiver.ReceiveMessage("rewardedAdCallBack", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "rewardedAdCallBack"));
}

TEST_F(BridgeTest, ADestroyedReceiverTakesNoFurtherAnswers) {
    {
        ExternalMessage receiver;
        // The receiver leaves scope while still active, so the refusal below depends on its
        // destruction ending the registration.
        receiver.Activate();
    }
    LogCapture log;
    EXPECT_FALSE(AndroidBridge::SendMessage("ExternalMessage", "interstitialAdCallBack", ""));
}

TEST(SystemInfoManager, ADesktopBuildIsADevelopmentHost) {
    EXPECT_EQ(SystemInfoManager::Platform(), PlatformType::Editor);
    // The first and last checks of the numbering catch a platform inserted between them.
    EXPECT_EQ(static_cast<int>(PlatformType::Google), 0);
    EXPECT_EQ(static_cast<int>(PlatformType::Editor), 6);
}

}  // namespace
