#pragma once
// The user's preferences: difficulty, game speed, sounds, theme, bet level and the
// first-time-tutorial values. Each is one entry of the key-value store with a fixed
// default when the entry is absent; every setter writes its entry and flushes the store.
#include <string>

#include "rules/rummy_enums.h"
#include "services/callback_list.h"

namespace Vantrel {

class SettingsAccessLayer {
public:
    /// Posted (sender nullptr) after the game speed is stored.
    static constexpr const char* SPEED_NOTIFICATION = "Settings.SpeedUpdated";
    /// Posted (sender nullptr) after the theme is stored: the card factory takes the new
    /// theme's back, so cards already on screen change at once.
    static constexpr const char* THEME_NOTIFICATION = "Settings.ThemeUpdated";
    /// Posted (sender nullptr) after the four-colour deck switch is stored.
    static constexpr const char* FOUR_COLOUR_DECK_NOTIFICATION = "Settings.FourColourDeckUpdated";

    static constexpr const char* DIFFICULTY_KEY = "Difficulty";
    static constexpr const char* GAME_SPEED_KEY = "GameSpeed";
    static constexpr const char* PLAY_SOUNDS_KEY = "PlaySounds";
    static constexpr const char* THEME_KEY = "CurrentThemeValue";
    static constexpr const char* ONLINE_BET_LEVEL_KEY = "OnlineBetLevel";
    static constexpr const char* FTUE_BETTER_HANDS_KEY = "FTUE.BetterHands";
    static constexpr const char* FTUE_DIFFICULTY_KEY = "FTUE.Difficulty";
    static constexpr const char* FTUE_OPPONENT_SCORE_KEY = "FTUE.OpponentScore";
    static constexpr const char* FTUE_USER_SCORE_KEY = "FTUE.UserScore";
    /// Our own switch: diamonds blue and clubs green.
    static constexpr const char* FOUR_COLOUR_DECK_KEY = "FourColourDeck";

    static constexpr const char* DEFAULT_THEME = "Western";
    static constexpr int DEFAULT_FTUE_OPPONENT_SCORE = 100;
    static constexpr int DEFAULT_FTUE_USER_SCORE = 300;

    /// Easy when absent (or not a difficulty).
    static Difficulty GetDifficulty();
    static void UpdateDifficulty(Difficulty difficulty);

    /// Fast when absent (or not a speed).
    static GameSpeed GetSpeed();
    /// Stores the speed, then posts SPEED_NOTIFICATION.
    static void UpdateGameSpeed(GameSpeed speed);

    /// True when absent or exactly "True"; any other text (even "true") is false.
    static bool GetPlaySounds();
    /// Stores "True" or "False", then calls PlaySoundsUpdated (the sound service mutes or
    /// unmutes there at once).
    static void UpdateSounds(bool sounds);

    /// The theme identifier; "Western" when absent.
    static std::string GetTheme();
    /// Stores the theme, then posts THEME_NOTIFICATION.
    static void UpdateTheme(const std::string& theme);

    /// Whether the deck shows four suit colours; false when absent or anything but
    /// exactly "True" (the classic red and black deck is the default).
    static bool GetFourColourDeck();
    /// Stores "True" or "False", then posts FOUR_COLOUR_DECK_NOTIFICATION.
    static void UpdateFourColourDeck(bool fourColours);
    /// Turns the switch over (the in-game menu's button); answers the new value.
    static bool ToggleFourColourDeck();

    /// 0 when absent.
    static int GetOnlineBetLevel();
    /// Stores the level, then calls SettingsUpdated.
    static void UpdateOnlineBetLevel(int level);

    /// True when absent or exactly "True".
    static bool GetFTUEBetterHands();
    static void UpdateFTUEBetterHands(bool better);
    /// Easy when absent.
    static Difficulty GetFTUEDifficulty();
    static void UpdateFTUEDifficulty(Difficulty difficulty);
    /// 100 when absent.
    static int GetFTUEOpponentScore();
    static void UpdateFTUEOpponentScore(int score);
    /// 300 when absent.
    static int GetFTUEUserScore();
    static void UpdateFTUEUserScore(int score);

    /// Called after the bet level is stored; screens add themselves and remove themselves
    /// when they go away.
    static CallbackList& SettingsUpdated();
    /// Called after the sounds setting is stored; the sound service registers here to
    /// re-read GetPlaySounds().
    static CallbackList& PlaySoundsUpdated();
};

}  // namespace Vantrel
