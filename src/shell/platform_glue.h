#pragma once
// Connects the game's device-free services to this engine while an app runs: the sound
// service plays through the mixer, sound clips without a file are synthesised, and
// the Android bridge reaches the desktop ad plug-in. The game's program installs it
// once its app is open and removes it before the app closes (the engine itself knows
// nothing of the game's services); the sound service starts afresh with each app.

class PlatformGlue {
public:
    /// `headless`: no placeholder pictures, only logged calls and immediate answers.
    static void Install(bool headless);
    static void Uninstall();
};

