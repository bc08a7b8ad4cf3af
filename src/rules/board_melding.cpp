// RummyBoard: what a player may do between the draw and the discard: lay melds, lay
// cards off, swap a natural card for a joker on the table, take a powerup joker, and
// take back the melds laid (Contract mode), with the queries that callers test first.
#include <algorithm>
#include <any>

#include "rules/rummy_board.h"
#include "services/notification_manager.h"

namespace Vantrel {

using CardLibrary::CardType;
using CardLibrary::PlayingCardSuit;

void RummyBoard::ApplyMeldMove(const std::shared_ptr<MeldMove>& move) {
    if (!move || !move->Meld()) return;
    const auto meld = move->Meld();
    const int group = static_cast<int>(currentPlayer) + 1;
    const auto hand = HandForPlayer(currentPlayer);

    meldCount += 1;
    // A layoff is applied in the order its cards were offered, which is the order in
    // which IsValidLayoff tried them (see below).
    const auto offered = meld->Cards();
    meld->SortMeld();
    for (const auto& card : meld->Cards()) {
        if (card && card->Type() == CardType::Wild) card->CommitWildTransform();
    }

    if (meld->Type() == MeldType::Layoff) {
        MeldPtr target;
        for (const auto& candidate : melds) {
            if (move->LayoffId() != -1 && candidate->UniqueId() != move->LayoffId()) continue;
            for (const auto& card : meld->Cards()) {
                if (candidate->CanAddCard(card)) {
                    target = candidate;
                    break;
                }
            }
            if (target) break;
        }
        if (target) {
            move->SetLayoffId(target->UniqueId());
            auto moveOnto = [&](const CardPtr& card) {
                card->SetGroup(group);
                if (hand) hand->RemoveCard(card);
                target->AppendCard(card);
            };
            // First the cards in the order in which the target takes them, exactly as
            // IsValidLayoff tries them: a card may fit only once another has joined, and a
            // free joker of the target moves to a place that depends on which card came
            // first, so another order could leave a card out or a run with a hole.
            std::vector<CardPtr> remaining;
            for (const auto& card : offered) {
                if (card) remaining.push_back(card);
            }
            for (bool accepted = true; accepted;) {
                accepted = false;
                for (auto it = remaining.begin(); it != remaining.end(); ++it) {
                    if (target->CanAddCard(*it)) {
                        moveOnto(*it);
                        remaining.erase(it);
                        accepted = true;
                        break;
                    }
                }
            }
            for (const auto& card : remaining) {
                if (!target->ContainsCard(card)) moveOnto(card);  // a card the target holds stays in the hand
            }
            // Jokers the target has mapped now keep their faces, like those of a new meld:
            // later layoffs and swaps must not move a joker that is already on the table.
            for (const auto& card : target->Cards()) {
                if (card && card->Type() == CardType::Wild) card->CommitWildTransform();
            }
            target->WildMaps().clear();
            target->SortMeld();
        }
    } else {
        meld->SetPlayer(move->Player());
        meld->WildMaps().clear();
        if (GetMeldForIdentifier(meld->UniqueId())) {
            // Melds read from a saved game were numbered in an earlier run of the counter.
            UpdateCurrentMeldId();
            meld->SetUniqueId(RummyMeld::CurrentId());
            RummyMeld::SetCurrentId(RummyMeld::CurrentId() + 1);
        }
        for (const auto& card : meld->Cards()) {
            if (!card) continue;
            card->SetGroup(group);
            if (hand) hand->RemoveCard(card);
        }
        meld->SortMeld();
        melds.push_back(meld);
    }

    if (config && move->Player() == config->PlayerId()) {
        NotificationManager::PostNotification(this, MELD_NOTIFICATION, std::any(move));
    }

    const int mover = SeatIndex(move->Player());
    if (mover >= 0 && mover < static_cast<int>(contractMet.size()) && !contractMet[mover] &&
        HasMetContract(move->Player())) {
        contractMet[mover] = true;
        move->SetCompletedContract(true);
    }

    RefreshHandPoints();
    RefreshMeldPoints();
    CheckDrawnCard();
    CheckForEndOfHand();
    SaveGame();
}

void RummyBoard::ApplySwapMove(const std::shared_ptr<SwapMove>& move) {
    if (!move || !move->Card() || !move->Joker()) return;
    const auto target = GetMeldForIdentifier(move->MeldId());
    const auto hand = HandForPlayer(move->Player());
    if (!target || !hand) return;  // no such meld or seat: nothing changes hands
    const int inHand = hand->IndexOfCard(move->Card());
    if (inHand < 0) return;  // the natural card must come from the mover's hand
    const CardPtr card = hand->Item(inHand);
    if (card->IsWildCard()) return;  // a joker never takes a joker's place

    // The natural card takes the joker's very place: removing the joker first would let
    // the meld re-map one of its other jokers onto that place and then refuse the card.
    const CardPtr joker = target->ReplaceCard(move->Joker(), card);
    if (!joker) return;  // the joker is not in that meld

    joker->UndoWildTransformCommit();
    joker->RevertWildTransform();
    joker->SetGroup(0);

    card->SetGroup(static_cast<int>(currentPlayer) + 1);
    hand->RemoveCard(card);
    hand->AppendCard(joker);
    // The table's points and the mover's deadwood follow the cards at once: the players'
    // panels show them, and no meld may come for turns to count them again.
    RefreshHandPoints();
    RefreshMeldPoints();

    if (config && move->Player() == config->PlayerId()) {
        NotificationManager::PostNotification(this, SWAP_NOTIFICATION, std::any(move));
    }
}

void RummyBoard::ApplyPowerupMove(const std::shared_ptr<PowerupMove>& move) {
    if (!move) return;
    if (move->PowerupType() == PowerupType::Joker) {
        jokerCount += 1;
        hasJokerPowerup = true;
        auto hand = HandForPlayer(move->Player());
        if (hand && move->Card()) hand->AppendCard(move->Card());
        SortHandOfUser(move->Player());
        if (stage == GameStage::Draw) drawMoves.clear();
    }
    SaveGame();
}

void RummyBoard::ApplyUndoMove(const std::shared_ptr<UndoMove>& move) {
    if (!move) return;
    auto hand = HandForPlayer(move->Player());
    if (!hand) return;  // a seat without a hand could not take the cards back

    MeldList kept;
    for (const auto& meld : melds) {
        if (meld->Player() != move->Player()) {
            kept.push_back(meld);
            continue;
        }
        // Every card goes back, also those other players laid off onto this meld.
        const auto cards = meld->Cards();
        for (const auto& card : cards) {
            if (!card) continue;
            card->SetGroup(0);
            card->UndoWildTransformCommit();
            card->RevertWildTransform();
            hand->AppendCard(card);
        }
    }
    melds = std::move(kept);

    SortHandOfUser(move->Player());
    stage = GameStage::Meld;
    SaveGame();
}

void RummyBoard::RefreshMeldPoints() {
    meldPoints.assign(playerHands.size(), 0);
    for (const auto& meld : melds) {
        for (std::size_t seat = 0; seat < meldPoints.size(); ++seat) {
            meldPoints[seat] += meld->ComputeMeldValueForPlayer(static_cast<PlayerId>(seat));
        }
    }
}

void RummyBoard::UpdateCurrentMeldId() {
    int highest = 0;
    for (const auto& meld : melds) highest = std::max(highest, meld->UniqueId());
    if (highest >= RummyMeld::CurrentId()) RummyMeld::SetCurrentId(highest + 1);
}

RummyBoard::MeldPtr RummyBoard::GetMeldForIdentifier(int id) const {
    for (const auto& meld : melds) {
        if (meld->UniqueId() == id) return meld;
    }
    return nullptr;
}

bool RummyBoard::TakesAllCards(const RummyMeld& target, const RummyMeld& layoff) {
    RummyMeld trial(target);
    std::vector<CardPtr> remaining;
    for (const auto& card : layoff.Cards()) {
        if (card) remaining.push_back(card->Copy());  // the trial may transform jokers
    }
    bool accepted = true;
    while (accepted && !remaining.empty()) {
        accepted = false;
        for (auto it = remaining.begin(); it != remaining.end(); ++it) {
            if (trial.CanAddCard(*it)) {
                trial.AppendCard(*it);
                remaining.erase(it);
                accepted = true;
                break;
            }
        }
    }
    return remaining.empty();
}

bool RummyBoard::LayoffCandidate(const RummyMeld& meld) const {
    if (!config || config->Variant() != GameMode::Contract) return true;
    const int seat = SeatIndex(currentPlayer);
    const bool met = seat >= 0 && seat < static_cast<int>(contractMet.size()) && contractMet[seat];
    // Before the contract is met a player may lay off only onto its own melds.
    return met || meld.Player() == currentPlayer;
}

bool RummyBoard::IsValidLayoff(const MeldPtr& meld) const {
    if (!meld || meld->Count() == 0) return false;
    for (const auto& target : melds) {
        if (LayoffCandidate(*target) && TakesAllCards(*target, *meld)) return true;
    }
    return false;
}

RummyBoard::MeldList RummyBoard::GetPossibleMeldsForLayoff(const MeldPtr& layoff) const {
    MeldList result;
    if (!layoff || layoff->Count() == 0) return result;
    for (const auto& target : melds) {
        if (TakesAllCards(*target, *layoff)) result.push_back(target);
    }
    return result;
}

bool RummyBoard::IsValidSwap(const CardPtr& card) const {
    if (!card) return false;
    return std::any_of(melds.begin(), melds.end(), [&](const MeldPtr& meld) { return meld->CanSwapCard(card); });
}

bool RummyBoard::IsValidSwap(const MeldPtr&) const { return false; }

std::shared_ptr<SwapMove> RummyBoard::GetSwapMove(const CardPtr& card) const {
    // Only a natural card takes a joker's place: a joker for a joker changes nothing but
    // would hand the mover a joker again, swap after swap.
    if (!card || card->IsWildCard()) return nullptr;
    for (const auto& meld : melds) {
        for (const auto& tableCard : meld->Cards()) {
            if (tableCard && tableCard->IsWildCard() && tableCard->Rank() == card->Rank() &&
                tableCard->Suit() == card->Suit()) {
                auto move = std::make_shared<SwapMove>(currentPlayer, meld->UniqueId());
                move->SetJoker(tableCard);
                move->SetCard(card);
                return move;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<SwapMove> RummyBoard::GetSwapMove(const MeldPtr& meld) const {
    if (!meld || meld->Count() != 1) return nullptr;
    return GetSwapMove(meld->Item(0));
}

bool RummyBoard::HasMeldedCards(PlayerId player) const {
    return std::any_of(melds.begin(), melds.end(), [&](const MeldPtr& meld) { return meld->Player() == player; });
}

bool RummyBoard::HasMeldsShortOfContract(PlayerId player) const {
    return config && config->Variant() == GameMode::Contract && HasMeldedCards(player) && !HasMetContract(player);
}

bool RummyBoard::CanAddJoker(PlayerId player) const {
    auto hand = HandForPlayer(player);
    if (!hand || hasJokerPowerup) return false;
    const auto jokers = std::count_if(hand->begin(), hand->end(), [](const CardPtr& card) {
        return card && card->Suit() == PlayingCardSuit::Jokers;
    });
    return jokers <= 1;
}

int RummyBoard::ValueForMeldMove(const std::shared_ptr<MeldMove>& move) {
    if (!move || !move->Meld()) return 0;
    return ComputeDeadwoodForCards(*move->Meld());
}

}  // namespace Vantrel
