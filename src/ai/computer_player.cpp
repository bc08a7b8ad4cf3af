#include "ai/computer_player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "ai/contract_search.h"
#include "ai/known_cards.h"
#include "ai/rummy_hand.h"
#include "rules/rummy_board.h"

namespace Vantrel {

using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;

namespace {

// A discard-pile draw without a card (an empty pile) is no real option: it scores below
// every other candidate, so that it is only chosen when it is the only one.
constexpr int NO_CARD_DRAW_SCORE = std::numeric_limits<int>::min() / 2;

// A draw position that has come round this often before in one hand is a loop: two
// players pass the same cards to each other through the discard pile and neither touches
// the deck (each one meld short of an unmet contract, say). The player then draws from
// the deck. Chance alone (ties picked at random, the weaker players' rolls) brings a
// position back a few times at most, so play outside such loops stays as it was.
constexpr int DRAW_POSITION_REPEATS = 8;

bool IsJoker(const PlayingCard& card) { return card.Suit() == PlayingCardSuit::Jokers; }

bool IsHardOrExpert(Difficulty difficulty) {
    return difficulty == Difficulty::Hard || difficulty == Difficulty::Expert;
}

int Distance(int a, int b) { return std::abs(a - b); }

}  // namespace

// What the discard scoring asks the card tracking, for one hand: how many cards of a
// rank and suit, and of a rank, may still turn up (KnownCards::CardsLeftForSuit and
// CardsLeftForRank with the hand as the exclusion). Counted in one walk over the cards
// left, on the first question, instead of one walk per question.
class ComputerPlayer::LeftCounts {
public:
    /// `idBuffer` is a buffer kept by the caller for the hand's identities.
    LeftCounts(const KnownCards* tracker, const RummyHand& hand, std::vector<std::array<std::uint64_t, 2>>& idBuffer)
        : known(tracker), held(hand), heldIds(idBuffer) {}

    int OfSuit(int rank, PlayingCardSuit suit) {
        if (!known) return 0;
        const int s = static_cast<int>(suit);
        if (s < 0 || s >= 4 || rank < 0 || rank >= RANKS) return known->CardsLeftForSuit(rank, suit, held);
        Count();
        return ofSuit[static_cast<std::size_t>(s)][static_cast<std::size_t>(rank)];
    }
    int OfRank(int rank) {
        if (!known) return 0;
        if (rank < 0 || rank >= RANKS) return known->CardsLeftForRank(rank, held);
        Count();
        return ofRank[static_cast<std::size_t>(rank)];
    }
    /// KnownCards::JokersLeft with the hand as the exclusion.
    int Jokers() {
        if (!known) return 0;
        Count();
        return jokers;
    }

private:
    static constexpr int RANKS = 16;

    void Count() {
        if (counted) return;
        counted = true;
        auto add = [this](const PlayingCard& card) {
            if (card.Suit() == PlayingCardSuit::Jokers) {
                ++jokers;
                return;
            }
            const int rank = card.Rank();
            const int s = static_cast<int>(card.Suit());
            if (rank < 0 || rank >= RANKS) return;
            if (s >= 0 && s < 4) ++ofSuit[static_cast<std::size_t>(s)][static_cast<std::size_t>(rank)];
            ++ofRank[static_cast<std::size_t>(rank)];
        };
        // The hand's identities side by side as pairs of words: every card left is
        // looked up among them, most told apart by their first word. A mask of one bit
        // per identity (six bits of its first word, which are random) settles most
        // cards left, which the hand does not hold, without the walk.
        heldIds.clear();
        std::uint64_t heldMask = 0;
        auto maskBit = [](const std::array<std::uint64_t, 2>& words) { return std::uint64_t{1} << (words[0] & 63); };
        for (const auto& card : held) {
            if (!card) continue;
            heldIds.push_back(card->UniqueId().Words());
            heldMask |= maskBit(heldIds.back());
        }
        auto isHeld = [ids = &heldIds, heldMask, &maskBit](const PlayingCard& card) {
            const auto words = card.UniqueId().Words();
            if ((heldMask & maskBit(words)) == 0) return false;
            for (const auto& id : *ids) {
                if (id[0] == words[0] && id[1] == words[1]) return true;
            }
            return false;
        };
        for (const auto& card : *known->CardsLeft()) {
            if (card && !isHeld(*card)) add(*card);
        }
        // The top discard is a card the player could still take.
        const auto top = known->DiscardPile() ? known->DiscardPile()->GetLastCard() : nullptr;
        if (top && !isHeld(*top)) add(*top);
    }

    const KnownCards* known;
    const RummyHand& held;
    std::vector<std::array<std::uint64_t, 2>>& heldIds;
    bool counted = false;
    std::array<std::array<int, RANKS>, 4> ofSuit{};
    std::array<int, RANKS> ofRank{};
    int jokers = 0;
};

// What the discard scoring reads of the position for one hand, gathered once for all
// its cards: the faces of the hand's cards, the runs on the table and the top three
// cards of the discard pile, side by side, and the opponent's hand size.
class ComputerPlayer::DiscardFacts {
public:
    struct HeldCard {
        const PlayingCard* card;
        int rank;
        PlayingCardSuit suit;
    };
    struct Run {
        PlayingCardSuit suit;
        int low;
        int high;
    };
    struct Face {
        int rank;
        PlayingCardSuit suit;
    };

    /// Gathers the facts of `hand` on `forBoard`, in the lists of the last gathering.
    void Gather(const RummyBoard& forBoard, const RummyHand& hand) {
        opponentCards = OpponentCards(forBoard);
        held.clear();
        for (auto& suitCards : heldOfSuit) suitCards.clear();
        heldOfRank.fill(0);
        grouped = true;
        for (const auto& card : hand) {
            const HeldCard face{card.get(), card->Rank(), card->Suit()};
            held.push_back(face);
            const int suit = static_cast<int>(face.suit);
            if (face.rank < 0 || face.rank >= RANKS || suit < 0 || suit >= SUITS) {
                grouped = false;
                continue;
            }
            heldOfSuit[static_cast<std::size_t>(suit)].push_back(face);
            ++heldOfRank[static_cast<std::size_t>(face.rank)];
        }
        runs.clear();
        for (const auto& meld : forBoard.Melds()) {
            if (meld->Type() == MeldType::Series) runs.push_back({meld->SeriesSuit(), meld->LowRank(), meld->HighRank()});
        }
        topDiscards.clear();
        if (forBoard.DiscardPile()) {
            const auto& pile = forBoard.DiscardPile()->Cards();
            for (auto it = pile.rbegin(); it != pile.rend() && topDiscards.size() < 3; ++it) {
                topDiscards.push_back({(*it)->Rank(), (*it)->Suit()});
            }
        }
    }

    static constexpr int RANKS = 16;
    /// The five suits, Jokers included.
    static constexpr int SUITS = 5;

    std::vector<HeldCard> held;
    /// The same cards by suit (in hand order) and their count by rank, while `grouped`:
    /// every card has a rank and suit of the tables.
    std::array<std::vector<HeldCard>, SUITS> heldOfSuit;
    std::array<int, RANKS> heldOfRank{};
    bool grouped = true;
    /// The runs on the table, in table order.
    std::vector<Run> runs;
    /// The top card of the pile first.
    std::vector<Face> topDiscards;
    int opponentCards = 0;
};

// A discard-pile draw's trial: the table melds a layoff holding the card could go onto,
// the hand with the card, and its cards of the card's suit or rank and its wild cards.
struct ComputerPlayer::DrawTrial {
    std::vector<MeldPtr> targets;
    RummyHand hand;
    CardLibrary::CardCollection related;

    void Clear() {
        targets.clear();
        hand.Cards().clear();
        related.Cards().clear();
    }
};

ComputerPlayer::ComputerPlayer(BoardPtr gameBoard)
    : board(std::move(gameBoard)),
      difficulty(board && board->Config() ? board->Config()->Difficulty() : Vantrel::Difficulty::Easy),
      discardFacts(std::make_unique<DiscardFacts>()),
      drawTrial(std::make_unique<DrawTrial>()) {}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::UpdateDifficulty() {
    if (!board) return;
    int seat = static_cast<int>(board->CurrentPlayer());
    if (seat >= 0 && seat < static_cast<int>(seatDifficulties.size()) &&
        seatDifficulties[static_cast<std::size_t>(seat)]) {
        difficulty = *seatDifficulties[static_cast<std::size_t>(seat)];
        return;
    }
    if (board->Config()) difficulty = board->Config()->Difficulty();
}

void ComputerPlayer::SetSeatDifficulty(PlayerId seat, std::optional<Vantrel::Difficulty> seatDifficulty) {
    int index = static_cast<int>(seat);
    if (index < 0) return;
    if (index >= static_cast<int>(seatDifficulties.size())) seatDifficulties.resize(static_cast<std::size_t>(index) + 1);
    seatDifficulties[static_cast<std::size_t>(index)] = seatDifficulty;
}

std::uint64_t ComputerPlayer::AddMoveHandler(MakeMoveEventHandler handler) {
    moveHandlers.emplace_back(++lastMoveHandlerToken, std::move(handler));
    return lastMoveHandlerToken;
}

void ComputerPlayer::RemoveMoveHandler(std::uint64_t token) {
    std::erase_if(moveHandlers, [token](const auto& entry) { return entry.first == token; });
}

int ComputerPlayer::Roll() { return Platform::Random::Range(0, 100); }

int ComputerPlayer::Pick(int count) { return count <= 0 ? 0 : random.Next() % count; }

int ComputerPlayer::OpponentCards(const RummyBoard& forBoard) {
    PlayerId opponent = forBoard.CurrentPlayer() == PlayerId::One ? PlayerId::Two : PlayerId::One;
    const auto& hand = forBoard.HandForPlayer(opponent);
    return hand ? hand->Count() : 0;
}

int ComputerPlayer::ValueMultiplier(int opponentCards) const {
    // Against an opponent close to going out, the strong players get rid of points fast.
    return opponentCards < 4 && IsHardOrExpert(difficulty) ? 3 : 1;
}

int ComputerPlayer::DrawnCardBonus(const RummyMeld& meld) const {
    // Laying the card just taken from the discard pile at once is what taking it was for.
    return board && board->DrawnCard() && meld.ContainsCard(board->DrawnCard()) ? 50 : 0;
}

bool ComputerPlayer::ContractPending() const {
    return board && board->Config() && board->Config()->Variant() == GameMode::Contract &&
           !board->HasMetContract(board->CurrentPlayer());
}

// ----- Stepwise computations ----------------------------------------------------------

Platform::Sequence ComputerPlayer::ComputeDrawMove(BoardPtr forBoard, DrawMoveComputed moveDelegate) {
    UpdateDifficulty();
    // A copy: the board rebuilds its own list whenever it is asked again.
    std::vector<std::shared_ptr<DrawMove>> candidates;
    if (forBoard) candidates = forBoard->GetPossibleDrawMoves();
    // Out of a loop through the discard pile: the deck's card (listed first) is the only
    // candidate, as it brings a card that has not yet gone round.
    if (forBoard && candidates.size() > 1 && candidates.front()->DrawType() == DrawType::Deck &&
        DrawPositionRepeats(*forBoard)) {
        candidates.resize(1);
    }
    std::vector<std::shared_ptr<DrawMove>> best;
    int bestScore = 0;
    for (const auto& candidate : candidates) {
        int score = ScoreDrawMove(candidate);
        co_await Platform::NextFrame();
        if (best.empty() || score > bestScore) {
            best.assign(1, candidate);
            bestScore = score;
        } else if (score == bestScore) {
            best.push_back(candidate);
        }
    }
    baseChance = 0;
    std::shared_ptr<DrawMove> chosen;
    if (!best.empty()) chosen = best[static_cast<std::size_t>(Pick(static_cast<int>(best.size())))];
    if (moveDelegate) moveDelegate(chosen);
}

Platform::Sequence ComputerPlayer::ComputeMeldMove(BoardPtr forBoard, MeldMoveComputed moveDelegate) {
    UpdateDifficulty();
    std::shared_ptr<Vantrel::Move> move;
    if (forBoard) {
        move = ComputeSwapMove(forBoard);
        if (!move) move = ComputeMeldMove(forBoard);
    }
    co_await Platform::NextFrame();
    if (!move && forBoard) move = ComputeDiscardMove(forBoard);
    baseChance += 10;
    if (moveDelegate) moveDelegate(move);
}

std::shared_ptr<Vantrel::Move> ComputerPlayer::GetBestMeldMove(const BoardPtr& forBoard) {
    if (!forBoard) return nullptr;
    std::shared_ptr<Vantrel::Move> move = ComputeMeldMove(forBoard);
    if (!move) move = ComputeDiscardMove(forBoard);
    return move;
}

bool ComputerPlayer::DrawPositionRepeats(const RummyBoard& forBoard) {
    if (forBoard.CurrentRound() != drawPositionsRound) {
        drawPositions.Clear();
        drawPositionsRound = forBoard.CurrentRound();
    }
    auto word = [](int value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); };
    const auto& hand = forBoard.HandForPlayer(forBoard.CurrentPlayer());
    const auto& pile = forBoard.DiscardPile();
    const std::size_t heldCount = hand ? hand->Cards().size() : 0;
    const std::size_t pileCount = pile ? pile->Cards().size() : 0;
    std::vector<std::uint64_t>& position = drawPosition;
    position.resize(3 + 2 * (heldCount + 1 + pileCount));
    std::uint64_t* next = position.data();
    *next++ = word(static_cast<int>(forBoard.CurrentPlayer()));
    *next++ = word(forBoard.Deck() ? forBoard.Deck()->Count() : 0);
    *next++ = word(static_cast<int>(forBoard.Melds().size()));
    using Words = std::array<std::uint64_t, 2>;
    auto add = [&next](const Words& words) {
        *next++ = words[0];
        *next++ = words[1];
    };
    if (hand) {
        // Sorted as pairs of words: any fixed order makes equal hands equal.
        std::vector<Words>& held = handIds;
        held.clear();
        for (const auto& card : *hand) held.push_back(card->UniqueId().Words());
        std::sort(held.begin(), held.end());
        for (const auto& words : held) add(words);
    }
    add(Words{});
    if (pile) {
        for (const auto& card : *pile) add(card->UniqueId().Words());
    }
    return drawPositions.Visit(position) > DRAW_POSITION_REPEATS;
}

// ----- Draw scoring -------------------------------------------------------------------

int ComputerPlayer::ScoreDrawMove(const std::shared_ptr<DrawMove>& move) {
    if (!move || !board) return 0;
    if (move->DrawType() == DrawType::Deck) return 10;
    if (move->DrawType() != DrawType::Discard) return 0;
    if (!move->Card()) return NO_CARD_DRAW_SCORE;
    if (ContractPending()) return ScoreContractDraw(move);
    const int score = ScoreDiscardDraw(move);
    drawTrial->Clear();
    return score;
}

int ComputerPlayer::ScoreContractDraw(const std::shared_ptr<DrawMove>& move) {
    const auto& card = move->Card();
    if (IsJoker(*card)) return 1000;

    // Would the card let a contract meld be laid at once? The meld decision of an unmet
    // contract, made as on the board after the draw: the current player's hand with the
    // card (the hand's own objects and the pile's card, which the analysis never
    // changes), the same melds left in the contract, the same rolls and picks. Nothing
    // of the game's board changes, and no trial copy of it is made.
    {
        UpdateDifficulty();
        const PlayerId current = board->CurrentPlayer();
        if (const auto& held = board->HandForPlayer(current)) {
            RummyHand trialHand;
            trialHand.Cards().reserve(held->Cards().size() + 1);
            trialHand.Cards().assign(held->Cards().begin(), held->Cards().end());
            if (move->Player() == current) trialHand.AppendCard(card);
            const MeldList melds = trialHand.ComputeMeldsOfOwnCards();
            MeldMoveList best;
            AddContractMeld(CheckContractMelds(trialHand, melds, *board), best);
            if (TakeBestMeldMove(best)) return 1000;
        }
    }

    PlayerId player = board->CurrentPlayer();
    const auto& hand = board->HandForPlayer(player);
    int result = 0;
    if (hand && board->RankMeldLeftInContract(player) > 0) {
        int sameRank = 0;
        for (const auto& held : *hand) {
            if (held->Rank() == card->Rank()) ++sameRank;
        }
        if (sameRank == 1) result = 10;
        else if (sameRank == 2) result = 100;
    }
    if (hand && board->SeriesMeldLeftInContract(player) > 0) {
        int near = 0;
        for (const auto& held : *hand) {
            if (held->Suit() == card->Suit() && Distance(held->Rank(), card->Rank()) < 3) ++near;
        }
        if (near >= 2) result += 100;
        else if (near == 1) result += 5;
    }
    if (result > 10) {
        if (difficulty == Vantrel::Difficulty::Easy && Roll() > 74) result -= 100;
        else if (difficulty == Vantrel::Difficulty::Medium && Roll() > 89) result -= 100;
    }
    return result;
}

int ComputerPlayer::ScoreDiscardDraw(const std::shared_ptr<DrawMove>& move) {
    const auto& card = move->Card();
    if (IsJoker(*card)) return 1000;
    const auto& hand = board->HandForPlayer(board->CurrentPlayer());
    if (!hand) return 0;

    // Only candidates that hold the card count: the layoffs that do not hold it are
    // never scored, and none of them holds all the cards of a meld that holds the card.
    // So only the table melds that a layoff holding the card could go onto are searched
    // (the layoffs onto them that hold it are listed as the whole search lists them),
    // and without a layoff that holds it, the layoffs play no part.
    std::vector<MeldPtr>& targets = drawTrial->targets;
    for (const auto& meld : board->Melds()) {
        if (meld && RummyHand::LayoffsOntoMayHold(*meld, *card)) targets.push_back(meld);
    }
    if (targets.empty() && !hand->MayJoinMelds(*card)) return 0;
    // The hand's own card objects and the pile's card itself: the candidates are only
    // scored, and the analysis never changes a natural card.
    RummyHand& trialHand = drawTrial->hand;
    trialHand.Cards().reserve(hand->Cards().size() + 1);
    trialHand.Cards().assign(hand->Cards().begin(), hand->Cards().end());
    trialHand.AppendCard(card);
    MeldMoveList layoffs;
    if (!targets.empty()) layoffs = trialHand.ComputePossibleLayoffs(targets, board->CurrentPlayer());
    const bool layoffHolds = std::any_of(layoffs.begin(), layoffs.end(), [&card](const MeldMovePtr& layoff) {
        return layoff->Meld()->ContainsCard(card);
    });
    MeldList melds;
    if (layoffHolds) {
        // A layoff's score reads every meld of the hand.
        melds = trialHand.ComputeMeldsOfOwnCards();
    } else {
        if (!hand->MayJoinMelds(*card)) return 0;
        // Then only the melds that hold the card are scored, and the hand analysis finds
        // each of them, in the same order, among the cards of its suit, those of its rank
        // and the jokers alone: a run holds cards of one suit, a set those of one rank.
        CardLibrary::CardCollection& related = drawTrial->related;
        for (const auto& held : trialHand) {
            if (held->IsWildCard() || held->Suit() == card->Suit() || held->Rank() == card->Rank()) {
                related.AppendCard(held);
            }
        }
        melds = trialHand.ComputeMeldsForCards(related);
    }

    int layoffScore = 0;
    for (const auto& layoff : layoffs) {
        if (!layoff->Meld()->ContainsCard(card)) continue;
        int score = ScoreLayoff(layoff, layoffs, melds, board);
        if (score >= 0) {
            layoffScore = score;
            break;
        }
    }
    for (const auto& meld : melds) {
        if (!meld->ContainsCard(card)) continue;
        auto meldMove = std::make_shared<MeldMove>(board->CurrentPlayer(), meld);
        int score = ScoreMeld(meldMove, layoffs, melds, board);
        if (score >= 0) return score;
    }
    return layoffScore;
}

// ----- Discard ------------------------------------------------------------------------

std::shared_ptr<DiscardMove> ComputerPlayer::ComputeDiscardMove(const BoardPtr& forBoard) {
    UpdateDifficulty();
    if (!forBoard) return nullptr;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand || hand->Count() == 0) return nullptr;
    const auto& drawn = forBoard->DrawnCard();

    std::vector<CardPtr>& lowest = lowestCards;
    int lowestScore = 0;
    LeftCounts counts(forBoard->KnownCards().get(), *hand, handIds);
    DiscardFacts& facts = *discardFacts;
    facts.Gather(*forBoard, *hand);
    for (const auto& card : *hand) {
        if (drawn && card->UniqueId() == drawn->UniqueId()) continue;
        int score = ScoreDiscard(card, forBoard, counts, facts);
        if (lowest.empty() || score < lowestScore) {
            lowest.assign(1, card);
            lowestScore = score;
        } else if (score == lowestScore) {
            lowest.push_back(card);
        }
    }
    // Only the drawn card is left (the board clears it then, but a hand read from an
    // older saved game may still name it): it has to go.
    if (lowest.empty()) lowest.assign(hand->Cards().begin(), hand->Cards().end());
    const CardPtr card = lowest[static_cast<std::size_t>(Pick(static_cast<int>(lowest.size())))];
    lowest.clear();
    return std::make_shared<DiscardMove>(forBoard->CurrentPlayer(), card);
}

int ComputerPlayer::ScoreDiscard(const CardPtr& card, const BoardPtr& forBoard) {
    if (!card || !forBoard) return 0;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand) return IsJoker(*card) ? 1000 : 0;
    LeftCounts counts(forBoard->KnownCards().get(), *hand, handIds);
    discardFacts->Gather(*forBoard, *hand);
    return ScoreDiscard(card, forBoard, counts, *discardFacts);
}

int ComputerPlayer::ScoreDiscard(const CardPtr& card, const BoardPtr& forBoard, LeftCounts& counts,
                                 const DiscardFacts& facts) {
    if (!card || !forBoard) return 0;
    if (IsJoker(*card)) return 1000;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand) return 0;
    const auto& held = facts.held;
    const int value = RummyBoard::ValueForCard(card);
    const int rank = card->Rank();
    const PlayingCardSuit suit = card->Suit();

    if (ContractPending()) {
        PlayerId player = board->CurrentPlayer();
        int result = 10 - value;
        if (board->RankMeldLeftInContract(player) > 0) {
            int sameRank = 0;
            for (const auto& h : held) {
                if (h.rank == rank) ++sameRank;
            }
            if (sameRank == 2) result = 35 - value;
            else if (sameRank == 3) result = 110 - value;
        }
        if (board->SeriesMeldLeftInContract(player) > 0) {
            int near = 0;
            for (const auto& h : held) {
                if (h.suit == suit && Distance(h.rank, rank) < 4) ++near;
            }
            if (near >= 3) result += 100;
            else if (near == 2) result += 25;
        }
        return result;
    }

    if (difficulty == Vantrel::Difficulty::Easy) return 10;

    const int opponentCards = facts.opponentCards;
    const bool ace = rank == 1;
    int base = 0;
    int multiplier = 1;
    if (opponentCards < 4) {
        base = opponentCards == 1 ? value * -3 : value * -2;
        multiplier = 1;
    } else if (difficulty == Vantrel::Difficulty::Medium || opponentCards >= 8) {
        base = ace ? 40 : 2 * value;
        multiplier = 3;
    } else {
        base = ace ? 40 : -value;
        multiplier = 2;
    }

    const bool hardOrExpert = IsHardOrExpert(difficulty);
    const bool expert = difficulty == Vantrel::Difficulty::Expert;
    auto left = [&](int r, PlayingCardSuit s) { return counts.OfSuit(r, s); };
    auto leftOfRank = [&](int r) { return counts.OfRank(r); };
    // The cards that would extend a pair of neighbours of one suit at either end.
    auto endCounts = [&](int a, int b) {
        int lo = std::min(a, b);
        int hi = std::max(a, b);
        int below = lo >= 2 ? left(lo - 1, suit) : 0;
        int above = hi == 13 ? left(1, suit) : left(hi + 1, suit);
        return below + above;
    };

    int connections = 0;
    const int jokerWeight = 5 * counts.Jokers();
    // Another card of the hand of the same suit, at a distance from this one.
    auto suitConnection = [&](int heldRank) {
        int distance = Distance(heldRank, rank);
        if (distance == 2 && hardOrExpert) return 8 * left((heldRank + rank) / 2, suit);
        if (distance == 1) return 10 * endCounts(heldRank, rank);
        int lo = std::min(heldRank, rank);
        int hi = std::max(heldRank, rank);
        if (lo == 1 && hi == 13) return 10 * left(12, suit);
        if (lo == 1 && hi == 12) return 8 * left(13, suit);
        return 0;
    };
    const int s = static_cast<int>(suit);
    if (facts.grouped && rank >= 0 && rank < DiscardFacts::RANKS && s >= 0 && s < DiscardFacts::SUITS) {
        // The same sum over the other cards, read by group: those of the card's rank, then
        // the other ranks of its suit (the card itself among these, by its object).
        int sameRank = facts.heldOfRank[static_cast<std::size_t>(rank)];
        for (const auto& h : facts.heldOfSuit[static_cast<std::size_t>(s)]) {
            if (h.card == card.get()) {
                --sameRank;
            } else if (h.rank != rank) {
                connections += suitConnection(h.rank);
            }
        }
        if (sameRank > 0) connections += sameRank * (jokerWeight + 12 * leftOfRank(rank));
    } else {
        for (const auto& h : held) {
            if (h.card == card.get()) continue;
            if (h.rank == rank) {
                connections += jokerWeight + 12 * leftOfRank(rank);
            } else if (h.suit == suit) {
                connections += suitConnection(h.rank);
            }
        }
    }

    for (const auto& run : facts.runs) {
        if (run.suit != suit) continue;
        int lo = run.low;
        int hi = run.high;
        if (rank == lo - 2) connections += 9 * left(lo - 1, suit);
        else if (rank == hi + 2) connections += 9 * left(hi + 1, suit);
        else if (hi == 12 && rank == 1) connections += 9 * left(13, suit);
    }

    if (hardOrExpert) {
        for (const auto& top : facts.topDiscards) {
            if (top.rank == rank) {
                connections += 6 * leftOfRank(rank);
            } else if (expert && top.suit == suit) {
                int distance = Distance(top.rank, rank);
                int lo = std::min(top.rank, rank);
                int hi = std::max(top.rank, rank);
                if (distance == 2) connections += 14 * left((top.rank + rank) / 2, suit);
                else if (distance == 1) connections += 4 * endCounts(top.rank, rank);
                else if (lo == 1 && hi == 13) connections += 4 * left(12, suit);
                else if (lo == 1 && hi == 12) connections += 2 * left(13, suit);
            }
        }
    }
    return base + connections * multiplier;
}

// ----- Melds and layoffs --------------------------------------------------------------

ComputerPlayer::MeldMovePtr ComputerPlayer::ComputeMeldMove(const BoardPtr& forBoard) {
    UpdateDifficulty();
    if (!forBoard) return nullptr;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand) return nullptr;
    // The candidates hold the hand's own cards while they are scored; the one chosen
    // becomes a meld of copies below, as the hand analysis hands them out.
    MeldList melds = hand->ComputeMeldsOfOwnCards();
    MeldMoveList best;
    int bestScore = 0;
    auto consider = [&](const MeldMovePtr& candidate, int score) {
        if (best.empty() || score > bestScore) {
            best.assign(1, candidate);
            bestScore = score;
        } else if (score == bestScore) {
            best.push_back(candidate);
        }
    };

    if (ContractPending()) {
        AddContractMeld(CheckContractMelds(melds, forBoard), best);
    } else {
        MeldMoveList layoffs = hand->ComputePossibleLayoffs(*forBoard);
        for (const auto& layoff : layoffs) {
            int score = ScoreMeldMove(layoff, layoffs, melds, forBoard);
            if (score <= 0) continue;
            if (difficulty == Vantrel::Difficulty::Easy) score = CheckEasyMeldMiss(forBoard, layoff, score);
            consider(layoff, score);
        }
        // One move wraps candidate after candidate while they are scored; a candidate
        // kept among the best keeps it, and the next one gets a new move.
        MeldMovePtr move;
        for (const auto& meld : melds) {
            if (move) move->SetMeld(meld);
            else move = std::make_shared<MeldMove>(forBoard->CurrentPlayer(), meld);
            int score = ScoreMeldMove(move, layoffs, melds, forBoard);
            if (score <= 0) continue;
            if (difficulty == Vantrel::Difficulty::Medium) score = CheckMediumMeldMiss(forBoard, move, score);
            else if (difficulty == Vantrel::Difficulty::Easy) score = CheckEasyMeldMiss(forBoard, move, score);
            if (!best.empty() && score < bestScore) continue;
            consider(move, score);
            move = nullptr;
        }
    }

    return TakeBestMeldMove(best);
}

void ComputerPlayer::AddContractMeld(const MeldMovePtr& move, MeldMoveList& best) {
    switch (difficulty) {
        case Vantrel::Difficulty::Easy:
            if (move && Roll() < 75) best.push_back(move);
            break;
        case Vantrel::Difficulty::Medium: {
            int roll = Roll();
            if (move && roll < 90) best.push_back(move);
            break;
        }
        default:
            if (move) best.push_back(move);
            break;
    }
}

ComputerPlayer::MeldMovePtr ComputerPlayer::TakeBestMeldMove(const MeldMoveList& best) {
    if (best.empty()) return nullptr;
    MeldMovePtr chosen = best[static_cast<std::size_t>(Pick(static_cast<int>(best.size())))];
    if (chosen->Meld() && chosen->Meld()->Type() != MeldType::Layoff) {
        chosen->SetMeld(std::make_shared<RummyMeld>(*chosen->Meld()));
    }
    const auto& meld = chosen->Meld();
    if (meld && meld->UnmappedJokerCount() > 0) ComputerJokerMapping(chosen);
    return chosen;
}

int ComputerPlayer::ScoreMeldMove(const MeldMovePtr& move, const MeldMoveList& layoffs, const MeldList& melds,
                                  const BoardPtr& forBoard) {
    if (!move || !move->Meld() || !forBoard) return 0;
    const auto& meld = move->Meld();
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (hand && hand->Count() == meld->Count()) return 1500;

    int score = meld->Type() == MeldType::Layoff ? ScoreLayoff(move, layoffs, melds, forBoard)
                                                 : ScoreMeld(move, layoffs, melds, forBoard);
    if (IsHardOrExpert(difficulty)) {
        // Jokers that stand for a card nobody has thrown away may still be needed
        // elsewhere; early in a hand (few melds on the table) laying them costs.
        const auto& known = forBoard->KnownCards();
        const bool fewMelds = forBoard->Melds().size() <= 2;
        int wild = 0;
        for (const auto& card : *meld) {
            if (card->IsWildCard() && !(known && known->IsCardDiscarded(card->Rank(), card->Suit()))) ++wild;
            if (wild > 0 && fewMelds) score -= 100 * wild;
        }
    }
    return score;
}

int ComputerPlayer::ScoreMeld(const MeldMovePtr& move, const MeldMoveList& layoffs, const MeldList& /*melds*/,
                              const BoardPtr& forBoard) {
    const auto& meld = move->Meld();
    int value = RummyBoard::ValueForMeldMove(move);
    const int opponentCards = OpponentCards(*forBoard);
    const bool hardOrExpert = IsHardOrExpert(difficulty);
    const int multiplier = ValueMultiplier(opponentCards);
    int bonus = DrawnCardBonus(*meld);

    // Cards that could all go onto a table meld are better laid off.
    for (const auto& layoff : layoffs) {
        const auto& cards = layoff->Meld();
        if (!cards) continue;
        bool all = true;
        for (const auto& card : *meld) {
            if (!cards->ContainsCard(card)) {
                all = false;
                break;
            }
        }
        if (all) {
            value = -250;
            break;
        }
    }

    if (meld->Type() == MeldType::Rank || meld->Type() == MeldType::Unknown) {
        int wild = 0;
        if (difficulty == Vantrel::Difficulty::Expert && opponentCards >= 5) {
            for (const auto& card : *meld) {
                if (card->IsWildCard()) ++wild;
            }
        }
        int result = bonus - 7 * wild;
        if (!hardOrExpert) return result + value * multiplier;
        if (difficulty == Vantrel::Difficulty::Expert && wild > 1) {
            value = -200;
            return result + value * multiplier;
        }
        if (wild == 0 && meld->Count() == 4) result += 70;
        else if (wild == 0) result += 20;
        return result + value * multiplier;
    }

    if (meld->Type() == MeldType::Series) {
        const int lo = meld->LowRank();
        const int hi = meld->HighRank();
        int wild = 0;
        for (const auto& card : *meld) {
            if (!card->IsWildCard()) continue;
            ++wild;
            if ((card->Rank() == lo || card->Rank() == hi) && hardOrExpert) {
                value = -200;
                break;
            }
            bonus -= 5;
        }
        int result = 5 * meld->Count() + bonus;
        if (wild == 2 && difficulty != Vantrel::Difficulty::Easy) result -= 40;
        if (result + value > 0 && hardOrExpert) {
            const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
            if (hand) {
                for (const auto& h : *hand) {
                    if (h->Suit() != meld->SeriesSuit() || meld->ContainsCard(h)) continue;
                    if (h->Rank() == lo - 2 || h->Rank() == hi + 2) result += 15;
                    else if (h->Rank() == lo - 3 || h->Rank() == hi + 3) result += 12;
                }
            }
        }
        return result + value * multiplier;
    }

    return bonus + value * multiplier;
}

int ComputerPlayer::ScoreLayoff(const MeldMovePtr& move, const MeldMoveList& /*layoffs*/, const MeldList& melds,
                                const BoardPtr& forBoard) {
    const auto& layoff = move->Meld();
    int value = RummyBoard::ValueForMeldMove(move);
    const int opponentCards = OpponentCards(*forBoard);
    const bool hardOrExpert = IsHardOrExpert(difficulty);
    const int multiplier = ValueMultiplier(opponentCards);
    int result = DrawnCardBonus(*layoff);

    // Cards that also make melds of their own are worth less as a layoff, unless the
    // layoff holds exactly such a meld.
    for (const auto& candidate : melds) {
        bool all = true;
        for (const auto& card : *layoff) {
            if (candidate->ContainsCard(card)) result -= 5;
            else all = false;
        }
        if (all && candidate->Count() == layoff->Count()) value = 250;
    }

    auto target = forBoard->GetMeldForIdentifier(move->LayoffId());
    if (target && target->Type() == MeldType::Rank) {
        for (const auto& card : *layoff) {
            if (!card->IsWildCard()) {
                result += 20;
            } else if (difficulty != Vantrel::Difficulty::Expert) {
                result += 20;
            } else if (opponentCards > 2) {
                value = -100;
            }
        }
        return result + value * multiplier;
    }
    if (target && target->Type() == MeldType::Series) {
        const int lo = layoff->LowRank();
        const int hi = layoff->HighRank();
        if (hardOrExpert) {
            const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
            if (hand) {
                for (const auto& h : *hand) {
                    if (h->Suit() != target->SeriesSuit() || layoff->ContainsCard(h)) continue;
                    if (h->Rank() == lo - 2 || h->Rank() == hi + 2) result += 12;
                    else if (h->Rank() == lo - 3 || h->Rank() == hi + 3) result += 10;
                }
            }
        }
        bool natural = false;
        for (const auto& card : *layoff) {
            if (card->IsWildCard()) result -= 10;
            else natural = true;
        }
        if (!natural && opponentCards >= 4 && difficulty != Vantrel::Difficulty::Easy) value = -100;
        return result + value * multiplier;
    }
    return result + value * multiplier;
}

int ComputerPlayer::CheckEasyMeldMiss(const BoardPtr& forBoard, const MeldMovePtr& move, int score) {
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    int cards = hand ? hand->Count() : 0;
    int result = score;
    if (random.Next() % 100 < baseChance + 3 * cards) result = 0;
    if (move->Meld() && move->Meld()->Type() == MeldType::Layoff) {
        if (random.Next() % 100 < 5 * static_cast<int>(forBoard->Melds().size()) + 12) result = 0;
    }
    return result;
}

int ComputerPlayer::CheckMediumMeldMiss(const BoardPtr& forBoard, const MeldMovePtr& /*move*/, int score) {
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    int cards = hand ? hand->Count() : 0;
    return random.Next() % 100 < 2 * cards ? 0 : score;
}

// ----- Contract search ----------------------------------------------------------------

ComputerPlayer::MeldMovePtr ComputerPlayer::CheckContractMelds(const MeldList& melds, const BoardPtr& forBoard) {
    if (!forBoard || !board) return nullptr;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand) return nullptr;
    return CheckContractMelds(*hand, melds, *forBoard);
}

ComputerPlayer::MeldMovePtr ComputerPlayer::CheckContractMelds(const RummyHand& hand, const MeldList& melds,
                                                               const RummyBoard& forBoard) {
    if (!board) return nullptr;
    const PlayerId player = board->CurrentPlayer();
    ContractSearch search(hand, forBoard.RankMeldLeftInContract(player), forBoard.SeriesMeldLeftInContract(player));
    for (const auto& meld : melds) {
        if (search.IsEligible(*meld) && search.StartsCompletion(*meld)) {
            return std::make_shared<MeldMove>(forBoard.CurrentPlayer(), meld);
        }
    }
    return nullptr;
}

// ----- Joker placement ----------------------------------------------------------------

ComputerPlayer::CardPtr ComputerPlayer::ChooseJokerMapping(const std::vector<CardPtr>& options) {
    if (options.empty()) return nullptr;
    if (IsHardOrExpert(difficulty) && board && board->KnownCards()) {
        std::vector<CardPtr> unseen;
        for (const auto& option : options) {
            if (board->KnownCards()->IsCardLeft(option->Rank(), option->Suit())) unseen.push_back(option);
        }
        if (!unseen.empty()) return unseen[static_cast<std::size_t>(Pick(static_cast<int>(unseen.size())))];
    }
    return options[static_cast<std::size_t>(Pick(static_cast<int>(options.size())))];
}

void ComputerPlayer::ComputerJokerMapping(const MeldMovePtr& move) {
    if (!move || !move->Meld()) return;
    const auto& meld = move->Meld();
    auto firstUnmapped = [](const RummyMeld& m) -> CardPtr {
        const auto& jokers = m.UnmappedJokers();
        return jokers && jokers->Count() > 0 ? jokers->Item(0) : nullptr;
    };

    if (meld->Type() == MeldType::Layoff) {
        auto target = board ? board->GetMeldForIdentifier(move->LayoffId()) : nullptr;
        if (!target) return;
        RummyMeld combined(*target);
        for (const auto& card : *meld) combined.AppendCard(card->Copy());
        // Each round maps one joker of the layoff; a joker without any place ends the
        // placement rather than looping (hand analysis never offers such a candidate).
        for (int guard = 0; firstUnmapped(combined) && guard < meld->Count() + 1; ++guard) {
            CardPtr joker = firstUnmapped(*meld);
            if (!joker) break;
            auto options = combined.GetPossibleMappings(joker);
            CardPtr choice = ChooseJokerMapping(options);
            if (!choice) break;
            meld->ApplyWildTransform(joker, choice->Rank(), choice->Suit());
            for (const auto& card : combined) {
                if (card->UniqueId() == joker->UniqueId() && card->Suit() == PlayingCardSuit::Jokers) {
                    combined.ApplyWildTransform(card, choice->Rank(), choice->Suit());
                    break;
                }
            }
        }
        // A joker whose place on the target is certain was mapped by the combined meld
        // itself (a gap in a run): the layoff's joker takes that same place, so that it
        // reaches the table placed and committed like any other.
        for (const auto& joker : std::vector<CardPtr>(meld->Cards())) {
            if (joker->Suit() != PlayingCardSuit::Jokers) continue;
            for (const auto& card : combined) {
                if (card->UniqueId() == joker->UniqueId() && card->Type() == CardLibrary::CardType::Wild) {
                    meld->ApplyWildTransform(joker, card->Rank(), card->Suit());
                    break;
                }
            }
        }
        return;
    }

    for (int guard = 0; firstUnmapped(*meld) && guard < meld->Count() + 1; ++guard) {
        CardPtr joker = firstUnmapped(*meld);
        auto options = meld->GetPossibleMappings(joker);
        CardPtr choice = ChooseJokerMapping(options);
        if (!choice) break;
        meld->ApplyWildTransform(joker, choice->Rank(), choice->Suit());
    }
}

// ----- Joker swaps --------------------------------------------------------------------

std::shared_ptr<SwapMove> ComputerPlayer::ComputeSwapMove(const BoardPtr& forBoard) {
    // Taking back a joker for the natural card it stands for is nearly always worth it:
    // the candidates are the swaps the board allows for the current player's natural
    // cards; a random one is taken, always at Hard and Expert, at Easy on a roll of 74 or
    // less and at Medium on a roll of 89 or less.
    if (!forBoard) return nullptr;
    const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer());
    if (!hand) return nullptr;
    // Only a joker on the table can be swapped for, and only for the card whose face it
    // shows (what the board's test asks of every meld): the faces are gathered once.
    std::array<std::uint64_t, 4> jokerFaces{};
    bool jokerOnTable = false;
    for (const auto& meld : forBoard->Melds()) {
        if (!meld) continue;
        for (const auto& card : *meld) {
            if (!card || !card->IsWildCard()) continue;
            jokerOnTable = true;
            const int suit = static_cast<int>(card->Suit());
            const int rank = card->Rank();
            if (suit >= 0 && suit < 4 && rank >= 0 && rank < 64) jokerFaces[static_cast<std::size_t>(suit)] |= 1ull << rank;
        }
    }
    if (!jokerOnTable) return nullptr;
    auto showsFace = [&jokerFaces](const PlayingCard& card) {
        const int suit = static_cast<int>(card.Suit());
        const int rank = card.Rank();
        return suit >= 0 && suit < 4 && rank >= 0 && rank < 64 &&
               (jokerFaces[static_cast<std::size_t>(suit)] >> rank & 1ull) != 0;
    };
    std::vector<std::shared_ptr<SwapMove>> candidates;
    for (const auto& card : *hand) {
        if (card->IsWildCard() || !showsFace(*card) || !forBoard->IsValidSwap(card)) continue;
        auto swap = forBoard->GetSwapMove(card);
        if (swap) candidates.push_back(swap);
    }
    if (candidates.empty()) return nullptr;
    auto chosen = candidates[static_cast<std::size_t>(Pick(static_cast<int>(candidates.size())))];
    switch (difficulty) {
        case Vantrel::Difficulty::Easy:
            return Roll() <= 74 ? chosen : nullptr;
        case Vantrel::Difficulty::Medium:
            return Roll() <= 89 ? chosen : nullptr;
        default:
            return chosen;
    }
}

}  // namespace Vantrel
