/*
 * Stands in for the native side by writing one info line per call.
 */
#include "services/android_bridge_desktop_plugin.h"

#include "platform/log.h"

void AndroidBridgeDesktopPlugin::CallStatic(const std::string& className, const std::string& methodName) {
    Platform::Log::Info("Native call " + className + "." + methodName + "() (no native part on this platform)");
}
