/*
 * Holds one game's settings in memory and mirrors only type and difficulty in the shared key-value
 * store: construction reads that pair, and their setters write it back at once.
 */
#include "rules/rummy_configuration.h"

#include "platform/key_value_store.h"
#include "services/game_access_layer.h"

namespace Vantrel {

RummyConfiguration::RummyConfiguration() {
    auto& store = Platform::KeyValueStore::Shared();
    // The enumerators' integers are what is stored, so renumbering them changes what existing
    // entries mean; 0 gives Easy here and Single below.
    difficulty = static_cast<Vantrel::Difficulty>(store.GetInt(DIFFICULTY_KEY, 0));
    type = static_cast<Vantrel::GameType>(store.GetInt(GAME_TYPE_KEY, 0));
}

RummyConfiguration::RummyConfiguration(GameMode mode) : RummyConfiguration() { UpdateVariant(mode); }

RummyConfiguration::RummyConfiguration(Vantrel::GameType gameType) : RummyConfiguration() {
    // Assigned directly, not through SetType, so the stored type stays as it was for later
    // configurations.
    type = gameType;
    UpdateVariant(GameAccessLayer::GetCurrentGameMode());
}

void RummyConfiguration::SetType(Vantrel::GameType value) {
    type = value;
    auto& store = Platform::KeyValueStore::Shared();
    store.SetInt(GAME_TYPE_KEY, static_cast<int>(value));
    store.Flush();
}

void RummyConfiguration::SetDifficulty(Vantrel::Difficulty value) {
    difficulty = value;
    auto& store = Platform::KeyValueStore::Shared();
    store.SetInt(DIFFICULTY_KEY, static_cast<int>(value));
    store.Flush();
}

void RummyConfiguration::UpdateVariant(GameMode mode) {
    variant = mode;
    playerCount = PlayerCountForMode(mode);
}

// Takes the player count as given instead of deriving it from the mode.
void RummyConfiguration::Restore(Vantrel::GameType storedType, GameMode storedVariant,
                                 Vantrel::Difficulty storedDifficulty, int storedPlayerCount,
                                 Vantrel::PlayerId storedPlayerId) {
    type = storedType;
    variant = storedVariant;
    difficulty = storedDifficulty;
    playerCount = storedPlayerCount;
    playerId = storedPlayerId;
}

// Standard and Contract both give 2; a new mode does too unless handled here.
int RummyConfiguration::PlayerCountForMode(GameMode mode) { return mode == GameMode::ThreePlayers ? 3 : 2; }

}  // namespace Vantrel
