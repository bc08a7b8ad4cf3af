// The ad plug-in's answer receiver on its scene object, and the desktop plug-in of a
// headless run.
#include "shell/external_message_component.h"

#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/android_bridge.h"

using namespace Engine;

namespace {

// The ads manager outlives a single test, so its interstitial window is reset on both sides, each
// time while the headless app is up.
class ExternalMessageTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        AdsManager::Reset();
    }
    void TearDown() override {
        AdsManager::Reset();
        HeadlessAppTest::TearDown();
    }
};

TEST_F(ExternalMessageTest, TheReceiverSurvivesSceneChangesAndRestartsTheInterstitialWindowOnce) {
    app.Scenes().RegisterScene("Menu", [] {});
    app.Scenes().LoadScene("Menu");
    AdsManager::Instance();  // window opens at 30
    app.Step(10);
    // Creating the receiver restarts the window from the present time: 10 already passed plus 30
    // gives the 40 expected below.
    ExternalMessageComponent* receiver = ExternalMessageComponent::CreateObject();
    EXPECT_EQ(receiver->Object()->Name(), "ExternalMessage");
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 40);

    // The same scene is loaded again, and a frame run, to show that the change does not take the
    // receiver with it.
    app.Scenes().LoadScene("Menu");
    Frame();
    EXPECT_EQ(app.Tree().Find("ExternalMessage"), receiver->Object());
    // Messages find their target by object name; true means that the receiver was there to take
    // it.
    EXPECT_TRUE(AndroidBridge::SendMessage("ExternalMessage", "interstitialAdBackFail", "no fill"));
    receiver->Object()->SetActive(false);
    receiver->Object()->SetActive(true);
    EXPECT_DOUBLE_EQ(AdsManager::Instance().LastIntAdTime(), 40) << "only the first activation counts";

    // No frame runs before the next message, so a destroyed receiver must be out of reach at once.
    GameObject::Destroy(receiver->Object());
    Platform::LogCapture log;
    EXPECT_FALSE(AndroidBridge::SendMessage("ExternalMessage", "interstitialAdCallBack", ""));
}

TEST_F(ExternalMessageTest, AHeadlessInterstitialIsLoggedAndAnsweredAtOnceWithoutAPlaceholder) {
    // The receiver has to exist first, because the headless plug-in answers within the show call
    // itself.
    ExternalMessageComponent::CreateObject();
    // 31 is just past the 30 at which the window opens.
    app.Step(31);
    Platform::LogCapture log;
    AdsManager::Instance().OnShowInterstitial();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Information, "com.vantrel.rummy.ads.AdPlugin.ShowAdInt()"));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "no receiver")) << "the answer found its receiver";
    Frame();
    EXPECT_EQ(app.Tree().Find("AdPlaceholder"), nullptr);
}

}  // namespace
