#include "services/saved_game_check.h"

#include <map>
#include <set>
#include <utility>

#include "ai/known_cards.h"
#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "rules/moves/deal_move.h"
#include "rules/player.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "rules/rummy_meld.h"
#include "rules/score_card.h"

using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::MeldType;
using Vantrel::PlayerId;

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

bool IsSeat(Vantrel::PlayerId seat, int seats) {
    const int value = static_cast<int>(seat);
    return value >= 0 && value < seats;
}

bool IsNaturalFace(int rank, int suit) { return suit >= 0 && suit < kJokerSuit && rank >= 1 && rank <= 13; }

std::string StageName(GameStage stage) { return "stage " + Vantrel::Enums::Name(stage); }

// A meld on the table is one the board laid: a valid set or run with every joker placed,
// as the board commits them, at a face that no other card of the meld shows.
void CheckTableMeld(const Vantrel::RummyMeld& meld, int seats, std::vector<std::string>& problems) {
    const std::string name = "meld " + std::to_string(meld.UniqueId());
    if (meld.Type() != MeldType::Rank && meld.Type() != MeldType::Series) {
        problems.push_back(name + " is of type " + Vantrel::Enums::Name(meld.Type()) + ", not a set or a run");
    }
    if (!IsSeat(meld.Player(), seats)) problems.push_back(name + " was laid by no seat");
    // Mappings and unmapped jokers are kept only while a meld is being built; on the
    // table they would hand the meld cards that are nowhere in its list.
    const auto& unmapped = meld.UnmappedJokers();
    if (!meld.WildMaps().empty() || (unmapped && unmapped->Count() > 0)) {
        problems.push_back(name + " holds jokers that still wait for a place");
    }
    std::set<std::pair<int, int>> faces;
    for (const auto& card : meld.Cards()) {
        if (!card) return;  // reported by the card census
        int rank = 0;
        int suit = 0;
        if (!OwnFace(*card, rank, suit)) return;  // reported by the card census
        const bool joker = suit == kJokerSuit;
        if (joker && card->Suit() == PlayingCardSuit::Jokers) {
            problems.push_back(name + " holds a joker without a place");
            continue;
        }
        if (!joker && card->Type() != CardType::Regular) {
            problems.push_back(name + " holds a natural card made wild (" + card->ToShortString() + ")");
            continue;
        }
        const int face = card->Rank();
        const int faceSuit = static_cast<int>(card->Suit());
        if (!IsNaturalFace(face, faceSuit)) {
            problems.push_back(name + " holds a joker standing for no card (" + FaceText(face, faceSuit) + ")");
            continue;
        }
        if (!faces.insert({face, faceSuit}).second) {
            problems.push_back(name + " shows " + card->ToShortString() + " twice");
        }
    }
    // The validity check sorts a run, so it works on a copy.
    Vantrel::RummyMeld copy(meld);
    if (!copy.IsValidMeld()) problems.push_back(name + " is not a valid meld: " + meld.ToString());
}

// Cards off the table keep no place in a meld: a joker gives its place up whenever it
// leaves a meld (a swap, an undo), and only jokers are ever wild. A joker off the table
// may show a face while the person chooses its place in a meld being built.
void CheckCardsOffTheTable(const CardLibrary::CardCollection::CardList& cards, const std::string& where,
                           std::vector<std::string>& problems) {
    for (const auto& card : cards) {
        if (!card || card->Type() == CardType::Regular) continue;
        int rank = 0;
        int suit = 0;
        if (!OwnFace(*card, rank, suit)) continue;  // reported by the card census
        if (card->Type() == CardType::Commited) {
            problems.push_back(where + " holds " + card->ToShortString() + ", which keeps a place in a meld");
        } else if (suit != kJokerSuit) {
            problems.push_back(where + " holds a natural card made wild (" + card->ToShortString() + ")");
        }
    }
}

std::size_t CardCount(const std::shared_ptr<CardLibrary::CardCollection>& cards) {
    return cards ? static_cast<std::size_t>(cards->Count()) : 0;
}

// Whether the board is in a state its stage can go on from: someone to act in a turn and
// no one between hands, hands of a size the turns can have made, and a discard pile that
// the stage allows. Requires the seat arrays and hands to be complete.
void CheckStage(const Vantrel::RummyBoard& board, int seats, std::vector<std::string>& problems) {
    const GameStage stage = board.Stage();
    if (stage == GameStage::GameOver) return;
    const PlayerId current = board.CurrentPlayer();
    const std::string at = " at " + StageName(stage);
    if (board.ScoreCard() && board.ScoreCard()->Winner() != PlayerId::None) {
        problems.push_back("the game has a winner but goes on" + at);
    }

    const bool handInPlay = stage != GameStage::Deal;
    if (handInPlay && !IsSeat(board.Dealer(), seats)) problems.push_back("a hand is in play without a dealer");
    switch (stage) {
        case GameStage::Deal:
        case GameStage::HandOver:
            if (current != PlayerId::None) problems.push_back("a player is to move" + at);
            break;
        case GameStage::UpTurn:
            if (current != board.Dealer()) problems.push_back("the upturn card is not the dealer's to turn");
            break;
        case GameStage::Draw:
        case GameStage::Meld:
            if (!IsSeat(current, seats)) problems.push_back("no player is to move" + at);
            break;
        case GameStage::GameOver:
            break;
    }
    if (!handInPlay) return;

    const GameMode mode = board.Config()->Variant();
    const int dealt = Vantrel::DealMove::HandCountForVariant(mode);
    const auto& hands = board.PlayerHands();
    const std::size_t pile = CardCount(board.DiscardPile());
    bool anyHandEmpty = false;
    for (int seat = 0; seat < seats; ++seat) {
        const int held = hands[static_cast<std::size_t>(seat)]->Count();
        const std::string hand = "hand " + std::to_string(seat);
        anyHandEmpty = anyHandEmpty || held == 0;
        if (stage == GameStage::UpTurn) {
            if (held != dealt) {
                problems.push_back(hand + " holds " + std::to_string(held) + " cards at the upturn, not " +
                                   std::to_string(dealt));
            }
            continue;
        }
        if ((stage == GameStage::Draw || stage == GameStage::Meld) && held == 0) {
            problems.push_back(hand + " is empty but the hand goes on" + at);
        }
        // A turn adds one drawn card and takes at least the discard away, and one powerup
        // joker at most joins the play of a hand; only the Contract mode's undo can give
        // back more (with the cards other players laid off onto the melds taken back).
        if (mode != GameMode::Contract) {
            const bool drawing = stage == GameStage::Meld && static_cast<int>(current) == seat;
            const int most = dealt + (drawing ? 1 : 0) + (board.HasJokerPowerup() ? 1 : 0);
            if (held > most) {
                problems.push_back(hand + " holds " + std::to_string(held) + " cards, more than the " +
                                   std::to_string(most) + " it can hold" + at);
            }
        }
    }

    switch (stage) {
        case GameStage::UpTurn:
            if (!board.Melds().empty()) problems.push_back("melds are on the table before the upturn");
            if (pile != 0) problems.push_back("the discard pile holds cards before the upturn");
            break;
        case GameStage::Draw:
            // Every turn ends with a discard and the upturn starts the pile, so a player
            // about to draw always finds a card there.
            if (pile == 0) problems.push_back("the discard pile is empty" + at);
            break;
        case GameStage::Meld: {
            if (!IsSeat(current, seats)) break;
            // The card taken from the pile may not go back this turn: the player needs
            // another card to end the turn with.
            const auto& drawn = board.DrawnCard();
            bool canDiscard = false;
            for (const auto& card : hands[static_cast<std::size_t>(current)]->Cards()) {
                if (card && (!drawn || card->UniqueId() != drawn->UniqueId())) canDiscard = true;
            }
            if (!canDiscard) problems.push_back("the player to move has no card to discard" + at);
            break;
        }
        case GameStage::HandOver:
            if (!anyHandEmpty && CardCount(board.Deck()) != 0) {
                problems.push_back("the hand is over with cards in every hand and in the deck");
            }
            break;
        default:
            break;
    }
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
        CheckTableMeld(*meld, seats, problems);
    }
    if (board.Deck()) CheckCardsOffTheTable(board.Deck()->Cards(), "the deck", problems);
    if (board.DiscardPile()) CheckCardsOffTheTable(board.DiscardPile()->Cards(), "the discard pile", problems);
    for (std::size_t i = 0; i < board.PlayerHands().size(); ++i) {
        const auto& hand = board.PlayerHands()[i];
        if (hand) CheckCardsOffTheTable(hand->Cards(), "hand " + std::to_string(i), problems);
    }
    if (census.total == 0) {
        // A new game saved before its first deal holds no cards at all.
        if (board.Stage() != Vantrel::GameStage::Deal) problems.push_back("a hand is in play without cards");
        return problems;
    }
    // The stage's rules read every seat's hand, so they wait for complete seat arrays.
    if (problems.empty()) CheckStage(board, seats, problems);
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
