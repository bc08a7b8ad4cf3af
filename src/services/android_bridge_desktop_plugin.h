#pragma once
// The native side of a desktop run, where no ad plug-in exists: every call is logged
// ("Native call com.example.Plugin.ShowAdInt()") and nothing else happens. Screens that
// want a visible stand-in (the engine's placeholder) build on it.
#include "services/android_bridge.h"

class AndroidBridgeDesktopPlugin : public AndroidPlugin {
public:
    void CallStatic(const std::string& className, const std::string& methodName) override;
};
