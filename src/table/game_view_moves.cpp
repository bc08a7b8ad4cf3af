// GameView: laying out a board, and showing every move the board has applied as a short
// animation paced by the game speed, then telling the driver the move has been shown;
// the computer's suggestions shown as hints; the end of a hand.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "platform/log.h"
#include "services/sound_manager.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"
#include "table/player_score_view.h"

using Engine::GameObject;
using Engine::Vector3;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::MeldType;
using Vantrel::MoveType;
using Vantrel::PlayerId;

namespace {
// A missing object counts as the origin, so cards can still be created when a place is not set.
Vector3 PositionOf(const GameObject* object) { return object ? object->LocalPosition() : Vector3{}; }

/// The card of `collection` with the identity of `card`, or `card` itself.
GameView::CardPtr SameCardIn(const CardLibrary::CardCollection* collection, const GameView::CardPtr& card) {
    // Needed because a move can carry its own card objects. Binding a controller to the board's
    // object lets it follow later changes to that card; if the id is not found, the move's card
    // serves.
    if (!collection || !card) return card;
    for (const auto& held : collection->Cards()) {
        if (held && held->UniqueId() == card->UniqueId()) return held;
    }
    return card;
}
}  // namespace

// Counts a move as being shown for as long as the returned token lives. Sequences release it with
// reset() before they signal, so a listener that reacts at once no longer finds the move counted.
std::shared_ptr<void> GameView::ShowingMove() {
    auto count = movesInProgress;
    ++*count;
    // A shared_ptr runs its deleter even for a null pointer, which is what lowers the count. The
    // token therefore works on every way out of a sequence, including one that is destroyed
    // halfway, and the captured pointer keeps the counter alive.
    return std::shared_ptr<void>(nullptr, [count](void*) { --*count; });
}

// The card is created under the view's own object, where ClearPreviousHand finds it again. The
// result can be null, and the caller has to put the card into a fan or a meld.
CardController* GameView::MakeCard(const CardPtr& card, Vector3 position, bool faceUp) {
    CardController* controller = CardFactory::controllerForCard(card, Object());
    if (!controller) return nullptr;
    controller->Object()->SetLocalPosition(position);
    SetFaceUp(controller, faceUp);
    return controller;
}

void GameView::SetFaceUp(CardController* card, bool faceUp) {
    if (!card) return;
    if (faceUp) {
        card->RevealCard();
    } else {
        card->HideCard();
    }
}

void GameView::ClearPreviousHand() {
    // The joker panel is closed while the mode still says it is open, then the mode is reset.
    if (mode == GameViewMode::Joker) CloseJokerSelection();
    mode = GameViewMode::Draw;
    currentMeld = nullptr;
    layoffId = -1;
    layoffCandidates.clear();
    if (meldModeSurface) meldModeSurface->SetActive(false);
    // Fans and meld tables let go of their cards before the card objects are destroyed below, so
    // none of them keeps a pointer to a destroyed card.
    for (CardFanController* fan : AllFans()) fan->RemoveAllCards();
    for (MeldTableView* table : meldTables) table->ClearAllCards();
    // Every card object of the table goes, also one still on its way somewhere.
    std::vector<CardController*> cards;
    Object()->GetComponentsInChildren(cards);
    for (CardController* card : cards) card->Destroy();
    for (PlayerScoreView* panel : playerInfo) {
        if (!panel) continue;
        panel->SetMeld(0);
        panel->SetDeadwood(0);
    }
}

void GameView::UpdateScores() {
    if (!board) return;
    const auto& deadwood = board->HandPoints();
    const auto& melded = board->MeldPoints();
    // Panels and point lists may differ in length. With four panels and two players, the last two
    // panels keep what they show.
    for (std::size_t seat = 0; seat < playerInfo.size(); ++seat) {
        if (!playerInfo[seat]) continue;
        if (seat < deadwood.size()) playerInfo[seat]->SetDeadwood(deadwood[seat]);
        if (seat < melded.size()) playerInfo[seat]->SetMeld(melded[seat]);
    }
}

// Tells the driver that a move has been shown. Sequences call it last, after releasing their
// token, since the next move may start from inside this call.
void GameView::SignalMoveCompleted() { GameViewMoveCompleted.Invoke(); }

// In the Contract mode DealSequence sends no completion signal; it comes from here, once the
// round's notice is closed.
void GameView::RoundNotification_AlertDone() { SignalMoveCompleted(); }

// ----- Laying out a board ---------------------------------------------------------------

void GameView::LoadGame(BoardPtr newGame) {
    // Replaces whatever is on the table with the state of the given board, without showing the
    // moves that led there. A null board leaves an empty table.
    if (!rectTransform) rectTransform = Object()->Parent();
    board = std::move(newGame);
    // Sequences hold plain card pointers across their waits, so they are stopped before
    // ClearPreviousHand destroys the cards.
    StopAllSequences();
    *movesInProgress = 0;
    touchEnabled = false;
    isPointerPressed = false;
    dragCard = nullptr;
    ClearPreviousHand();
    ClearAllHighlights();
    StartSequence(PaintFacesAhead());
    if (!board) return;
    UpdateScores();
    const auto scores = board->PlayerScores();
    for (std::size_t seat = 0; seat < playerInfo.size() && seat < scores.size(); ++seat) {
        if (playerInfo[seat]) playerInfo[seat]->UpdateScore(scores[seat]);
    }
    const GameMode variant = board->Config()->Variant();
    // Before the melds are laid, so that each meld view knows the mode (no scores in Contract).
    for (MeldTableView* table : meldTables) table->variant = variant;
    // In the Deal stage no cards are laid out here; DealSequence creates them when the deal is
    // shown.
    if (board->Stage() != GameStage::Deal) {
        const auto& hands = board->PlayerHands();
        for (std::size_t seat = 0; seat < hands.size() && seat < playerHands.size(); ++seat) {
            CardFanController* fan = playerHands[seat];
            if (!fan || !hands[seat]) continue;
            const bool faceUp = !IsComputer(static_cast<PlayerId>(seat));
            for (const auto& card : *hands[seat]) {
                if (CardController* controller = MakeCard(card, PositionOf(fan->Object()), faceUp)) fan->Add(controller);
            }
            // The cards were created at the fan's own position, so sorting is what gives them
            // their places and the order of the board's hand.
            fan->SortFromCollection(*hands[seat], false);
        }
        for (const auto& meld : board->Melds()) {
            std::vector<CardController*> cards;
            for (const auto& card : *meld) {
                // Meld cards start at the origin, since the meld table they are added to places
                // them.
                CardController* controller = MakeCard(card, {}, true);
                if (!controller) continue;
                controller->UpdateCardFront();
                cards.push_back(controller);
            }
            if (MeldTableView* table = MeldTableFor(meld->Player())) table->AddMeld(meld, cards, false);
        }
        if (board->Deck() && deckFan) {
            // The cards keep the order of the board's deck, so the last card of the fan is the
            // last of the deck; DisplayDrawMoveHint takes that one as the top card.
            for (const auto& card : *board->Deck()) {
                if (CardController* c = MakeCard(card, PositionOf(deckFan->Object()), false)) deckFan->Add(c);
            }
            deckFan->RearrangeCards(false);
        }
        if (board->DiscardPile() && discardFan) {
            for (const auto& card : *board->DiscardPile()) {
                if (CardController* c = MakeCard(card, PositionOf(discardFan->Object()), true)) discardFan->Add(c);
            }
            discardFan->RearrangeCards(false);
        }
    }
    UpdateTurnDisplay();
}

Platform::Sequence GameView::PaintFacesAhead() {
    using CardLibrary::PlayingCardSuit;
    // Spreads the painting over time, one face per frame: four suits of 13 ranks and three jokers,
    // ranks 0 to 2, make 55 faces in 55 frames. Done at once, it would hold up a single frame.
    for (PlayingCardSuit suit : {PlayingCardSuit::Clubs, PlayingCardSuit::Diamonds, PlayingCardSuit::Spades,
                                 PlayingCardSuit::Hearts, PlayingCardSuit::Jokers}) {
        const int first = suit == PlayingCardSuit::Jokers ? 0 : 1;
        const int last = suit == PlayingCardSuit::Jokers ? 2 : 13;
        for (int rank = first; rank <= last; ++rank) {
            // Fetched again for each face, because the factory may be gone after the wait for the
            // next frame.
            CardFactory* factory = CardFactory::Shared();
            if (!factory) co_return;
            factory->PrepareFace(suit, rank);
            co_await Platform::NextFrame();
        }
    }
}

// ----- Moves ----------------------------------------------------------------------------

void GameView::ApplyMove(const MovePtr& move) {
    // Expects a move the board has already applied; the sequences read hands and scores from the
    // board in their new state.
    if (!move || !board) return;
    UpdateTurnDisplay();
    // The casts are not checked at run time, so the move type must agree with the actual class of
    // the move. A type not listed here starts no sequence and sends no completion signal.
    switch (move->MoveType()) {
        case MoveType::Deal: StartSequence(DealSequence(std::static_pointer_cast<Vantrel::DealMove>(move))); break;
        case MoveType::Upturn: StartSequence(UpturnSequence(std::static_pointer_cast<Vantrel::UpturnMove>(move))); break;
        case MoveType::Draw: StartSequence(DrawSequence(std::static_pointer_cast<Vantrel::DrawMove>(move))); break;
        case MoveType::Discard:
            StartSequence(DiscardSequence(std::static_pointer_cast<Vantrel::DiscardMove>(move)));
            break;
        case MoveType::Meld: StartSequence(MeldSequence(std::static_pointer_cast<Vantrel::MeldMove>(move))); break;
        case MoveType::Powerup:
            StartSequence(PowerupSequence(std::static_pointer_cast<Vantrel::PowerupMove>(move)));
            break;
        case MoveType::Swap: StartSequence(SwapSequence(std::static_pointer_cast<Vantrel::SwapMove>(move))); break;
        case MoveType::Undo: StartSequence(UndoSequence(std::static_pointer_cast<Vantrel::UndoMove>(move))); break;
        default: break;
    }
}

Platform::Sequence GameView::DealSequence(std::shared_ptr<Vantrel::DealMove> move) {
    // The move is passed to the sequence by value, as a shared pointer, so it outlives the waits
    // below even when the caller lets go of it.
    auto showing = ShowingMove();
    ClearPreviousHand();
    ClearAllHighlights();
    if (deckHighlight) deckHighlight->Hide();
    if (discardHighlight) discardHighlight->Hide();
    const auto scores = board->PlayerScores();
    for (std::size_t seat = 0; seat < playerInfo.size() && seat < scores.size(); ++seat) {
        if (playerInfo[seat]) playerInfo[seat]->UpdateScore(scores[seat]);
    }
    // Cards are dealt from a copy, which leaves the move's own deck whole. What remains in the
    // copy after the loop is the stock.
    CardLibrary::CardCollection deck;
    if (move->Deck()) deck = *move->Deck();
    // Limited to the hands the view has, so that playerHands is not read past its end when the
    // board has more players.
    const int seats = std::min<int>(board->PlayerCount(), static_cast<int>(playerHands.size()));
    // A dealer below zero counts as seat 0.
    const int dealer = std::max(0, static_cast<int>(move->Dealer()));
    const Vector3 start =
        dealer < static_cast<int>(dealLocations.size()) ? PositionOf(dealLocations[dealer]) : Vector3{};
    // The seat after the dealer gets the first card. With four seats, dealer 1 starts at seat 2
    // and dealer 3 wraps round to seat 0.
    const int first = dealer + 1 >= seats ? 0 : dealer + 1;
    SoundManager::PlaySound(Sounds::DealingCards);
    for (int round = 0; round < move->HandCount(); ++round) {
        for (int k = 0; k < seats; ++k) {
            // Example with first 2 and four seats: k from 0 to 3 gives seats 2, 3, 0, 1. Each
            // round deals one card to each seat, as at a real table.
            const int seat = (first + k) % seats;
            CardPtr dealt = deck.DealCard();
            if (!dealt) continue;
            // The card object is bound to the board's own card.
            auto boardHand = board->HandForPlayer(static_cast<PlayerId>(seat));
            CardPtr card = SameCardIn(boardHand.get(), dealt);
            CardController* controller = MakeCard(card, start, false);
            if (!controller) continue;
            CardFanController* fan = playerHands[seat];
            fan->Add(controller);
            if (static_cast<PlayerId>(seat) == PlayerId::One) controller->Flip();
            // The flight takes stepTime, but the loop waits just for dealGap, so the next card can
            // start while this one is still moving.
            Engine::TweenManager::Current().MoveLocal(controller->Object(), PositionOf(fan->Object()), Pace().stepTime);
            co_await Platform::WaitForSeconds(Pace().dealGap);
        }
    }
    // The last card set off before the final gap, so one more stepTime is enough for it to land.
    // Sorting earlier would interfere with cards in the air.
    co_await Platform::WaitForSeconds(Pace().stepTime);
    const auto& hands = board->PlayerHands();
    for (int seat = 0; seat < seats && seat < static_cast<int>(hands.size()); ++seat) {
        if (hands[seat]) playerHands[seat]->SortFromCollection(*hands[seat], true);
    }
    UpdateScores();
    if (deckFan) {
        // With a deck of 52 cards, two seats and ten rounds, 32 cards are left here for the stock.
        // They are bound to the board's own cards, as the dealt ones are.
        for (const auto& left : deck) {
            CardPtr card = SameCardIn(board->Deck().get(), left);
            if (CardController* controller = MakeCard(card, start, false)) deckFan->Add(controller);
        }
        deckFan->RearrangeCards(true);
    }
    co_await Platform::WaitForSeconds(Pace().stepTime);
    // The token is released before either branch, because both hand control to listeners that may
    // go on with the game.
    showing.reset();
    if (board->Config()->Variant() == GameMode::Contract) {
        // The round's notice shows the contract; its close reports the deal shown.
        ContractDealShown.Invoke();
    } else {
        SignalMoveCompleted();
    }
}

Platform::Sequence GameView::UpturnSequence(std::shared_ptr<Vantrel::UpturnMove> move) {
    auto showing = ShowingMove();
    // A card that is not in the deck fan skips the animation, but the wait and the signal still
    // follow, so the driver is not left waiting.
    if (CardController* card = deckFan ? deckFan->ControllerForCard(move->Card()) : nullptr) {
        card->Flip();
        // Taken out of the deck fan before the discard fan gets it, so it does not lie in two fans
        // at once.
        deckFan->Remove(card);
        card->BringToFront();
        discardFan->Add(card);
        discardFan->RearrangeCards(true);
    }
    SoundManager::PlaySound(Sounds::CardFlip);
    co_await Platform::WaitForSeconds(Pace().stepTime);
    UpdateTurnDisplay();
    showing.reset();
    SignalMoveCompleted();
}

Platform::Sequence GameView::DrawSequence(std::shared_ptr<Vantrel::DrawMove> move) {
    auto showing = ShowingMove();
    ClearAllHighlights();
    if (deckHighlight) deckHighlight->Hide();
    if (discardHighlight) discardHighlight->Hide();
    if (discardFan) {
        // The marks on the discard pile belong to the choice of a card to draw, which is now over.
        for (CardController* card : discardFan->Cards()) card->SetSelected(false);
    }
    const PlayerId player = move->Player();
    CardFanController* hand = HandFan(player);
    CardFanController* source = move->DrawType() == Vantrel::DrawType::Discard ? discardFan : deckFan;
    const bool faceUp = !IsComputer(player);
    // Moves one card to the hand. It looks in the given pile first, then anywhere on the table,
    // and creates the card as a last resort, so the hand matches the board even if the view had
    // lost track of it.
    auto take = [&](CardFanController* from, const CardPtr& card) {
        CardController* controller = from ? from->ControllerForCard(card) : nullptr;
        if (!controller) controller = FindCardController(card);
        if (!controller) controller = MakeCard(card, PositionOf(from ? from->Object() : nullptr), faceUp);
        if (!controller || !hand) return;
        if (from) from->Remove(controller);
        SetFaceUp(controller, faceUp);
        controller->BringToFront();
        hand->Add(controller);
    };
    take(source, move->Card());
    if (move->HandCards()) {
        // Further cards that come with the draw are taken from the discard pile, whatever pile the
        // first card came from.
        for (const auto& card : *move->HandCards()) take(discardFan, card);
    }
    if (hand) {
        // The board's hand already holds the new cards, so sorting by it puts each one in its
        // final place.
        if (auto boardHand = board->HandForPlayer(player)) hand->SortFromCollection(*boardHand, true);
    }
    SoundManager::PlaySound(Sounds::CardSlide);
    co_await Platform::WaitForSeconds(Pace().stepTime);
    // Points and turn are updated after the wait, when the card has had time to reach the hand.
    UpdateScores();
    UpdateTurnDisplay();
    showing.reset();
    SignalMoveCompleted();
}

Platform::Sequence GameView::DiscardSequence(std::shared_ptr<Vantrel::DiscardMove> move) {
    auto showing = ShowingMove();
    ClearAllHighlights();
    const PlayerId player = move->Player();
    // Must come before the card is looked up. The person's discard usually lies in the melding
    // area, and closing the mode returns it to the hand, where the search below starts.
    CloseMeldingMode(player);
    CardFanController* hand = HandFan(player);
    CardController* card = hand ? hand->ControllerForCard(move->Card()) : nullptr;
    if (!card) card = FindCardController(move->Card());
    if (!card) card = MakeCard(move->Card(), PositionOf(hand ? hand->Object() : nullptr), true);
    if (card && discardFan) {
        for (CardFanController* fan : AllFans()) {
            // The card is taken out of all other fans, since a fan that still listed it would go
            // on arranging it.
            if (fan != discardFan) fan->Remove(card);
        }
        // A card that hangs under another object is brought back to the view's own, so that its
        // local position means the same as for the other cards of the pile.
        if (card->Object()->Parent() != Object()) card->Object()->SetParent(Object(), true);
        card->RevealCard();
        card->SetSelected(false);
        card->BringToFront();
        discardFan->Add(card);
        discardFan->RearrangeCards(true);
    }
    if (hand) {
        hand->RearrangeCards(true);
        // The mark on the card drawn from the discard pile applies to this turn alone and ends
        // with the discard.
        for (CardController* held : hand->Cards()) held->SetSelected(false);
    }
    SoundManager::PlaySound(Sounds::CardSlide);
    co_await Platform::WaitForSeconds(Pace().discardTime);
    UpdateScores();
    UpdateTurnDisplay();
    showing.reset();
    SignalMoveCompleted();
}

CardController* GameView::TakeCardForMove(PlayerId player, const CardPtr& card) {
    // The search goes from the likely places to the unlikely: hand, melding area, anywhere on the
    // table, and finally a new card. The card leaves the fans it was found in and is added to
    // none, so the caller has to place it.
    CardFanController* hand = HandFan(player);
    CardController* controller = hand ? hand->ControllerForCard(card) : nullptr;
    if (controller) {
        hand->Remove(controller);
        if (meldFan) meldFan->Remove(controller);
    } else if (meldFan && (controller = meldFan->ControllerForCard(card))) {
        meldFan->Remove(controller);
    } else {
        controller = FindCardController(card);
        if (!controller) controller = MakeCard(card, PositionOf(hand ? hand->Object() : nullptr), true);
    }
    // The joker panel's fans may list the same card after a choice, so it is removed there too.
    for (CardFanController* fan : {jokerFanController, remainderFanController}) {
        if (fan && controller) fan->Remove(controller);
    }
    return controller;
}

Platform::Sequence GameView::WaitForMeldFlights() {
    // Looks again each frame instead of waiting a fixed time, because the flights are run by the
    // meld tables. With nothing in flight it ends without waiting.
    while (std::any_of(meldTables.begin(), meldTables.end(), [](MeldTableView* t) { return t->CardsInFlight(); })) {
        co_await Platform::NextFrame();
    }
}

Platform::Sequence GameView::MeldSequence(std::shared_ptr<Vantrel::MeldMove> move) {
    auto showing = ShowingMove();
    // An open choice is closed before cards are taken. The mode goes back to Meld, not Draw,
    // because the person may lay down more; for a move shown in Draw mode nothing changes.
    if (mode == GameViewMode::Joker) {
        CloseJokerSelection();
        mode = GameViewMode::Meld;
    } else if (mode == GameViewMode::Layoff) {
        for (MeldTableView* table : meldTables) table->ClearAllHighlights();
        mode = GameViewMode::Meld;
    }
    layoffCandidates.clear();
    const PlayerId player = move->Player();
    std::vector<CardController*> cards;
    if (move->Meld()) {
        for (const auto& card : *move->Meld()) {
            CardController* controller = TakeCardForMove(player, card);
            if (!controller) continue;
            // The controller is bound to the move's card, so a joker carries the value it was
            // committed with.
            controller->SetCard(card);
            controller->SetSelected(false);
            controller->UpdateCardFront();
            controller->RevealCard();
            cards.push_back(controller);
        }
    }
    MeldTableView* table = MeldTableFor(player);
    if (move->Meld() && move->Meld()->Type() == MeldType::Layoff) {
        // A layoff goes to the table that holds its target, which may belong to another player.
        // Clearing the player's own table first lets a target that is not found show up as null
        // below.
        table = nullptr;
        for (MeldTableView* candidate : meldTables) {
            if (candidate->ContainsMeld(move->LayoffId())) table = candidate;
        }
    }
    if (table) {
        table->AddMeldMove(move, cards, true);
    } else {
        // No table shows the target: the cards still need a place on screen.
        Platform::Log::Warning("GameView: no meld table holds the layoff target " + std::to_string(move->LayoffId()));
        if (MeldTableView* own = MeldTableFor(player)) own->AddMeld(move->Meld(), cards, true);
    }
    if (CardFanController* hand = HandFan(player)) hand->RearrangeCards(true);
    if (meldFan) meldFan->RearrangeCards(true);
    SoundManager::PlaySound(Sounds::CardSlide);
    co_await Platform::WaitForSeconds(Pace().stepTime);
    // The next move may lay off onto this meld or take it back: its cards land first.
    co_await WaitForMeldFlights();
    bool wild = false;
    for (CardController* card : cards) {
        const auto type = card->Card()->Type();
        if (type == CardLibrary::CardType::Wild || type == CardLibrary::CardType::Commited) {
            // Jokers get their face painted again after landing, and the extra pause below gives
            // time to see it. Melds without jokers skip the pause.
            card->UpdateCardFace();
            wild = true;
        }
    }
    if (wild) co_await Platform::WaitForSeconds(GamePace::WILD_FACE_SECONDS);
    // The target has served its purpose; left in place, the next layoff would try it first.
    layoffId = -1;
    UpdateScores();
    showing.reset();
    SignalMoveCompleted();
}

Platform::Sequence GameView::PowerupSequence(std::shared_ptr<Vantrel::PowerupMove> move) {
    // Other kinds of power-up have nothing to show. This sequence takes no token and sends no
    // completion signal; where the draw is to go on, it calls EnableMove itself.
    if (move->PowerupType() != Vantrel::PowerupType::Joker) co_return;
    const PlayerId player = move->Player();
    const int seat = std::max(0, static_cast<int>(player));
    CardFanController* hand = HandFan(player);
    // The joker comes in from the player's deal location, or from the origin if that seat has
    // none.
    const Vector3 start = seat < static_cast<int>(dealLocations.size()) ? PositionOf(dealLocations[seat]) : Vector3{};
    if (CardController* card = MakeCard(move->Card(), start, !IsComputer(player)); card && hand) {
        hand->Add(card);
        if (auto boardHand = board->HandForPlayer(player)) hand->SortFromCollection(*boardHand, true);
    }
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, board->Stage() == GameStage::Meld, false);
    co_await Platform::WaitForSeconds(Pace().stepTime);
    UpdateScores();
    // The draw highlights come back, unless the person has moved on meanwhile (then the
    // driver enables the next stage once that move has been shown).
    if (board->Stage() == GameStage::Draw && board->CurrentPlayerType() == Vantrel::PlayerType::User && touchEnabled &&
        !Animating()) {
        EnableMove();
    }
}

Platform::Sequence GameView::SwapSequence(std::shared_ptr<Vantrel::SwapMove> move) {
    auto showing = ShowingMove();
    const PlayerId player = move->Player();
    // This is the natural card that takes the joker's place on the table; the joker then goes to
    // the player's hand.
    CardController* card = TakeCardForMove(player, move->Card());
    CardController* joker = nullptr;
    if (card) {
        card->SetCard(move->Card());
        card->SetSelected(false);
        card->UpdateCardFront();
        card->RevealCard();
        for (MeldTableView* table : meldTables) {
            // The assignment inside the condition is intended: the table that holds the meld
            // returns the controller of its joker, and the search stops there.
            if ((joker = table->SwapJoker(card, move))) break;
        }
    }
    CardFanController* hand = HandFan(player);
    if (!joker) {
        // Without such a table the joker is looked for anywhere on the view, so the player can
        // still receive it.
        joker = FindCardController(move->Joker());
        Platform::Log::Warning("GameView: no meld table holds the meld of a swap, " + std::to_string(move->MeldId()));
    }
    if (joker && hand) {
        // Bound to the joker as the move gives it, then painted again, since on the table it may
        // have shown the card it stood for.
        joker->SetCard(move->Joker());
        joker->UpdateCardFace();
        joker->UpdateCardFront();
        // It hung under the meld table until now and has to be under the view's object like the
        // other cards of the hand.
        joker->Object()->SetParent(Object(), true);
        SetFaceUp(joker, !IsComputer(player));
        hand->Add(joker);
        hand->RearrangeCards(true);
    }
    SoundManager::PlaySound(Sounds::CardSlide);
    co_await Platform::WaitForSeconds(Pace().swapTime);
    // The natural card may still be flying to its place in the meld, and the next move must find
    // it there.
    co_await WaitForMeldFlights();
    UpdateScores();
    showing.reset();
    SignalMoveCompleted();
}

Platform::Sequence GameView::UndoSequence(std::shared_ptr<Vantrel::UndoMove> move) {
    auto showing = ShowingMove();
    const PlayerId player = move->Player();
    CardFanController* hand = HandFan(player);
    MeldTableView* table = MeldTableFor(player);
    if (table && hand) {
        // All cards of the player's meld table go back, not just those of the last meld.
        for (CardController* card : table->GetCardControllers()) {
            card->UpdateCardFace();
            card->UpdateCardFront();
            card->Object()->SetParent(Object(), true);
            // A computer player's cards were open on the table and are turned face down again in
            // the hand.
            SetFaceUp(card, !IsComputer(player));
            hand->Add(card);
        }
        if (auto boardHand = board->HandForPlayer(player)) hand->SortFromCollection(*boardHand, true);
        // Cleared last, when the cards already belong to the hand, so that the table merely
        // forgets them.
        table->ClearAllCards();
    }
    SoundManager::PlaySound(Sounds::CardSlide);
    co_await Platform::WaitForSeconds(Pace().stepTime);
    UpdateScores();
    showing.reset();
    SignalMoveCompleted();
}

// ----- Hints and the end of a hand ------------------------------------------------------

void GameView::DisplayDrawMoveHint(const std::shared_ptr<Vantrel::DrawMove>& move) {
    // Suggestions can arrive late, so turn, stage and mode are checked at the moment of showing.
    if (!move || !PersonToAct() || board->Stage() != GameStage::Draw || mode != GameViewMode::Draw) return;
    if (move->Player() != board->CurrentPlayer() || !move->Card()) return;
    CardFanController* pile = move->DrawType() == Vantrel::DrawType::Discard ? discardFan : deckFan;
    CardController* top = pile ? pile->LastCard() : nullptr;
    // Only the card the person can take now: a suggestion for another card is stale.
    if (top && top->Card() && top->Card()->UniqueId() == move->Card()->UniqueId()) top->BounceUp();
}

void GameView::DisplayMeldMoveHint(const MovePtr& move) {
    if (!move || !PersonToAct() || board->Stage() != GameStage::Meld || mode != GameViewMode::Meld || !currentMeld ||
        isPointerPressed || move->Player() != board->CurrentPlayer()) {
        return;
    }
    CardFanController* hand = HandFan(board->CurrentPlayer());
    if (!hand || !meldFan) return;
    if (move->MoveType() == MoveType::Discard) {
        auto discard = std::static_pointer_cast<Vantrel::DiscardMove>(move);
        // A discard is hinted by a bounce alone; the card stays in the hand.
        if (CardController* card = hand->ControllerForCard(discard->Card())) card->BounceUp();
        return;
    }
    if (move->MoveType() == MoveType::Undo) {
        // The melds are taken back from an empty melding area, where the undo button shows.
        if (meldFan->Count() > 0) RecallMeldingCards();
        // A second run during the first would take the raised button's position as its home and
        // leave it too high.
        if (UndoOffered() && !undoHintShown) StartSequence(UndoHintSequence());
        return;
    }
    if (move->MoveType() != MoveType::Meld) return;
    auto meldMove = std::static_pointer_cast<Vantrel::MeldMove>(move);
    if (!meldMove->Meld() || meldMove->Meld()->Count() == 0) return;
    // Every suggested card must still be the person's: a suggestion made for a hand that
    // has changed since shows nothing.
    std::vector<CardController*> suggested;
    for (const auto& card : *meldMove->Meld()) {
        CardController* controller = hand->ControllerForCard(card);
        if (!controller) controller = meldFan->ControllerForCard(card);
        // Returns before any card has moved. If the third of four cards is missing, the melding
        // area stays as the person left it.
        if (!controller) return;
        suggested.push_back(controller);
    }
    // The melding area shows the suggestion alone: other cards there go back to the hand.
    for (CardController* card : meldFan->Cards()) {
        if (std::find(suggested.begin(), suggested.end(), card) == suggested.end()) {
            meldFan->Remove(card);
            hand->Add(card);
        }
    }
    RevertMeldingAreaJokers();
    layoffId = -1;
    currentMeld = std::make_shared<Vantrel::RummyMeld>(MeldType::Unknown);
    // The suggestion is laid out as if the person had put the cards there, in the order of the
    // suggested meld. Nothing is sent; the person still has to tap commit.
    for (CardController* card : suggested) {
        hand->Remove(card);
        meldFan->Add(card);
        AppendToCurrentMeld(card->Card());
    }
    if (auto boardHand = board->HandForPlayer(board->CurrentPlayer())) hand->SortFromCollection(*boardHand, true);
    meldFan->RearrangeCards(true);
    // Brings up the commit button with the caption that fits the suggested cards.
    UpdateCurrentMeld();
    ResizeHandHighlight(HAND_HIGHLIGHT_DELAY, false, true);
}

Platform::Sequence GameView::UndoHintSequence() {
    // Set before the first wait, so that a hint arriving during the delay does not start a second
    // bounce.
    undoHintShown = true;
    co_await Platform::WaitForSeconds(CardController::BOUNCE_DELAY_SECONDS);
    // The resting position is read before the button moves, and the second leg returns to exactly
    // this point.
    const Engine::Vector3 home = undoButton->LocalPosition();
    auto& tweens = Engine::TweenManager::Current();
    tweens.MoveLocal(undoButton, home + Engine::Vector3{0, CardController::BOUNCE_HEIGHT, 0},
                     CardController::BOUNCE_LEG_SECONDS);
    co_await Platform::WaitForSeconds(CardController::BOUNCE_LEG_SECONDS);
    tweens.MoveLocal(undoButton, home, CardController::BOUNCE_LEG_SECONDS);
    co_await Platform::WaitForSeconds(CardController::BOUNCE_LEG_SECONDS);
    // Cleared when the button is home again; from then on a new hint may bounce it.
    undoHintShown = false;
}

void GameView::DisplayHandOver() {
    // Touches are switched off first, so no tap can start a move while the table is being tidied.
    touchEnabled = false;
    // The player comes from the configuration, not from the turn, because the hand may end while
    // another player is the current one. Cards left in the melding area go back to that player's
    // hand.
    if (board) CloseMeldingMode(board->Config()->PlayerId());
    ClearAllHighlights();
    UpdateTurnDisplay();
    SoundManager::PlaySound(Sounds::SndGin);
    // Invoked last, so the summary opens over a table that is already settled.
    GameViewShowHandSummary.Invoke();
}
