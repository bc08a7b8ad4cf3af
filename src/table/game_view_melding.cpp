// GameView: the melding area of the person's meld stage: the meld being built from the
// cards put there, the buttons it offers, what a commit sends, and the two choices a
// commit may need first (which meld on the table a layoff goes to, what a joker stands
// for). Nothing is sent that the board would refuse.
#include <algorithm>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "services/sound_manager.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::MeldType;
using Vantrel::PlayerId;

namespace {
// The test goes by suit, so a null card counts as no joker and a collection with gaps can be
// searched without a further check.
bool IsJoker(const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    return card && card->Suit() == CardLibrary::PlayingCardSuit::Jokers;
}
bool HoldsJoker(const Vantrel::RummyMeld& meld) {
    return std::any_of(meld.begin(), meld.end(), IsJoker);
}
}  // namespace

// ----- Rules the view keeps to ----------------------------------------------------------

std::vector<GameView::MeldPtr> GameView::LayoffTargets(const MeldPtr& layoff) const {
    // Two filters apply in turn: the board must accept the cards as a layoff at all, then the
    // contract rule may drop targets. An empty result means no layoff is possible, and both
    // CommitButtonTapped and CommitLayoffMove treat it as a refusal.
    std::vector<MeldPtr> targets;
    if (!board || !layoff || layoff->Count() == 0 || !board->IsValidLayoff(layoff)) return targets;
    const PlayerId player = board->CurrentPlayer();
    // Before its contract is met a player lays off only onto its own melds.
    const bool limited = board->Config()->Variant() == GameMode::Contract && !board->HasMetContract(player);
    for (const MeldPtr& meld : board->GetPossibleMeldsForLayoff(layoff)) {
        // Example: the cards fit one meld of player One and one of player Two. While player One is
        // limited, the second is left out and the list holds one entry, so a commit needs no
        // choice.
        if (!limited || meld->Player() == player) targets.push_back(meld);
    }
    return targets;
}

// This looks at the player's melds as a whole, while CanDiscardCard looks at the single card. The
// discard button and its tap need both to hold; without a board the answer is no.
bool GameView::DiscardAllowed() const {
    // In the Contract mode melds that do not meet the contract must be taken back first.
    return board && !board->HasMeldsShortOfContract(board->CurrentPlayer());
}

// The card must be in the board's hand, not merely in a fan on screen. The card drawn this turn is
// told apart by its id, so a card with the same face but another id may still be discarded.
bool GameView::CanDiscardCard(const CardPtr& card) const {
    if (!board || !card) return false;
    auto hand = board->HandForPlayer(board->CurrentPlayer());
    if (!hand || hand->IndexOfCard(card) < 0) return false;
    const CardPtr& drawn = board->DrawnCard();
    return !drawn || drawn->UniqueId() != card->UniqueId();
}

// Returns the target with the new cards added when a joker among them still needs a value, and
// null otherwise. Null also covers a missing move, a layoff without jokers and an unknown target,
// so it does not mean that the layoff is valid; CommitLayoffMove checks that afterwards.
GameView::MeldPtr GameView::OpenJokerLayoff(const std::shared_ptr<Vantrel::MeldMove>& move) const {
    if (!board || !move || !move->Meld() || !HoldsJoker(*move->Meld())) return nullptr;
    MeldPtr target = board->GetMeldForIdentifier(move->LayoffId());
    if (!target) return nullptr;
    // Appending to a copy of the target maps, on the cards themselves, each joker that
    // has a single value there.
    auto copy = std::make_shared<Vantrel::RummyMeld>(*target);
    copy->AppendCardsFromCollection(*move->Meld());
    // The merged copy is returned rather than the laid-off cards alone, because
    // DisplayJokerSelection asks it for the joker's values and these depend on the cards already
    // on the table.
    return copy->ContainsWildCards() ? copy : nullptr;
}

// Needs a current meld: callers create a fresh one and then pass the cards one by one.
void GameView::AppendToCurrentMeld(const CardPtr& card) {
    // A joker the meld has placed already may stand on the spot of a natural card still
    // to come (the ace of an ace-high run comes first), and the meld would refuse that
    // card as one it holds: the places are cleared and found again with every card.
    currentMeld->ClearWildCardMaps();
    currentMeld->AppendCard(card);
}

// The jokers are found through the melding area's fan, so this has to run before that fan is
// emptied. Reverting changes the card itself, hence the repaint of its face; jokers of a type
// other than Wild keep their value.
void GameView::RevertMeldingAreaJokers() {
    if (!meldFan) return;
    for (CardController* card : meldFan->Cards()) {
        if (card->Card() && card->Card()->Type() == CardLibrary::CardType::Wild) {
            card->Card()->RevertWildTransform();
            card->UpdateCardFace();
        }
    }
}

// ----- Melding mode ---------------------------------------------------------------------

void GameView::EnableMeldingMode() {
    // Starts or restarts the building of a meld and needs a loaded board. Cards already lying in
    // the melding area stay there, and the current meld is built again from them.
    mode = GameViewMode::Meld;
    layoffId = -1;
    layoffCandidates.clear();
    if (meldModeSurface) meldModeSurface->SetActive(true);
    SetButtonShown(recallButton, false);
    SetButtonShown(commitButton, false);
    // Jokers give up their values before the new meld is filled; otherwise a value from an earlier
    // attempt would limit what the meld can become.
    RevertMeldingAreaJokers();
    currentMeld = std::make_shared<Vantrel::RummyMeld>(MeldType::Unknown);
    if (meldFan) {
        for (CardController* card : meldFan->Cards()) AppendToCurrentMeld(card->Card());
    }
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (hand) {
        // All marks in the hand and the melding area go first, so that the drawn card is the one
        // left marked below.
        for (CardController* card : hand->Cards()) card->SetSelected(false);
    }
    if (meldFan) {
        for (CardController* card : meldFan->Cards()) card->SetSelected(false);
    }
    // The card taken from the discard pile may not go back there in this turn; once laid
    // on the table it is no longer the person's to mark.
    if (CardController* drawn = FindCardController(board->DrawnCard());
        drawn && ((hand && hand->Contains(drawn)) || (meldFan && meldFan->Contains(drawn)))) {
        drawn->SetSelected(true);
    }
    PresentHandHighlight(0);
    // Comes last because the buttons are worked out from the mode, the number of cards in the area
    // and the current meld, all set above.
    UpdateCurrentMeld();
}

// The player is passed in because the board may already have moved on to the next one when a
// discard is shown. In Draw mode the call returns at once, so closing twice, as after a discard
// that ends the hand, does no harm.
void GameView::CloseMeldingMode(PlayerId player) {
    if (mode == GameViewMode::Draw) return;
    // CloseJokerSelection does not touch the mode, so it is called while the mode still tells that
    // the joker panel is open.
    if (mode == GameViewMode::Joker) CloseJokerSelection();
    for (MeldTableView* table : meldTables) table->ClearAllHighlights();
    mode = GameViewMode::Draw;
    layoffId = -1;
    layoffCandidates.clear();
    if (meldModeSurface) meldModeSurface->SetActive(false);
    SetButtonShown(recallButton, false);
    SetButtonShown(commitButton, false);
    SetButtonShown(undoButton, false);
    // Must come before the cards leave the melding area, since the jokers are looked up there.
    RevertMeldingAreaJokers();
    CardFanController* hand = HandFan(player);
    if (meldFan) {
        if (hand) {
            // Cards not melded go back to the hand before the area lets go of them, so they stay
            // in a fan and can be sorted with the rest.
            for (CardController* card : meldFan->Cards()) hand->Add(card);
        }
        meldFan->RemoveAllCards();
    }
    if (hand && board) {
        if (auto boardHand = board->HandForPlayer(player)) hand->SortFromCollection(*boardHand, true);
    }
    currentMeld = nullptr;
    // With no current meld the whole commit block is skipped and the discard flag stays false, so
    // this call hides the discard image and button.
    UpdateCurrentMeld();
}

// Derives every button from the present state and changes neither the mode nor the meld. Call it
// after any change to the mode, the current meld or the cards in the area.
void GameView::UpdateCurrentMeld() {
    if (!board) return;
    const std::size_t inArea = meldFan ? meldFan->Count() : 0;
    SetButtonShown(recallButton, inArea > 0 && mode != GameViewMode::Draw);
    const PlayerId player = board->CurrentPlayer();
    if (board->Config()->Variant() == GameMode::Contract && board->CurrentPlayerType() == Vantrel::PlayerType::User) {
        // Example: a player with cards on the table and the contract unmet sees the undo button
        // while the area is empty; one card placed in the area makes inArea 1 and hides it.
        SetButtonShown(undoButton, mode == GameViewMode::Meld && inArea == 0 && board->HasMeldedCards(player) &&
                                       !board->HasMetContract(player));
    }
    // Stays false unless a single card passes all checks below, so an empty meld, a larger one or
    // a choice in progress hides the discard controls.
    bool discardable = false;
    if (currentMeld) {
        bool commit = false;
        const char* caption = "Meld";
        if (mode == GameViewMode::Meld && currentMeld->Count() > 0) {
            // The order swap, meld, layoff is the one CommitButtonTapped follows, so the caption
            // names the kind of move a tap tries first. A single card that can replace a joker
            // reads "Swap" even if it could also be laid off.
            if (currentMeld->Count() == 1 && board->GetSwapMove(currentMeld)) {
                commit = true;
                caption = "Swap";
            } else if (currentMeld->IsValidMeld()) {
                commit = true;
            } else if (board->IsValidLayoff(currentMeld)) {
                commit = true;
                caption = "Lay off";
            }
        }
        // In Layoff and Joker mode commit was left false, so a refresh during a choice keeps the
        // button hidden.
        SetButtonShown(commitButton, commit);
        if (commit && commitButton) {
            if (auto* label = commitButton->GetComponentInChildren<Engine::TextLabel>()) label->SetText(caption);
        }
        discardable = mode == GameViewMode::Meld && currentMeld->Count() == 1 && board->Stage() == GameStage::Meld &&
                      DiscardAllowed() && CanDiscardCard(currentMeld->Item(0));
    }
    if (discardImage) discardImage->SetActive(discardable);
    if (discardButton) {
        discardButton->SetInteractable(discardable);
        discardButton->Object()->SetActive(discardable);
    }
}

// ----- Buttons --------------------------------------------------------------------------

void GameView::CommitButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (!currentMeld || currentMeld->Count() == 0 || !PersonToAct()) return;
    // Joker mode is let through because HandleClickForJokerSelection commits again once a value is
    // chosen. Layoff mode is not: there LayOffOnto finishes the commit.
    if (mode != GameViewMode::Meld && mode != GameViewMode::Joker) return;
    const PlayerId player = board->CurrentPlayer();
    MovePtr move;
    if (currentMeld->Count() == 1) move = board->GetSwapMove(currentMeld);
    // A set of cards that is valid by itself goes down as a new meld, even if it would also fit a
    // meld on the table. The layoff branch is for cards that cannot stand alone.
    if (!move && !currentMeld->IsValidMeld()) {
        // The meld becomes a layoff only when one is sent: a meld left as a layoff would
        // keep that type while the person goes on building it.
        const std::vector<MeldPtr> possible = LayoffTargets(currentMeld);
        // The target is -1 unless a joker choice interrupted a layoff. Example: melds 4 and 9 are
        // possible and the person picks 9; CommitLayoffMove stores 9 and asks for the joker's
        // value, and the second commit goes to 9 without asking for the meld again.
        int target = layoffId;
        if (target != -1 && std::none_of(possible.begin(), possible.end(),
                                         [&](const MeldPtr& meld) { return meld->UniqueId() == target; })) {
            // The pending target no longer takes these cards.
            layoffId = target = -1;
        }
        if (target == -1) {
            if (possible.empty()) {
                UpdateCurrentMeld();
                return;
            }
            // With several targets the commit stops here; the choice of a meld continues it
            // through LayOffOnto.
            if (possible.size() > 1) {
                HighlightPossibleMelds(possible);
                return;
            }
            target = possible.front()->UniqueId();
        }
        currentMeld->SetType(MeldType::Layoff);
        auto layoff = std::make_shared<Vantrel::MeldMove>(player, currentMeld);
        layoff->SetLayoffId(target);
        CommitLayoffMove(layoff);
        return;
    }
    if (!move) {
        if (currentMeld->ContainsWildCards()) {
            // Jokers whose place is settled by the other cards get their values here. The second
            // check then finds those still open, and the person is asked about these alone.
            currentMeld->UpdateWildMappings();
            if (currentMeld->ContainsWildCards()) {
                DisplayJokerSelection(currentMeld);
                return;
            }
        }
        move = std::make_shared<Vantrel::MeldMove>(player, currentMeld);
    }
    // Dropped before sending, so a second tap on the button finds no meld and returns at the first
    // guard.
    currentMeld = nullptr;
    SendMove(move);
}

void GameView::RecallButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (!touchEnabled || !board) return;
    // The button has two meanings: while building it returns the cards to the hand, and during a
    // choice it cancels the choice but leaves the cards in the melding area.
    switch (mode) {
        case GameViewMode::Meld: RecallMeldingCards(); break;
        case GameViewMode::Layoff:
        case GameViewMode::Joker: LeaveChoiceMode(); break;
        case GameViewMode::Draw: break;
    }
}

void GameView::RecallMeldingCards() {
    layoffId = -1;
    CardFanController* hand = HandFan(board->CurrentPlayer());
    auto boardHand = board->HandForPlayer(board->CurrentPlayer());
    if (!hand || !boardHand || !meldFan) return;
    // Done while the cards are still in the area, so that a joker returns to the hand as a plain
    // joker.
    RevertMeldingAreaJokers();
    for (CardController* card : meldFan->Cards()) hand->Add(card);
    meldFan->RemoveAllCards();
    // An empty meld starts afresh (a layoff's type would stay otherwise).
    currentMeld = std::make_shared<Vantrel::RummyMeld>(MeldType::Unknown);
    hand->SortFromCollection(*boardHand, true);
    meldFan->RearrangeCards(true);
    UpdateCurrentMeld();
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
}

void GameView::LeaveChoiceMode() {
    // Closed while the mode is still Joker; the mode is switched right after.
    if (mode == GameViewMode::Joker) CloseJokerSelection();
    for (MeldTableView* table : meldTables) table->ClearAllHighlights();
    mode = GameViewMode::Meld;
    layoffId = -1;
    layoffCandidates.clear();
    RevertMeldingAreaJokers();
    // The cards stay in the melding area as a meld to build afresh.
    currentMeld = std::make_shared<Vantrel::RummyMeld>(MeldType::Unknown);
    if (meldFan) {
        for (CardController* card : meldFan->Cards()) {
            AppendToCurrentMeld(card->Card());
            // The joker's face is painted again after each append, as its value may have been
            // cleared or found anew.
            card->UpdateCardFace();
        }
        meldFan->RearrangeCards(true);
    }
    // The hand is laid out too, because the joker shown in the panel may have been taken from
    // there.
    if (CardFanController* hand = HandFan(board->CurrentPlayer())) hand->RearrangeCards(true);
    UpdateCurrentMeld();
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
}

void GameView::UndoButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (!PersonToAct() || mode != GameViewMode::Meld || !UndoOffered()) return;
    // Hidden before the move goes out, so the button does not invite a second tap while the undo
    // is shown.
    SetButtonShown(undoButton, false);
    SendMove(std::make_shared<Vantrel::UndoMove>(board->CurrentPlayer()));
}

void GameView::DiscardButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (!currentMeld || currentMeld->Count() != 1 || !PersonToAct() || mode != GameViewMode::Meld) return;
    // A copy of the pointer is kept, so the card stays available whatever happens to the current
    // meld. The meld itself is dropped when DiscardSequence closes the melding mode.
    const CardPtr card = currentMeld->Item(0);
    if (!DiscardAllowed() || !CanDiscardCard(card)) return;
    SendMove(std::make_shared<Vantrel::DiscardMove>(board->CurrentPlayer(), card));
}

// ----- Layoff mode ----------------------------------------------------------------------

void GameView::HighlightPossibleMelds(const std::vector<MeldPtr>& possible) {
    SetButtonShown(commitButton, false);
    mode = GameViewMode::Layoff;
    // The list is kept because the answer comes with a later tap and is checked against it.
    layoffCandidates = possible;
    for (const MeldPtr& meld : possible) {
        for (MeldTableView* table : meldTables) {
            if (table->ContainsMeld(meld->UniqueId())) table->HighlightMeld(meld->UniqueId(), true);
        }
    }
    UpdateCurrentMeld();
    // Invoked last, so a listener that answers at once through LayOffOnto finds the mode and the
    // candidates already set.
    LayoffChoiceRequested.Invoke(possible);
}

void GameView::HandleClickForLayoff(Engine::Vector2 p) {
    for (MeldTableView* table : meldTables) {
        MeldPtr meld = table->GetMeldAtLocation(p);
        if (!meld) continue;
        const bool candidate = std::any_of(layoffCandidates.begin(), layoffCandidates.end(),
                                           [&](const MeldPtr& m) { return m->UniqueId() == meld->UniqueId(); });
        // A meld that is no candidate does not end the search, and a tap that hits no candidate
        // leaves the choice open.
        if (!candidate) continue;
        SoundManager::PlaySound(Sounds::ButtonTap);
        LayOffOnto(meld->UniqueId());
        return;
    }
}

void GameView::LayOffOnto(int meldId) {
    // The id may come from a listener instead of a tap on the table, so mode, turn and candidate
    // are checked here again.
    if (mode != GameViewMode::Layoff || !currentMeld || !PersonToAct()) return;
    const bool candidate = std::any_of(layoffCandidates.begin(), layoffCandidates.end(),
                                       [&](const MeldPtr& m) { return m->UniqueId() == meldId; });
    if (!candidate) return;
    currentMeld->SetType(MeldType::Layoff);
    auto move = std::make_shared<Vantrel::MeldMove>(board->CurrentPlayer(), currentMeld);
    move->SetLayoffId(meldId);
    CommitLayoffMove(move);
}

void GameView::LeaveLayoffChoice() {
    if (mode == GameViewMode::Layoff) LeaveChoiceMode();
}

void GameView::CommitLayoffMove(const std::shared_ptr<Vantrel::MeldMove>& move) {
    // Stands before the early returns, so no meld stays highlighted whichever way the commit ends.
    for (MeldTableView* table : meldTables) table->ClearAllHighlights();
    if (!move || !move->Meld() || !board) return;
    if (MeldPtr open = OpenJokerLayoff(move)) {
        // The joker's value on that meld is the person's to choose; the choice commits
        // again with this target.
        layoffId = move->LayoffId();
        DisplayJokerSelection(open);
        return;
    }
    // The targets are worked out afresh just before sending, because the board, and not the
    // earlier choice, decides whether the layoff stands.
    const std::vector<MeldPtr> targets = LayoffTargets(move->Meld());
    const bool accepted = std::any_of(targets.begin(), targets.end(),
                                      [&](const MeldPtr& meld) { return meld->UniqueId() == move->LayoffId(); });
    if (!accepted) {
        // Nothing the board would refuse leaves the view: back to building the meld.
        for (const auto& card : *move->Meld()) {
            if (card && card->Type() == CardLibrary::CardType::Wild) card->RevertWildTransform();
        }
        // Leaving a choice builds a new meld of unknown type. In Meld mode the current meld is
        // still the one marked as a layoff, so the block below resets its type; without that it
        // would go on being treated as a layoff.
        if (mode != GameViewMode::Meld) LeaveChoiceMode();
        if (currentMeld && currentMeld->Type() == MeldType::Layoff) {
            currentMeld->SetType(MeldType::Unknown);
            currentMeld->RefreshMeldType();
        }
        layoffId = -1;
        ReturnCardsToPlaces();
        UpdateCurrentMeld();
        return;
    }
    currentMeld = nullptr;
    SendMove(move);
}

// ----- Joker mode -----------------------------------------------------------------------

void GameView::DisplayJokerSelection(const MeldPtr& meld) {
    // The meld is either the current one or, for a layoff, the copy of the target with the new
    // cards added. It supplies the possible values; the cards shown beside the joker come from the
    // melding area.
    if (!meld) return;
    mode = GameViewMode::Joker;
    SetButtonShown(commitButton, false);
    if (jokerSelectionSurface) jokerSelectionSurface->SetActive(true);
    if (baseMeldImage) baseMeldImage->SetActive(false);
    SetButtonShown(recallButton, true);
    SetButtonShown(undoButton, false);
    if (jokerHighlight) jokerHighlight->Present(0);
    if (handHighlight) handHighlight->Hide();
    if (jokerFanController) jokerFanController->RemoveAllCards();
    if (remainderFanController) remainderFanController->RemoveAllCards();
    if (possibilitiesFanController) possibilitiesFanController->Clear();

    CardPtr joker;
    // One joker is handled at a time: the first found is shown, and the commit after its choice
    // opens the panel again if another is still open.
    for (const auto& card : *meld) {
        if (IsJoker(card)) {
            joker = card;
            break;
        }
    }
    if (!joker) return;
    CardController* jokerCard = meldFan ? meldFan->ControllerForCard(joker) : nullptr;
    if (!jokerCard) {
        if (CardFanController* hand = HandFan(board->CurrentPlayer())) jokerCard = hand->ControllerForCard(joker);
    }
    if (jokerCard && jokerFanController) {
        jokerFanController->Add(jokerCard);
        jokerFanController->RearrangeCards(true);
    }
    if (meldFan && remainderFanController) {
        for (CardController* card : meldFan->Cards()) {
            if (card != jokerCard) remainderFanController->Add(card);
        }
        remainderFanController->RearrangeCards(true);
    }
    if (!possibilitiesFanController) return;
    const Engine::Vector3 at = possibilitiesFanController->Object()->LocalPosition();
    for (const auto& value : meld->GetPossibleMappings(joker)) {
        // The choices are new cards for display and belong to no pile of the board. If the meld
        // offers the six and the nine of hearts, two cards appear, and a tap reads back just the
        // rank and suit.
        auto card = std::make_shared<CardLibrary::PlayingCard>(value->Rank(), value->Suit());
        card->SetCurrentState(CardLibrary::CardState::FaceUp);
        if (CardController* choice = MakeCard(card, at, true)) possibilitiesFanController->Add(choice);
    }
    possibilitiesFanController->RearrangeCards(false);
    UpdateCurrentMeld();
}

void GameView::HandleClickForJokerSelection(Engine::Vector2 p) {
    if (!possibilitiesFanController || !jokerFanController || !currentMeld) return;
    CardController* choice = possibilitiesFanController->ControllerForLocation(p);
    if (!choice || !choice->Card()) return;
    SoundManager::PlaySound(Sounds::ButtonTap);
    CardController* joker = jokerFanController->Cards().empty() ? nullptr : jokerFanController->Cards().front();
    if (!joker || !joker->Card()) return;
    // The meld must hold the joker before a value can be applied to it.
    if (currentMeld->IndexOfCard(joker->Card()) < 0) currentMeld->AppendCard(joker->Card());
    currentMeld->ApplyWildTransform(joker->Card(), choice->Card()->Rank(), choice->Card()->Suit());
    joker->UpdateCardFace();
    // Runs the commit from the top: it sends the move, or shows the panel again for another open
    // joker. A layoff finds its target in layoffId.
    CommitButtonTapped();
}

// Leaves the mode alone; each caller sets the next mode itself after this call.
void GameView::CloseJokerSelection() {
    if (jokerHighlight) jokerHighlight->Clear();
    if (jokerSelectionSurface) jokerSelectionSurface->SetActive(false);
    if (baseMeldImage) baseMeldImage->SetActive(true);
    if (jokerFanController) jokerFanController->RemoveAllCards();
    if (remainderFanController) remainderFanController->RemoveAllCards();
    if (possibilitiesFanController) possibilitiesFanController->Clear();
}
