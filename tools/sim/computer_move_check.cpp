/*
 * Referees a game by comparing the board with what was remembered before each move, and returns
 * the first fault found as text, or an empty string. StartHand or StartFromBoard records the
 * hand's cards by identifier. BeforeMove then tests a move against the still unchanged board and
 * notes the hand sizes, the mover and the change due in the mover's hand. AfterMove relies on
 * those notes, so it belongs to the move last given to BeforeMove and runs once the board has
 * applied it. Card conservation is the shared base of the checks after a deal, an upturn and a
 * move.
 */
#include "sim/computer_move_check.h"

#include <set>
#include <sstream>

#include "rules/rummy_board.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCardSuit;

namespace {

std::string SeatName(PlayerId player) { return Enums::Name(player); }

// A null collection or a null card counts as not held, so a caller may dereference the card once
// this has returned true.
bool InCollection(const CardCollection* collection, const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    return collection && card && collection->IndexOfCard(card) >= 0;
}

// The cards of every place of the board: deck, discard pile, hands, table melds.
template <typename Visit>
void ForEachPlace(const RummyBoard& board, Visit visit) {
    // Missing places are skipped, and the text passed along names the place in the conservation
    // messages. A card held somewhere this walk does not visit would be reported as disappeared,
    // so a new kind of place has to be added here.
    if (board.Deck()) visit("the deck", *board.Deck());
    if (board.DiscardPile()) visit("the discard pile", *board.DiscardPile());
    // The index of a hand is also the numeric value of its PlayerId, which is why the casts from
    // seat to player work throughout this code.
    for (std::size_t seat = 0; seat < board.PlayerHands().size(); ++seat) {
        if (board.PlayerHands()[seat]) {
            visit("the hand of " + SeatName(static_cast<PlayerId>(seat)), *board.PlayerHands()[seat]);
        }
    }
    for (const auto& meld : board.Melds()) {
        if (meld) visit("meld " + std::to_string(meld->UniqueId()), *meld);
    }
}

}  // namespace

std::string ComputerMoveCheck::StartHand(const RummyBoard& board, const DealMove& deal) {
    cardsOfHand.clear();
    if (deal.Deck()) {
        for (const auto& card : *deal.Deck()) cardsOfHand[card->UniqueId()] = card->ToShortString();
    }
    knowsHand = true;
    sizesBefore = HandSizes(board);

    constexpr std::size_t kDeckSize = 54;
    // The map is keyed by identifier, so a repeated card collapses into one entry: 54 cards with
    // one duplicate count as 53 and are refused. A deal without a deck leaves the map empty and is
    // reported as 0.
    if (cardsOfHand.size() != kDeckSize) {
        return "the deal's deck holds " + std::to_string(cardsOfHand.size()) + " different cards, not 54";
    }
    // With two players 20 cards lie in the hands and 34 elsewhere; with three it is 21 and 33.
    const int dealt = board.PlayerCount() == 3 ? 7 : 10;
    for (std::size_t seat = 0; seat < sizesBefore.size(); ++seat) {
        if (sizesBefore[seat] != dealt) {
            return "the deal gave " + std::to_string(sizesBefore[seat]) + " cards to " +
                   SeatName(static_cast<PlayerId>(seat)) + " where " + std::to_string(dealt) + " were expected";
        }
    }
    return CheckConservation(board);
}

// Takes the cards lying on the board now as the complete set, without testing their number, since
// there is no deal to compare with. From then on a card that vanishes or appears is found just as
// after StartHand.
void ComputerMoveCheck::StartFromBoard(const RummyBoard& board) {
    cardsOfHand.clear();
    ForEachPlace(board, [&](const std::string&, const CardCollection& place) {
        for (const auto& card : place) cardsOfHand[card->UniqueId()] = card->ToShortString();
    });
    knowsHand = true;
    sizesBefore = HandSizes(board);
}

std::vector<int> ComputerMoveCheck::HandSizes(const RummyBoard& board) const {
    std::vector<int> sizes;
    // A missing hand counts as 0 instead of being left out, so that positions in the list stay
    // equal to seats.
    for (const auto& hand : board.PlayerHands()) sizes.push_back(hand ? hand->Count() : 0);
    return sizes;
}

std::string ComputerMoveCheck::BeforeMove(const RummyBoard& board, const std::shared_ptr<Move>& move) {
    if (!move) return "the computer player delivered no move";
    // The notes for AfterMove are reset before the first test of the move's content, so nothing is
    // carried over from the previous move. The change stays 0 unless a case below sets it.
    sizesBefore = HandSizes(board);
    mover = static_cast<int>(move->Player());
    expectedChange = 0;
    if (move->Player() != board.CurrentPlayer()) {
        return "a move of " + SeatName(move->Player()) + " while " + SeatName(board.CurrentPlayer()) + " is to play";
    }
    auto hand = board.HandForPlayer(move->Player());
    if (!hand) return "the mover has no hand";

    // The casts below trust MoveType to name the real class of the move. Each case sets the size
    // change only after the tests that could refuse the move early.
    switch (move->MoveType()) {
        case MoveType::Draw: {
            const auto& draw = static_cast<const DrawMove&>(*move);
            if (board.Stage() != GameStage::Draw) return "a draw in the stage " + Enums::Name(board.Stage());
            if (!draw.Card()) return "a draw without a card";
            const auto& pile = draw.DrawType() == DrawType::Deck ? board.Deck() : board.DiscardPile();
            auto top = pile ? pile->GetLastCard() : nullptr;
            // Cards are compared by identifier and not by face, so an equal-looking card from
            // elsewhere in the pile is refused.
            if (!top || top->UniqueId() != draw.Card()->UniqueId()) {
                return "a draw of " + draw.Card()->ToShortString() + " that is not the top of " +
                       (draw.DrawType() == DrawType::Deck ? "the deck" : "the discard pile");
            }
            expectedChange = 1;
            return "";
        }
        case MoveType::Meld: {
            const auto& meldMove = static_cast<const MeldMove&>(*move);
            if (board.Stage() != GameStage::Meld) return "a meld in the stage " + Enums::Name(board.Stage());
            const auto& meld = meldMove.Meld();
            if (!meld || meld->Count() == 0) return "a meld move without cards";
            std::set<Platform::Uuid> seen;
            for (const auto& card : *meld) {
                // The set catches one card listed twice, which the hand lookup alone would accept
                // both times.
                if (!seen.insert(card->UniqueId()).second) return "the card " + card->ToShortString() + " twice in one meld";
                if (!InCollection(hand.get(), card)) {
                    return "the meld holds " + card->ToShortString() + ", which is not in the mover's hand";
                }
                // A joker that still has the suit Jokers has not been given the card it stands
                // for, and such a meld is refused whatever its other cards are.
                if (card->Suit() == PlayingCardSuit::Jokers) return "a joker without a place in " + meld->ToString();
            }
            // All cards of the meld leave the hand: three cards melded from a hand of 10 make the
            // change -3, and AfterMove expects 7.
            expectedChange = -meld->Count();
            if (meld->Type() != MeldType::Layoff) {
                // Validity is asked of a copy, not of the meld the move carries. A layoff skips
                // this test, as its cards need not form a meld by themselves.
                RummyMeld trial(*meld);
                if (!trial.IsValidMeld()) return "an invalid meld " + meld->ToString();
                return "";
            }
            if (!board.IsValidLayoff(meld)) return "a layoff that IsValidLayoff refuses: " + meld->ToString();
            // An identifier of -1 names no target meld, so the general layoff test above is all
            // that can be asked.
            if (meldMove.LayoffId() == -1) return "";
            auto target = board.GetMeldForIdentifier(meldMove.LayoffId());
            if (!target) return "a layoff onto meld " + std::to_string(meldMove.LayoffId()) + ", which is not on the table";
            bool possible = false;
            // The target must be on the table and also among the melds the board itself offers for
            // these cards; identifiers decide the match.
            for (const auto& candidate : board.GetPossibleMeldsForLayoff(meld)) {
                if (candidate && candidate->UniqueId() == target->UniqueId()) possible = true;
            }
            if (!possible) return "a layoff of " + meld->ToString() + " onto " + target->ToString() + ", which cannot take it";
            // In the Contract variant a player who has not met the contract may lay off only onto
            // melds of their own.
            if (board.Config() && board.Config()->Variant() == GameMode::Contract &&
                !board.HasMetContract(move->Player()) && target->Player() != move->Player()) {
                return "a layoff onto another player's meld before the contract is met";
            }
            return "";
        }
        case MoveType::Discard: {
            const auto& discard = static_cast<const DiscardMove&>(*move);
            if (board.Stage() != GameStage::Meld) return "a discard in the stage " + Enums::Name(board.Stage());
            if (!InCollection(hand.get(), discard.Card())) return "a discard of a card the mover does not hold";
            // The card just taken may not go straight back, except when it is the last card in the
            // hand, because otherwise the player would have no discard left.
            if (board.DrawnCard() && board.DrawnCard()->UniqueId() == discard.Card()->UniqueId() && hand->Count() > 1) {
                return "a discard of " + discard.Card()->ToShortString() + ", the card just taken from the discard pile";
            }
            expectedChange = -1;
            return "";
        }
        case MoveType::Swap: {
            const auto& swap = static_cast<const SwapMove&>(*move);
            if (board.Stage() != GameStage::Meld) return "a swap in the stage " + Enums::Name(board.Stage());
            if (!swap.Card() || !swap.Joker()) return "a swap without its cards";
            // The hand is searched before the card is questioned further: a joker offered for a
            // joker is refused next, then the board's and finally the meld's own rule is asked.
            if (!InCollection(hand.get(), swap.Card())) return "a swap of a card the mover does not hold";
            if (swap.Card()->IsWildCard()) return "a swap that offers a joker";
            if (!board.IsValidSwap(swap.Card())) return "a swap that IsValidSwap refuses";
            auto meld = board.GetMeldForIdentifier(swap.MeldId());
            if (!meld || meld->IndexOfCard(swap.Joker()) < 0) return "a swap for a joker that is not in meld " + std::to_string(swap.MeldId());
            if (!meld->CanSwapCard(swap.Card())) return "a swap the meld does not allow";
            // The change stays 0, as one card leaves the hand and the joker comes into it.
            return "";
        }
        // Deals, undos and other kinds are no moves a computer player may deliver within a turn,
        // so they are refused here.
        default:
            return "an unexpected kind of move: " + move->ToString();
    }
}

std::string ComputerMoveCheck::CheckConservation(const RummyBoard& board) const {
    std::map<Platform::Uuid, std::string> where;
    std::string problem;
    ForEachPlace(board, [&](const std::string& place, const CardCollection& cards) {
        for (const auto& card : cards) {
            if (!card) {
                if (problem.empty()) problem = "an empty slot in " + place;
                continue;
            }
            // emplace keeps the first place when the identifier is already known, so the message
            // can name both places. The walk cannot be broken off, hence only the first problem is
            // kept.
            auto [it, inserted] = where.emplace(card->UniqueId(), place);
            if (!inserted && problem.empty()) {
                problem = "the card " + card->ToShortString() + " is both in " + it->second + " and in " + place;
            }
        }
    });
    if (!problem.empty()) return problem;
    if (!knowsHand) return "";
    // Both directions are compared. With 54 cards recorded, a lost card fails this loop, and a
    // foreign card fails the next one even if the total is still 54.
    for (const auto& [id, name] : cardsOfHand) {
        if (!where.count(id)) return "the card " + name + " of the deal has disappeared";
    }
    for (const auto& [id, place] : where) {
        if (!cardsOfHand.count(id)) return "a card that was never dealt appeared in " + place;
    }
    return "";
}

std::string ComputerMoveCheck::CheckMelds(const RummyBoard& board) const {
    for (const auto& meld : board.Melds()) {
        if (!meld) return "an empty slot among the table melds";
        RummyMeld trial(*meld);
        if (!trial.IsValidMeld()) return "an invalid meld on the table: " + meld->ToString();
        for (const auto& card : *meld) {
            if (card->Suit() == PlayingCardSuit::Jokers) return "an unplaced joker on the table in " + meld->ToString();
        }
    }
    return "";
}

std::string ComputerMoveCheck::CheckPoints(const RummyBoard& board, MoveType moveType) {
    // An undo leaves both kinds of points to the next meld, and a draw or a powerup the
    // deadwood to the turn's discard.
    if (moveType == MoveType::Undo) return "";
    const bool deadwoodDue = moveType == MoveType::Meld || moveType == MoveType::Swap || moveType == MoveType::Discard;
    for (std::size_t seat = 0; seat < board.PlayerHands().size(); ++seat) {
        const auto player = static_cast<PlayerId>(seat);
        int melded = 0;
        // Melds of all players are summed, not just the seat's own, because a player's laid-off
        // cards can lie in another player's meld.
        for (const auto& meld : board.Melds()) melded += meld->ComputeMeldValueForPlayer(player);
        if (seat < board.MeldPoints().size() && board.MeldPoints()[seat] != melded) {
            return "the meld points of " + SeatName(player) + " are " + std::to_string(board.MeldPoints()[seat]) +
                   " where the table holds " + std::to_string(melded);
        }
        const int deadwood = RummyBoard::ComputeDeadwoodForCards(*board.PlayerHands()[seat]);
        if (deadwoodDue && seat < board.HandPoints().size() && board.HandPoints()[seat] != deadwood) {
            return "the hand points of " + SeatName(player) + " are " + std::to_string(board.HandPoints()[seat]) +
                   " where the hand holds " + std::to_string(deadwood);
        }
    }
    return "";
}

std::string ComputerMoveCheck::AfterMove(const RummyBoard& board, const std::shared_ptr<Move>& move) {
    // The order matters: CheckMelds refuses null slots among the melds, and CheckPoints then
    // dereferences each meld without asking again.
    std::string problem = CheckConservation(board);
    if (!problem.empty()) return problem;
    problem = CheckMelds(board);
    if (!problem.empty()) return problem;
    problem = CheckPoints(board, move->MoveType());
    if (!problem.empty()) return problem;

    std::vector<int> sizes = HandSizes(board);
    if (sizes.size() != sizesBefore.size()) return "the number of hands changed";
    for (std::size_t seat = 0; seat < sizes.size(); ++seat) {
        // Only the mover's hand may change. After a discard from 8 cards the mover must hold 7,
        // while another seat's 10 must still be 10.
        int expected = sizesBefore[seat] + (static_cast<int>(seat) == mover ? expectedChange : 0);
        if (sizes[seat] != expected) {
            return "the hand of " + SeatName(static_cast<PlayerId>(seat)) + " holds " + std::to_string(sizes[seat]) +
                   " cards where " + std::to_string(expected) + " were expected";
        }
    }
    sizesBefore = sizes;

    const GameStage stage = board.Stage();
    // A draw leads to the meld stage, a meld or swap stays there or ends the hand, and a discard
    // passes the turn or ends the hand.
    switch (move->MoveType()) {
        case MoveType::Draw:
            if (stage != GameStage::Meld) return "the stage is " + Enums::Name(stage) + " after a draw";
            break;
        case MoveType::Meld:
        case MoveType::Swap:
            if (stage != GameStage::Meld && stage != GameStage::HandOver) {
                return "the stage is " + Enums::Name(stage) + " after a meld-stage move";
            }
            break;
        case MoveType::Discard:
            if (stage == GameStage::Draw) {
                // The next player is worked out from the mover, because the board's current player
                // has already changed by now.
                if (board.CurrentPlayer() != board.NextPlayer(move->Player())) return "the turn did not pass on after a discard";
            } else if (stage != GameStage::HandOver) {
                return "the stage is " + Enums::Name(stage) + " after a discard";
            }
            break;
        default:
            break;
    }
    return "";
}

std::string ComputerMoveCheck::AfterUpturn(const RummyBoard& board) {
    std::string problem = CheckConservation(board);
    if (!problem.empty()) return problem;
    if (!board.DiscardPile() || board.DiscardPile()->Count() != 1) return "the discard pile does not hold the upturn card alone";
    // The sizes are only recorded here, not compared with those after the deal.
    std::vector<int> sizes = HandSizes(board);
    sizesBefore = sizes;
    return "";
}

// Judges nothing and tolerates missing piles, hands and melds, so that a board can still be
// printed after a check has failed on it.
std::string ComputerMoveCheck::Describe(const RummyBoard& board) {
    std::ostringstream out;
    out << "  stage " << Enums::Name(board.Stage()) << ", current player " << SeatName(board.CurrentPlayer())
        << ", hand " << board.CurrentRound() << "\n";
    out << "  deck: " << (board.Deck() ? board.Deck()->Count() : 0) << " cards\n";
    out << "  discard pile: " << (board.DiscardPile() ? board.DiscardPile()->ToShortString() : "") << "\n";
    out << "  drawn card: " << (board.DrawnCard() ? board.DrawnCard()->ToShortString() : "none") << "\n";
    for (std::size_t seat = 0; seat < board.PlayerHands().size(); ++seat) {
        const auto& hand = board.PlayerHands()[seat];
        out << "  hand of " << SeatName(static_cast<PlayerId>(seat)) << ": " << (hand ? hand->ToShortString() : "")
            << "\n";
    }
    for (const auto& meld : board.Melds()) {
        if (meld) out << "  meld " << meld->UniqueId() << " of " << SeatName(meld->Player()) << ": " << meld->ToString() << "\n";
    }
    return out.str();
}

}  // namespace Vantrel
