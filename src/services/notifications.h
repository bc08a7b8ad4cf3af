#pragma once
// Names of app-wide notifications that no single poster owns. Declared for screens
// that may post or observe them; each constant equals its own name.

struct Notifications {
    static constexpr const char* GameControllerLoaded = "GameControllerLoaded";
    static constexpr const char* MainMenuLoaded = "MainMenuLoaded";
    static constexpr const char* UserProfileUpdated = "UserProfileUpdated";
    static constexpr const char* SoundOff = "SoundOff";
    static constexpr const char* SoundOn = "SoundOn";
    static constexpr const char* CardSelected = "CardSelected";
};
