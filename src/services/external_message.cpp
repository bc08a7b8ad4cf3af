/*
 * Registers this object with AndroidBridge as the receiver for OBJECT_NAME and passes each
 * incoming message to the handler its method name selects. Activate and Deactivate pair up through
 * the active flag, so repeating either call does nothing. The destructor deactivates too, because
 * the registered callback captures this and must not outlive the object.
 */
#include "services/external_message.h"

#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/android_bridge.h"

ExternalMessage::~ExternalMessage() { Deactivate(); }

void ExternalMessage::Activate() {
    if (active) return;
    active = true;
    AndroidBridge::AddReceiver(OBJECT_NAME, this, [this](const std::string& methodName, const std::string& message) {
        ReceiveMessage(methodName, message);
    });
    // This flag is not cleared by Deactivate, so switching off and on again registers the receiver
    // anew without calling Init a second time.
    if (!activatedBefore) {
        activatedBefore = true;
        AdsManager::Instance().Init();
    }
}

void ExternalMessage::Deactivate() {
    if (!active) return;
    active = false;
    AndroidBridge::RemoveReceiver(this);
}

// The interstitial's outcome changes nothing in the game: the pacing window already
// restarted when it was asked for.
void ExternalMessage::interstitialAdCallBack(const std::string&) {}
void ExternalMessage::interstitialAdBackFail(const std::string&) {}

bool ExternalMessage::ReceiveMessage(const std::string& methodName, const std::string& message) {
    if (methodName == "interstitialAdCallBack") {
        interstitialAdCallBack(message);
        return true;
    }
    if (methodName == "interstitialAdBackFail") {
        interstitialAdBackFail(message);
        return true;
    }
    Platform::Log::Warning("ExternalMessage has no method " + methodName);
    return false;
}
