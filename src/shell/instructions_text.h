#pragma once
// The rules of the game as this game plays them, one text per tab of the instructions.
#include <string>

enum class InstructionsType { Overview = 0, GamePlay = 1, Scoring = 2, Credits = 3, GameTypes = 4, Online = 5 };

class InstructionsText {
public:
    /// The page of a tab (empty for the kinds without a tab).
    static const std::string& Page(InstructionsType type);
};
