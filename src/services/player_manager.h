#pragma once
// The player's level: turns the experience of the statistics into a level, a progress
// fraction within it and a coin prize per level, from the level table resource
// "Data/Levels". One instance is the shared one (the first made); the static calls use
// it and answer defaults without it. The level table itself is class-wide.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/callback_list.h"
#include "services/level_definition.h"

class PlayerManager {
public:
    enum class State : int { None = 0, Started = 1, Loading = 2 };
    enum class AccountType : int { None = 0, Guest = 1, Facebook = 2 };

    static constexpr const char* PLAYER_NAME_KEY = "Player.PlayerName";
    static constexpr const char* LEVELS_RESOURCE = "Data/Levels";
    /// Experience per level beyond the last row of the table.
    static constexpr int EXPERIENCE_PER_EXTRA_LEVEL = 2000;
    /// The lowest progress shown within a level, so that a bar is never empty.
    static constexpr float MINIMUM_PROGRESS = 0.01f;

    /// Becomes the shared instance when there is none.
    PlayerManager();
    /// Stops listening for experience updates and gives up the shared place.
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    /// The shared instance, or nullptr.
    static PlayerManager* Shared();

    /// First time: state Started, account None, experience update; then calls `handler`.
    /// Without a shared instance nothing is initialised, a warning is logged and `handler`
    /// is still called, so that nothing waits for ever on the player data.
    static void Initialize(const std::function<void()>& handler = nullptr);
    /// The current level (0 without an instance).
    static int GetCurrentLevel();
    /// The current experience (0 without an instance).
    static int GetExperience();
    /// Progress within the level, 0.01 to 1 (0 without an instance).
    static float GetLevelCompletionPercent();
    /// Started without an instance.
    static State GetCurrentState();
    static AccountType GetAccountType();
    /// The player's name; nullopt while the account type is None.
    static std::optional<std::string> GetPlayerName();

    /// The coins of table row min(level, rows) (counting from 1); 0 below level 1.
    static int GetCoinsForLevel(int level);
    /// The experience at which `level` starts (beyond the table: 2000 per level more).
    static int ExperienceForLevel(int level);
    /// The level of an amount of experience (0 below the first threshold).
    static int LevelForExperience(int experience);
    /// The progress within its level of an amount of experience, 0.01 to 1.
    static float LevelCompletionForExperience(int experience);

    /// Called after each experience update of the shared instance.
    static CallbackList& PlayerInfoUpdated();

    /// The level table, loaded from "Data/Levels" on first use. A missing or malformed
    /// table logs "Could not load levels" and leaves the table empty; level computations
    /// then work as if it held one row, level 1 at threshold 0 with no prize.
    static const std::vector<LevelDefinition>& Levels();
    /// Parses a level table (a JSON array of {level, xpThreshold, coins} in strictly
    /// ascending order); nullopt, with the reason in `error`, for anything else.
    static std::optional<std::vector<LevelDefinition>> ParseLevels(const std::string& text, std::string& error);
    /// Replaces the class-wide table (tests and tools); an empty list behaves as missing.
    static void SetLevels(std::vector<LevelDefinition> levels);
    /// Forgets the loaded table, so that the next use reads the resource again.
    static void ResetLevels();

private:
    void UpdateExperience();
    void OnExperienceUpdated();
    void UpdatePlayerName(const std::string& name);

    State currentState = State::None;
    AccountType type = AccountType::None;
    /// Read from the store only for an account type other than None.
    std::optional<std::string> playerName;
    int level = 0;
    int experience = 0;
    float percentLevelCompletion = 0.0f;
    bool initialized = false;
    // The experience this manager follows, for as long as it lives.
    Platform::Subscription experienceSubscription;

    static PlayerManager* sharedManager;
};
