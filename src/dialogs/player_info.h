#pragma once
// PlayerInfo: the panel of one player at the game table: name, running score, goal,
// deadwood (points still in the hand) and the points melded this hand. The table view
// holds one per player (as its PlayerScoreView) and writes the board's numbers into it
// as the hand goes on.
// A panel without a deadwood or meld label ignores those numbers: the Contract mode's
// panels have no meld label, since melded points do not count there.
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"
#include "rules/rummy_enums.h"
#include "table/player_score_view.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
namespace Vantrel {
class Player;
}

class PlayerInfo : public Engine::Component, public PlayerScoreView {
public:
    // Template values; deadwoodLabel, meldLabel and highlight may be absent.
    Engine::TextLabel* playerName = nullptr;
    Engine::TextLabel* scoreLabel = nullptr;
    Engine::TextLabel* deadwoodLabel = nullptr;
    Engine::TextLabel* meldLabel = nullptr;
    Engine::TextLabel* goalLabel = nullptr;
    /// The frame lit around the panel of the player whose turn it is.
    Engine::GameObject* highlight = nullptr;

    /// A panel centred at `centre` under `parent`; in the Contract mode it has no meld row.
    static PlayerInfo* Make(Engine::GameObject* parent, Engine::Vector2 centre, Vantrel::GameMode mode);

    /// Shows the player's name.
    void LoadPlayer(const Vantrel::Player& player);
    /// Shows `name` as the player's (the table tells two computer opponents apart).
    void ShowName(const std::string& name);
    void UpdateScore(int score) override;
    void SetMeld(int meld) override;
    /// "-23", or "0" for nothing left.
    void SetDeadwood(int deadwood) override;
    /// "/ 250", beside the score.
    void UpdateGoal(int goal);
    /// "Score", beside the score.
    void ClearGoal();
    /// Lights the panel while it is this player's turn.
    void SetCurrent(bool current);
    bool Current() const { return current; }

private:
    /// The score stands under the name, or to the left of the goal while one is shown.
    void PlaceScore();

    bool current = false;
};
