/*
 * Limits interstitial requests with a deadline held in one lazily created instance, and forwards
 * them to a plug-in class. The class name is stored apart from the instance, so it survives Reset.
 */
#include "services/ads_manager.h"

#include <memory>

#include "platform/clock.h"
#include "services/android_bridge.h"

namespace {

std::unique_ptr<AdsManager>& Shared() {
    static std::unique_ptr<AdsManager> shared;
    return shared;
}

std::string& ClassName() {
    static std::string className = AdsManager::DEFAULT_PLUGIN_CLASS;
    return className;
}

}  // namespace

AdsManager::AdsManager() { Init(); }

AdsManager& AdsManager::Instance() {
    // The constructor is private, so make_unique cannot reach it.
    if (!Shared()) Shared().reset(new AdsManager());
    return *Shared();
}

// References obtained earlier from Instance dangle after this.
void AdsManager::Reset() { Shared().reset(); }

const std::string& AdsManager::PluginClassName() { return ClassName(); }
void AdsManager::SetPluginClassName(const std::string& className) { ClassName() = className; }

void AdsManager::Init() { lastIntAdTime = Platform::Clock::TimeSinceStart() + INTERSTITIAL_INTERVAL; }

void AdsManager::OnShowInterstitial() {
    const double now = Platform::Clock::TimeSinceStart();
    // The field holds the next permitted time: a request at 100 sets 130, so 129 is dropped and
    // 130 passes.
    if (now < lastIntAdTime) return;
    lastIntAdTime = now + INTERSTITIAL_INTERVAL;
    AndroidBridge::CallStatic(PluginClassName(), SHOW_INTERSTITIAL_METHOD);
}

void AdsManager::showExitPopUp() { AndroidBridge::CallStatic(PluginClassName(), SHOW_EXIT_POPUP_METHOD); }
