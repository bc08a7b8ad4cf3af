#pragma once
// GameView: the game table. It holds the fans of every seat, the deck and the discard
// pile, the meld tables, the melding area with its buttons, the joker choice and the
// highlights; it lays out a board, shows each move the board has applied as a short
// animation, shows the computer's suggestions, and turns the person's taps and drags
// into moves. It never changes the game on its own, apart from the order of the
// person's hand (written to the board) and the joker values of the meld being built
// (set on the cards, which travel with the move): every move leaves through
// MoveHandler, and the driver applies it to the board and hands it back to ApplyMove.
//
// Input is accepted only between EnableMove() and the moment a move is sent. A move is
// sent only when the board would accept it. The view sits at the origin of its parent
// (the play area) without scale; every touch position is converted into the play
// area's coordinates, where the fans, drop targets, buttons, meld tables and card
// objects lie.
//
//   GameView* view = GameTableBuilder::Build(playArea, Vantrel::GameMode::Standard);
//   view->MoveHandler.Add([&](GameView*, const MovePtr& move) { board->ApplyMove(move); view->ApplyMove(move); });
//   view->GameViewMoveCompleted.Add([&] { /* apply the board's next stage */ });
//   view->LoadGame(board);
#include <memory>
#include <vector>

#include "cards/playing_card.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math_types.h"
#include "engine/pointer_handler.h"
#include "rules/moves/moves.h"
#include "rules/rummy_board.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"
#include "table/game_pace.h"
#include "table/game_view_mode.h"
#include "table/rectangle.h"

namespace Engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace Engine
class CardController;
class CardFanController;
class CardHighlighter;
class MeldTableView;
class PlayerScoreView;

class GameView : public Engine::Component, public Engine::PointerHandler {
public:
    using BoardPtr = std::shared_ptr<Vantrel::RummyBoard>;
    using MovePtr = std::shared_ptr<Vantrel::Move>;
    using MeldPtr = std::shared_ptr<Vantrel::RummyMeld>;
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;

    // ----- Scene data (set by the table's builder, only read by the view) -------------

    /// Where dealt cards start their flight (by the dealing seat) and where a powerup
    /// card shows first.
    std::vector<Engine::GameObject*> dealLocations;
    /// The hands; index = PlayerId.
    std::vector<CardFanController*> playerHands;
    /// The score panels of the seats (meld points, deadwood, total); may be empty.
    std::vector<PlayerScoreView*> playerInfo;
    /// The meld tables by seat; a seat beyond the last table uses the last one.
    std::vector<MeldTableView*> meldTables;
    Engine::GameObject* drawModeSurface = nullptr;
    CardFanController* deckFan = nullptr;
    CardFanController* discardFan = nullptr;
    /// The melding area; shown only in melding mode.
    Engine::GameObject* meldModeSurface = nullptr;
    Engine::GameObject* commitButton = nullptr;
    Engine::GameObject* recallButton = nullptr;
    Engine::GameObject* undoButton = nullptr;
    /// The drop target of a discard in melding mode.
    Engine::GameObject* meldDiscardImage = nullptr;
    /// The drop target of the melding area; hidden in joker mode.
    Engine::GameObject* baseMeldImage = nullptr;
    CardFanController* meldFan = nullptr;
    /// Shown while the one card of the melding area may be discarded.
    Engine::GameObject* discardImage = nullptr;
    Engine::Button* discardButton = nullptr;
    Engine::GameObject* jokerSelectionSurface = nullptr;
    CardFanController* jokerFanController = nullptr;
    CardFanController* possibilitiesFanController = nullptr;
    CardFanController* remainderFanController = nullptr;
    CardHighlighter* deckHighlight = nullptr;
    CardHighlighter* discardHighlight = nullptr;
    CardHighlighter* handHighlight = nullptr;
    CardHighlighter* meldHighlight = nullptr;
    CardHighlighter* jokerHighlight = nullptr;
    /// A line of text that says whose turn it is and what the person may do; may be null.
    Engine::TextLabel* statusLabel = nullptr;
    /// Lights the hand of the seat whose turn it is, by seat; may be empty.
    std::vector<CardHighlighter*> turnHighlights;

    /// Path length of a gesture from which it is a drag and not a tap.
    static constexpr float kDragThreshold = 30;
    /// The part of a card that must lie over the hand (or the melding area) for a drop
    /// to count as strongly over it.
    static constexpr double kStrongOverlap = 0.6;
    /// How much wider than an opponent's cards the light of its turn is.
    static constexpr float kTurnHighlightPadding = 60;
    /// Seconds after a change of the hand before its highlight is fitted again.
    static constexpr float HAND_HIGHLIGHT_DELAY = 0.5f;

    // ----- Events ---------------------------------------------------------------------

    /// A move has been shown; the driver applies the board's next stage.
    Engine::Event GameViewMoveCompleted;
    /// The hand is over; the driver scores it.
    Engine::Event GameViewShowHandSummary;
    /// Every move of the person leaves the view here (the sender is the view).
    Engine::EventOf<GameView*, const MovePtr&> MoveHandler;
    /// The deal of a Contract round has been shown: the round's notice shows the
    /// contract, and its close calls RoundNotification_AlertDone.
    Engine::Event ContractDealShown;
    /// A commit fits several melds on the table: the candidates (in table order) are lit
    /// and a tap on one lays off there. A subscriber may offer the choice in a dialog of
    /// its own and answer with LayOffOnto(meld id).
    Engine::EventOf<const std::vector<MeldPtr>&> LayoffChoiceRequested;

    // ----- Operations of the driver ---------------------------------------------------

    /// Lays out a board in any stage without animation (a new or resumed game); the
    /// table is cleared first.
    void LoadGame(BoardPtr newGame);
    /// Shows a move the board has already applied; ends with exactly one
    /// GameViewMoveCompleted, except a joker powerup (none) and the deal of the Contract
    /// mode (raised by RoundNotification_AlertDone once the round's notice is closed).
    void ApplyMove(const MovePtr& move);
    /// Lets the person act in the board's current stage.
    void EnableMove();
    /// Ends melding mode, plays the hand-over sound and raises GameViewShowHandSummary.
    void DisplayHandOver();
    /// Bounces the suggested card of the deck or the discard pile (only while the person
    /// is to draw).
    void DisplayDrawMoveHint(const std::shared_ptr<Vantrel::DrawMove>& move);
    /// A suggested discard bounces its card; a suggested meld or layoff fills the melding
    /// area, so that the person has only to commit; a suggested undo empties the melding
    /// area and bounces the undo button. Only while the person is melding and the
    /// suggestion still fits the hand; anything else shows nothing.
    void DisplayMeldMoveHint(const MovePtr& move);
    /// Raises GameViewMoveCompleted: the close of the Contract round's notice.
    void RoundNotification_AlertDone();
    /// Raises GameViewMoveCompleted.
    void SignalMoveCompleted();
    /// Takes the game speed from the settings.
    void UpdateGameSpeed();
    /// Clears the highlights of the deck, the discard target, the hand, the joker area,
    /// the melding area and every meld table.
    void ClearAllHighlights();

    // ----- The melding area's buttons -------------------------------------------------

    void CommitButtonTapped();
    void RecallButtonTapped();
    void UndoButtonTapped();
    void DiscardButtonTapped();
    /// In layoff mode: lays the meld being built off onto the candidate with that id
    /// (the answer to LayoffChoiceRequested). Anything else does nothing.
    void LayOffOnto(int meldId);
    /// In layoff mode: back to building the meld, its cards staying in the melding area
    /// (a choice offered elsewhere was closed without one). Anything else does nothing.
    void LeaveLayoffChoice();

    // ----- What the table shows (for the driver, tests and scripted players) ----------

    const BoardPtr& Board() const { return board; }
    GameViewMode Mode() const { return mode; }
    bool TouchEnabled() const { return touchEnabled; }
    /// Whether a move is being shown.
    bool Animating() const { return *movesInProgress > 0; }
    GamePace Pace() const { return GamePace::ForSpeed(speed); }
    Vantrel::GameSpeed Speed() const { return speed; }
    /// The meld being built in the melding area, or null.
    const MeldPtr& CurrentMeld() const { return currentMeld; }
    /// The meld chosen for a pending joker layoff; -1 when none.
    int LayoffId() const { return layoffId; }
    /// The hand fan of a seat, or null.
    CardFanController* HandFan(Vantrel::PlayerId player) const;
    /// The meld table of a seat (the last one for a seat beyond the tables), or null.
    MeldTableView* MeldTableFor(Vantrel::PlayerId player) const;
    /// The card object of a card anywhere in the view, or null.
    CardController* FindCardController(const CardPtr& card) const;
    /// The frame of a scene object of the view: its rectangle centred on its local
    /// position in the play area.
    static CardLibrary::Rectangle ComputeFrame(const Engine::GameObject* t);
    static bool ContainsPoint(const Engine::GameObject* t, Engine::Vector2 point);
    static bool Overlaps(const Engine::GameObject* t, CardController* card);
    static bool Overlaps(const Engine::GameObject* t, CardController* card, double threshold);
    /// A point of the play area on the screen (where a pointer must go to touch it).
    Engine::Vector2 ScreenPoint(Engine::Vector2 playAreaPoint) const;
    /// The screen point of a card object's centre.
    Engine::Vector2 ScreenPointOfCard(const CardController* card) const;
    /// The screen point of any object's origin (a button's or a meld view's centre).
    static Engine::Vector2 ScreenPointOf(const Engine::GameObject* object);
    /// Whether the commit, recall, undo buttons show and the discard button may be used.
    bool CommitOffered() const;
    bool RecallOffered() const;
    bool UndoOffered() const;
    bool DiscardOffered() const;

    // ----- Hand highlight -------------------------------------------------------------

    void PresentHandHighlight(float delay);
    void ResizeHandHighlight(float delay, bool present, bool show);

    // ----- Pointer events of the play surface -----------------------------------------

    bool HandlesPointer(Engine::PointerEventKind kind) const override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Input (game_view_input.cpp).
    bool ToPlayArea(const Engine::PointerEventData& data, Engine::Vector2* point) const;
    void Click(Engine::Vector2 p);
    void SendMove(const MovePtr& move);
    void HandleClickForDrawStage(Engine::Vector2 p);
    void HandleClickForMeldStage(Engine::Vector2 p);
    void HandleDragForDraw(Engine::Vector2 p);
    void HandleEndDragForDraw(Engine::Vector2 p);
    void HandleDragForMeld(Engine::Vector2 p);
    void HandleEndDragForMeld(Engine::Vector2 p);
    /// Puts every loose card back where its fan says (a drag that led nowhere).
    void ReturnCardsToPlaces();
    /// What the dragged card of the meld stage lies over: the hand and the melding area
    /// (any overlap, or the strong share), the discard target, a table meld that takes it.
    struct DropTargets {
        bool strongHand = false;
        bool weakHand = false;
        bool weakMeld = false;
        bool strongMeld = false;
        bool overDiscard = false;
        MeldPtr tableMeld;
    };
    DropTargets MeldDropTargets(CardFanController* hand) const;
    /// The table meld under the dragged card that the board would let the person lay
    /// the card off onto or swap it into, or null.
    MeldPtr TableMeldUnderCard(CardController* card) const;
    /// Moves a hand card into the melding area, or a melding-area card back to the hand.
    void MoveCardToMeldingArea(CardController* card);
    void MoveCardToHand(CardController* card);
    /// Drops a card into the hand at its position and writes the new order to the board.
    void InsertIntoHand(CardController* card);
    /// The pointer's press ended without a drop (another pointer, a lost focus).
    void CancelDrag();
    /// Whether the person is the current player and may act now.
    bool PersonToAct() const;

    // Melding area (game_view_melding.cpp).
    void EnableMeldingMode();
    void CloseMeldingMode(Vantrel::PlayerId player);
    void UpdateCurrentMeld();
    void RecallMeldingCards();
    void HighlightPossibleMelds(const std::vector<MeldPtr>& possible);
    void HandleClickForLayoff(Engine::Vector2 p);
    void CommitLayoffMove(const std::shared_ptr<Vantrel::MeldMove>& move);
    void DisplayJokerSelection(const MeldPtr& meld);
    void HandleClickForJokerSelection(Engine::Vector2 p);
    /// Leaves layoff or joker mode for melding mode, the cards staying in the area.
    void LeaveChoiceMode();
    void CloseJokerSelection();
    /// The layoff's target with the layoff's cards added, when a joker among them has no
    /// single value there (the person must choose it); null otherwise.
    MeldPtr OpenJokerLayoff(const std::shared_ptr<Vantrel::MeldMove>& move) const;
    /// Every joker of the melding area shows and counts as a plain joker again.
    void RevertMeldingAreaJokers();
    /// Adds a card to the meld being built, every joker's place found afresh with it.
    void AppendToCurrentMeld(const CardPtr& card);
    /// The melds on the table the meld being built may be laid off onto by the current
    /// player (the Contract mode's limit applied).
    std::vector<MeldPtr> LayoffTargets(const MeldPtr& layoff) const;
    /// Whether the person may discard now by the rules of the mode (in the Contract
    /// mode not after melding without meeting the contract).
    bool DiscardAllowed() const;
    /// Whether the card may leave the hand as the discard.
    bool CanDiscardCard(const CardPtr& card) const;
    void SetButtonShown(Engine::GameObject* button, bool shown);

    // Moves (game_view_moves.cpp).
    void ClearPreviousHand();
    void UpdateScores();
    void UpdateTurnDisplay();
    Platform::Sequence DealSequence(std::shared_ptr<Vantrel::DealMove> move);
    Platform::Sequence UpturnSequence(std::shared_ptr<Vantrel::UpturnMove> move);
    Platform::Sequence DrawSequence(std::shared_ptr<Vantrel::DrawMove> move);
    Platform::Sequence DiscardSequence(std::shared_ptr<Vantrel::DiscardMove> move);
    Platform::Sequence MeldSequence(std::shared_ptr<Vantrel::MeldMove> move);
    Platform::Sequence PowerupSequence(std::shared_ptr<Vantrel::PowerupMove> move);
    Platform::Sequence SwapSequence(std::shared_ptr<Vantrel::SwapMove> move);
    Platform::Sequence UndoSequence(std::shared_ptr<Vantrel::UndoMove> move);
    Platform::Sequence HandHighlightSequence(float delay, bool present, bool show);
    /// The undo button goes up and back once, as a hinted card does.
    Platform::Sequence UndoHintSequence();
    /// Paints every card face ahead, one a frame, so that no frame of the game waits for a
    /// face painted on first use (the deck's cards all appear in one frame of the deal).
    Platform::Sequence PaintFacesAhead();
    /// Waits until every card flying onto a meld has joined it.
    Platform::Sequence WaitForMeldFlights();
    /// Takes a card object out of the player's hand fan (and the melding area) or, failing
    /// that, out of the melding area or anywhere on the table.
    CardController* TakeCardForMove(Vantrel::PlayerId player, const CardPtr& card);
    CardController* MakeCard(const CardPtr& card, Engine::Vector3 position, bool faceUp);
    void SetFaceUp(CardController* card, bool faceUp);
    bool IsComputer(Vantrel::PlayerId player) const;
    /// Counts a move as being shown until the returned handle is dropped.
    std::shared_ptr<void> ShowingMove();

    std::vector<CardFanController*> AllFans() const;
    /// Cards of a pile that lie still under its top card are not drawn (a full deck would
    /// otherwise draw thirty backs a frame that nobody sees).
    void HideBuriedCards();
    static void CollectBuriedCards(CardFanController* pile, std::vector<Engine::GameObject*>& buried);

    BoardPtr board;
    MeldPtr currentMeld;
    /// The view's parent: the coordinate space of all touch positions.
    Engine::GameObject* rectTransform = nullptr;
    bool touchEnabled = false;
    bool isPointerPressed = false;
    /// The undo button is bouncing for a hint.
    bool undoHintShown = false;
    GameViewMode mode = GameViewMode::Draw;
    CardController* dragCard = nullptr;
    /// The pointer whose press is in progress (whether or not it picked up a card).
    int pointerId = 0;
    Engine::Vector2 prevLocation;
    float moveDelta = 0;
    float handPadding = 0;
    int layoffId = -1;
    Vantrel::GameSpeed speed = Vantrel::GameSpeed::Fast;
    /// Moves being shown; shared with their sequences, which may end after the view.
    std::shared_ptr<int> movesInProgress = std::make_shared<int>(0);
    /// The pile cards not drawn now (see HideBuriedCards).
    std::vector<std::weak_ptr<Engine::GameObject>> buriedCards;
    /// The candidates of the layoff mode.
    std::vector<MeldPtr> layoffCandidates;
};
