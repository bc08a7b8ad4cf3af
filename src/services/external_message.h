#pragma once
// The receiver of the ad plug-in's answers: while it is active, messages the native
// part addresses to the object "ExternalMessage" arrive here by method name. Both
// known answers need nothing from the game. Its first activation also restarts the
// interstitial window. The engine puts it on a scene object that survives scene changes.
#include <string>

class ExternalMessage {
public:
    /// The scene object name the plug-in addresses its answers to.
    static constexpr const char* OBJECT_NAME = "ExternalMessage";

    ExternalMessage() = default;
    ~ExternalMessage();
    ExternalMessage(const ExternalMessage&) = delete;
    ExternalMessage& operator=(const ExternalMessage&) = delete;

    /// Starts receiving; the first time it also sets the next interstitial to 30 s from now.
    void Activate();
    /// Stops receiving (the object went away or was switched off).
    void Deactivate();
    bool Active() const { return active; }

    /// The plug-in showed an interstitial and it closed.
    void interstitialAdCallBack(const std::string& message);
    /// The plug-in could not show one.
    void interstitialAdBackFail(const std::string& message);
    /// Calls the method of that name; false, logged, for a name it does not know.
    bool ReceiveMessage(const std::string& methodName, const std::string& message);

private:
    bool active = false;
    bool activatedBefore = false;
};
