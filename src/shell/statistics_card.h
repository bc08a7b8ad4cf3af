#pragma once
// StatisticsCard: the numbers of one difficulty in one mode: victories, losses and
// games with a pie chart of the win share, or only a never-played note while there are
// no games.
#include "engine/component.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
class PieChart;

class StatisticsCard : public Engine::Component {
public:
    // Template values.
    Vantrel::Difficulty difficulty = Vantrel::Difficulty::Easy;
    Engine::TextLabel* wonLabel = nullptr;
    Engine::TextLabel* lostLabel = nullptr;
    Engine::TextLabel* gamesLabel = nullptr;
    PieChart* pieChart = nullptr;
    /// Holds the counts; shown exactly when the never-played layer is not.
    Engine::GameObject* gameStatsLayer = nullptr;
    Engine::GameObject* neverPlayedLayer = nullptr;

    /// Shows the numbers of `mode` at `cardDifficulty`.
    void DifficultySelected(Vantrel::GameMode mode, Vantrel::Difficulty cardDifficulty);
    void UpdateGameMode(Vantrel::GameMode mode) { DifficultySelected(mode, difficulty); }

    int Victories() const { return victories; }
    int Losses() const { return losses; }
    int Games() const { return games; }

private:
    int victories = 0;
    int losses = 0;
    int games = 0;
};
