/*
 * Answers the game's request for an interstitial on the desktop. CallStatic lets the base plug-in
 * handle a call first and goes further only for the interstitial method: with the placeholder
 * switched off it answers at once, otherwise it builds a card whose sequence waits, destroys the
 * card and then answers. Both ways end in the same message, so the game continues alike.
 */
#include "shell/desktop_ad_plugin.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scene_tree.h"
#include "engine/text_label.h"
#include "services/ads_manager.h"
#include "services/external_message.h"

using namespace Engine;
namespace {

constexpr const char* kInterstitialClosed = "interstitialAdCallBack";
// Above every canvas of the game.
constexpr int kPlaceholderSortingOrder = 30000;

void AnswerInterstitialClosed() {
    AndroidBridge::SendMessage(ExternalMessage::OBJECT_NAME, kInterstitialClosed, "");
}

// Removes the placeholder after its moment and tells the game the interstitial closed.
class AdPlaceholder : public Component {
public:
    void Start() override { StartSequence(CloseLater()); }

private:
    Platform::Sequence CloseLater() {
        co_await Platform::WaitForSeconds(DesktopAdPlugin::PLACEHOLDER_SECONDS);
        // The card goes before the answer, so the game resumes without it. Nothing below uses this
        // component.
        GameObject::Destroy(Object());
        AnswerInterstitialClosed();
    }
};

void ShowPlaceholder() {
    GameObject* root = GameObject::Create("AdPlaceholder");
    // Without this, a scene change during the wait would take the card and its sequence along, and
    // the answer would not be sent.
    SceneTree::Current().DontDestroyOnLoad(root);
    root->AddComponent<Canvas>(kPlaceholderSortingOrder);
    root->AddComponent<AdPlaceholder>();
    GameObject* cover = GameObject::Create("Cover", root);
    cover->SetSize({1920, 1080});
    cover->AddComponent<Image>(nullptr, Color{0.12f, 0.12f, 0.14f, 0.96f});
    GameObject* title = GameObject::Create("Title", root);
    title->SetSize({1200, 120});
    title->AddComponent<TextLabel>("Advertisement", 72, Color{0.85f, 0.85f, 0.85f, 1});
}

}  // namespace

void DesktopAdPlugin::CallStatic(const std::string& className, const std::string& methodName) {
    AndroidBridgeDesktopPlugin::CallStatic(className, methodName);
    if (methodName != AdsManager::SHOW_INTERSTITIAL_METHOD) return;
    if (showPlaceholder) {
        ShowPlaceholder();
    } else {
        AnswerInterstitialClosed();
    }
}

