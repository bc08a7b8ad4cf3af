/*
 * Reads and writes each preference as one integer or text entry of the shared key-value store,
 * with no cached copy here. Getters check that an entry exists or has the right kind before
 * trusting it, and otherwise use a default. Setters write and flush first; those with listeners
 * then announce the change, so a listener that calls the getter already sees the new value. Speed,
 * theme and deck go through NotificationManager, while sounds and bet level use callback lists
 * kept per thread.
 */
#include "services/settings_access_layer.h"

#include "platform/key_value_store.h"
#include "services/notification_manager.h"
#include "services/stored_enum.h"

namespace Vantrel {
namespace {

Platform::KeyValueStore& Store() { return Platform::KeyValueStore::Shared(); }

int ReadInt(const char* key, int fallback) {
    // An entry held as text also gives the fallback, not only an absent one; a stored 0 is a real
    // value and is returned.
    if (!Store().IsInt(key)) return fallback;
    return static_cast<int>(Store().GetInt(key, fallback));
}

void WriteInt(const char* key, std::int64_t value) {
    Store().SetInt(key, value);
    Store().Flush();
}

// Absent reads as true; otherwise only the exact text "True" is true.
bool ReadBool(const char* key) {
    if (!Store().HasKey(key)) return true;
    // An integer entry is present but cannot be the text "True", so even a stored 1 reads as
    // false.
    if (Store().IsInt(key)) return false;
    return Store().GetString(key) == "True";
}

// The spelling has to match the comparison in ReadBool exactly, capital letter included.
void WriteBool(const char* key, bool value) {
    Store().SetString(key, value ? "True" : "False");
    Store().Flush();
}

}  // namespace

Difficulty SettingsAccessLayer::GetDifficulty() { return ReadStoredEnum(Store(), DIFFICULTY_KEY, Difficulty::Easy); }
void SettingsAccessLayer::UpdateDifficulty(Difficulty difficulty) {
    WriteInt(DIFFICULTY_KEY, static_cast<int>(difficulty));
}

GameSpeed SettingsAccessLayer::GetSpeed() { return ReadStoredEnum(Store(), GAME_SPEED_KEY, GameSpeed::Fast); }
void SettingsAccessLayer::UpdateGameSpeed(GameSpeed speed) {
    WriteInt(GAME_SPEED_KEY, static_cast<int>(speed));
    NotificationManager::PostNotification(nullptr, SPEED_NOTIFICATION);
}

bool SettingsAccessLayer::GetPlaySounds() { return ReadBool(PLAY_SOUNDS_KEY); }
void SettingsAccessLayer::UpdateSounds(bool sounds) {
    WriteBool(PLAY_SOUNDS_KEY, sounds);
    PlaySoundsUpdated().Invoke();
}

std::string SettingsAccessLayer::GetTheme() {
    // An integer under this key is treated like an absent entry; any text is returned without a
    // check against known themes.
    if (!Store().HasKey(THEME_KEY) || Store().IsInt(THEME_KEY)) return DEFAULT_THEME;
    return Store().GetString(THEME_KEY, DEFAULT_THEME);
}
void SettingsAccessLayer::UpdateTheme(const std::string& theme) {
    Store().SetString(THEME_KEY, theme);
    Store().Flush();
    NotificationManager::PostNotification(nullptr, THEME_NOTIFICATION);
}

bool SettingsAccessLayer::GetFourColourDeck() {
    // ReadBool answers true for an absent key, so the HasKey test is what makes this switch
    // default to off.
    return Store().HasKey(FOUR_COLOUR_DECK_KEY) && ReadBool(FOUR_COLOUR_DECK_KEY);
}
void SettingsAccessLayer::UpdateFourColourDeck(bool fourColours) {
    WriteBool(FOUR_COLOUR_DECK_KEY, fourColours);
    NotificationManager::PostNotification(nullptr, FOUR_COLOUR_DECK_NOTIFICATION);
}
bool SettingsAccessLayer::ToggleFourColourDeck() {
    // On a fresh store the getter gives false, so the first toggle stores "True" and returns true.
    const bool fourColours = !GetFourColourDeck();
    UpdateFourColourDeck(fourColours);
    return fourColours;
}

int SettingsAccessLayer::GetOnlineBetLevel() { return ReadInt(ONLINE_BET_LEVEL_KEY, 0); }
void SettingsAccessLayer::UpdateOnlineBetLevel(int level) {
    WriteInt(ONLINE_BET_LEVEL_KEY, level);
    SettingsUpdated().Invoke();
}

bool SettingsAccessLayer::GetFTUEBetterHands() { return ReadBool(FTUE_BETTER_HANDS_KEY); }
void SettingsAccessLayer::UpdateFTUEBetterHands(bool better) { WriteBool(FTUE_BETTER_HANDS_KEY, better); }

Difficulty SettingsAccessLayer::GetFTUEDifficulty() { return ReadStoredEnum(Store(), FTUE_DIFFICULTY_KEY, Difficulty::Easy); }
void SettingsAccessLayer::UpdateFTUEDifficulty(Difficulty difficulty) {
    WriteInt(FTUE_DIFFICULTY_KEY, static_cast<int>(difficulty));
}

int SettingsAccessLayer::GetFTUEOpponentScore() {
    return ReadInt(FTUE_OPPONENT_SCORE_KEY, DEFAULT_FTUE_OPPONENT_SCORE);
}
void SettingsAccessLayer::UpdateFTUEOpponentScore(int score) { WriteInt(FTUE_OPPONENT_SCORE_KEY, score); }

int SettingsAccessLayer::GetFTUEUserScore() { return ReadInt(FTUE_USER_SCORE_KEY, DEFAULT_FTUE_USER_SCORE); }
void SettingsAccessLayer::UpdateFTUEUserScore(int score) { WriteInt(FTUE_USER_SCORE_KEY, score); }

CallbackList& SettingsAccessLayer::SettingsUpdated() {
    // Each thread has its own list, so a callback runs only for updates made on the thread where
    // it was added.
    thread_local CallbackList callbacks;  // per thread, like the store the settings live in
    return callbacks;
}

CallbackList& SettingsAccessLayer::PlaySoundsUpdated() {
    thread_local CallbackList callbacks;  // per thread, like the store the settings live in
    return callbacks;
}

}  // namespace Vantrel
