#pragma once
// The game's side of the bridge to the app's native part: calls of static methods
// without arguments on a native class (the ad plug-in), and the answers the native part
// sends back by method name to a scene object named by the plug-in. The native side is
// an AndroidPlugin installed by the platform layer; until one is, the desktop plug-in
// logs each call and reaches nothing.
#include <functional>
#include <memory>
#include <string>

/// The native part as the bridge sees it.
class AndroidPlugin {
public:
    virtual ~AndroidPlugin() = default;
    /// Calls the static method `methodName()` of the native class `className`.
    virtual void CallStatic(const std::string& className, const std::string& methodName) = 0;
};

class AndroidBridge {
public:
    /// Takes one answer: the method the native part named and its text argument.
    using MessageHandler = std::function<void(const std::string& methodName, const std::string& message)>;

    /// Forwards the call to the installed plug-in.
    static void CallStatic(const std::string& className, const std::string& methodName);
    /// Installs the native side; nullptr puts the desktop plug-in back.
    static void SetPlugin(std::shared_ptr<AndroidPlugin> plugin);

    /// Answers addressed to `objectName` go to `handler` until `owner` removes itself.
    static void AddReceiver(const std::string& objectName, const void* owner, MessageHandler handler);
    static void RemoveReceiver(const void* owner);
    /// Delivers an answer of the native part to the receiver of that object name
    /// (the latest added); false, with a warning, when nobody of that name listens.
    static bool SendMessage(const std::string& objectName, const std::string& methodName,
                            const std::string& message);
};
