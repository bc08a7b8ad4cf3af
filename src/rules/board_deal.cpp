// RummyBoard: starting a hand (dealer rotation, shuffle, the deal), the tutorial deals
// and the upturn card.
#include <array>
#include <utility>

#include "cards/deck.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "services/notification_manager.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::CardSort;
using CardLibrary::PlayingCardSuit;

namespace {

/// The cards seat One would receive when `cards` is dealt as StartHandWithDeck deals it.
CardCollection CardsDealtToFirstSeat(CardCollection cards, int playerCount, PlayerId dealer, int handSize) {
    // The cards come off the by-value copy, so the caller's deck keeps its cards and their order.
    CardCollection dealt;
    // The seat after the dealer gets the first card, wrapping to seat 0. With 4 players and dealer
    // index 1, first is 2, and (2 + k) % 4 is 0 at k = 2: seat One gets the third card of each
    // round.
    const int first = static_cast<int>(dealer) + 1 >= playerCount ? 0 : static_cast<int>(dealer) + 1;
    for (int round = 0; round < handSize; ++round) {
        for (int k = 0; k < playerCount; ++k) {
            auto card = cards.DealCard();
            if (card && (first + k) % playerCount == 0) dealt.AppendCard(card);
        }
    }
    return dealt;
}

}  // namespace

std::shared_ptr<DealMove> RummyBoard::StartNewHand() {
    return StartHandWithDeck(CardLibrary::Deck::DeckFromType(CardLibrary::DeckType::StandardJoker), true);
}

// Clears the table, settles the dealer, and only then shuffles and deals, because the tutorial's
// improvement of the deck depends on who deals. Without seats it returns null before anything has
// changed. The hand is left at the UpTurn stage, which DiscardUpturnCard ends.
std::shared_ptr<DealMove> RummyBoard::StartHandWithDeck(CollectionPtr cards, bool shuffle) {
    // A board of another game type has no seats: dealing would only throw cards away.
    if (playerHands.empty()) return nullptr;
    if (scoreCard && scoreCard->HandCount() == 0) {
        NotificationManager::PostNotification(this, GAME_START_NOTIFICATION, std::any(SharedSelf()));
    }

    const int count = PlayerCount();
    // CanAddJoker refuses while this is set, so clearing it allows one powerup joker in the new
    // hand.
    hasJokerPowerup = false;
    melds.clear();
    if (discardPile) {
        discardPile->RemoveAllCards();
    } else {
        discardPile = std::make_shared<CardCollection>();
    }
    drawMoves.clear();
    playerSort = false;
    for (const auto& hand : playerHands) {
        if (hand) hand->RemoveAllCards();
    }
    // One entry per seat: ApplyMeldMove indexes contractMet by seat and skips seats beyond its
    // size.
    meldPoints.assign(playerHands.size(), 0);
    handPoints.assign(playerHands.size(), 0);
    contractMet.assign(playerHands.size(), false);

    // Only a board without a dealer draws one at random; otherwise the deal moves on by one seat.
    // StartPowerupTutorialHand relies on this step when it sets the dealer beforehand.
    if (dealer == PlayerId::None) {
        dealer = static_cast<PlayerId>(Platform::Random::Range(0, count));
    } else {
        dealer = NextPlayer(dealer);
    }

    // A null collection becomes an empty deck, so the code below can use deck without a test and
    // simply deals nothing.
    SetDeck(cards ? std::move(cards) : std::make_shared<CardCollection>());
    if (shuffle) {
        deck->Shuffle();
        // An arranged deck (shuffle false) must keep its order, so only a shuffled deal
        // is improved.
        if (config && config->Type() == GameType::Tutorial) ImproveDealMove();
    }

    const GameMode mode = config ? config->Variant() : GameMode::Standard;
    // Built before the first card is dealt, so the move is given the whole deck in its dealing
    // order.
    auto dealMove = std::make_shared<DealMove>(*deck, dealer, mode);

    const int handSize = dealMove->HandCount();
    const PlayerId first = NextPlayer(dealer);
    // One card per seat and round, starting after the dealer: with 3 seats and first at 2, the
    // order is 2, 0, 1. CardsDealtToFirstSeat must follow the same order, or ImproveDealMove would
    // score the wrong cards.
    for (int round = 0; round < handSize; ++round) {
        for (int k = 0; k < count; ++k) {
            auto card = deck->DealCard();
            auto hand = HandForPlayer(static_cast<PlayerId>((static_cast<int>(first) + k) % count));
            if (card && hand) hand->AppendCard(card);
        }
    }

    for (std::size_t i = 0; i < playerHands.size() && i < players.size(); ++i) {
        if (players[i] && players[i]->Type() == PlayerType::User && playerHands[i]) {
            playerHands[i]->Sort(CardSort::SuitRank);
        }
    }

    RefreshHandPoints();
    stage = GameStage::UpTurn;
    // The dealer stays current until the upturn card is out; DiscardUpturnCard then passes the
    // turn to the next seat.
    currentPlayer = dealer;
    if (knownCards) knownCards->ApplyMove(dealMove);
    return dealMove;
}

// Scores seat One's cards in three shuffles, the one already made included, and keeps the best
// deck. The caller must have set the dealer and checked config, which is read here without a test.
void RummyBoard::ImproveDealMove() {
    const int count = PlayerCount();
    if (count <= 0 || !deck) return;
    const int handSize = DealMove::HandCountForVariant(config->Variant());
    std::shared_ptr<CardCollection> best;
    int bestScore = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        RummyHand hand;
        hand.AppendCardsFromCollection(CardsDealtToFirstSeat(*deck, count, dealer, handSize));
        const int score = EvaluateRummyHand(hand);
        // The first attempt is taken whatever its score, since scores can be negative; later ones
        // must be strictly better. Scores of -40, -12 and -12 keep the second deck.
        if (!best || score > bestScore) {
            // A copy is needed because the shuffle below reorders the deck in place.
            best = std::make_shared<CardCollection>(*deck);
            bestScore = score;
        }
        deck->Shuffle();
    }
    SetDeck(best);
}

int RummyBoard::EvaluateRummyHand(const RummyHand& hand) {
    RummyHand trial(hand);
    const auto possibleMelds = trial.ComputePossibleMelds();
    int jokers = 0;
    int unmatched = 0;
    for (const auto& card : hand) {
        if (!card) continue;
        if (card->Suit() == PlayingCardSuit::Jokers) {
            ++jokers;
            continue;
        }
        bool inMeld = false;
        for (const auto& meld : possibleMelds) {
            if (meld && meld->ContainsCard(card)) {
                inMeld = true;
                break;
            }
        }
        // A card found in no possible meld costs its value; one that appears in several melds
        // still counts as matched.
        if (!inMeld) unmatched += ValueForCard(card);
    }
    // One joker, two possible melds and 25 unmatched points score 10 + 10 - 25 = -5.
    return 10 * jokers + 5 * static_cast<int>(possibleMelds.size()) - unmatched;
}

// Variants other than Standard get an ordinary shuffled hand. Otherwise the dealer is overwritten,
// whatever the rotation had reached.
std::shared_ptr<DealMove> RummyBoard::StartPowerupTutorialHand() {
    if (!config || config->Variant() != GameMode::Standard) return StartNewHand();
    // The rotation of StartHandWithDeck moves the deal to seat Two, so seat One receives
    // the first card of every round: the arranged cards.
    dealer = PlayerId::One;
    auto cards = CardLibrary::Deck::DeckFromType(CardLibrary::DeckType::StandardJoker);
    cards->Shuffle();
    RearrangePowerupDeck(*cards);
    return StartHandWithDeck(cards, false);
}

void RummyBoard::RearrangePowerupDeck(CardCollection& startDeck) {
    // The clubs and the hearts are unbroken runs; the spades lack the 2 between 1 and 3.
    static constexpr std::array<std::pair<int, PlayingCardSuit>, 10> kPicked{{
        {4, PlayingCardSuit::Clubs},
        {5, PlayingCardSuit::Clubs},
        {6, PlayingCardSuit::Clubs},
        {1, PlayingCardSuit::Spades},
        {3, PlayingCardSuit::Spades},
        {4, PlayingCardSuit::Spades},
        {8, PlayingCardSuit::Hearts},
        {9, PlayingCardSuit::Hearts},
        {10, PlayingCardSuit::Hearts},
        {11, PlayingCardSuit::Hearts},
    }};

    CardCollection picked;
    for (const auto& card : startDeck) {
        for (const auto& [rank, suit] : kPicked) {
            if (card && card->Rank() == rank && card->Suit() == suit) {
                picked.AppendCard(card);
                break;
            }
        }
    }
    // Removed in a second pass, because taking cards out while looping over startDeck would
    // disturb that loop.
    for (const auto& card : picked) startDeck.RemoveCard(card);

    // As many other cards as picked ones are drawn so that the two alternate evenly. With 10
    // picked from a 54-card deck, 10 others join them and 34 cards stay underneath.
    CardCollection others;
    while (others.Count() < picked.Count() && startDeck.Count() > 0) others.AppendCard(startDeck.DealCard());

    // Alternate other, picked onto the top, so the top card is a picked one and every
    // second card from the top is picked.
    while (others.Count() > 0 && picked.Count() > 0) {
        // The other card goes on first and the picked one over it, so each pair deals its picked
        // card first.
        startDeck.AppendCard(others.DealCard());
        startDeck.AppendCard(picked.DealCard());
    }
}

// With no card to turn up, the move holds a null card and the discard pile is unchanged, but play
// still goes on to the Draw stage.
std::shared_ptr<UpturnMove> RummyBoard::DiscardUpturnCard() {
    // Must come before DealCard, which would otherwise take the card out of a deck still shared
    // with another holder.
    OwnDeck();
    CardPtr card = deck ? deck->DealCard() : nullptr;
    auto move = std::make_shared<UpturnMove>(card);
    if (card) {
        if (!discardPile) discardPile = std::make_shared<CardCollection>();
        discardPile->AppendCard(card);
    }
    currentPlayer = NextPlayer(dealer);
    stage = GameStage::Draw;
    // Saved last, so that the saved game already has the new player and stage.
    SaveGame();
    return move;
}

// Copies the deck only while it is marked as shared; clearing the mark keeps later calls from
// copying again.
void RummyBoard::OwnDeck() {
    if (deckShared && deck) deck = std::make_shared<CardCollection>(*deck);
    deckShared = false;
}

}  // namespace Vantrel
