#pragma once
// PlayerInfo: the panel of one player at the game table: name, running score, goal,
// deadwood (points still in the hand) and the points melded this hand. The table view
// holds one per player (as its PlayerScoreView) and writes the board's numbers into it
// as the hand goes on.
// A panel without a deadwood or meld label ignores those numbers: the Contract mode's
// panels have no meld label, since melded points do not count there.
// The panel arranges itself for the size the screen shows it at: where its captions
// side by side would come out too small to read (a phone's screen), each caption stands
// beside its figure on a line of its own, in larger type.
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

    /// How the panel lays out its captions and figures: the melded points and the
    /// deadwood side by side under their captions, or each on a line of its own beside
    /// its caption, in larger type.
    enum class Arrangement { Columns, Rows };

    /// A panel centred at `centre` under `parent`; in the Contract mode it has no meld row.
    /// It is arranged for the size the screen shows it at now, and again whenever that
    /// size calls for the other arrangement.
    static PlayerInfo* Make(Engine::GameObject* parent, Engine::Vector2 centre, Vantrel::GameMode mode);
    /// The room the panel takes in either arrangement (its own units): what its maker
    /// scales into the panel's place.
    static Engine::Vector2 LaidOutSize();
    /// The arrangement for a panel shown at `screenScale` screen pixels per unit: rows
    /// where the columns' captions would come out smaller than reads.
    static Arrangement ArrangementFor(float screenScale);

    Arrangement CurrentArrangement() const { return arrangement; }
    /// Lays the panel out in `value`: its parts moved to their boxes, its type set anew.
    void Arrange(Arrangement value);
    /// Follows the size the screen shows the panel at (a window resized, a screen turned).
    void Update() override;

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
    bool contract = false;
    Arrangement arrangement = Arrangement::Columns;
};
