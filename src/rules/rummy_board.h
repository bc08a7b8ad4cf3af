#pragma once
// RummyBoard: the whole state of one game of Rummy and the only place where its rules
// are applied: the deal, the upturn, draws and discards, melds, layoffs, joker swaps,
// powerups and undo, the end and scoring of each hand, contract rounds and game over.
// The board applies moves without checking them; callers test first with its queries
// (and those of RummyMeld) and offer only legal moves.
#include <memory>
#include <optional>
#include <vector>

#include "ai/known_cards.h"
#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/hand_score.h"
#include "rules/moves/moves.h"
#include "rules/player.h"
#include "rules/rummy_configuration.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"
#include "rules/score_card.h"

namespace Vantrel {

class RummyBoard : public std::enable_shared_from_this<RummyBoard> {
public:
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;
    using CollectionPtr = std::shared_ptr<CardLibrary::CardCollection>;
    using HandPtr = std::shared_ptr<RummyHand>;
    using MeldPtr = std::shared_ptr<RummyMeld>;
    using MeldList = std::vector<MeldPtr>;
    using DrawMoveList = std::vector<std::shared_ptr<Vantrel::DrawMove>>;

    /// Notification names, posted through NotificationManager with the board as sender.
    /// GameStarted and GameCompleted carry the board (std::shared_ptr<RummyBoard>, empty
    /// when the board is not held by a shared pointer), MeldMade the MeldMove, JokerSwapMade
    /// the SwapMove and HandOver the HandScore, each as a std::shared_ptr.
    static constexpr const char* GAME_START_NOTIFICATION = "RummyBoard.GameStarted";
    static constexpr const char* MELD_NOTIFICATION = "RummyBoard.MeldMade";
    static constexpr const char* SWAP_NOTIFICATION = "RummyBoard.JokerSwapMade";
    static constexpr const char* HAND_NOTIFICATION = "RummyBoard.HandOver";
    static constexpr const char* GAME_NOTIFICATION = "RummyBoard.GameCompleted";

    // ----- Construction (rummy_board.cpp) ---------------------------------------------

    /// Empty board: no deck, stage Deal, no current player or dealer; used when reading
    /// a saved game (every persisted field is then set through its setter).
    RummyBoard();
    /// A new game: for the game types Single and Tutorial one empty hand, player, zero
    /// points and an unmet contract per seat, a score card and card tracking. Seat One is
    /// "Me" (User), the others "Computer" (Computer). A Tutorial game in Standard mode
    /// starts at totals 50 and 10. Other game types give a board without hands or players.
    explicit RummyBoard(std::shared_ptr<RummyConfiguration> configuration);
    /// The same with a copy of `configuration`.
    explicit RummyBoard(const RummyConfiguration& configuration);
    /// Trial copy for the computer player's look-ahead: copies the discard pile, the hands,
    /// the points, the table melds and the score card, and takes over the stage, turn,
    /// dealer, drawn card and flags. Players, card tracking, meld count, last draw, joker
    /// count and contracts are those of a new board. The deck object is shared with
    /// `board` until this board would take a card from it: it then works on a copy of its
    /// own, so a trial board never changes the real deck. Set IsComputerBoard before
    /// applying moves, so that the copy never saves.
    RummyBoard(const RummyBoard& board);
    /// The same, for a board held by a shared pointer (nullptr gives an empty board).
    explicit RummyBoard(const std::shared_ptr<RummyBoard>& board);
    RummyBoard& operator=(const RummyBoard&) = delete;
    virtual ~RummyBoard();

    // ----- Persisted fields, in stored order ------------------------------------------

    const std::vector<std::shared_ptr<Player>>& Players() const { return players; }
    void SetPlayers(std::vector<std::shared_ptr<Player>> value) { players = std::move(value); }
    GameStage Stage() const { return stage; }
    void SetStage(GameStage value) { stage = value; }
    /// Whose turn it is; PlayerId::None between hands.
    PlayerId CurrentPlayer() const { return currentPlayer; }
    void SetCurrentPlayer(PlayerId value) { currentPlayer = value; }
    /// Dealer of the current hand; PlayerId::None before the first hand.
    PlayerId Dealer() const { return dealer; }
    void SetDealer(PlayerId value) { dealer = value; }
    /// The stock; its last card is the top. Null before the first deal.
    const CollectionPtr& Deck() const { return deck; }
    void SetDeck(CollectionPtr value);
    const CollectionPtr& DiscardPile() const { return discardPile; }
    void SetDiscardPile(CollectionPtr value) { discardPile = std::move(value); }
    const std::vector<HandPtr>& PlayerHands() const { return playerHands; }
    void SetPlayerHands(std::vector<HandPtr> value) { playerHands = std::move(value); }
    /// The melds on the table, in the order they were laid.
    const MeldList& Melds() const { return melds; }
    void SetMelds(MeldList value) { melds = std::move(value); }
    /// Points of the cards each seat has laid on the table in this hand.
    const std::vector<int>& MeldPoints() const { return meldPoints; }
    void SetMeldPoints(std::vector<int> value) { meldPoints = std::move(value); }
    /// Deadwood: the value of the cards each seat holds.
    const std::vector<int>& HandPoints() const { return handPoints; }
    void SetHandPoints(std::vector<int> value) { handPoints = std::move(value); }
    const std::shared_ptr<RummyConfiguration>& Config() const { return config; }
    void SetConfig(std::shared_ptr<RummyConfiguration> value) { config = std::move(value); }
    /// The card taken from the discard pile in this turn (callers do not let the player
    /// discard it), or null.
    const CardPtr& DrawnCard() const { return drawnCard; }
    void SetDrawnCard(CardPtr value) { drawnCard = std::move(value); }
    /// The draw options last computed by GetPossibleDrawMoves.
    const DrawMoveList& DrawMoves() const { return drawMoves; }
    void SetDrawMoves(DrawMoveList value) { drawMoves = std::move(value); }
    const std::shared_ptr<Vantrel::ScoreCard>& ScoreCard() const { return scoreCard; }
    void SetScoreCard(std::shared_ptr<Vantrel::ScoreCard> value) { scoreCard = std::move(value); }
    /// True once the person has rearranged the hand; the board then leaves its order alone.
    bool PlayerSort() const { return playerSort; }
    void SetPlayerSort(bool value) { playerSort = value; }
    const std::shared_ptr<Vantrel::KnownCards>& KnownCards() const { return knownCards; }
    void SetKnownCards(std::shared_ptr<Vantrel::KnownCards> value) { knownCards = std::move(value); }
    /// Meld moves applied in the current turn; reset by the next draw.
    int MeldCount() const { return meldCount; }
    void SetMeldCount(int value) { meldCount = value; }
    /// The last draw applied, or null.
    const std::shared_ptr<Vantrel::DrawMove>& DrawMove() const { return drawMove; }
    void SetDrawMove(std::shared_ptr<Vantrel::DrawMove> value) { drawMove = std::move(value); }
    /// A joker powerup was used in this hand.
    bool HasJokerPowerup() const { return hasJokerPowerup; }
    void SetHasJokerPowerup(bool value) { hasJokerPowerup = value; }
    /// Joker powerups used since the board was made.
    int JokerCount() const { return jokerCount; }
    void SetJokerCount(int value) { jokerCount = value; }
    /// Whether each seat has fulfilled this hand's contract (Contract mode).
    const std::vector<bool>& ContractMet() const { return contractMet; }
    void SetContractMet(std::vector<bool> value) { contractMet = std::move(value); }
    /// Set on the computer player's trial copies: such a board never saves.
    bool IsComputerBoard() const { return isComputerBoard; }
    void SetIsComputerBoard(bool value) { isComputerBoard = value; }
    /// Whether SaveGame writes the saved game (not persisted, on for every new board).
    /// The simulator switches it off to play games that no one will resume in memory
    /// alone; the rules run exactly as they do with it on.
    bool SavingEnabled() const { return savingEnabled; }
    void SetSavingEnabled(bool value) { savingEnabled = value; }

    // ----- Derived properties ---------------------------------------------------------

    /// The type of the current player's seat; PlayerType::None between hands.
    PlayerType CurrentPlayerType() const;
    /// The hand being played, from 1: the score card's finished hands + 1.
    int CurrentRound() const;
    /// The score card's winner; PlayerId::None while the game goes on.
    PlayerId Winner() const;
    /// The score card's running totals.
    std::vector<int> PlayerScores() const;
    /// Number of seats (the configuration's player count; 0 without configuration).
    int PlayerCount() const;
    /// The hand of a seat, or null for a seat the board does not have (the board's own
    /// pointer: the computer player reads it in every inner loop, without a copy).
    const HandPtr& HandForPlayer(PlayerId player) const;
    /// The seat that follows `player` (One after the last seat).
    PlayerId NextPlayer(PlayerId player) const;

    // ----- Setup, dealing, turns, draw and discard (board_deal.cpp, board_turns.cpp) ---

    /// Deals a new hand from a shuffled joker deck; returns the DealMove.
    virtual std::shared_ptr<DealMove> StartNewHand();
    /// Deals a hand from `cards` (shuffled first when `shuffle`); the deal is not saved.
    /// Null, and nothing changes, on a board without hands (a game type other than
    /// Single or Tutorial).
    std::shared_ptr<DealMove> StartHandWithDeck(CollectionPtr cards, bool shuffle);
    /// Standard mode: a hand from an arranged deck that gives seat One two runs and three
    /// spades a joker turns into a run; other modes: StartNewHand().
    virtual std::shared_ptr<DealMove> StartPowerupTutorialHand();
    /// Arranges `startDeck` so that the first seat dealt (alternate cards from the top)
    /// receives 4C 5C 6C, AS 3S 4S and 8H 9H 10H JH.
    static void RearrangePowerupDeck(CardLibrary::CardCollection& startDeck);
    /// Turns the top card of the deck onto the discard pile; the seat after the dealer
    /// is to draw; saves. Returns the UpturnMove.
    std::shared_ptr<UpturnMove> DiscardUpturnCard();
    /// Rebuilds the draw options: a deck draw when the deck has cards, then always a
    /// discard draw (whose card is null when the pile is empty).
    const DrawMoveList& GetPossibleDrawMoves();

    /// Applies any move record and passes it to the card tracking, then saves when the
    /// move is one that saves. No check is made.
    virtual void ApplyMove(const std::shared_ptr<Move>& move);
    void ApplyDrawMove(const std::shared_ptr<Vantrel::DrawMove>& move);
    void ApplyDiscardMove(const std::shared_ptr<DiscardMove>& move);

    /// Clears the drawn card when the current player holds exactly one card.
    void CheckDrawnCard();
    /// Sets the stage HandOver (no current player) when a hand is empty, or after a
    /// discard when the deck is empty and the discarding player laid no meld this turn.
    void CheckForEndOfHand();
    /// The person rearranges the hand: moves the card and sets PlayerSort, unless the card
    /// already is at `index`.
    void MoveCardToIndex(PlayerId player, const CardPtr& card, int index);
    /// Clears PlayerSort when the person's hand is in SuitRank order anyway; a computer
    /// seat's hand leaves it alone.
    void CheckPlayerSort(PlayerId player);
    /// Recomputes the deadwood of every seat.
    void RefreshHandPoints();

    /// 15 for a joker or an ace, 10 for a jack, queen or king, else the rank; by the
    /// card's current face (a mapped joker is worth the card it stands for). 0 for null.
    static int ValueForCard(const CardPtr& card);
    static int ComputeDeadwoodForCards(const CardLibrary::CardCollection& cards);
    /// 10 per joker + 5 per possible meld - the value of the cards in no possible meld.
    static int EvaluateRummyHand(const RummyHand& hand);

    /// Stores the board as the saved game, unless it is a computer board or its saving
    /// is switched off.
    void SaveGame();
    /// Called after loading a saved game; nothing to do.
    virtual void ResumeGame();

    // ----- Melding, layoffs, joker swaps, powerups and undo (board_melding.cpp) -------

    /// Lays a new meld, or lays the cards of a Layoff meld off onto a table meld: in the
    /// order they were offered, each as soon as the target takes it (the order in which
    /// IsValidLayoff tries them); the jokers the target maps are committed. Then announces
    /// the person's meld, settles the contract, recomputes the points, ends the hand when
    /// a hand is empty, and saves.
    void ApplyMeldMove(const std::shared_ptr<MeldMove>& move);
    /// Puts the natural card from the mover's hand in the very place of the table joker
    /// that stands for it, and gives the mover the plain joker. Nothing changes when the
    /// meld, the joker or the card is not where the move says. Neither recomputes the
    /// points nor saves.
    void ApplySwapMove(const std::shared_ptr<SwapMove>& move);
    /// A Joker powerup adds the move's joker to the mover's hand (sorted for the person),
    /// keeps the stage and drops the draw options of the draw stage. Always saves.
    void ApplyPowerupMove(const std::shared_ptr<PowerupMove>& move);
    /// Takes back every table meld of the mover with all its cards, also those others
    /// laid off onto it; the stage is Meld; points stay until the next meld; saves.
    void ApplyUndoMove(const std::shared_ptr<UndoMove>& move);
    /// Recomputes every seat's meld points from the cards it laid on the table.
    void RefreshMeldPoints();
    /// Moves the meld identifier counter above every identifier on the table.
    void UpdateCurrentMeldId();
    /// The table meld with that identifier, or null.
    MeldPtr GetMeldForIdentifier(int id) const;
    /// Whether all cards of `meld` can be laid off onto one table meld (in the Contract
    /// mode, before the current player's contract is met, only onto its own melds).
    virtual bool IsValidLayoff(const MeldPtr& meld) const;
    /// The table melds (in table order) that could take all cards of `layoff`.
    virtual MeldList GetPossibleMeldsForLayoff(const MeldPtr& layoff) const;
    /// Whether some table meld holds a joker standing for `card`.
    virtual bool IsValidSwap(const CardPtr& card) const;
    /// Always false: swaps are made card by card.
    virtual bool IsValidSwap(const MeldPtr& meld) const;
    /// A SwapMove of the current player for `card` and the first table meld whose joker
    /// stands for it, or null.
    std::shared_ptr<SwapMove> GetSwapMove(const CardPtr& card) const;
    /// GetSwapMove of the meld's only card; null unless the meld holds exactly one card.
    std::shared_ptr<SwapMove> GetSwapMove(const MeldPtr& meld) const;
    /// True when some table meld was laid by `player`.
    virtual bool HasMeldedCards(PlayerId player) const;
    /// True in the Contract mode while melds of `player` lie on the table and the contract
    /// is not met: the table takes that player's discard only once they are taken back.
    bool HasMeldsShortOfContract(PlayerId player) const;
    /// True when the player holds at most one joker and no joker powerup was used in
    /// this hand.
    virtual bool CanAddJoker(PlayerId player) const;
    /// Sum of ValueForCard over the cards of the move's meld.
    static int ValueForMeldMove(const std::shared_ptr<MeldMove>& move);

    // ----- Hand end, scoring, contracts and game over (board_scoring.cpp) -------------

    /// Scores the finished hand from the table and the hands as they lie (both kinds of
    /// points are recomputed first: a swap leaves them as they were), posts HandOver, and
    /// moves to Deal or, with a winner, to GameOver (recording the game's statistics and
    /// experience); no current player; saves. The end of a game is written to the store
    /// as one transaction (see FinishGame).
    void EndHand();
    /// Hands the result to the statistics, records the experience the game earned, and
    /// posts GameCompleted.
    void RecordGameOverStatistics();
    /// Ends the game at once: seat Two wins when `player` is seat One, else seat One.
    /// Nothing happens on a board whose game is already over.
    void ForfeitForPlayer(PlayerId player);
    /// Experience of the finished game (0 for a forfeit or an unfinished game), recorded
    /// in the statistics the first time and returned. The end of the game records it, so
    /// the game-over screen's call only reads the amount: it is never recorded twice.
    int RecordExperience();
    /// Whether the player's melds on the table fulfil this hand's contract.
    virtual bool HasMetContract(PlayerId player) const;
    /// How many Rank melds the player still needs for the contract.
    virtual int RankMeldLeftInContract(PlayerId player) const;
    /// How many Series melds of four or more cards the player still needs.
    virtual int SeriesMeldLeftInContract(PlayerId player) const;

private:
    /// The part of the trial copy that follows the construction from the configuration.
    void CopyTrialState(const RummyBoard& board);
    /// Seat index of a player, or -1 when the board has no such seat.
    int SeatIndex(PlayerId player) const;
    /// Improves a tutorial deal: the best deck of three shuffles for seat One.
    void ImproveDealMove();
    /// Gives this board a deck of its own before it takes a card from a deck it shares.
    void OwnDeck();
    /// Sorts the mover's hand when it is the person's and not arranged by hand.
    void SortHandOfUser(PlayerId player);
    /// True when the seat has a hand and is played by the person (type User).
    bool IsUserSeat(PlayerId player) const;
    /// The table melds a layoff by the current player may go to.
    bool LayoffCandidate(const RummyMeld& meld) const;
    /// The trial of a layoff: whether `target` takes every card of `layoff`.
    static bool TakesAllCards(const RummyMeld& target, const RummyMeld& layoff);
    /// Own melds of the player on the table: Rank melds and Series melds of 4+ cards.
    void CountContractMelds(PlayerId player, int& rankMelds, int& seriesMelds) const;
    /// Counts of Rank melds and of Series melds of 4+ cards.
    struct ContractMelds {
        int rankMelds = 0;
        int seriesMelds = 0;
    };
    /// The melds the player still needs for this hand's contract (none once it is met).
    ContractMelds MeldsLeftInContract(PlayerId player) const;
    /// The board as a notification payload and for saving.
    std::shared_ptr<RummyBoard> SharedSelf();
    /// Records the game's end (statistics, experience, GameOver, the cleared saved game)
    /// in one transaction of the store: a process killed or a store failing half-way
    /// leaves either the game saved and not yet counted, or counted and no longer saved.
    void FinishGame();

    /// Seat One is "Me" (User), the others "Computer".
    std::vector<std::shared_ptr<Player>> players;
    /// The turn state.
    GameStage stage = GameStage::Deal;
    PlayerId currentPlayer = PlayerId::None;
    PlayerId dealer = PlayerId::None;
    CollectionPtr deck;
    CollectionPtr discardPile;
    std::vector<HandPtr> playerHands;
    MeldList melds;
    std::vector<int> meldPoints;
    std::vector<int> handPoints;
    std::shared_ptr<RummyConfiguration> config;
    CardPtr drawnCard;
    DrawMoveList drawMoves;
    std::shared_ptr<Vantrel::ScoreCard> scoreCard;
    bool playerSort = false;
    std::shared_ptr<Vantrel::KnownCards> knownCards;
    /// Used by the end-of-hand check: with an empty deck, a discard ends the hand unless
    /// the discarding player melded in this turn.
    int meldCount = 0;
    std::shared_ptr<Vantrel::DrawMove> drawMove;
    bool hasJokerPowerup = false;
    int jokerCount = 0;
    std::vector<bool> contractMet;
    bool isComputerBoard = false;

    /// Not persisted: true while `deck` is the object of the board this one was copied
    /// from. Taking a card then first replaces it with a copy (see OwnDeck).
    bool deckShared = false;
    /// Not persisted: while a move is applied, saves wait until the card tracking has
    /// learnt the move too, so that the saved game never holds a tracker one move behind.
    bool applyingMove = false;
    bool savePending = false;
    bool savingEnabled = true;
    /// Not persisted: the experience this board's finished game has recorded, once it
    /// has (a resumed game is saved only before its end, so it never has).
    std::optional<int> recordedExperience;
};

}  // namespace Vantrel
