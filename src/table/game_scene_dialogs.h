#pragma once
// GameSceneDialogs: the dialogs of a game scene as its driver opens them, made by the
// scene from its templates. Each Show opens one dialog over the table; its callback
// runs once, after the dialog has closed, and the dialog is gone by then.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math_types.h"

namespace Vantrel {
class RummyBoard;
class RummyMeld;
}  // namespace Vantrel

class GameSceneDialogs {
public:
    using Done = std::function<void()>;
    using BoardPtr = std::shared_ptr<Vantrel::RummyBoard>;
    using MeldPtr = std::shared_ptr<Vantrel::RummyMeld>;

    virtual ~GameSceneDialogs() = default;

    /// The one-time game introduction of a tutorial game; false (and no callback) when
    /// the scene has none.
    virtual bool ShowGameIntro(Done done) = 0;
    /// The one-time introduction of the Contract mode; it sets the local flag
    /// "GameScene.ContractIntroDisplayed".
    virtual void ShowContractIntro(Done done) = 0;
    /// The contract of the round just dealt in the Contract mode.
    virtual void ShowContractRound(const BoardPtr& board, Done done) = 0;
    /// The short notice that a hand is over.
    virtual void ShowRoundOver(Done done) = 0;
    /// The score card after a hand.
    virtual void ShowScoreCard(const BoardPtr& board, Done done) = 0;
    /// The game-over screen; loading it records the game's results.
    virtual void ShowGameOver(const BoardPtr& board, Done done) = 0;
    /// The in-game menu. `returnToMain` runs when the person leaves the game from it (the
    /// menu is gone by then); `forfeitSelected` when they choose to forfeit, while the
    /// menu closes by itself beneath what the callback opens.
    virtual void ShowGameMenu(Done returnToMain, Done forfeitSelected) = 0;
    /// The forfeit question; `answered` gets whether the person forfeits.
    virtual void ShowForfeitQuestion(std::function<void(bool forfeit)> answered) = 0;
    /// The choice of the meld on the table that a layoff goes to, for a layoff that fits
    /// two; `chosen` gets the chosen meld, or null when the person closed the choice
    /// without one. False (and no callback) when the scene offers no such dialog: the
    /// table's lit melds are the choice then.
    virtual bool ShowLayoffChoice(const std::vector<MeldPtr>& melds, std::function<void(const MeldPtr&)> chosen) = 0;
    /// The screen point a pointer taps to choose the meld `meldId` in the open layoff
    /// choice, once the choice has come in; none while no such choice can be tapped.
    virtual std::optional<Engine::Vector2> LayoffChoicePoint(int meldId) const = 0;
    /// The one-time notice that introduces the joker powerup.
    virtual void ShowJokerIntro(Done done) = 0;
    /// Whether a dialog is open.
    virtual bool AnyOpen() const = 0;
    /// The back key: closes the topmost dialog as its own close control would. False
    /// when none is open.
    virtual bool CloseTopmost() = 0;
};
