// GameView: how taps and drags of the person become moves. A gesture whose path stays
// under kDragThreshold is a tap at its release point; a longer one drags the card it
// picked up. Only the pointer that pressed first is followed until it is released.
#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "services/sound_manager.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"

using Engine::PointerEventKind;
using Engine::Vector2;
using Vantrel::GameStage;

namespace {
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The top card of a pile when the point lies on any of its cards: only the top card of
/// the deck or of the discard pile can be taken.
CardController* TopCardAt(CardFanController* pile, Vector2 p) {
    if (!pile || !pile->ControllerForLocation(p)) return nullptr;
    return pile->LastCard();
}
}  // namespace

// Declines every kind of pointer event but these four. The press itself is not among them, so
// OnBeginDrag takes the press point from the event's pressPosition.
bool GameView::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
           kind == PointerEventKind::EndDrag;
}

// Converts the event's position into the play area's coordinates. A false result means there is no
// usable point: the callers drop the event, except OnEndDrag, which must still finish the press,
// and the press point in OnBeginDrag, which has a substitute.
bool GameView::ToPlayArea(const Engine::PointerEventData& data, Vector2* point) const {
    const Engine::GameObject* space = rectTransform ? rectTransform : Object()->Parent();
    // Without a parent there is no space to convert into, so the position is passed through
    // unchanged and counts as converted.
    if (!space) {
        *point = data.position;
        return true;
    }
    return Engine::EventSystem::ScreenPointToLocalPointInRectangle(space, data.position, point);
}

// Every move built in this file goes out through here. A null move is ignored and leaves input
// enabled, so the person can still act.
void GameView::SendMove(const MovePtr& move) {
    if (!move) return;
    // Input is closed before the handler runs, because the handler may apply the move at once and
    // may even call EnableMove; clearing the flag afterwards would undo that.
    touchEnabled = false;
    MoveHandler.Invoke(this, move);
}

// ----- Pointer events -------------------------------------------------------------------

void GameView::OnBeginDrag(const Engine::PointerEventData& data) {
    Vector2 p;
    if (!ToPlayArea(data, &p)) return;
    // A second pointer that starts a drag while the first is still down is ignored, so pointerId,
    // moveDelta and dragCard keep describing the first one.
    if (!touchEnabled || isPointerPressed || !board) return;
    dragCard = nullptr;
    isPointerPressed = true;
    // The press is followed whether or not it picked up a card, so that its release
    // (and only its release) ends it.
    pointerId = data.pointerId;
    // The path is measured from the press: the platform reports a drag only once the
    // pointer has moved a little.
    Vector2 pressed = p;
    Engine::PointerEventData press = data;
    press.position = data.pressPosition;
    // If the press point cannot be converted, the current point stands in for it and the path
    // starts at 0.
    if (!ToPlayArea(press, &pressed)) pressed = p;
    // For example, a press at (100, 100) first reported at (103, 104) starts the path at 5 and not
    // at 0.
    moveDelta = Distance(p, pressed);
    prevLocation = p;
    // The card is the one the pointer went down on.
    CardFanController* hand = HandFan(board->CurrentPlayer());
    CardController* card = nullptr;
    // In layoff and joker mode neither branch applies, so no card is picked up; the press is still
    // followed, and a short one ends as a tap on a candidate or a joker choice.
    if (mode == GameViewMode::Meld) {
        if (hand) card = hand->ControllerForLocation(pressed);
        if (!card && meldFan) card = meldFan->ControllerForLocation(pressed);
    } else if (mode == GameViewMode::Draw && board->Stage() == GameStage::Draw) {
        card = TopCardAt(deckFan, pressed);
        if (!card) {
            card = TopCardAt(discardFan, pressed);
            // A selected top card of the discard pile cannot be drawn; HandleClickForDrawStage
            // applies the same rule to taps.
            if (card && card->Selected()) card = nullptr;
        }
    }
    if (!card) return;
    dragCard = card;
    // An animation still running on the card would go on moving it against the pointer, so it is
    // cancelled before the position and scale are set.
    Engine::TweenManager::Current().CancelAll(card->Object());
    const float scale = hand ? hand->cardScale : 1;
    card->Object()->SetLocalScale({scale, scale, 1});
    card->BringToFront();
    // Only x and y follow the pointer; z is read after BringToFront, so the depth the card has by
    // then is kept.
    card->Object()->SetLocalPosition({p.x, p.y, card->Object()->LocalPosition().z});
    if (mode == GameViewMode::Meld) {
        HandleDragForMeld(p);
    } else {
        HandleDragForDraw(p);
    }
}

void GameView::OnDrag(const Engine::PointerEventData& data) {
    if (data.pointerId != pointerId) return;
    Vector2 p;
    if (!ToPlayArea(data, &p)) return;
    if (!isPointerPressed || !touchEnabled) return;
    // Adds up the path and not the distance from the press: a pointer that goes 20 out and 20 back
    // has covered 40, which is a drag although it ends where it began.
    moveDelta += Distance(p, prevLocation);
    prevLocation = p;
    // The path is counted above even when no card is held, because OnEndDrag needs it to tell a
    // tap from a drag in that case too.
    if (!dragCard) return;
    const float z = dragCard->Object()->LocalPosition().z;
    dragCard->Object()->SetLocalPosition({p.x, p.y, z});
    if (mode == GameViewMode::Meld) {
        HandleDragForMeld(p);
    } else {
        HandleDragForDraw(p);
    }
}

// Ends the press that OnBeginDrag recorded. The outcome is a cancelled drag when input has closed
// meanwhile, a tap when the path is short, a drop when a card is held, and nothing for a long path
// without a card.
void GameView::OnEndDrag(const Engine::PointerEventData& data) {
    if (data.pointerId != pointerId || !isPointerPressed) return;
    Vector2 p;
    // The release must end the press even when its point cannot be converted, so the last known
    // point is used instead of returning early.
    if (!ToPlayArea(data, &p)) p = prevLocation;
    isPointerPressed = false;
    if (!touchEnabled) {
        // A move left the view while this card was held (a button, another pointer):
        // the card goes back to wherever its fan now places it.
        CancelDrag();
        return;
    }
    // A path of 29 is a tap and one of exactly 30 is already a drag.
    if (moveDelta < kDragThreshold) {
        const bool held = dragCard != nullptr;
        dragCard = nullptr;
        // The held card has followed the pointer a little way, so it is sent back to its fan
        // before the tap is handled, which may then move it elsewhere.
        if (held) ReturnCardsToPlaces();
        Click(p);
        return;
    }
    if (!dragCard) return;
    if (mode == GameViewMode::Meld) {
        HandleEndDragForMeld(p);
    } else {
        HandleEndDragForDraw(p);
    }
    // Cleared only now, since both drop handlers read dragCard throughout.
    dragCard = nullptr;
}

// Takes the clicks that arrive without a drag. While a card is held the click is ignored, as
// OnEndDrag decides what that gesture means.
void GameView::OnPointerClick(const Engine::PointerEventData& data) {
    if (!touchEnabled || dragCard) return;
    Vector2 p;
    if (!ToPlayArea(data, &p)) return;
    Click(p);
}

// With no card held this only ends the press. Otherwise dragCard is cleared before the fans are
// laid out again, so that no later event moves the card.
void GameView::CancelDrag() {
    isPointerPressed = false;
    if (!dragCard) return;
    dragCard = nullptr;
    ReturnCardsToPlaces();
}

// Dragging changes only the position of the card object and not its fan, so laying out the fans
// again is enough to bring the card home from wherever it was left.
void GameView::ReturnCardsToPlaces() {
    if (board) {
        if (CardFanController* hand = HandFan(board->CurrentPlayer())) hand->RearrangeCards(true);
    }
    for (CardFanController* fan : {meldFan, deckFan, discardFan}) {
        if (fan) fan->RearrangeCards(true);
    }
}

// Shared end point of both kinds of tap. The joker and layoff modes are asked before the board's
// stage, because a tap there answers a pending choice and must not move cards between the hand and
// the melding area.
void GameView::Click(Vector2 p) {
    if (!touchEnabled || !board) return;
    switch (mode) {
        case GameViewMode::Joker: HandleClickForJokerSelection(p); return;
        case GameViewMode::Layoff: HandleClickForLayoff(p); return;
        default: break;
    }
    if (board->Stage() == GameStage::Draw) {
        HandleClickForDrawStage(p);
    } else if (board->Stage() == GameStage::Meld && mode == GameViewMode::Meld) {
        HandleClickForMeldStage(p);
    }
}

// ----- Draw stage -----------------------------------------------------------------------

void GameView::HandleClickForDrawStage(Vector2 p) {
    if (!PersonToAct()) return;
    Vantrel::DrawType type = Vantrel::DrawType::Deck;
    // The deck is tried first, so where the two piles overlap the tap draws from the deck.
    CardController* card = TopCardAt(deckFan, p);
    if (!card) {
        type = Vantrel::DrawType::Discard;
        card = TopCardAt(discardFan, p);
        if (card && card->Selected()) card = nullptr;
    }
    if (!card) return;
    // Only the top card of the board's own pile is a draw the board knows.
    const auto& pile = type == Vantrel::DrawType::Deck ? board->Deck() : board->DiscardPile();
    if (!pile || !pile->GetLastCard() || pile->GetLastCard()->UniqueId() != card->Card()->UniqueId()) return;
    SendMove(std::make_shared<Vantrel::DrawMove>(board->CurrentPlayer(), type, pile->GetLastCard()));
}

// Lights where the card would go: the hand when the card overlaps it, otherwise the pile the card
// came from. Contains asks which fan owns the card, not what it lies over, so the source pile
// stays lit wherever else the card is dragged.
void GameView::HandleDragForDraw(Vector2) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (hand && hand->OverlapsCard(dragCard)) {
        if (handHighlight) handHighlight->Show();
        if (deckHighlight) deckHighlight->Hide();
    } else if (deckFan && deckFan->Contains(dragCard)) {
        if (deckHighlight) deckHighlight->Show();
        if (handHighlight) handHighlight->Hide();
    } else if (discardFan && discardFan->Contains(dragCard)) {
        if (discardHighlight) discardHighlight->Show();
        if (deckHighlight) deckHighlight->Hide();
        if (handHighlight) handHighlight->Hide();
        // Returns early because the shared last line would hide the discard highlight just shown.
        return;
    } else {
        if (handHighlight) handHighlight->Hide();
        if (deckHighlight) deckHighlight->Hide();
    }
    if (discardHighlight) discardHighlight->Hide();
}

void GameView::HandleEndDragForDraw(Vector2) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    // The card still belongs to its source fan during the drag, which is how the drop knows
    // whether it is a draw from the deck or from the discard pile.
    const bool fromDeck = deckFan && deckFan->Contains(dragCard);
    const auto& pile = fromDeck ? board->Deck() : board->DiscardPile();
    // Compared by id with the board's own pile, so a card that is no longer on top there is put
    // back instead of being sent as a draw.
    const bool topOfPile = pile && pile->GetLastCard() && dragCard->Card() &&
                           pile->GetLastCard()->UniqueId() == dragCard->Card()->UniqueId();
    if (hand && hand->OverlapsCard(dragCard) && topOfPile && PersonToAct()) {
        SendMove(std::make_shared<Vantrel::DrawMove>(
            board->CurrentPlayer(), fromDeck ? Vantrel::DrawType::Deck : Vantrel::DrawType::Discard, pile->GetLastCard()));
    } else {
        for (CardFanController* fan : {deckFan, discardFan, hand}) {
            if (fan) fan->RearrangeCards(true);
        }
    }
    // SendMove clears touchEnabled, so the draw highlights normally come back only after a drop
    // that sent nothing and left the person still to draw.
    if (board->Stage() == GameStage::Draw && touchEnabled) {
        if (deckHighlight && deckFan && deckFan->Count() > 0) deckHighlight->Show();
        if (discardHighlight) discardHighlight->Show();
        if (handHighlight) handHighlight->Hide();
    }
}

// ----- Meld stage -----------------------------------------------------------------------

void GameView::HandleClickForMeldStage(Vector2 p) {
    if (!PersonToAct()) return;
    // Tested before the fans, so a point that lies on both the discard button and a card discards.
    // The button counts only while the melding area holds exactly one card.
    if (currentMeld && currentMeld->Count() == 1 && DiscardOffered() &&
        ContainsPoint(discardButton->Object(), p)) {
        DiscardButtonTapped();
        return;
    }
    CardFanController* hand = HandFan(board->CurrentPlayer());
    // A tap toggles a card between the two fans: from the hand into the melding area, or back. The
    // hand is asked first where they overlap.
    if (CardController* card = hand ? hand->ControllerForLocation(p) : nullptr; card && currentMeld) {
        MoveCardToMeldingArea(card);
        return;
    }
    if (CardController* card = meldFan ? meldFan->ControllerForLocation(p) : nullptr) MoveCardToHand(card);
}

// Moves the card between the two fans and into currentMeld, but leaves the board's hand alone: the
// board goes on holding the card there until a move is applied. MoveCardToHand and InsertIntoHand
// rely on this.
void GameView::MoveCardToMeldingArea(CardController* card) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (!card || !hand || !meldFan || !currentMeld) return;
    // A change of the melding area forgets a pending layoff's target.
    layoffId = -1;
    AppendToCurrentMeld(card->Card());
    meldFan->Add(card);
    meldFan->RearrangeCards(true);
    hand->Remove(card);
    hand->RearrangeCards(true);
    // Any joker of the area shows as a joker again: its value is chosen afresh.
    for (CardController* melding : meldFan->Cards()) melding->UpdateCardFace();
    // Runs after the meld and both fans have changed, so that it works from the new contents.
    UpdateCurrentMeld();
    SoundManager::PlaySound(Sounds::CardSlide);
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
}

void GameView::MoveCardToHand(CardController* card) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    auto boardHand = board->HandForPlayer(board->CurrentPlayer());
    if (!card || !hand || !meldFan || !boardHand) return;
    layoffId = -1;
    meldFan->Remove(card);
    if (currentMeld) currentMeld->RemoveCard(card->Card());
    // The joker drops its chosen value before its face is updated, otherwise it would return to
    // the hand still showing that value.
    if (card->Card() && card->Card()->Type() == CardLibrary::CardType::Wild) card->Card()->RevertWildTransform();
    card->UpdateCardFace();
    hand->Add(card);
    // The board's hand still lists the card, so sorting by it restores the old place: with 4 5 6 7
    // on the board and the 5 in the melding area, the 5 goes back between 4 and 6.
    hand->SortFromCollection(*boardHand, true);
    meldFan->RearrangeCards(true);
    UpdateCurrentMeld();
    SoundManager::PlaySound(Sounds::CardSlide);
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
}

void GameView::InsertIntoHand(CardController* card) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    auto boardHand = board->HandForPlayer(board->CurrentPlayer());
    if (!hand || !boardHand) return;
    // Remembered before the card is removed from the melding area, because the end of the method
    // needs it after Contains has become false.
    const bool fromMeldingArea = meldFan && meldFan->Contains(card);
    if (fromMeldingArea) {
        layoffId = -1;
        meldFan->Remove(card);
        if (currentMeld) currentMeld->RemoveCard(card->Card());
        if (card->Card()->Type() == CardLibrary::CardType::Wild) card->Card()->RevertWildTransform();
        card->UpdateCardFace();
    }
    const int i = hand->InsertCardAtLocation(card);
    // The board's index of the new place, counted without the moved card: the card now
    // left of it goes before it, wherever the moved card came from.
    int index = 0;
    if (i > 0) {
        // The fan's index cannot be used directly, as the board's hand also holds the cards of the
        // melding area. With A B C D on the board and B being melded, dropping A between C and D
        // gives fan index 1; left is C, at index 1 of B C D, so the board index is 2 and the
        // board's order becomes B C A D.
        CardLibrary::CardCollection others(*boardHand);
        others.Cards().clear();
        for (const auto& held : boardHand->Cards()) {
            if (held->UniqueId() != card->Card()->UniqueId()) others.Cards().push_back(held);
        }
        const auto left = hand->Cards()[static_cast<std::size_t>(i - 1)]->Card();
        index = others.IndexOfCard(left) + 1;
    }
    // A card's index in the full hand equals the number of other cards before it, so equality
    // means the order is unchanged and neither the move nor the save is needed.
    if (boardHand->IndexOfCard(card->Card()) != index) {
        board->MoveCardToIndex(board->CurrentPlayer(), card->Card(), index);
        // The board does not save a new order by itself; the person's order is kept.
        board->SaveGame();
    }
    if (fromMeldingArea) {
        meldFan->RearrangeCards(true);
        hand->RearrangeCards(true);
        UpdateCurrentMeld();
    }
}

// Asks each table in seat order for a meld under the card that passes the test below, and returns
// the first. Nothing is changed: the layoff tried here is a temporary meld.
GameView::MeldPtr GameView::TableMeldUnderCard(CardController* card) const {
    if (!card || !card->Card() || !board) return nullptr;
    const CardPtr& playing = card->Card();
    auto accepts = [&](const MeldPtr& meld) {
        // A swap takes precedence over a layoff. When the card fits a swap on this meld, the
        // board's answer on the swap is final and a layoff is not tried.
        if (meld->CanSwapCard(playing)) {
            auto swap = board->GetSwapMove(playing);
            return swap != nullptr;
        }
        auto layoff = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
        layoff->AppendCard(playing);
        // Set after the append so that the trial meld is a layoff whatever the append made of its
        // type.
        layoff->SetType(Vantrel::MeldType::Layoff);
        const auto targets = LayoffTargets(layoff);
        return std::any_of(targets.begin(), targets.end(),
                           [&](const MeldPtr& target) { return target->UniqueId() == meld->UniqueId(); });
    };
    for (MeldTableView* table : meldTables) {
        if (MeldPtr meld = table->GetMeldAtCardLocation(card, accepts)) return meld;
    }
    return nullptr;
}

// Gathers all overlaps in one place for both the highlight during the drag and the drop. The
// fields are independent, and several can be true at once; the callers decide which one wins. The
// hand must not be null.
GameView::DropTargets GameView::MeldDropTargets(CardFanController* hand) const {
    DropTargets targets;
    targets.strongHand = hand->OverlapsCard(dragCard, kStrongOverlap);
    targets.weakHand = hand->OverlapsCard(dragCard);
    targets.weakMeld = Overlaps(baseMeldImage, dragCard);
    targets.strongMeld = Overlaps(baseMeldImage, dragCard, kStrongOverlap);
    targets.overDiscard =
        !dragCard->Selected() && board->Stage() == GameStage::Meld && Overlaps(meldDiscardImage, dragCard);
    targets.tableMeld = TableMeldUnderCard(dragCard);
    return targets;
}

void GameView::HandleDragForMeld(Vector2) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (!hand) return;
    const auto [strongHand, weakHand, weakMeld, strongMeld, overDiscard, tableMeld] = MeldDropTargets(hand);

    // A card mostly over the hand is being reordered or put back, so table melds beneath it lose
    // their light even if they would take the card.
    if (strongHand) {
        if (handHighlight) handHighlight->Show();
        for (MeldTableView* table : meldTables) table->HideHighlights();
        return;
    }
    // A table meld gives way once 60 percent of the card lies over the melding area; with less
    // than that the table meld wins.
    if (tableMeld && !strongMeld) {
        for (CardHighlighter* highlight : {handHighlight, meldHighlight, discardHighlight}) {
            if (highlight) highlight->Hide();
        }
        for (MeldTableView* table : meldTables) {
            if (table->ContainsMeld(tableMeld->UniqueId())) table->HighlightMeld(tableMeld->UniqueId(), false);
        }
        return;
    }
    // At most one of the three highlights is lit: the melding area first, then the discard target
    // if a discard is allowed, then the hand, which also stays lit for one of its own cards
    // dragged over nothing.
    CardHighlighter* lit = nullptr;
    if (weakMeld) {
        lit = meldHighlight;
    } else if (overDiscard && DiscardAllowed()) {
        lit = discardHighlight;
    } else if (weakHand || hand->Contains(dragCard)) {
        lit = handHighlight;
    }
    for (CardHighlighter* highlight : {handHighlight, meldHighlight, discardHighlight}) {
        if (!highlight) continue;
        if (highlight == lit) {
            highlight->Show();
        } else {
            highlight->Hide();
        }
    }
    for (MeldTableView* table : meldTables) table->HideHighlights();
}

void GameView::HandleEndDragForMeld(Vector2) {
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (!hand) return;
    // Read once before anything moves, since the branches below change the fans and may send a
    // move.
    const auto [strongHand, weakHand, weakMeld, strongMeld, overDiscard, tableMeld] = MeldDropTargets(hand);
    const Vantrel::PlayerId player = board->CurrentPlayer();

    // Any overlap with the hand is enough when no table meld takes the card; with one beneath it,
    // the hand needs the strong share. A card 70 percent over the hand goes into the hand, while
    // one 30 percent over it goes on to the table meld.
    if (weakHand && (strongHand || !tableMeld) && !overDiscard) {
        InsertIntoHand(dragCard);
    } else if (tableMeld && !strongMeld && PersonToAct()) {
        // The dropped card is played as a meld of its own, so cards already waiting in the melding
        // area are not part of this swap or layoff.
        auto single = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
        single->AppendCard(dragCard->Card());
        single->SetType(Vantrel::MeldType::Layoff);
        if (tableMeld->CanSwapCard(dragCard->Card())) {
            auto swap = board->GetSwapMove(single);
            currentMeld = nullptr;
            SendMove(swap);
        } else {
            auto move = std::make_shared<Vantrel::MeldMove>(player, single);
            move->SetLayoffId(tableMeld->UniqueId());
            // A null result means no joker value is open, so the layoff can be committed without
            // passing through the melding area.
            if (!OpenJokerLayoff(move)) {
                CommitLayoffMove(move);
            } else if (meldFan->Count() == 0 || (meldFan->Count() == 1 && meldFan->Contains(dragCard))) {
                // A joker whose value on that meld is open waits in the melding area,
                // where the joker choice settles it for that meld.
                if (!meldFan->Contains(dragCard)) MoveCardToMeldingArea(dragCard);
                currentMeld->SetType(Vantrel::MeldType::Layoff);
                // Built from currentMeld and not from the single card, because the joker now lies
                // in the melding area. The target id is set on this new move, as
                // MoveCardToMeldingArea has just reset layoffId.
                auto pending = std::make_shared<Vantrel::MeldMove>(player, currentMeld);
                pending->SetLayoffId(tableMeld->UniqueId());
                CommitLayoffMove(pending);
            } else {
                // The melding area holds other cards: the joker's choice would mix them up.
                hand->RearrangeCards(true);
                meldFan->RearrangeCards(true);
            }
        }
    } else if (overDiscard) {
        // A discard that is refused puts the card back into whichever fan owns it, and the person
        // keeps the turn.
        if (!DiscardAllowed() || !CanDiscardCard(dragCard->Card()) || !PersonToAct()) {
            hand->RearrangeCards(true);
            meldFan->RearrangeCards(true);
        } else {
            SendMove(std::make_shared<Vantrel::DiscardMove>(player, dragCard->Card()));
        }
    } else if (!weakMeld) {
        hand->RearrangeCards(true);
        meldFan->RearrangeCards(true);
    } else if (meldFan->Contains(dragCard)) {
        // The card was dropped where it already belongs, so it only slides back into place and
        // currentMeld keeps its cards.
        meldFan->RearrangeCards(true);
        UpdateCurrentMeld();
    } else {
        MoveCardToMeldingArea(dragCard);
    }

    // The stage is read again because a move sent above may already have been applied, and the
    // hand highlight is fitted only while the board is still in the meld stage.
    if (board->Stage() == GameStage::Meld) ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
    for (CardHighlighter* highlight : {meldHighlight, discardHighlight}) {
        if (highlight) highlight->Hide();
    }
    for (MeldTableView* table : meldTables) table->HideHighlights();
}
