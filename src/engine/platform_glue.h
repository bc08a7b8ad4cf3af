#pragma once
// Connects the game's device-free services to this engine while an app runs: the sound
// service plays through the mixer, sound clips without a file are synthesised, and
// the Android bridge reaches the desktop ad plug-in. The app installs it when it opens
// and removes it before it closes; the sound service starts afresh with each app.
namespace Engine {

class PlatformGlue {
public:
    /// `headless`: no placeholder pictures, only logged calls and immediate answers.
    static void Install(bool headless);
    static void Uninstall();
};

}  // namespace Engine
