#pragma once
// ScoreCardScene: the score card after a hand: one row per hand with each player's
// points and the running totals beneath. Its continue button (or, on the hand score
// card of an online game, 30 seconds) closes it with its Pop; DialogDone follows once
// it has left, and the owner destroys it there. GameOverScene derives from it.
#include <memory>
#include <string>
#include <vector>

#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

namespace Engine {
class TextLabel;
}
namespace Vantrel {
class RummyBoard;
}

class ScoreCardScene : public Dialog {
public:
    /// Seconds before the hand score card of an online game continues by itself.
    static constexpr float MOVE_TIME_SECONDS = 30;

    // Template values.
    /// The header of the hands' column; may be absent.
    Engine::TextLabel* handHeader = nullptr;
    /// Player names, one per column; may be empty. With the hands' header they make the
    /// header row, set in one size: the largest at which every name fits its column.
    std::vector<Engine::TextLabel*> nameLabels;
    /// The hand number of each row; their count is the number of rows.
    std::vector<Engine::TextLabel*> roundLabels;
    /// The points of the first, second and third player on each row.
    std::vector<Engine::TextLabel*> playerLabels;
    std::vector<Engine::TextLabel*> opponentLabels;
    std::vector<Engine::TextLabel*> greenLabels;
    /// The running total of each player, in player order.
    std::vector<Engine::TextLabel*> totalLabels;
    /// How the game is won, by its mode; may be absent.
    Engine::TextLabel* goalLabel = nullptr;
    /// Set on the game-over card: no auto-continue there.
    bool isGameOver = false;

    Engine::Event DialogDone;

    /// The template of a score card with a column per player (2 or 3).
    static Engine::ObjectTemplate Template(int playerCount);
    /// Fills the card: the last hands that fit its rows and the totals.
    virtual void LoadGameProgress(const std::shared_ptr<Vantrel::RummyBoard>& board);
    /// Its continue button: an interstitial request and the exit.
    virtual void ContinueTapped();

    bool MoveTimeActive() const { return moveTimeActive; }
    float MoveTimeLeft() const { return moveTimeLeft; }

    void FixedUpdate() override;

protected:
    void OnDismissed() override { DialogDone.Invoke(); }

private:
    bool moveTimeActive = false;
    float moveTimeLeft = 0;
};
