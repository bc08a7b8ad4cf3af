/*
 * Plays the person's side of a running game by following the game's own hints through simulated
 * pointer input. Start hooks up the listeners and launches Play, a frame loop that waits until the
 * person can act, asks for a hint, and has Perform turn it into taps and drags. Meanwhile the
 * listeners check the table against the board after each shown move and compare a sent meld with
 * the hinted one. The two sides share state: the hint listener fills the hint Play waits for, and
 * the count of checked moves is Play's sign of progress. The first failure is kept and ends the
 * run.
 */
#include "table/hint_autoplayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "game/turn_loop.h"
#include "rules/rummy_board.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/game_scene_dialogs.h"
#include "table/game_scene_script.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"
#include "table/table_board_check.h"

using Engine::Vector2;
using Vantrel::GameStage;
using Vantrel::MoveType;
using Vantrel::PlayerId;

namespace {

// Pointer moves between press and release, one per frame, so a whole drag takes seven frames.
constexpr int kDragSteps = 5;
// Frames the person waits for a hint: a draw's computation takes one per candidate.
constexpr int kHintFrames = 120;
// Seconds between two presses of the back key while a dialog is open (its entry may
// still be running, and a game-over screen offers its way out only after the experience).
constexpr double kBackKeyPause = 0.4;
// Frames a dialog the person answers may take to come in or to leave.
constexpr int kDialogFrames = 120;

// Maps the object's local origin and uses the resulting world position directly as a screen point.
Vector2 ScreenPointOf(const Engine::GameObject* object) { return object->LocalToWorld().Apply({0, 0}); }

// A point of the card that no later card of its fan covers: fans lay each card over the
// one before, so the left strip up to the next card is the card's own.
Vector2 UncoveredPoint(const GameView& view, CardFanController* fan, CardController* card) {
    const Vector2 centre = view.ScreenPointOfCard(card);
    if (!fan) return centre;
    auto cards = fan->Cards();
    auto it = std::find(cards.begin(), cards.end(), card);
    // Nothing lies over the last card, so its centre can be pressed; a card missing from the fan
    // gets the same answer.
    if (it == cards.end() || it + 1 == cards.end()) return centre;
    const Vector2 next = view.ScreenPointOfCard(*(it + 1));
    const Vector2 edge = card->Object()->LocalToWorld().Apply({card->Object()->Size().x / 2, 0});
    const float halfWidth = std::fabs(edge.x - centre.x);
    // Clamped at zero, so a next card lying to the left gives this card's left edge rather than a
    // point outside it.
    const float strip = std::max(0.0f, next.x - centre.x);
    // The middle of the free strip. With a centre at 100, a half width of 40 and the next card at
    // 130, the strip is 30 wide and the point is 100 - 40 + 15 = 75. When cards are spaced wider
    // than one card, the cap of 80 gives 100, the centre again.
    return {centre.x - halfWidth + std::min(strip, 2 * halfWidth) / 2, centre.y};
}

const char* ModeName(GameViewMode mode) {
    switch (mode) {
        case GameViewMode::Draw: return "draw";
        case GameViewMode::Meld: return "meld";
        case GameViewMode::Layoff: return "layoff";
        case GameViewMode::Joker: return "joker";
    }
    return "unknown";
}

}  // namespace

// The listeners are attached before Play begins, so a hint or move that its first steps cause is
// not missed.
void HintAutoplayer::Start() {
    view = driver ? driver->View() : nullptr;
    if (!view) {
        Fail("the scene has no table to play on");
        return;
    }
    moveShownToken = driver->MoveShown.Add([this] { CheckTable(); });
    hintToken = driver->HintShown.Add([this](const MovePtr& move) { hint = move; });
    moveSent = view->MoveHandler.Subscribe([this](GameView*, const MovePtr& sent) { CompareWithHint(sent); });
    StartSequence(Play());
}

void HintAutoplayer::OnDestroy() {
    if (!driver) return;
    driver->MoveShown.Remove(moveShownToken);
    driver->HintShown.Remove(hintToken);
}

// Runs while Play is performing a hint; outside that window performed is null and the sent move is
// ignored. A difference is only noted in misplayed, and Play turns it into a failure once the
// gesture is over.
void HintAutoplayer::CompareWithHint(const MovePtr& sent) {
    if (!performed || !sent || performed->MoveType() != MoveType::Meld || sent->MoveType() != MoveType::Meld) return;
    const auto& hinted = std::static_pointer_cast<Vantrel::MeldMove>(performed)->Meld();
    const auto& laid = std::static_pointer_cast<Vantrel::MeldMove>(sent)->Meld();
    if (!hinted || !laid) return;
    auto identities = [](const Vantrel::RummyMeld& meld) {
        std::vector<Platform::Uuid> ids;
        for (const auto& card : meld) ids.push_back(card->UniqueId());
        // Sorted because the cards may be laid in another order than the hint lists them; only the
        // set of cards has to match.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    if (identities(*hinted) != identities(*laid)) {
        misplayed = "the table sent " + laid->ToShortString() + " for the hint " + hinted->ToShortString();
    }
}

// The gate for all of Play's input. It is also false while a dialog is open or the table animates,
// so false does not by itself mean that the turn has passed. It uses view unchecked and therefore
// needs a successful Start.
bool HintAutoplayer::PersonToAct() const {
    const auto& board = driver->Board();
    return board && driver->Loop() && driver->Loop()->AwaitingLocalMove() && view->TouchEnabled() &&
           !view->Animating() && !driver->dialogs->AnyOpen() &&
           (board->Stage() == GameStage::Draw || board->Stage() == GameStage::Meld);
}

std::string HintAutoplayer::Where() const {
    const auto& board = driver->Board();
    if (!board) return "before the game";
    return "hand " + std::to_string(board->CurrentRound()) + ", stage " + Vantrel::Enums::Name(board->Stage()) +
           " of " + Vantrel::Enums::Name(board->CurrentPlayer()) + ", after " + std::to_string(checkedMoves) +
           " moves shown";
}

std::string HintAutoplayer::State() const {
    if (!view || !driver) return "no table";
    return Where() + ", table in " + ModeName(view->Mode()) + " mode, input " + (view->TouchEnabled() ? "on" : "off") +
           (view->Animating() ? ", animating" : "") + (driver->dialogs->AnyOpen() ? ", a dialog open" : "") +
           (hint ? "; the last hint: " + hint->ToString() : std::string());
}

// Counts only moves after which table and board agree. Play reads the count to restart its
// progress clock, so a move shown without a board does not count as progress.
void HintAutoplayer::CheckTable() {
    if (!failure.empty() || !driver->Board()) return;
    std::string disagreement = TableBoardCheck::Disagreement(*view, *driver->Board());
    if (!disagreement.empty()) {
        Fail("the table and the board disagree (" + Where() + "): " + disagreement);
        return;
    }
    ++checkedMoves;
}

// A non-empty failure marks the run as over: later reports are dropped, including one raised from
// within the callback. It is set before the callback runs, and Play returns straight after calling
// this.
void HintAutoplayer::Fail(const std::string& report) {
    if (!failure.empty()) return;
    failure = report;
    StopAllSequences();
    if (failed) failed(failure);
}

// Each pass checks in a fixed order: progress, open dialogs, then the person's turn. The progress
// clock therefore keeps running while there is no board yet or a dialog stays open, but it is not
// looked at while a gesture is being awaited.
Platform::Sequence HintAutoplayer::Play() {
    Engine::App* app = Engine::App::Current();
    double lastBackKey = -1;
    // Negative means that no turn is being timed.
    double turnSince = -1;
    int movesAtLastProgress = checkedMoves;
    double progressSince = app->Now();
    while (failure.empty()) {
        co_await Platform::NextFrame();
        if (checkedMoves != movesAtLastProgress) {
            movesAtLastProgress = checkedMoves;
            progressSince = app->Now();
        } else if (app->Now() - progressSince > NO_PROGRESS_SECONDS) {
            Fail("no move has been shown for " + std::to_string(static_cast<int>(NO_PROGRESS_SECONDS)) +
                 " seconds (" + State() + ")");
            co_return;
        }
        if (!driver->Board() || !driver->Loop()) continue;
        if (driver->dialogs->AnyOpen()) {
            // With a press at 10.0 seconds and the dialog still open, the next comes at 10.4 or
            // later.
            if (lastBackKey < 0 || app->Now() - lastBackKey >= kBackKeyPause) {
                Engine::Input::PressBackKey();
                lastBackKey = app->Now();
            }
            continue;
        }
        // Lets the next dialog get its first press at once, without waiting out the pause.
        lastBackKey = -1;
        if (!PersonToAct()) {
            turnSince = -1;
            continue;
        }
        // Set only on the first pass of a turn, so repeated attempts at the same turn share one
        // time limit.
        if (turnSince < 0) turnSince = app->Now();
        if (app->Now() - turnSince > STUCK_SECONDS) {
            Fail("the person's turn has not moved on for " + std::to_string(static_cast<int>(STUCK_SECONDS)) +
                 " seconds (" + Where() + ")" + (hint ? "; the last hint: " + hint->ToString() : std::string()));
            co_return;
        }
        // Cleared before asking, so that the wait below ends on a new hint and not on the one from
        // the previous attempt.
        hint = nullptr;
        // Its parity picks the gesture in Perform: odd taps, even drags. As every attempt raises
        // it, a draw or discard that failed as a tap is tried again as a drag.
        ++hintsAsked;
        if (hintButton && hintButton->ActiveSelf()) {
            co_await TapObject(hintButton);
        } else {
            driver->HintButtonTapped();
        }
        for (int frame = 0; frame < kHintFrames && !hint && PersonToAct(); ++frame) co_await Platform::NextFrame();
        // Without a hint the loop simply asks again; turnSince is left alone, so endless retries
        // end at STUCK_SECONDS.
        if (!hint || !PersonToAct()) continue;
        // A copy of its own, because the listener may replace hint while the gesture is still
        // running.
        MovePtr move = hint;
        performed = move;
        co_await Perform(move);
        // The table sends the move and switches its input off; the turn goes on from the
        // next completion.
        for (int frame = 0; frame < 10 && PersonToAct(); ++frame) co_await Platform::NextFrame();
        // Cleared only after the wait, since the table may send the move in one of those frames
        // and CompareWithHint needs it then.
        performed = nullptr;
        if (!misplayed.empty()) {
            Fail(misplayed + " (" + Where() + ")");
            co_return;
        }
        // If the person can still act, the attempt had no effect: nothing is counted and the
        // turn's clock runs on.
        if (!PersonToAct()) {
            ++personMoves;
            if (move->MoveType() == MoveType::Meld) ++personMelds;
            turnSince = -1;
        }
    }
}

// Gives up silently when a card, pile or meld is not there; Play notices that the turn has not
// moved and asks for a new hint. The move is taken by value so that it lives as long as the
// suspended sequence.
Platform::Sequence HintAutoplayer::Perform(MovePtr move) {
    const auto& board = driver->Board();
    CardFanController* hand = view->HandFan(PlayerId::One);
    if (move->MoveType() == MoveType::Draw) {
        auto draw = std::static_pointer_cast<Vantrel::DrawMove>(move);
        CardFanController* pile = draw->DrawType() == Vantrel::DrawType::Discard ? view->discardFan : view->deckFan;
        CardController* top = pile ? pile->LastCard() : nullptr;
        if (!top) co_return;
        // Taps and drags in turn, so that both ways of drawing are played.
        if (hintsAsked % 2 == 0 && hand) {
            co_await Drag(view->ScreenPointOfCard(top), ScreenPointOf(hand->Object()));
        } else {
            co_await Tap(view->ScreenPointOfCard(top));
        }
        co_return;
    }
    if (board->Stage() != GameStage::Meld) co_return;
    // Whatever a previous attempt left in the melding area goes back first.
    if (view->Mode() != GameViewMode::Meld || (view->meldFan && view->meldFan->Count() > 0 &&
                                               move->MoveType() != MoveType::Meld)) {
        // A meld hint leaves the cards in place while the table is in Meld mode, as
        // FillMeldingArea can reuse them.
        if (view->RecallOffered()) co_await TapObject(view->recallButton);
    }
    switch (move->MoveType()) {
        case MoveType::Discard: {
            auto discard = std::static_pointer_cast<Vantrel::DiscardMove>(move);
            CardController* card = hand ? hand->ControllerForCard(discard->Card()) : nullptr;
            if (!card) co_return;
            if (hintsAsked % 2 == 0) {
                co_await Drag(UncoveredPoint(*view, hand, card), ScreenPointOf(view->meldDiscardImage));
            } else {
                co_await Tap(UncoveredPoint(*view, hand, card));
                // Asked after the tap, because the offer depends on what the table made of it.
                if (view->DiscardOffered()) co_await TapObject(view->discardButton->Object());
            }
            co_return;
        }
        case MoveType::Meld: {
            auto meldMove = std::static_pointer_cast<Vantrel::MeldMove>(move);
            if (!meldMove->Meld()) co_return;
            co_await FillMeldingArea(*meldMove->Meld());
            if (view->CommitOffered()) co_await TapObject(view->commitButton);
            // Runs even if no commit was offered; it returns at once unless the table is waiting
            // for a layoff or joker choice.
            co_await AnswerChoices(meldMove);
            co_return;
        }
        case MoveType::Undo:
            // The melds laid so far go back to the hand; the table then takes the discard.
            if (view->UndoOffered()) co_await TapObject(view->undoButton);
            co_return;
        case MoveType::Swap: {
            auto swap = std::static_pointer_cast<Vantrel::SwapMove>(move);
            CardController* card = hand ? hand->ControllerForCard(swap->Card()) : nullptr;
            if (!card) co_return;
            co_await Tap(UncoveredPoint(*view, hand, card));
            if (view->CommitOffered()) co_await TapObject(view->commitButton);
            co_return;
        }
        default: co_return;
    }
}

// Taps only the cards still missing. For a hint of three cards with two already in the area, one
// tap is enough; a single foreign card sends the whole area back and all three are tapped again.
// The meld is held by reference, so the caller must keep it alive until this ends.
Platform::Sequence HintAutoplayer::FillMeldingArea(const Vantrel::RummyMeld& meld) {
    CardFanController* hand = view->HandFan(PlayerId::One);
    if (!hand || !view->meldFan) co_return;
    // Cards of another meld in the area go back to the hand first.
    bool foreign = false;
    for (CardController* card : view->meldFan->Cards()) {
        if (meld.IndexOfCard(card->Card()) < 0) foreign = true;
    }
    if (foreign && view->RecallOffered()) co_await TapObject(view->recallButton);
    for (const auto& card : meld) {
        if (view->meldFan->ControllerForCard(card)) continue;
        CardController* controller = hand->ControllerForCard(card);
        // Leaves the area partly filled; the next attempt starts from there.
        if (!controller) co_return;
        // Worked out anew for each card, as every tap can change how the hand is laid out.
        co_await Tap(UncoveredPoint(*view, hand, controller));
    }
}

Platform::Sequence HintAutoplayer::AnswerChoices(const std::shared_ptr<Vantrel::MeldMove>& move) {
    // The mode is read afresh each round, so one choice may lead to another, such as a layoff
    // target and then a joker's value. Input going off ends the loop.
    for (int choice = 0; choice < 3 && view->TouchEnabled(); ++choice) {
        if (view->Mode() == GameViewMode::Layoff && driver->dialogs->AnyOpen()) {
            // The choice is a dialog's: its button for the target, once it has come in;
            // the table sends the layoff after the dialog has left.
            std::optional<Vector2> point;
            for (int frame = 0; frame < kDialogFrames && !point; ++frame) {
                point = driver->dialogs->LayoffChoicePoint(move->LayoffId());
                if (!point) co_await Platform::NextFrame();
            }
            // The dialog is still open here, so Play's back key deals with it.
            if (!point) co_return;
            co_await Tap(*point);
            // Without this wait the next round would find the same dialog open and tap it a second
            // time.
            for (int frame = 0; frame < kDialogFrames && driver->dialogs->AnyOpen(); ++frame) {
                co_await Platform::NextFrame();
            }
        } else if (view->Mode() == GameViewMode::Layoff) {
            MeldTableView* table = nullptr;
            for (MeldTableView* candidate : view->meldTables) {
                if (candidate && candidate->ContainsMeld(move->LayoffId())) table = candidate;
            }
            MeldView* target = table ? table->ViewForMeld(move->LayoffId()) : nullptr;
            if (!target) co_return;
            const Engine::Vector3 at = table->PlayAreaPosition(target);
            co_await Tap(view->ScreenPoint({at.x, at.y}));
        } else if (view->Mode() == GameViewMode::Joker && view->possibilitiesFanController) {
            auto values = view->possibilitiesFanController->Cards();
            if (values.empty()) co_return;
            // Takes the first value on offer without consulting the hint.
            co_await Tap(UncoveredPoint(*view, view->possibilitiesFanController, values.front()));
        } else {
            co_return;
        }
    }
}

// Press and release fall in different frames, and one more frame passes before the caller looks at
// the result.
Platform::Sequence HintAutoplayer::Tap(Vector2 screenPoint) {
    Engine::App* app = Engine::App::Current();
    app->PointerDown(screenPoint);
    co_await Platform::NextFrame();
    app->PointerUp(screenPoint);
    co_await Platform::NextFrame();
}

// Does nothing for a null or inactive object, so callers need not check.
Platform::Sequence HintAutoplayer::TapObject(Engine::GameObject* object) {
    if (!object || !object->ActiveSelf()) co_return;
    co_await Tap(ScreenPointOf(object));
}

Platform::Sequence HintAutoplayer::Drag(Vector2 from, Vector2 to) {
    Engine::App* app = Engine::App::Current();
    app->PointerDown(from);
    co_await Platform::NextFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // The cast avoids integer division, which would give 0 until the last step. From x = 100
        // to 200 the pointer visits 120, 140, 160, 180 and 200, so it is already at the target
        // when released.
        const float t = static_cast<float>(step) / kDragSteps;
        app->PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        co_await Platform::NextFrame();
    }
    app->PointerUp(to);
    co_await Platform::NextFrame();
}
