#pragma once
// GameSceneScript: runs one game on the table, from its first deal to the game-over
// screen. It owns the board and the game's turn loop (with its computer player), lays
// the board out on the table view, feeds every move first to the board and then to the
// view through the loop, and opens the dialogs between hands, at the end of the game
// and for a forfeit. It holds no rule of the game: the board decides the next stage,
// the view how long a move takes to show.
//
// Beyond the loop's own guards it keeps the person's controls honest: a hint, the joker
// powerup and the menu's forfeit are offered only when they can be used, the back key
// closes the topmost dialog before it opens anything, and the person's own order of the
// hand is saved with the board. A layoff that fits two melds on the table is chosen in
// a dialog whose answer goes back to the table, and the first time the joker powerup
// is offered its notice introduces it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "game/turn_presenter.h"
#include "platform/uuid.h"
#include "rules/moves/moves.h"

namespace Engine {
class GameObject;
}
namespace Vantrel {
class RummyBoard;
class RummyMeld;
class TurnLoop;
}  // namespace Vantrel
class GameSceneDialogs;
class GameView;

class GameSceneScript : public Engine::Component, public Vantrel::TurnPresenter {
public:
    using BoardPtr = std::shared_ptr<Vantrel::RummyBoard>;
    using MovePtr = std::shared_ptr<Vantrel::Move>;

    /// Local flags of the store.
    static constexpr const char* GAME_INTRO_FLAG = "GameScene.GameIntroDisplayed";
    static constexpr const char* CONTRACT_INTRO_FLAG = "GameScene.ContractIntroDisplayed";
    /// Set when the joker powerup's notice has been shown; never cleared.
    static constexpr const char* JOKER_INTRO_FLAG = "GameScene.JokerIntroDisplayed";
    /// The scene the game-over screen and the menu's return lead to.
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";

    GameSceneScript();
    ~GameSceneScript() override;

    // ----- Scene data (set by the scene's builder) --------------------------------------

    /// The object that carries the table view.
    Engine::GameObject* gameViewTransform = nullptr;
    /// The confirmation control of the joker powerup; the driver shows and hides it.
    Engine::GameObject* jokerCancelButton = nullptr;
    /// The scene's dialogs.
    std::shared_ptr<GameSceneDialogs> dialogs;
    /// What leaving the game does (the game-over screen's close, the menu's return to
    /// the main menu); unset: ReturnToMain().
    std::function<void()> leaveGame;

    // ----- Events -----------------------------------------------------------------------

    /// The table has shown a move (or the deal's round notice has closed), just before
    /// the loop goes on with the board's next stage: the table and the board agree now.
    Engine::Event MoveShown;
    /// A hint arrived for the person's turn that is still on and was shown on the table.
    Engine::EventOf<const MovePtr&> HintShown;
    /// The joker powerup became usable or stopped being usable.
    Engine::Event JokerOfferChanged;

    // ----- Operations -------------------------------------------------------------------

    void ApplyCurrentStage();
    /// A move of the person from the view (the sender is not used).
    void MakeMove(GameView* sender, const MovePtr& move);
    /// Asks for a suggestion: only while the person's input is on, in Draw or Meld.
    void HintButtonTapped();
    /// The menu button and the back key: closes the topmost dialog if one is open, else
    /// opens the in-game menu. Its forfeit opens the forfeit question when a forfeit is
    /// allowed; its return to the main menu leaves the game.
    void MenuButtonTapped();
    /// The joker button: shows the confirmation while the powerup is usable.
    void JokerButtonTapped();
    void ConfirmJokerTapped();
    void CancelJokerTapped();
    /// Whether the joker powerup may be offered now: the person's own Draw or Meld stage
    /// with input on and no move being shown, the board can take one more joker for the
    /// person, and the balance holds a joker.
    bool JokerPowerupOffered() const;
    /// Loads the scene "MainMenu", or quits the app when there is none.
    void ReturnToMain();

    const BoardPtr& Board() const { return board; }
    GameView* View() const { return gameView; }
    Vantrel::TurnLoop* Loop() const { return loop.get(); }
    bool HasGameOver() const { return hasGameOver; }
    bool IntroDisplayed() const { return introDisplayed; }

    // ----- The turn loop's presenter ----------------------------------------------------

    void PresentMove(const MovePtr& move) override;
    void EnableLocalMove() override;
    void PresentHandOver() override;
    void PresentHandSummary() override;
    void PresentGameOver(bool forfeited) override;
    void PresentDrawHint(const std::shared_ptr<Vantrel::DrawMove>& hint) override;
    void PresentMeldHint(const MovePtr& hint) override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Sequence StartNewGame();
    Platform::Sequence LoadSavedGame();
    Platform::Sequence DisplayGameIntro();
    /// Builds the loop for `board` and lays the board out on the view.
    void BeginGame(BoardPtr gameBoard);
    /// Applies the first stage unless an introduction holds it.
    void StartGame();
    void ShowGameOverDialogInternal();
    void ShowForfeitQuestion();
    void LeaveGame();
    void UpdateJokerOffer();
    /// A commit fits several melds: two are offered in the layoff choice, whose answer
    /// the table lays off onto (or leaves its layoff mode); more are chosen on the table.
    void OfferLayoffChoice(const std::vector<std::shared_ptr<Vantrel::RummyMeld>>& melds);
    /// The order of the person's hand, to see a reorder made on the table.
    std::vector<Platform::Uuid> PersonHandOrder() const;
    void SaveReorderedHand();

    GameView* gameView = nullptr;
    BoardPtr board;
    std::unique_ptr<Vantrel::TurnLoop> loop;
    bool hasGameOver = false;
    bool introDisplayed = false;
    bool jokerOffered = false;
    std::vector<Platform::Uuid> savedHandOrder;
    std::vector<std::uint64_t> viewSubscriptions;
};
