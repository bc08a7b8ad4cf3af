// RummyBoard: the draw and the discard of a turn, the person's own arrangement of the
// hand, and the check for the end of a hand.
#include "rules/rummy_board.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::CardSort;

namespace {

/// Takes the collection's own object for `card` (found by identifier) out of it; the
/// card itself when the collection does not hold it. Moves thus carry cards that may be
/// separate objects (a reloaded game, a trial copy) and the board still moves its own.
std::shared_ptr<CardLibrary::PlayingCard> TakeCard(CardCollection* from,
                                                    const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    if (!from || !card) return card;
    const int index = from->IndexOfCard(card);
    if (index < 0) return card;
    return from->DealCardAtIndex(index);
}

}  // namespace

const RummyBoard::DrawMoveList& RummyBoard::GetPossibleDrawMoves() {
    // The list is made afresh at every draw and after every discard: a move of the last
    // list that only the list still holds is written over instead of made anew.
    std::size_t count = 0;
    auto add = [this, &count](DrawType type, CardPtr card) {
        Vantrel::DrawMove move(currentPlayer, type, std::move(card));
        if (count < drawMoves.size() && drawMoves[count] && drawMoves[count].use_count() == 1) {
            *drawMoves[count] = std::move(move);
        } else if (count < drawMoves.size()) {
            drawMoves[count] = std::make_shared<Vantrel::DrawMove>(std::move(move));
        } else {
            drawMoves.push_back(std::make_shared<Vantrel::DrawMove>(std::move(move)));
        }
        ++count;
    };
    if (deck && deck->Count() > 0) add(DrawType::Deck, deck->GetLastCard());
    add(DrawType::Discard, discardPile ? discardPile->GetLastCard() : nullptr);
    drawMoves.resize(count);
    return drawMoves;
}

void RummyBoard::ApplyDrawMove(const std::shared_ptr<Vantrel::DrawMove>& move) {
    if (!move) return;
    drawMoves.clear();
    drawnCard = nullptr;
    drawMove = move;
    meldCount = 0;
    CheckPlayerSort(move->Player());

    CardPtr card;
    if (move->DrawType() == DrawType::Discard) {
        card = TakeCard(discardPile.get(), move->Card());
        drawnCard = card;
    } else {
        OwnDeck();
        card = TakeCard(deck.get(), move->Card());
    }
    if (auto hand = HandForPlayer(move->Player()); hand && card) hand->AppendCard(card);

    SortHandOfUser(move->Player());
    RefreshHandPoints();
    stage = GameStage::Meld;
    SaveGame();
}

void RummyBoard::ApplyDiscardMove(const std::shared_ptr<DiscardMove>& move) {
    if (!move) return;
    auto hand = HandForPlayer(move->Player());
    CardPtr card = TakeCard(hand.get(), move->Card());
    if (card) {
        if (!discardPile) discardPile = std::make_shared<CardCollection>();
        discardPile->AppendCard(card);
    }
    RefreshHandPoints();
    stage = GameStage::Draw;
    currentPlayer = NextPlayer(currentPlayer);
    CheckForEndOfHand();
    SaveGame();
}

void RummyBoard::CheckDrawnCard() {
    if (!drawnCard) return;
    auto hand = HandForPlayer(currentPlayer);
    if (hand && hand->Count() == 1) drawnCard = nullptr;
}

void RummyBoard::CheckForEndOfHand() {
    if (stage == GameStage::HandOver) return;

    bool over = false;
    for (const auto& hand : playerHands) {
        if (hand && hand->Count() == 0) {
            over = true;
            break;
        }
    }
    if (!over && stage == GameStage::Draw) {
        const bool deckEmpty = !deck || deck->Count() == 0;
        if (deckEmpty && meldCount == 0) {
            // Nobody can take from the deck and the discarding player could not meld:
            // the hand is blocked.
            over = true;
        } else {
            // Play goes on while the next player has a draw: the deck, or the discard pile
            // alone once the deck is empty after a meld this turn.
            over = GetPossibleDrawMoves().empty();
        }
    }
    if (over) {
        stage = GameStage::HandOver;
        currentPlayer = PlayerId::None;
    }
}

void RummyBoard::MoveCardToIndex(PlayerId player, const CardPtr& card, int index) {
    auto hand = HandForPlayer(player);
    if (!hand || !card) return;
    const int current = hand->IndexOfCard(card);
    if (current == index) return;
    playerSort = true;
    hand->MoveCardToIndex(current >= 0 ? hand->Item(current) : card, index);
}

void RummyBoard::CheckPlayerSort(PlayerId player) {
    // The flag is about the person's own arrangement: a computer's hand, which a draw may
    // find in order by chance (one card always is), says nothing about it.
    if (!playerSort || !IsUserSeat(player)) return;
    const auto& hand = playerHands[static_cast<std::size_t>(SeatIndex(player))];
    CardCollection sorted(*hand);
    sorted.Sort(CardSort::SuitRank);
    if (sorted.ToShortString() == hand->ToShortString()) playerSort = false;
}

void RummyBoard::SortHandOfUser(PlayerId player) {
    if (playerSort || !IsUserSeat(player)) return;
    playerHands[static_cast<std::size_t>(SeatIndex(player))]->Sort(CardSort::SuitRank);
}

bool RummyBoard::IsUserSeat(PlayerId player) const {
    const int seat = SeatIndex(player);
    if (seat < 0 || seat >= static_cast<int>(players.size()) || !players[seat] || !playerHands[seat]) return false;
    return players[seat]->Type() == PlayerType::User;
}

}  // namespace Vantrel
