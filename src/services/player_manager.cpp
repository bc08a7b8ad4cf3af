/*
 * Turns total experience into a level and a progress fraction, and a level into coins, using a
 * table read from a resource. Initialize subscribes the shared manager to experience updates and
 * computes its values once; later updates recompute them and then notify the listeners of
 * PlayerInfoUpdated. The static getters read these cached values, or give defaults when no manager
 * exists. The experience computations reach the table through Rows, which never yields an empty
 * list; the table itself is kept per thread.
 */
#include "services/player_manager.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/currency_manager.h"
#include "services/json_tags.h"
#include "services/statistics_access_layer.h"

PlayerManager* PlayerManager::sharedManager = nullptr;

namespace {

struct LevelTable {
    bool loaded = false;
    std::vector<LevelDefinition> levels;
};

// Loaded on first use by each thread (the simulator records experience on several).
LevelTable& Table() {
    thread_local LevelTable table;
    return table;
}

// The rows the computations use: the table, or one row of level 1 at 0 without it.
const std::vector<LevelDefinition>& Rows() {
    // Callers use rows.front() and rows.back(), which need at least one row. With this fallback,
    // level 3 needs 2 * 2000 = 4000 experience.
    static const std::vector<LevelDefinition> fallback = {LevelDefinition{1, 0, 0}};
    const auto& levels = PlayerManager::Levels();
    return levels.empty() ? fallback : levels;
}

// need(L): the threshold of row L, or 2000 per level beyond the last row.
long long Need(int level) {
    const auto& rows = Rows();
    for (const auto& row : rows) {
        if (row.level == level) return row.xpThreshold;
    }
    const LevelDefinition& last = rows.back();
    if (level > last.level) {
        // Widened before multiplying so that a high level does not overflow int: with the fallback
        // row, level 2000001 needs 4000000000. With a last row of level 10 at 9000, level 12 needs
        // 2 * 2000 + 9000 = 13000.
        return static_cast<long long>(level - last.level) * PlayerManager::EXPERIENCE_PER_EXTRA_LEVEL + last.xpThreshold;
    }
    // Below the table (level 0) or a gap: the first threshold at or above it.
    for (const auto& row : rows) {
        // Relies on ascending rows, so the first higher one is the nearest. With rows for levels
        // 1, 2 and 5, level 3 gets the threshold of row 5 and level 0 gets 0.
        if (row.level > level) return level < rows.front().level ? 0 : row.xpThreshold;
    }
    return 0;
}

}  // namespace

PlayerManager::PlayerManager() {
    // The first manager built becomes the shared one; one built while it lives does not replace
    // it.
    if (sharedManager == nullptr) sharedManager = this;
}

PlayerManager::~PlayerManager() {
    if (sharedManager == this) sharedManager = nullptr;
}

PlayerManager* PlayerManager::Shared() { return sharedManager; }

void PlayerManager::Initialize(const std::function<void()>& handler) {
    PlayerManager* manager = sharedManager;
    if (manager == nullptr) {
        // Whoever waits for the player data (the loading scene) must never wait for ever:
        // without a manager the defaults are all there is, and they are ready now.
        Platform::Log::Warning(
            "PlayerManager.Initialize: there is no player manager, so the level and experience stay at their defaults");
        if (handler) handler();
        return;
    }
    // A repeated call keeps the existing subscription and values and just runs the handler.
    if (!manager->initialized) {
        manager->initialized = true;
        manager->currentState = State::Started;
        manager->type = AccountType::None;
        // The lambda holds the manager's raw pointer, so it must not be called after that manager
        // is destroyed.
        manager->experienceSubscription = Vantrel::StatisticsAccessLayer::PlayerExperienceUpdated().Subscribe(
            [manager]() { manager->OnExperienceUpdated(); });
        // Not OnExperienceUpdated: the first computation neither unlocks the currency nor notifies
        // listeners; the caller learns of it through the handler.
        manager->UpdateExperience();
    }
    if (handler) handler();
}

int PlayerManager::GetCurrentLevel() { return sharedManager ? sharedManager->level : 0; }
int PlayerManager::GetExperience() { return sharedManager ? sharedManager->experience : 0; }
float PlayerManager::GetLevelCompletionPercent() {
    return sharedManager ? sharedManager->percentLevelCompletion : 0.0f;
}
PlayerManager::State PlayerManager::GetCurrentState() {
    return sharedManager ? sharedManager->currentState : State::Started;
}
PlayerManager::AccountType PlayerManager::GetAccountType() {
    return sharedManager ? sharedManager->type : AccountType::None;
}
std::optional<std::string> PlayerManager::GetPlayerName() {
    if (sharedManager == nullptr) return std::nullopt;
    // The store is asked only while the account type is not None and no name is cached; a name
    // found there is kept for later calls.
    if (sharedManager->type != AccountType::None && !sharedManager->playerName) {
        auto& store = Platform::KeyValueStore::Shared();
        if (store.HasKey(PLAYER_NAME_KEY)) sharedManager->playerName = store.GetString(PLAYER_NAME_KEY);
    }
    return sharedManager->playerName;
}

void PlayerManager::UpdatePlayerName(const std::string& name) {
    playerName = name;
    auto& store = Platform::KeyValueStore::Shared();
    store.SetString(PLAYER_NAME_KEY, name);
    store.Flush();
}

int PlayerManager::GetCoinsForLevel(int level) {
    const auto& levels = Levels();
    // With an empty table, row would be 0 below and row - 1 would index out of range.
    if (levels.empty() || level < 1) return 0;
    // Levels past the end get the coins of the last row: with 10 rows, level 12 reads row 10. The
    // lookup goes by position, so it assumes rows that count 1, 2, 3 and so on.
    const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(level), levels.size());
    return levels[row - 1].coins;
}

int PlayerManager::ExperienceForLevel(int level) {
    const long long need = Need(level);
    // Capped at the largest int, because Need can return more than the cast could hold.
    return need > INT32_MAX ? INT32_MAX : static_cast<int>(need);
}

int PlayerManager::LevelForExperience(int experience) {
    const auto& rows = Rows();
    int level = 0;
    for (const auto& row : rows) {
        // No early exit: the last threshold reached wins. Experience equal to a threshold already
        // counts as that level, and experience below the first threshold gives level 0.
        if (row.xpThreshold <= experience) level = row.level;
    }
    const LevelDefinition& last = rows.back();
    if (experience > last.xpThreshold) {
        // Integer division drops the unfinished level: with a last row of level 10 at 9000, 13500
        // experience gives 10 + 4500 / 2000 = 12.
        level = last.level + (experience - last.xpThreshold) / EXPERIENCE_PER_EXTRA_LEVEL;
    }
    return level;
}

float PlayerManager::LevelCompletionForExperience(int points) {
    const int pointsLevel = LevelForExperience(points);
    const long long start = Need(pointsLevel);
    const long long next = Need(pointsLevel + 1);
    float progress = 1.0f;
    // With thresholds 500 and 1000, 700 points give 200 / 500 = 0.4. Where next does not exceed
    // start there is no span to divide by, and progress stays 1.
    if (next > start) progress = static_cast<float>(points - start) / static_cast<float>(next - start);
    if (progress < MINIMUM_PROGRESS) progress = MINIMUM_PROGRESS;
    if (progress > 1.0f) progress = 1.0f;
    return progress;
}

void PlayerManager::UpdateExperience() {
    experience = Vantrel::StatisticsAccessLayer::GetExperience();
    level = LevelForExperience(experience);
    percentLevelCompletion = LevelCompletionForExperience(experience);
}

void PlayerManager::OnExperienceUpdated() {
    // Comes first so that the level test uses the new total; listeners are called last and find
    // the values current.
    UpdateExperience();
    // Level 2 is the first that unlocks the currency; once it is unlocked, the setter is not
    // called again.
    if (!CurrencyManager::IsCurrencyUnlocked() && level > 1) CurrencyManager::SetIsCurrencyUnlocked(true);
    PlayerInfoUpdated().Invoke();
}

CallbackList& PlayerManager::PlayerInfoUpdated() {
    thread_local CallbackList callbacks;  // per thread, like the statistics it follows
    return callbacks;
}

const std::vector<LevelDefinition>& PlayerManager::Levels() {
    LevelTable& table = Table();
    if (!table.loaded) {
        // Set before the attempt, so a failed load is logged once per thread and not retried; the
        // table then stays empty until SetLevels or ResetLevels.
        table.loaded = true;
        auto text = Platform::Resources::LoadText(LEVELS_RESOURCE);
        // Stands when LoadText gave nothing, since ParseLevels then never runs to set its own
        // reason.
        std::string error = "resource missing";
        std::optional<std::vector<LevelDefinition>> levels;
        if (text) levels = ParseLevels(*text, error);
        if (levels) {
            table.levels = std::move(*levels);
        } else {
            Platform::Log::Error("Could not load levels");
            Platform::Log::Error("Level table \"" + std::string(LEVELS_RESOURCE) + "\": " + error);
        }
    }
    return table.levels;
}

std::optional<std::vector<LevelDefinition>> PlayerManager::ParseLevels(const std::string& text, std::string& error) {
    const auto parsedText = JsonTags::Parse(text, error);
    if (!parsedText) return std::nullopt;
    const JsonTags::Json& parsed = *parsedText;
    if (!parsed.is_array() || parsed.empty()) {
        error = "not a non-empty array";
        return std::nullopt;
    }
    std::vector<LevelDefinition> levels;
    for (const auto& row : parsed) {
        LevelDefinition definition;
        const char* keys[] = {"level", "xpThreshold", "coins"};
        int* fields[] = {&definition.level, &definition.xpThreshold, &definition.coins};
        if (!row.is_object()) {
            error = "a row that is not an object";
            return std::nullopt;
        }
        for (int i = 0; i < 3; ++i) {
            auto value = row.find(keys[i]);
            // Fractions and values beyond int are refused, so get<int> below cannot change a
            // value. An unsigned number too large for long long converts to a negative one and
            // fails the sign test.
            if (value == row.end() || !value->is_number_integer() || value->get<long long>() < 0 ||
                value->get<long long>() > INT32_MAX) {
                error = std::string("row ") + std::to_string(levels.size() + 1) + ": \"" + keys[i] +
                        "\" is not a non-negative integer";
                return std::nullopt;
            }
            *fields[i] = value->get<int>();
        }
        // Both columns must rise strictly, because the lookups depend on row order: thresholds 0,
        // 500, 500 are refused at row 3.
        if (!levels.empty() &&
            (definition.level <= levels.back().level || definition.xpThreshold <= levels.back().xpThreshold)) {
            error = "row " + std::to_string(levels.size() + 1) + " does not ascend";
            return std::nullopt;
        }
        levels.push_back(definition);
    }
    return levels;
}

void PlayerManager::SetLevels(std::vector<LevelDefinition> levels) {
    // Keeps Levels from loading the resource over these rows. They are not checked here, so the
    // caller must pass them in ascending order.
    Table().loaded = true;
    Table().levels = std::move(levels);
}

// Clears loaded as well, so this thread's next Levels call reads the resource again.
void PlayerManager::ResetLevels() { Table() = LevelTable(); }
