#pragma once
// ComputerPlayer: plays the computer seats and computes the local player's hints. It
// scores every candidate draw, meld, layoff and discard that the current player's hand
// allows, keeps the best and picks one at random; difficulty changes the scores and adds
// misses. It sees only the current player's hand, the table, the discard pile and the
// card tracking, never a hidden card, and never applies a move to the game's board:
// look-ahead runs on trial copies that are marked so that they never save. Within a
// hand it remembers the positions it came to draw in, so that it draws from the deck
// rather than pass the same cards round and round with another player.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ai/position_counter.h"
#include "cards/playing_card.h"
#include "platform/random.h"
#include "platform/sequence.h"
#include "rules/moves/moves.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"

namespace Vantrel {

class RummyBoard;
class RummyHand;

class ComputerPlayer {
public:
    using BoardPtr = std::shared_ptr<RummyBoard>;
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;
    using MeldPtr = std::shared_ptr<RummyMeld>;
    using MeldMovePtr = std::shared_ptr<MeldMove>;
    using MeldList = std::vector<MeldPtr>;
    using MeldMoveList = std::vector<MeldMovePtr>;
    /// Receives the chosen draw.
    using DrawMoveComputed = std::function<void(std::shared_ptr<DrawMove>)>;
    /// Receives the chosen swap, meld, layoff or discard.
    using MeldMoveComputed = std::function<void(std::shared_ptr<Vantrel::Move>)>;
    /// (sender, move); kept for the scene driver's wiring, never raised by this class.
    using MakeMoveEventHandler = std::function<void(ComputerPlayer*, std::shared_ptr<Vantrel::Move>)>;

    /// A new generator seeded from the platform's source; the board's difficulty;
    /// base chance 0.
    explicit ComputerPlayer(BoardPtr gameBoard);
    ~ComputerPlayer();
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    const BoardPtr& Board() const { return board; }
    void SetBoard(BoardPtr value) { board = std::move(value); }
    Vantrel::Difficulty Difficulty() const { return difficulty; }
    void SetDifficulty(Vantrel::Difficulty value) { difficulty = value; }
    int BaseChance() const { return baseChance; }
    void SetBaseChance(int value) { baseChance = value; }
    /// Subscribes to the Move event and returns the token that RemoveMoveHandler takes.
    /// The player delivers its moves through the computations' callbacks and never
    /// raises this event; the scene driver's wiring keeps the subscription anyway.
    std::uint64_t AddMoveHandler(MakeMoveEventHandler handler);
    /// Ends the subscription of that token; an unknown token changes nothing.
    void RemoveMoveHandler(std::uint64_t token);
    std::size_t MoveHandlerCount() const { return moveHandlers.size(); }

    /// The stepwise draw computation: one frame per candidate draw, then `moveDelegate`
    /// is called exactly once with the chosen draw. Start it on the frame scheduler,
    /// with Owner() as its owner so that it stops quietly if this player goes away.
    Platform::Sequence ComputeDrawMove(BoardPtr forBoard, DrawMoveComputed moveDelegate);
    /// The stepwise meld-phase computation: one frame, then `moveDelegate` is called
    /// exactly once with a joker swap, the next meld or layoff, or the closing discard.
    Platform::Sequence ComputeMeldMove(BoardPtr forBoard, MeldMoveComputed moveDelegate);
    /// The person's meld-stage hint: the meld-phase computation above, with a discard
    /// the table would refuse mended. In an unmet contract with melds of the current
    /// player's own on the table, the table takes no discard until those melds are taken
    /// back: the hint is then the meld that goes on to complete the contract, even where
    /// the difficulty's roll passed it over, and without one the taking back (an undo),
    /// so that the discard comes next.
    Platform::Sequence ComputeMeldHint(BoardPtr forBoard, MeldMoveComputed moveDelegate);
    /// The token to pass as the owner when starting the computations above.
    std::weak_ptr<const void> Owner() const { return lifetime; }

    /// Score of one candidate draw, read on this player's own board.
    int ScoreDrawMove(const std::shared_ptr<DrawMove>& move);
    /// The discard that ends the current player's turn on `forBoard`.
    std::shared_ptr<DiscardMove> ComputeDiscardMove(const BoardPtr& forBoard);
    /// How much the current player's card is worth keeping; the lowest is discarded.
    int ScoreDiscard(const CardPtr& card, const BoardPtr& forBoard);
    /// The next meld or layoff, or the discard when there is none, at once (no frames).
    std::shared_ptr<Vantrel::Move> GetBestMeldMove(const BoardPtr& forBoard);
    /// Takes the difficulty from the board's configuration (or from the seat's fixed
    /// difficulty, see SetSeatDifficulty).
    void UpdateDifficulty();

    /// Plays the given seat at a fixed difficulty instead of the configured one, so that
    /// a simulation can set difficulties against each other. Unset: the configuration.
    void SetSeatDifficulty(PlayerId seat, std::optional<Vantrel::Difficulty> seatDifficulty);

    // ----- The decision parts (used by the computations above; open to the tests) -----
    /// The next meld or layoff of the current player on `forBoard`, or null to stop.
    MeldMovePtr ComputeMeldMove(const BoardPtr& forBoard);
    /// Score of a meld or layoff candidate: 1500 when it empties the hand, else the
    /// meld or layoff score, less the jokers laid early at Hard and Expert.
    int ScoreMeldMove(const MeldMovePtr& move, const MeldMoveList& layoffs, const MeldList& melds,
                      const BoardPtr& forBoard);
    /// Score of a new meld (reads `layoffs`, not `melds`).
    int ScoreMeld(const MeldMovePtr& move, const MeldMoveList& layoffs, const MeldList& melds,
                  const BoardPtr& forBoard);
    /// Score of a layoff (reads `melds`, the hand's possible melds, not `layoffs`).
    int ScoreLayoff(const MeldMovePtr& move, const MeldMoveList& layoffs, const MeldList& melds,
                    const BoardPtr& forBoard);
    /// `score`, or 0 when the easy player overlooks the candidate: more often with a
    /// fuller hand and later in the turn, and once more for a layoff.
    int CheckEasyMeldMiss(const BoardPtr& forBoard, const MeldMovePtr& move, int score);
    /// `score`, or 0 when the medium player overlooks a new meld (fuller hand, more often).
    int CheckMediumMeldMiss(const BoardPtr& forBoard, const MeldMovePtr& move, int score);
    /// A meld that starts a way to complete the contract in this turn, or null.
    MeldMovePtr CheckContractMelds(const MeldList& melds, const BoardPtr& forBoard);
    /// The same from `hand` (the current player's hand or a trial of it; `melds` are its
    /// candidates), with the melds left in the contract read on `forBoard`.
    MeldMovePtr CheckContractMelds(const RummyHand& hand, const MeldList& melds, const RummyBoard& forBoard);
    /// Places every unmapped joker of the chosen move.
    void ComputerJokerMapping(const MeldMovePtr& move);
    /// A swap of one of the current player's natural cards for the table joker that
    /// stands for it (a random one of those the board allows), kept always at Hard and
    /// Expert, on a roll of 74 or less at Easy and of 89 or less at Medium; else null.
    std::shared_ptr<SwapMove> ComputeSwapMove(const BoardPtr& forBoard);

private:
    /// A roll: an integer from 0 to 99 from the platform's shared source.
    static int Roll();
    /// A random pick among `count` candidates with this player's own generator.
    int Pick(int count);
    /// The hand size of seat One, or of seat Two when the current player is seat One.
    static int OpponentCards(const RummyBoard& forBoard);
    /// The factor of a candidate's card points: 3 at Hard and Expert against an opponent
    /// with fewer than 4 cards, else 1.
    int ValueMultiplier(int opponentCards) const;
    /// 50 when `meld` holds the card just taken from the discard pile (own board), else 0.
    int DrawnCardBonus(const RummyMeld& meld) const;
    /// Whether the mode is Contract and the current player of the own board has not met it.
    bool ContractPending() const;
    /// The tracker's counts of the cards left that the discard scoring reads.
    class LeftCounts;
    /// What the discard scoring reads of the position, gathered once for a hand.
    class DiscardFacts;
    /// The lists of a discard-pile draw's scoring, kept from one draw to the next.
    struct DrawTrial;
    /// ScoreDiscard with the counts and facts of the current player's hand, shared by
    /// its cards.
    int ScoreDiscard(const CardPtr& card, const BoardPtr& forBoard, LeftCounts& counts, const DiscardFacts& facts);
    /// Draw scoring of a discard-pile draw in an unmet contract.
    int ScoreContractDraw(const std::shared_ptr<DrawMove>& move);
    /// Draw scoring of any other discard-pile draw.
    int ScoreDiscardDraw(const std::shared_ptr<DrawMove>& move);
    /// Whether the current player of `forBoard` has come to its draw in this very
    /// position (its hand, the discard pile, the deck's size, the melds on the table)
    /// so often before in this hand that the players are going round in a loop (passing
    /// the same cards to each other through the discard pile); counts this visit.
    bool DrawPositionRepeats(const RummyBoard& forBoard);
    /// Adds the contract meld `move` (or nothing for null) to the best candidates: always
    /// at Hard and Expert, at Easy on a roll below 75, at Medium on one below 90 (the
    /// roll is made whether or not there is a move).
    void AddContractMeld(const MeldMovePtr& move, MeldMoveList& best);
    /// A random pick among the best candidates, a new meld made of copies, its jokers
    /// placed; null when there is none.
    MeldMovePtr TakeBestMeldMove(const MeldMoveList& best);
    /// Chooses one joker place (a transformed copy) among `options`.
    CardPtr ChooseJokerMapping(const std::vector<CardPtr>& options);

    /// The game's board, given at construction.
    BoardPtr board;
    /// Set from the configuration at every computation.
    Vantrel::Difficulty difficulty;
    /// Extra percentage of the easy meld miss: 0 after a draw computation, +10 after
    /// every meld-phase computation, so later decisions of a turn miss more often.
    int baseChance = 0;
    /// The player's own generator: random picks and the easy and medium misses.
    Platform::RandomGenerator random;
    /// Subscribers of the Move event with their tokens.
    std::vector<std::pair<std::uint64_t, MakeMoveEventHandler>> moveHandlers;
    std::uint64_t lastMoveHandlerToken = 0;
    /// How often each draw position of the hand of `drawPositionsRound` has come round,
    /// as DrawPositionRepeats compares them, in 64-bit words: the seat, the deck's and the
    /// table's sizes, then the identities of the hand's cards (in one fixed order, so
    /// that the hand's own order plays no part), a null identity, and those of the
    /// discard pile from the bottom. What every player at the table could remember;
    /// cleared when a new hand starts.
    PositionCounter drawPositions;
    /// The position being looked up, kept from draw to draw.
    std::vector<std::uint64_t> drawPosition;
    /// The identities of the current player's hand (a draw position, the cards left of a
    /// discard decision), kept from one use to the next.
    std::vector<std::array<std::uint64_t, 2>> handIds;
    /// The facts of the last discard decision, whose lists the next one reuses.
    std::unique_ptr<DiscardFacts> discardFacts;
    /// The cards of the lowest discard score, a list the next decision reuses.
    std::vector<CardPtr> lowestCards;
    /// Emptied after each scoring of a discard-pile draw, its room kept.
    std::unique_ptr<DrawTrial> drawTrial;
    int drawPositionsRound = 0;
    /// Fixed difficulties by seat index (simulations); unset entries follow the board.
    std::vector<std::optional<Vantrel::Difficulty>> seatDifficulties;
    /// Expires with this player, so that running computations stop with it.
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
};

}  // namespace Vantrel
