#pragma once
// HintAutoplayer: plays the person's seat of a game scene the way a person would, only
// through pointer events at the screen positions of the card views and buttons: in each
// of the person's turns it asks for a hint and carries the suggested move out by taps
// and drags (drawing by tap or by drag, building the meld in the melding area and
// committing it, choosing the layoff target (on the table or in its dialog) and the
// joker's value, taking melds back by the undo button, discarding by drop or by button),
// and closes each other dialog with the back key. After every move the table has shown
// it checks that every card object lies where the board says, and of every meld or
// layoff the table sends that it holds the hint's cards; the first disagreement, or a
// turn the table does not take, stops it with a report.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"
#include "platform/subscription.h"
#include "rules/moves/moves.h"

namespace Engine {
class GameObject;
}
class CardController;
class GameSceneScript;
class GameView;

class HintAutoplayer : public Engine::Component {
public:
    using MovePtr = std::shared_ptr<Vantrel::Move>;

    /// Seconds the person may wait for the table to take a move before the run fails.
    static constexpr double STUCK_SECONDS = 30;
    /// Seconds of game time without a move shown, whatever the table is doing, before the
    /// run gives up: a game that makes no progress ends with a report instead of a hang.
    static constexpr double NO_PROGRESS_SECONDS = 120;

    /// The driver of the scene (set before the component starts).
    GameSceneScript* driver = nullptr;
    /// The scene's hint button, tapped like any button; without it the driver is asked.
    Engine::GameObject* hintButton = nullptr;
    /// Called once with the report of the first failure.
    std::function<void(const std::string&)> failed;

    /// The moves the table has shown and the check found in order.
    int CheckedMoves() const { return checkedMoves; }
    /// The person's moves carried out through the pointer.
    int PersonMoves() const { return personMoves; }
    /// Of those, the melds and layoffs.
    int PersonMelds() const { return personMelds; }
    const std::string& Failure() const { return failure; }
    /// Where the game stands and what the table is doing, for a report.
    std::string State() const;

    void Start() override;
    void OnDestroy() override;

private:
    Platform::Sequence Play();
    /// Carries out the hint's move; the table then sends it.
    Platform::Sequence Perform(MovePtr hint);
    Platform::Sequence Tap(Engine::Vector2 screenPoint);
    Platform::Sequence Drag(Engine::Vector2 from, Engine::Vector2 to);
    Platform::Sequence TapObject(Engine::GameObject* object);
    /// Moves the hint's cards into the melding area (taps on the hand) where the table
    /// has not put them there already.
    Platform::Sequence FillMeldingArea(const Vantrel::RummyMeld& meld);
    /// Finishes a commit: the layoff's target and the joker's value when the table asks.
    Platform::Sequence AnswerChoices(const std::shared_ptr<Vantrel::MeldMove>& move);
    /// Notes a meld or layoff the table sends for the hint being carried out that does
    /// not hold the hint's cards.
    void CompareWithHint(const MovePtr& sent);
    /// Whether the person may act now: input on, no move being shown, no dialog.
    bool PersonToAct() const;
    void CheckTable();
    void Fail(const std::string& report);
    std::string Where() const;

    GameView* view = nullptr;
    MovePtr hint;
    /// The hint being carried out, and what the table sent instead of its cards.
    MovePtr performed;
    std::string misplayed;
    Platform::Subscription moveSent;
    int hintsAsked = 0;
    int checkedMoves = 0;
    int personMoves = 0;
    int personMelds = 0;
    std::string failure;
    std::uint64_t moveShownToken = 0;
    std::uint64_t hintToken = 0;
};
