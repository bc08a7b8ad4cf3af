// RummyBoard: construction, properties, the move dispatch, card values and saving.
// Dealing is in board_deal.cpp, draws and discards in board_turns.cpp, melds and the
// other meld-stage actions in board_melding.cpp, hand end and scoring in board_scoring.cpp.
#include "rules/rummy_board.h"

#include "services/game_access_layer.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCardSuit;

// The other constructors end up here, so a new board has an empty discard pile rather than a null
// one.
RummyBoard::RummyBoard() : discardPile(std::make_shared<CardCollection>()) {}

RummyBoard::RummyBoard(std::shared_ptr<RummyConfiguration> configuration) : RummyBoard() {
    config = std::move(configuration);
    if (!config) return;
    const GameType type = config->Type();
    // The configuration stays set, but the score card and card tracking remain null, which is why
    // later methods test for them.
    if (type != GameType::Single && type != GameType::Tutorial) return;

    // A negative count becomes 0; otherwise the casts to size_t below would turn it into a huge
    // size.
    const int count = config->PlayerCount() > 0 ? config->PlayerCount() : 0;
    for (int i = 0; i < count; ++i) playerHands.push_back(std::make_shared<RummyHand>());
    scoreCard = std::make_shared<Vantrel::ScoreCard>(count, config->Variant());
    if (type == GameType::Tutorial && config->Variant() == GameMode::Standard && count >= 2) {
        // The tutorial lets the person start well ahead of the computer.
        std::vector<int> totals = scoreCard->PlayerScores();
        totals[0] = 50;
        totals[1] = 10;
        scoreCard->SetPlayerScores(totals);
    }
    knownCards = std::make_shared<Vantrel::KnownCards>(count);
    meldPoints.assign(static_cast<std::size_t>(count), 0);
    handPoints.assign(static_cast<std::size_t>(count), 0);
    contractMet.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        auto player = std::make_shared<Player>(static_cast<PlayerId>(i));
        if (i > 0) {
            player->SetName("Computer");
            player->SetType(PlayerType::Computer);
        }
        players.push_back(player);
    }
}

RummyBoard::RummyBoard(const RummyConfiguration& configuration)
    : RummyBoard(std::make_shared<RummyConfiguration>(configuration)) {}

// The delegated constructor gives fresh players, tracking and contracts; only then is the copied
// state laid over them. The configuration object itself is shared by both boards.
RummyBoard::RummyBoard(const RummyBoard& board) : RummyBoard(board.config) { CopyTrialState(board); }

RummyBoard::RummyBoard(const std::shared_ptr<RummyBoard>& board) : RummyBoard(board ? board->config : nullptr) {
    if (board) CopyTrialState(*board);
}

// Gives the copy its own pile, hand, meld and score card objects, so changing these containers
// leaves the source's alone. isComputerBoard is not taken over, so the caller must set it.
void RummyBoard::CopyTrialState(const RummyBoard& board) {
    stage = board.stage;
    drawnCard = board.drawnCard;
    playerSort = board.playerSort;
    hasJokerPowerup = board.hasJokerPowerup;
    currentPlayer = board.currentPlayer;
    dealer = board.dealer;
    deck = board.deck;
    deckShared = deck != nullptr;
    discardPile = board.discardPile ? std::make_shared<CardCollection>(*board.discardPile)
                                    : std::make_shared<CardCollection>();
    // The constructor has already added empty hands; without the clear, the copies would land
    // behind them at wrong seat indexes.
    playerHands.clear();
    for (const auto& hand : board.playerHands) {
        // A null hand becomes an empty one to keep the seat indexes in step, whereas null melds
        // below are simply dropped.
        playerHands.push_back(hand ? std::make_shared<RummyHand>(*hand) : std::make_shared<RummyHand>());
    }
    meldPoints = board.meldPoints;
    handPoints = board.handPoints;
    melds.clear();
    for (const auto& meld : board.melds) {
        if (meld) melds.push_back(std::make_shared<RummyMeld>(*meld));
    }
    if (board.scoreCard) scoreCard = std::make_shared<Vantrel::ScoreCard>(*board.scoreCard);
}

RummyBoard::~RummyBoard() = default;

void RummyBoard::SetDeck(CollectionPtr value) {
    deck = std::move(value);
    // A deck set from outside counts as the board's own, which ends the sharing a trial copy began
    // with.
    deckShared = false;
}

PlayerType RummyBoard::CurrentPlayerType() const {
    const int seat = SeatIndex(currentPlayer);
    // SeatIndex checks only against the hands; players are set separately and may be fewer, so
    // their size is checked too.
    if (seat < 0 || seat >= static_cast<int>(players.size()) || !players[seat]) return PlayerType::None;
    return players[seat]->Type();
}

// Two finished hands give round 3; without a score card the round is 1.
int RummyBoard::CurrentRound() const { return (scoreCard ? scoreCard->HandCount() : 0) + 1; }

PlayerId RummyBoard::Winner() const { return scoreCard ? scoreCard->Winner() : PlayerId::None; }

std::vector<int> RummyBoard::PlayerScores() const {
    return scoreCard ? scoreCard->PlayerScores() : std::vector<int>{};
}

int RummyBoard::PlayerCount() const { return config ? config->PlayerCount() : 0; }

int RummyBoard::SeatIndex(PlayerId player) const {
    const int seat = static_cast<int>(player);
    // The limit is the number of hands, not the configured player count, so a board without hands
    // has no valid seat.
    if (seat < 0 || seat >= static_cast<int>(playerHands.size())) return -1;
    return seat;
}

const RummyBoard::HandPtr& RummyBoard::HandForPlayer(PlayerId player) const {
    // A static null pointer lets the method return a reference even for a missing seat. A
    // reference to a real hand lasts only until playerHands is changed or replaced.
    static const HandPtr none;
    const int seat = SeatIndex(player);
    return seat < 0 ? none : playerHands[seat];
}

PlayerId RummyBoard::NextPlayer(PlayerId player) const {
    const int count = PlayerCount();
    if (count <= 0) return PlayerId::None;
    const int seat = static_cast<int>(player);
    // With four seats, index 1 leads to 2, and index 3 wraps to One because 3 + 1 reaches the
    // count.
    return (seat < 0 || seat + 1 >= count) ? PlayerId::One : static_cast<PlayerId>(seat + 1);
}

// Runs in a fixed order: the rules change the board, the card tracking learns the move, then one
// save covers whatever was requested on the way.
void RummyBoard::ApplyMove(const std::shared_ptr<Move>& move) {
    if (!move) return;
    applyingMove = true;
    // The static casts are unchecked, so MoveType() must match the record's real class. Kinds
    // without a case, such as Upturn and HandScore, still reach the card tracking.
    switch (move->MoveType()) {
        case MoveType::Draw:
            ApplyDrawMove(std::static_pointer_cast<Vantrel::DrawMove>(move));
            break;
        case MoveType::Meld:
            ApplyMeldMove(std::static_pointer_cast<MeldMove>(move));
            break;
        case MoveType::Discard:
            ApplyDiscardMove(std::static_pointer_cast<DiscardMove>(move));
            break;
        case MoveType::Powerup:
            ApplyPowerupMove(std::static_pointer_cast<PowerupMove>(move));
            break;
        case MoveType::Swap:
            ApplySwapMove(std::static_pointer_cast<SwapMove>(move));
            break;
        case MoveType::Undo:
            ApplyUndoMove(std::static_pointer_cast<UndoMove>(move));
            break;
        default:
            break;
    }
    if (knownCards) knownCards->ApplyMove(move);
    // Must be cleared before the save below, or SaveGame would only mark itself pending again and
    // write nothing.
    applyingMove = false;
    if (savePending) {
        savePending = false;
        SaveGame();
    }
}

int RummyBoard::ValueForCard(const CardPtr& card) {
    if (!card) return 0;
    // Tested before the rank rules, so a joker is worth 15 whatever its rank.
    if (card->Suit() == PlayingCardSuit::Jokers || card->Rank() == 1) return 15;
    if (card->Rank() > 10) return 10;
    return card->Rank();
}

// A joker, a rank 13 card and a 4 give 15 + 10 + 4 = 29; an empty collection gives 0.
int RummyBoard::ComputeDeadwoodForCards(const CardCollection& cards) {
    int total = 0;
    for (const auto& card : cards) total += ValueForCard(card);
    return total;
}

void RummyBoard::RefreshHandPoints() {
    // Resizes to the current hands and zeroes old values, so a null hand counts 0.
    handPoints.assign(playerHands.size(), 0);
    for (std::size_t i = 0; i < playerHands.size(); ++i) {
        if (playerHands[i]) handPoints[i] = ComputeDeadwoodForCards(*playerHands[i]);
    }
}

// Locking the weak pointer yields null when no shared pointer owns the board, where
// shared_from_this would throw.
std::shared_ptr<RummyBoard> RummyBoard::SharedSelf() { return weak_from_this().lock(); }

void RummyBoard::SaveGame() {
    // Comes before the pending test, so a board that may not save leaves no request behind either.
    if (isComputerBoard || !savingEnabled) return;
    if (applyingMove) {
        savePending = true;
        return;
    }
    // Boards without a shared owner, such as one on the stack, are saved by reference instead.
    if (auto self = SharedSelf()) {
        GameAccessLayer::SaveGame(self);
    } else {
        GameAccessLayer::SaveGame(*this);
    }
}

void RummyBoard::ResumeGame() {}

}  // namespace Vantrel
