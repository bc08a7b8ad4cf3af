#pragma once
// RummyConfiguration: what kind of game is played (type, mode, difficulty, number of
// players, the seat of the person playing). Difficulty and type are also kept in the
// persistent key-value store under "difficulty" and "gameType".
#include "rules/rummy_enums.h"

namespace Vantrel {

class RummyConfiguration {
public:
    /// Store keys of the difficulty and the game type (integer values).
    static constexpr const char* DIFFICULTY_KEY = "difficulty";
    static constexpr const char* GAME_TYPE_KEY = "gameType";

    /// Difficulty and type from the store (0 when absent); Standard, 2 players, seat One.
    /// Also used when reading a stored game (then Restore replaces all five fields).
    RummyConfiguration();
    /// As above, then the given mode and its player count.
    explicit RummyConfiguration(GameMode mode);
    /// As the first, then the given type and the current game mode of the game access
    /// layer with its player count.
    explicit RummyConfiguration(GameType gameType);

    Vantrel::GameType Type() const { return type; }
    /// Sets the type, writes it under "gameType" and flushes the store.
    void SetType(Vantrel::GameType value);
    GameMode Variant() const { return variant; }
    /// Sets the mode only (the player count stays); UpdateVariant also sets the count.
    void SetVariant(GameMode value) { variant = value; }
    Vantrel::Difficulty Difficulty() const { return difficulty; }
    /// Sets the difficulty, writes it under "difficulty" and flushes the store.
    void SetDifficulty(Vantrel::Difficulty value);
    int PlayerCount() const { return playerCount; }
    void SetPlayerCount(int value) { playerCount = value; }
    Vantrel::PlayerId PlayerId() const { return playerId; }
    void SetPlayerId(Vantrel::PlayerId value) { playerId = value; }

    /// `variant` = mode; 3 players for ThreePlayers, 2 otherwise.
    void UpdateVariant(GameMode mode);

    /// Replaces all five persisted fields without writing the store (reading a saved game).
    void Restore(Vantrel::GameType storedType, GameMode storedVariant, Vantrel::Difficulty storedDifficulty,
                 int storedPlayerCount, Vantrel::PlayerId storedPlayerId);

    /// The player count of a mode: 3 for ThreePlayers, 2 otherwise.
    static int PlayerCountForMode(GameMode mode);

private:
    /// Single or Tutorial for a playable game.
    Vantrel::GameType type = Vantrel::GameType::Single;
    /// The game mode.
    GameMode variant = GameMode::Standard;
    /// Strength of the computer players.
    Vantrel::Difficulty difficulty = Vantrel::Difficulty::Easy;
    /// 3 for ThreePlayers, 2 otherwise.
    int playerCount = 2;
    /// Seat of the person playing; always One.
    Vantrel::PlayerId playerId = Vantrel::PlayerId::One;
};

}  // namespace Vantrel
