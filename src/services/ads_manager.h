#pragma once
// Interstitial advertisements: asks the app's native ad plug-in, through the Android
// bridge, to show one, at most once per 30 seconds of engine time. The window opens
// 30 seconds after the service is created, after the plug-in's answer receiver
// activates (Init) and after each request.
#include <string>

class AdsManager {
public:
    /// Seconds between two interstitial requests.
    static constexpr double INTERSTITIAL_INTERVAL = 30;
    static constexpr const char* SHOW_INTERSTITIAL_METHOD = "ShowAdInt";
    static constexpr const char* SHOW_EXIT_POPUP_METHOD = "showExitPopUp";
    /// The native class of the ad plug-in unless SetPluginClassName says otherwise.
    static constexpr const char* DEFAULT_PLUGIN_CLASS = "com.vantrel.rummy.ads.AdPlugin";

    /// The shared instance, created on first use with the window 30 s from now.
    static AdsManager& Instance();
    /// Forgets the shared instance (a fresh process, for tests).
    static void Reset();

    /// The fully qualified name of the plug-in class the calls go to.
    static const std::string& PluginClassName();
    static void SetPluginClassName(const std::string& className);

    /// The next interstitial may be asked for 30 seconds from now.
    void Init();
    /// Asks for an interstitial when the window has opened (and restarts the window);
    /// does nothing before.
    void OnShowInterstitial();
    /// Asks the plug-in for its exit question (no path of the game calls it).
    void showExitPopUp();

    /// Engine seconds since start from which the next request is allowed.
    double LastIntAdTime() const { return lastIntAdTime; }

private:
    AdsManager();

    double lastIntAdTime = 0;
};
