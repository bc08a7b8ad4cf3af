// GameView: its start, geometry, the person's turn, the hand highlight and the game
// speed. Input is in game_view_input.cpp, the melding area in game_view_melding.cpp and
// the animations of the moves in game_view_moves.cpp.
#include "table/game_view.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "engine/tween.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/meld_table_view.h"
#include "table/seat_names.h"

using Engine::GameObject;
using Engine::Vector2;
using Vantrel::GameStage;
using Vantrel::PlayerId;

// Brings the table into draw mode with input locked; touchEnabled stays false until EnableMove
// opens the person's turn. Optional parts are tested for null, so a view wired only in part can
// start too.
void GameView::Start() {
    // Points and frames are worked out in the space of the parent, the play area; ScreenPoint maps
    // from it.
    rectTransform = Object()->Parent();
    mode = GameViewMode::Draw;
    touchEnabled = false;
    SetButtonShown(commitButton, false);
    SetButtonShown(recallButton, false);
    SetButtonShown(undoButton, false);
    if (meldModeSurface) meldModeSurface->SetActive(false);
    if (jokerSelectionSurface) jokerSelectionSurface->SetActive(false);
    if (drawModeSurface) drawModeSurface->SetActive(true);
    if (discardImage) discardImage->SetActive(false);
    if (discardButton) discardButton->SetInteractable(false);
    if (handHighlight && !playerHands.empty() && playerHands[0]) {
        // Remembers how much wider the highlight was built than the hand's box, 1460 - 1400 = 60
        // with the builder's numbers. HandHighlightSequence adds this to the width of the cards,
        // so it must be read before the first resize.
        handPadding = handHighlight->Width() - playerHands[0]->Object()->Size().x;
    }
    // The status may take a second line (the contract's melds).
    if (statusLabel) statusLabel->SetWrap(true);
    UpdateGameSpeed();
    UpdateTurnDisplay();
}

// The piles are checked anew on each call, so the code that moves cards need not report what it
// covers or uncovers.
void GameView::LateUpdate() { HideBuriedCards(); }

// Works out the buried cards afresh and compares them with the last result kept in buriedCards.
// Cards no longer buried are shown first, then the new set is hidden and remembered.
void GameView::HideBuriedCards() {
    std::vector<GameObject*> buried;
    CollectBuriedCards(deckFan, buried);
    CollectBuriedCards(discardFan, buried);
    // A card that has left its pile, or come up to its top, shows again.
    for (const auto& handle : buriedCards) {
        // The list holds handles, not pointers, because a card may have been destroyed since the
        // last call; such a card is skipped.
        auto object = handle.lock();
        if (object && !object->IsDestroyed() && std::find(buried.begin(), buried.end(), object.get()) == buried.end()) {
            object->SetActive(true);
        }
    }
    buriedCards.clear();
    for (GameObject* object : buried) {
        // Cards already hidden stay in the set and are remembered again, otherwise nothing would
        // show them once they are uncovered.
        if (object->ActiveSelf()) object->SetActive(false);
        buriedCards.push_back(object->Handle());
    }
}

void GameView::CollectBuriedCards(CardFanController* pile, std::vector<GameObject*>& buried) {
    if (!pile) return;
    const std::vector<CardController*> cards = pile->Cards();
    // The count is signed on purpose: for an empty pile count - 2 is -2 and the loop below does
    // not run, where an unsigned value would wrap round.
    const int count = static_cast<int>(cards.size());
    const Engine::Vector3 place = pile->Object()->LocalPosition();
    const auto& tweens = Engine::TweenManager::Current();
    // The offset cards at the bottom show their edges and the top two show; the ones
    // between lie still exactly under the top card.
    for (int index = std::max(0, pile->maxCardCount); index < count - 2; ++index) {
        GameObject* object = cards[index]->Object();
        // The positions must match exactly and no move or turn may be running, so a card still on
        // its way to the pile, or being turned over, stays visible.
        if (object->LocalPosition() == place && !tweens.IsTweening(object, Engine::Tween::Kind::Move) &&
            !tweens.IsTweening(object, Engine::Tween::Kind::Rotate)) {
            buried.push_back(object);
        }
    }
}

void GameView::OnEnable() {
    // The callback captures this, so OnDisable must remove it; the view itself is the key for both
    // calls.
    NotificationManager::AddObserver(Vantrel::SettingsAccessLayer::SPEED_NOTIFICATION, this,
                                              [this](const Notification&) { UpdateGameSpeed(); });
}

void GameView::OnDisable() { NotificationManager::RemoveObserver(this); }

void GameView::UpdateGameSpeed() {
    speed = Vantrel::SettingsAccessLayer::GetSpeed();
    const float step = GamePace::ForSpeed(speed).stepTime;
    // The pace is copied into the fans, so a change of speed only takes effect by going through
    // all of them again.
    for (CardFanController* fan : AllFans()) fan->cardSpeed = step;
}

// Collects the fans that exist, hands first. Callers need no null tests of their own.
std::vector<CardFanController*> GameView::AllFans() const {
    std::vector<CardFanController*> fans;
    for (CardFanController* hand : playerHands) {
        if (hand) fans.push_back(hand);
    }
    for (CardFanController* fan :
         {deckFan, discardFan, meldFan, jokerFanController, possibilitiesFanController, remainderFanController}) {
        if (fan) fans.push_back(fan);
    }
    return fans;
}

// ----- Geometry -----------------------------------------------------------------------

CardLibrary::Rectangle GameView::ComputeFrame(const GameObject* t) {
    // The frame starts at the lower left corner, while objects are placed by their centre: a deck
    // at (-830, 40) of 200 x 280 gives x -930 and y -100. It is in the parent's space, so whatever
    // it is compared with must use the same space.
    if (!t) return {};
    const Engine::Vector3 position = t->LocalPosition();
    const Vector2 size = t->Size();
    return {position.x - size.x / 2.0, position.y - size.y / 2.0, size.x, size.y};
}

bool GameView::ContainsPoint(const GameObject* t, Vector2 point) {
    return t && ComputeFrame(t).ContainsPoint(point.x, point.y);
}

bool GameView::Overlaps(const GameObject* t, CardController* card) {
    return t && card && ComputeFrame(t).OverlapsRectangle(card->ComputeFrame());
}

bool GameView::Overlaps(const GameObject* t, CardController* card, double threshold) {
    return t && card && ComputeFrame(t).OverlapsRectangle(card->ComputeFrame(), threshold);
}

Vector2 GameView::ScreenPoint(Vector2 playAreaPoint) const {
    // Before Start has set rectTransform the parent is used directly, which is the same object.
    // Without a parent the point comes back unchanged.
    const GameObject* space = rectTransform ? rectTransform : Object()->Parent();
    return space ? space->LocalToWorld().Apply(playAreaPoint) : playAreaPoint;
}

Vector2 GameView::ScreenPointOfCard(const CardController* card) const {
    if (!card) return {};
    return ScreenPointOf(card->Object());
}

Vector2 GameView::ScreenPointOf(const GameObject* object) {
    // Cards of a meld lie under the meld's card surface: the origin is mapped up the tree.
    return object ? object->LocalToWorld().Apply({0, 0}) : Vector2{};
}

// A player outside the seats gives null, so callers test the result; MeldTableFor clamps instead.
CardFanController* GameView::HandFan(PlayerId player) const {
    const int seat = static_cast<int>(player);
    if (seat < 0 || seat >= static_cast<int>(playerHands.size())) return nullptr;
    return playerHands[seat];
}

MeldTableView* GameView::MeldTableFor(PlayerId player) const {
    if (meldTables.empty()) return nullptr;
    // With two tables, player -1 gets table 0 and player 5 gets table 1. Null comes back only when
    // there are no tables or the entry itself is null.
    const int seat = std::max(0, static_cast<int>(player));
    return meldTables[std::min<std::size_t>(seat, meldTables.size() - 1)];
}

// Searches all card controllers below the view, as a card may lie in a fan or in a meld. Cards are
// matched by unique id, so another object standing for the same card is found too.
CardController* GameView::FindCardController(const CardPtr& card) const {
    if (!card) return nullptr;
    std::vector<CardController*> all;
    Object()->GetComponentsInChildren(all);
    for (CardController* controller : all) {
        if (controller->Object()->IsDestroyed()) continue;
        if (controller->Card() && controller->Card()->UniqueId() == card->UniqueId()) return controller;
    }
    return nullptr;
}

bool GameView::IsComputer(PlayerId player) const {
    if (!board) return false;
    const int seat = static_cast<int>(player);
    const auto& players = board->Players();
    return seat >= 0 && seat < static_cast<int>(players.size()) && players[seat] &&
           players[seat]->Type() == Vantrel::PlayerType::Computer;
}

bool GameView::PersonToAct() const {
    // Being a user is not enough: the current player must also be the one the configuration names
    // as this person, and input must be open.
    return board && touchEnabled && board->CurrentPlayerType() == Vantrel::PlayerType::User &&
           board->CurrentPlayer() == board->Config()->PlayerId();
}

// ----- The person's turn ----------------------------------------------------------------

void GameView::EnableMove() {
    // Without a board, or when a computer is to move, the call does nothing and input stays as it
    // was.
    if (!board || board->CurrentPlayerType() != Vantrel::PlayerType::User) return;
    touchEnabled = true;
    isPointerPressed = false;
    if (dragCard) {
        // A card still held from before the last move goes back to its place first.
        dragCard = nullptr;
        ReturnCardsToPlaces();
    }
    if (board->Stage() == GameStage::Draw) {
        if (deckHighlight && deckFan && deckFan->Count() > 0) deckHighlight->Present(0);
        // With both flags false this only clears the highlight and fits it to the hand, without
        // lighting it.
        ResizeHandHighlight(0, false, false);
        if (discardHighlight) discardHighlight->Present(0);
    } else if (board->Stage() == GameStage::Meld) {
        EnableMeldingMode();
    }
    UpdateTurnDisplay();
}

void GameView::UpdateTurnDisplay() {
    // Start calls this and a board may not be there yet. The seat is then -1, which matches none,
    // so every turn highlight goes out and the status is blank.
    const int current = board ? static_cast<int>(board->CurrentPlayer()) : -1;
    for (int seat = 0; seat < static_cast<int>(turnHighlights.size()); ++seat) {
        CardHighlighter* highlight = turnHighlights[seat];
        if (!highlight) continue;
        // The person's own turn is lit by the hand highlight; an opponent's by its own.
        const bool lit = seat == current && seat != 0 && board && board->Stage() >= GameStage::Draw &&
                         board->Stage() <= GameStage::Meld;
        // An already lit highlight is left alone, so repeated calls during one turn do not present
        // it again.
        if (lit && highlight->GetState() == CardHighlighter::State::None) {
            // Fitted to the cards the seat holds now.
            if (CardFanController* hand = HandFan(static_cast<PlayerId>(seat)); hand && hand->Count() > 0) {
                highlight->Resize(static_cast<float>(hand->ComputeCardArea().Width()) + kTurnHighlightPadding,
                                  highlight->Height());
            }
            highlight->Present(0);
        }
        if (!lit) highlight->Hide();
    }
    if (!statusLabel) return;
    std::string text;
    // In any other stage the text stays empty, which wipes the last message from the label.
    if (board && (board->Stage() == GameStage::Draw || board->Stage() == GameStage::Meld)) {
        if (board->CurrentPlayerType() == Vantrel::PlayerType::User) {
            text = board->Stage() == GameStage::Draw ? "Your turn: draw a card" : "Meld, lay off or discard";
            const PlayerId person = board->CurrentPlayer();
            if (board->Config()->Variant() == Vantrel::GameMode::Contract && !board->HasMetContract(person)) {
                // What the contract of this round still asks of the person.
                const int sets = board->RankMeldLeftInContract(person);
                const int runs = board->SeriesMeldLeftInContract(person);
                std::string needs;
                // One set and two runs still to lay give "1 set + 2 runs of 4"; with both at zero
                // the second line is left out.
                if (sets > 0) needs = std::to_string(sets) + (sets == 1 ? " set" : " sets");
                if (runs > 0) {
                    needs += (needs.empty() ? "" : " + ") + std::to_string(runs) + (runs == 1 ? " run of 4" : " runs of 4");
                }
                if (!needs.empty()) text += "\nContract: " + needs;
            }
        } else {
            // Two opponents by the names of their panels.
            text = board->PlayerCount() > 2 ? SeatNames::Of(*board).at(current) + " is playing"
                                            : "The computer is playing";
        }
    }
    statusLabel->SetText(text);
}

// ----- Hand highlight -------------------------------------------------------------------

void GameView::PresentHandHighlight(float delay) {
    if (!handHighlight) return;
    CardFanController* hand = board ? HandFan(board->CurrentPlayer()) : nullptr;
    if (hand && hand->Count() > 0) {
        ResizeHandHighlight(delay, true, false);
    } else {
        handHighlight->Clear();
    }
}

void GameView::ResizeHandHighlight(float delay, bool present, bool show) {
    // The test belongs here because the sequence uses handHighlight at once without testing it.
    if (!handHighlight) return;
    StartSequence(HandHighlightSequence(delay, present, show));
}

Platform::Sequence GameView::HandHighlightSequence(float delay, bool present, bool show) {
    // The old highlight goes out before the wait, and each early end below leaves it that way.
    handHighlight->Clear();
    co_await Platform::WaitForSeconds(delay);
    // The turn may have passed or the hand emptied during the wait, so both are checked only now.
    if (!board || board->CurrentPlayer() != board->Config()->PlayerId()) co_return;
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (!hand || hand->Count() == 0) co_return;
    // Only the width follows the cards: an area 700 wide with a padding of 60 gives 760, and the
    // height stays as built.
    handHighlight->Resize(static_cast<float>(hand->ComputeCardArea().Width()) + handPadding, handHighlight->Height());
    if (present) handHighlight->Present(0);
    if (show) handHighlight->Show();
}

void GameView::ClearAllHighlights() {
    // The turn highlights are not in this list; UpdateTurnDisplay alone switches them.
    for (CardHighlighter* highlight : {deckHighlight, discardHighlight, handHighlight, jokerHighlight, meldHighlight}) {
        if (highlight) highlight->Clear();
    }
    for (MeldTableView* table : meldTables) table->ClearAllHighlights();
}

void GameView::SetButtonShown(GameObject* button, bool shown) {
    if (button) button->SetActive(shown);
}

// Asks for the whole chain of parents, so a button switched on under a hidden meldModeSurface does
// not count as offered.
bool GameView::CommitOffered() const { return commitButton && commitButton->ActiveInHierarchy(); }
bool GameView::RecallOffered() const { return recallButton && recallButton->ActiveInHierarchy(); }
bool GameView::UndoOffered() const { return undoButton && undoButton->ActiveInHierarchy(); }
bool GameView::DiscardOffered() const {
    // The discard button can be visible yet disabled, so it must also be interactable to count.
    return discardButton && discardButton->Object()->ActiveInHierarchy() && discardButton->Interactable();
}
