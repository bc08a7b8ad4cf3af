#include "services/saved_game_check.h"

#include <map>
#include <set>
#include <utility>

#include "ai/known_cards.h"
#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/player.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "rules/rummy_meld.h"
#include "rules/score_card.h"

using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;

namespace {

constexpr int kJokerSuit = static_cast<int>(PlayingCardSuit::Jokers);
// The joker that the joker powerup adds; any number of them may be in play.
constexpr int kPowerupJokerRank = 2;
// 52 natural cards and the jokers of rank 0 and 1: the deck every hand is dealt from.
constexpr int kDeckSize = 54;

bool ParseSmallInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3) return false;
    int result = 0;
    std::size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        result = result * 10 + (text[i] - '0');
    }
    value = start == 1 ? -result : result;
    return true;
}

// The card's own face: its rank and suit, or for a joker standing in a meld the rank and
// suit kept in its data. False when a wild card has lost them.
bool OwnFace(const PlayingCard& card, int& rank, int& suit) {
    if (card.Type() == CardType::Wild || card.Type() == CardType::Commited) {
        auto previousRank = card.Data().find(PlayingCard::PREVIOUS_RANK_KEY);
        auto previousSuit = card.Data().find(PlayingCard::PREVIOUS_SUIT_KEY);
        if (previousRank == card.Data().end() || previousSuit == card.Data().end()) return false;
        return ParseSmallInt(previousRank->second, rank) && ParseSmallInt(previousSuit->second, suit);
    }
    rank = card.Rank();
    suit = static_cast<int>(card.Suit());
    return true;
}

bool IsValidFace(int rank, int suit) {
    if (suit >= 0 && suit < kJokerSuit) return rank >= 1 && rank <= 13;
    if (suit == kJokerSuit) return rank >= 0 && rank <= kPowerupJokerRank;
    return false;
}

std::string FaceText(int rank, int suit) { return std::to_string(rank) + "/" + std::to_string(suit); }

struct CardCensus {
    std::vector<std::string>& problems;
    std::set<Platform::Uuid> identifiers;
    std::map<std::pair<int, int>, int> faces;
    int total = 0;

    void Count(const CardLibrary::CardCollection::CardList& cards, const std::string& where) {
        for (const auto& card : cards) {
            if (!card) {
                problems.push_back(where + " holds a null card");
                continue;
            }
            ++total;
            if (!identifiers.insert(card->UniqueId()).second) {
                problems.push_back(where + " holds card " + card->UniqueId().ToString() + " a second time");
            }
            int rank = 0;
            int suit = 0;
            if (!OwnFace(*card, rank, suit)) {
                problems.push_back(where + " holds a joker without its own face");
                continue;
            }
            if (!IsValidFace(rank, suit)) {
                problems.push_back(where + " holds a card that does not exist (" + FaceText(rank, suit) + ")");
                continue;
            }
            ++faces[{rank, suit}];
        }
    }
};

template <typename T>
void CheckSeatCount(const std::vector<T>& values, std::size_t seats, const std::string& name,
                    std::vector<std::string>& problems) {
    if (values.size() != seats) {
        problems.push_back(name + " has " + std::to_string(values.size()) + " entries for " + std::to_string(seats) +
                           " seats");
    }
}

bool IsSeatOrNone(Vantrel::PlayerId seat, int seats) {
    const int value = static_cast<int>(seat);
    return value >= -1 && value < seats;
}

}  // namespace

std::vector<std::string> SavedGameCheck::Problems(const Vantrel::RummyBoard& board) {
    std::vector<std::string> problems;
    const auto& config = board.Config();
    if (!config) {
        problems.push_back("the game has no configuration");
        return problems;
    }
    const int seats = config->PlayerCount();
    const int expectedSeats = Vantrel::RummyConfiguration::PlayerCountForMode(config->Variant());
    if (seats != expectedSeats) {
        problems.push_back("the configuration has " + std::to_string(seats) + " players for a mode of " +
                           std::to_string(expectedSeats));
        return problems;
    }
    const auto count = static_cast<std::size_t>(seats);

    CheckSeatCount(board.Players(), count, "players", problems);
    for (std::size_t i = 0; i < board.Players().size(); ++i) {
        const auto& player = board.Players()[i];
        if (!player) {
            problems.push_back("player " + std::to_string(i) + " is missing");
        } else if (static_cast<std::size_t>(player->PlayerId()) != i) {
            problems.push_back("player " + std::to_string(i) + " sits at another seat");
        }
    }
    CheckSeatCount(board.PlayerHands(), count, "playerHands", problems);
    CheckSeatCount(board.MeldPoints(), count, "meldPoints", problems);
    CheckSeatCount(board.HandPoints(), count, "handPoints", problems);
    CheckSeatCount(board.ContractMet(), count, "contractMet", problems);
    if (!IsSeatOrNone(board.CurrentPlayer(), seats)) problems.push_back("the current player is no seat");
    if (!IsSeatOrNone(board.Dealer(), seats)) problems.push_back("the dealer is no seat");
    // The computer player's trial boards never save themselves; one resumed from the
    // store would never save again, and every later move of the game would be lost.
    if (board.IsComputerBoard()) problems.push_back("the game is a trial board of the computer player");

    if (const auto& scoreCard = board.ScoreCard()) {
        CheckSeatCount(scoreCard->PlayerScores(), count, "scoreCard.playerScores", problems);
        if (!IsSeatOrNone(scoreCard->Winner(), seats)) problems.push_back("the winner is no seat");
        for (const auto& score : scoreCard->HandScores()) {
            if (!score) {
                problems.push_back("scoreCard.handScores holds a null entry");
                continue;
            }
            CheckSeatCount(score->MeldPoints(), count, "a hand score's meldPoints", problems);
            CheckSeatCount(score->HandPoints(), count, "a hand score's handPoints", problems);
            CheckSeatCount(score->BonusPoints(), count, "a hand score's bonusPoints", problems);
        }
    } else {
        problems.push_back("the game has no score card");
    }

    if (const auto& known = board.KnownCards()) {
        CheckSeatCount(known->PlayerHands(), count, "knownCards.playerHands", problems);
        CheckSeatCount(known->DiscardedCards(), count, "knownCards.discardedCards", problems);
    } else {
        problems.push_back("the game has no card tracking");
    }

    // Every card of the deck once across deck, discard pile, hands and table melds.
    CardCensus census{problems, {}, {}, 0};
    if (board.Deck()) census.Count(board.Deck()->Cards(), "the deck");
    if (board.DiscardPile()) census.Count(board.DiscardPile()->Cards(), "the discard pile");
    for (std::size_t i = 0; i < board.PlayerHands().size(); ++i) {
        if (!board.PlayerHands()[i]) {
            problems.push_back("hand " + std::to_string(i) + " is missing");
            continue;
        }
        census.Count(board.PlayerHands()[i]->Cards(), "hand " + std::to_string(i));
    }
    // Layoffs and joker swaps name their target meld by identifier, so each is unique.
    std::set<int> meldIdentifiers;
    for (const auto& meld : board.Melds()) {
        if (!meld) {
            problems.push_back("the table holds a null meld");
            continue;
        }
        if (!meldIdentifiers.insert(meld->UniqueId()).second) {
            problems.push_back("two table melds have the identifier " + std::to_string(meld->UniqueId()));
        }
        census.Count(meld->Cards(), "meld " + std::to_string(meld->UniqueId()));
    }
    if (census.total == 0) {
        // A new game saved before its first deal holds no cards at all.
        if (board.Stage() != Vantrel::GameStage::Deal) problems.push_back("a hand is in play without cards");
        return problems;
    }
    int standardCards = 0;
    for (int suit = 0; suit <= kJokerSuit; ++suit) {
        const int lowest = suit == kJokerSuit ? 0 : 1;
        const int highest = suit == kJokerSuit ? 1 : 13;
        for (int rank = lowest; rank <= highest; ++rank) {
            auto found = census.faces.find({rank, suit});
            const int copies = found == census.faces.end() ? 0 : found->second;
            standardCards += copies;
            if (copies != 1) {
                problems.push_back("card " + FaceText(rank, suit) + " is present " + std::to_string(copies) +
                                   " times");
            }
        }
    }
    if (standardCards != kDeckSize && problems.empty()) problems.push_back("the deck is incomplete");
    return problems;
}
