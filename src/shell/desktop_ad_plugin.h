#pragma once
// The ad plug-in of a desktop run: logs every call like the plain desktop plug-in and
// stands in for an interstitial. In a window, "ShowAdInt" covers the screen with a
// plain "Advertisement" card for a moment (taking the pointer meanwhile, as a real
// interstitial does) and then answers "interstitialAdCallBack" to the
// "ExternalMessage" object; a headless run answers at once. Nothing reaches a network.
#include "services/android_bridge_desktop_plugin.h"

class DesktopAdPlugin : public AndroidBridgeDesktopPlugin {
public:
    /// Seconds the placeholder stays on the screen.
    static constexpr double PLACEHOLDER_SECONDS = 1.5;

    explicit DesktopAdPlugin(bool showPlaceholder) : showPlaceholder(showPlaceholder) {}
    void CallStatic(const std::string& className, const std::string& methodName) override;

private:
    bool showPlaceholder;
};

