// Seeded self-play on the board: a random mover that offers only what the board's own
// queries allow (draw options, candidate melds of the hand, layoffs the board accepts,
// joker swaps, powerup jokers, contract undo, discards) plays whole games in every mode
// and checks after every move that no card is lost or doubled, that every hand holds the
// cards the moves gave it, that the stage moves as the turn rules say, and that each
// hand is scored from the table and the hands as they are at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/board_test_support.h"

namespace {

using BoardTest::BoardFixture;
using BoardTest::MakeConfig;
using CardLibrary::CardCollection;
using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Vantrel::DrawType;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::GameType;
using Vantrel::MeldMove;
using Vantrel::MeldType;
using Vantrel::PlayerId;
using Vantrel::RummyBoard;
using Vantrel::RummyMeld;
using CardPtr = std::shared_ptr<PlayingCard>;
using MeldPtr = std::shared_ptr<RummyMeld>;

/// A hand that neither empties nor blocks within this many moves is stuck.
constexpr int kMovesPerHandLimit = 3000;
/// Standard games last until a total reaches 250; a game still running after this many
/// hands is cut short (it has been checked move by move all the same).
constexpr int kHandsPerGameLimit = 12;

// One self-play run: the mode and type of the board, how many games to play and the seed for both
// random streams. The test builds a new SelfPlay for each game and adds up what they report. The
// name becomes part of the gtest name, so it must be unique and made of letters, digits or
// underscores.
struct SelfPlayCase {
    const char* name;
    GameMode mode;
    GameType type;
    int games;
    std::uint64_t seed;
};

/// Plays one game on a board and checks it after every move. Failures are reported
/// through gtest with the game, hand and move where they happened.
class SelfPlay {
public:
    // The mover takes its choices from a generator of its own, started from moverSeed, and not
    // from Platform::Random, which the test seeds separately. Inside the initialiser list setup
    // means the parameter, which hides the member of the same name.
    SelfPlay(const SelfPlayCase& setup, std::uint64_t moverSeed)
        : setup(setup), rng(moverSeed), board(std::make_shared<RummyBoard>(MakeConfig(setup.mode, setup.type))) {
        // Saving after every move is the saved-game codec's business and would take most
        // of the run's time; a board that never saves applies every rule the same way.
        board->SetIsComputerBoard(true);
    }

    /// Plays until the game is over (or the hand limit); false when a check failed.
    bool PlayGame() {
        const int seats = board->PlayerCount();
        totals.assign(static_cast<std::size_t>(seats), 0);
        // The Standard tutorial does not start from nothing, so the expected totals begin at 50
        // and 10; the running sums in ScoreHand build on them.
        if (setup.type == GameType::Tutorial && setup.mode == GameMode::Standard) totals = {50, 10};
        EXPECT_EQ(board->PlayerScores(), totals);
        for (int hand = 0; hand < kHandsPerGameLimit && board->Stage() != GameStage::GameOver; ++hand) {
            if (!PlayHand()) return false;
        }
        // EXPECT failures do not stop the code, so a game that ran to its end may still have
        // failed; this turns such a failure into false.
        return !::testing::Test::HasFailure();
    }

    // Counts calls of Check, so the deal, the upturn and a rearranged hand are included and
    // scoring a hand is not.
    int MovesPlayed() const { return movesPlayed; }
    /// How many moves of each kind ("draw", "swap", ...) were checked.
    const std::map<std::string, int>& MovesByKind() const { return movesByKind; }
    // False for a game cut short by the hand limit, which is not an error.
    bool Finished() const { return board->Stage() == GameStage::GameOver; }

private:
    // Runs one hand in fixed order: deal, upturn, turns until HandOver, scoring. It expects the
    // board in the Deal stage, and unless the game is won ScoreHand leaves it there for the next
    // call.
    bool PlayHand() {
        EXPECT_EQ(board->Stage(), GameStage::Deal);
        // Read before the deal, which moves the dealer on. Before the first hand it is None, and
        // then any dealer is accepted.
        const PlayerId previousDealer = board->Dealer();
        // The powerup tutorial deal is a deal of its own in Standard mode, always dealt by
        // seat Two; give it a turn now and then.
        const bool powerupDeal = setup.mode == GameMode::Standard && rng.Next(8) == 0;
        auto deal = powerupDeal ? board->StartPowerupTutorialHand() : board->StartNewHand();
        if (!deal) {
            ADD_FAILURE() << "no deal move";
            return false;
        }
        // The expected cards belong to one hand: the new deal brings its own deck, and powerup
        // jokers of the last hand are gone with the old one.
        deckCards.clear();
        powerupJokers.clear();
        // The deal move still lists the full pack of 52 cards and two jokers, although the board
        // has already handed some of them out. These identifiers are what Check later compares the
        // board with.
        for (const auto& card : *deal->Deck()) deckCards.push_back(card->UniqueId());
        EXPECT_EQ(deckCards.size(), 54u);
        EXPECT_EQ(deal->HandCount(), setup.mode == GameMode::ThreePlayers ? 7 : 10);
        if (powerupDeal) {
            EXPECT_EQ(board->Dealer(), PlayerId::Two);
        } else if (previousDealer != PlayerId::None) {
            EXPECT_EQ(board->Dealer(), board->NextPlayer(previousDealer));
        }
        EXPECT_EQ(board->Stage(), GameStage::UpTurn);
        EXPECT_EQ(board->CurrentPlayer(), board->Dealer());
        // Must be set before the first Check, which compares every hand with these sizes. From
        // here on they change only through Size, next to the move that causes the change.
        expectedHandSizes.assign(static_cast<std::size_t>(board->PlayerCount()), deal->HandCount());
        if (!Check("deal")) return false;

        // Remembered because the board turns this card by itself and the tracker is not told.
        // Check leaves it out of the tracker comparison until somebody draws it.
        upturnCard = board->DiscardUpturnCard()->Card()->UniqueId();
        EXPECT_EQ(board->Stage(), GameStage::Draw);
        EXPECT_EQ(board->CurrentPlayer(), board->NextPlayer(board->Dealer()));
        EXPECT_EQ(board->DiscardPile()->Count(), 1);
        if (!Check("upturn")) return false;

        // The counter advances once per turn, not once per checked move, so the limit is a
        // generous guard against a hand that goes on for ever.
        for (int moves = 0; board->Stage() != GameStage::HandOver; ++moves) {
            if (moves > kMovesPerHandLimit) {
                ADD_FAILURE() << "the hand does not end";
                return false;
            }
            if (!PlayTurn()) return false;
        }
        return ScoreHand();
    }

    /// One turn of the current player: perhaps a powerup joker, a draw, meld-stage
    /// actions, and a discard unless a meld ended the hand.
    bool PlayTurn() {
        // Kept for the whole turn, since the board changes its current player with the discard or
        // as soon as the hand is over.
        const PlayerId mover = board->CurrentPlayer();
        EXPECT_EQ(board->Stage(), GameStage::Draw);
        // The order of the conditions matters for replay: a random number is used up only when the
        // joker is allowed.
        if (board->CanAddJoker(mover) && rng.Next(20) == 0) {
            if (!Powerup(mover)) return false;
            EXPECT_EQ(board->Stage(), GameStage::Draw);
            // A powerup is not a draw. The turn must still be in the Draw stage, with no draw
            // recorded, so the normal draw follows.
            EXPECT_TRUE(board->DrawMoves().empty());
        }

        if (mover == PlayerId::One && rng.Next(6) == 0) {
            // The person rearranges the hand; the board keeps that order until a draw
            // finds the hand sorted again.
            const auto hand = board->HandForPlayer(mover);
            // Next(n) gives 0 to n - 1 and so needs a hand with cards. That holds here, because an
            // empty hand would already have ended the hand.
            const auto card = hand->Item(rng.Next(hand->Count()));
            // One more than the count, so the position behind the last card can be chosen too.
            board->MoveCardToIndex(mover, card, rng.Next(hand->Count() + 1));
            if (!Check("rearrangement")) return false;
        }

        std::vector<std::shared_ptr<Vantrel::DrawMove>> draws;
        for (const auto& draw : board->GetPossibleDrawMoves()) {
            EXPECT_EQ(draw->Player(), mover);
            // A draw move without a card cannot be played and is skipped. An empty list is still a
            // failure even with the deck used up, since the pile holds at least the upturn or the
            // last discard when a turn starts.
            if (draw->Card()) draws.push_back(draw);
        }
        if (draws.empty()) {
            ADD_FAILURE() << "nothing to draw";
            return false;
        }
        const auto draw = draws[static_cast<std::size_t>(rng.Next(static_cast<int>(draws.size())))];
        // Both counts are taken before the move, because the board changes its piles in place.
        const int deckBefore = board->Deck()->Count();
        const int pileBefore = board->DiscardPile()->Count();
        board->ApplyMove(draw);
        ++Size(mover);
        if (draw->Card()->UniqueId() == upturnCard) upturnCard = {};  // from now on tracked like any card
        EXPECT_EQ(board->Stage(), GameStage::Meld);
        // The meld count belongs to the turn and starts again at 0 with the draw. Discard relies
        // on it to tell whether the mover has melded.
        EXPECT_EQ(board->MeldCount(), 0);
        // Without an order of the person's own, the hand must be back in sorted order after the
        // draw.
        if (mover == PlayerId::One && !board->PlayerSort()) {
            EXPECT_EQ(board->HandForPlayer(mover)->ToShortString(), BoardTest::SortedText(*board->HandForPlayer(mover)));
        }
        if (draw->DrawType() == DrawType::Deck) {
            EXPECT_EQ(board->Deck()->Count(), deckBefore - 1);
            // DrawnCard is set only by a draw from the discard pile. It is the card that Discard
            // must not put straight back, and a card from the deck carries no such limit.
            EXPECT_EQ(board->DrawnCard(), nullptr);
        } else {
            EXPECT_EQ(board->DiscardPile()->Count(), pileBefore - 1);
            EXPECT_TRUE(board->DrawnCard() && board->DrawnCard()->UniqueId() == draw->Card()->UniqueId());
        }
        if (!Check("draw", true)) return false;

        // Allows one undo per turn, so the mover does not spend its actions laying and taking back
        // the same melds.
        bool undone = false;
        // At most six attempts, successful or not. The stage is part of the condition because a
        // meld or layoff can empty the hand and end it at once.
        for (int action = 0; action < 6 && board->Stage() == GameStage::Meld; ++action) {
            // Of the ten values 0 to 3 lay a meld, 4 and 5 lay off, 6 swaps, 7 undoes, 8 may add a
            // joker and 9 ends the actions. After an undo a 7 falls through to the joker branch
            // and acts like an 8.
            const int choice = rng.Next(10);
            bool acted = false;
            if (choice < 4) {
                acted = LayMeld(mover);
            } else if (choice < 6) {
                acted = LayOff(mover);
            } else if (choice < 7) {
                acted = Swap(mover);
            } else if (choice < 8 && !undone) {
                acted = undone = Undo(mover);
            } else if (choice < 9 && board->CanAddJoker(mover) && rng.Next(4) == 0) {
                acted = Powerup(mover);
            }
            // The actions return false both when nothing was possible and when a check failed.
            // Only the second must end the game, and gtest's own state tells them apart.
            if (::testing::Test::HasFailure()) return false;
            if (!acted && choice >= 9) break;
        }
        // A meld has emptied a hand, so there is no discard and no current player left to make
        // one.
        if (board->Stage() == GameStage::HandOver) return true;
        EXPECT_EQ(board->Stage(), GameStage::Meld);
        return Discard(mover);
    }

    // Lays a random valid meld from the hand. False without a recorded failure means that there
    // was none to lay.
    bool LayMeld(PlayerId mover) {
        std::vector<MeldPtr> candidates;
        for (const auto& meld : board->HandForPlayer(mover)->ComputePossibleMelds()) {
            // The computed list is filtered first, so that an invalid meld after PlaceJokers can
            // be blamed on the placing.
            if (meld->IsValidMeld()) candidates.push_back(meld);
        }
        if (candidates.empty()) return false;
        auto meld = candidates[static_cast<std::size_t>(rng.Next(static_cast<int>(candidates.size())))];
        PlaceJokers(*meld);
        if (!meld->IsValidMeld()) {
            ADD_FAILURE() << "placing the jokers spoiled " << meld->ToString();
            return false;
        }
        auto move = std::make_shared<MeldMove>(mover, meld);
        // Taken before the move, as the hand shrinks by exactly the cards in the meld.
        const int cards = meld->Count();
        const std::size_t tableBefore = board->Melds().size();
        board->ApplyMove(move);
        Size(mover) -= cards;
        EXPECT_EQ(board->Melds().size(), tableBefore + 1);
        // Compares pointers: the meld that was offered is itself put on the table, which is why it
        // can be examined further after the move.
        EXPECT_EQ(board->Melds().back(), meld);
        EXPECT_EQ(meld->Player(), mover);
        EXPECT_TRUE(meld->WildMaps().empty());
        // Once on the table the jokers have fixed places: no mapping is pending and no card is
        // still of the Wild type.
        for (const auto& card : *meld) EXPECT_NE(card->Type(), CardType::Wild) << card->ToShortString();
        AfterMeld(move);
        return Check("meld", true);
    }

    /// Chooses where the meld's free jokers stand, as the person does in the joker choice.
    void PlaceJokers(RummyMeld& meld) {
        // Placing a joker should take it off the unmapped list. The guard ends the loop after four
        // rounds if that does not happen.
        for (int guard = 0; guard < 4 && meld.UnmappedJokers()->Count() > 0; ++guard) {
            const auto joker = meld.UnmappedJokers()->Cards().front();
            const auto places = meld.GetPossibleMappings(joker);
            // A joker without a place stays as it is; the caller tests the validity of the meld
            // next.
            if (places.empty()) return;
            const auto& place = places[static_cast<std::size_t>(rng.Next(static_cast<int>(places.size())))];
            meld.ApplyWildTransform(joker, place->Rank(), place->Suit());
        }
    }

    // Adds cards from the hand to a meld already on the table. The hand proposes the layoffs and
    // the board is asked independently whether the target takes them, so the two have to agree
    // before one is played.
    bool LayOff(PlayerId mover) {
        const bool contractMode = setup.mode == GameMode::Contract;
        const bool contractMet = board->ContractMet()[static_cast<std::size_t>(mover)];
        std::vector<std::shared_ptr<MeldMove>> allowed;
        for (const auto& move : board->HandForPlayer(mover)->ComputePossibleLayoffs(*board)) {
            const auto target = board->GetMeldForIdentifier(move->LayoffId());
            if (!target) {
                ADD_FAILURE() << "a layoff names no table meld";
                return false;
            }
            bool takesAll = false;
            // The board must name the proposed target among the melds that take the whole group of
            // cards; accepting it on some other meld is not enough.
            for (const auto& meld : board->GetPossibleMeldsForLayoff(move->Meld())) takesAll |= meld == target;
            // In the contract mode a player who has not met the contract may add only to melds of
            // their own.
            const bool mayUse = !contractMode || contractMet || target->Player() == mover;
            if (takesAll && mayUse) {
                EXPECT_TRUE(board->IsValidLayoff(move->Meld())) << move->ToString();
                allowed.push_back(move);
            }
        }
        if (allowed.empty()) return false;
        const auto move = allowed[static_cast<std::size_t>(rng.Next(static_cast<int>(allowed.size())))];
        const auto target = board->GetMeldForIdentifier(move->LayoffId());
        const int targetBefore = target->Count();
        // Written down before the move, because afterwards the target already contains the new
        // cards. Check prints the last such text when something fails later.
        const std::string layoffText = target->ToShortString() + " + " + move->Meld()->ToShortString();
        lastLayoff = layoffText;
        const int cards = move->Meld()->Count();
        const std::size_t tableBefore = board->Melds().size();
        board->ApplyMove(move);
        Size(mover) -= cards;
        // A layoff makes an existing meld longer and must not create another one.
        EXPECT_EQ(board->Melds().size(), tableBefore);
        EXPECT_EQ(target->Count(), targetBefore + cards) << layoffText << " gave " << target->ToShortString();
        AfterMeld(move);
        return Check("layoff", true);
    }

    /// What every meld move leaves behind: the contract flag and the stage.
    void AfterMeld(const std::shared_ptr<MeldMove>& move) {
        EXPECT_GE(board->MeldCount(), 1);
        const auto seat = static_cast<std::size_t>(move->Player());
        // The move itself reports that it completed the contract. The local flag then has to be
        // clear, as a contract can be completed only once per hand, and it is set until ScoreHand
        // clears it.
        if (move->CompletedContract()) {
            EXPECT_TRUE(board->HasMetContract(move->Player()));
            EXPECT_FALSE(contractCompleted[seat]) << "a contract is completed twice in one hand";
            contractCompleted[seat] = true;
        }
        // Compared after every meld and layoff, so a flag the board sets without reporting it on
        // the move is caught as well.
        EXPECT_EQ(board->ContractMet()[seat], contractCompleted[seat]);
        bool anEmptyHand = false;
        // Looks at all the hands and not just the mover's, since any empty hand ends play.
        for (const auto& hand : board->PlayerHands()) anEmptyHand |= hand->Count() == 0;
        EXPECT_EQ(board->Stage(), anEmptyHand ? GameStage::HandOver : GameStage::Meld);
        if (anEmptyHand) {
            EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
        }
    }

    // Trades a natural card from the hand for a joker on the table. One card leaves and one
    // arrives, so the expected hand size stays the same.
    bool Swap(PlayerId mover) {
        std::vector<std::shared_ptr<Vantrel::SwapMove>> swaps;
        for (const auto& card : *board->HandForPlayer(mover)) {
            // Jokers in the hand are passed over, as swapping one joker for another would change
            // nothing.
            if (card->Suit() == PlayingCardSuit::Jokers || !board->IsValidSwap(card)) continue;
            auto swap = board->GetSwapMove(card);
            // IsValidSwap and GetSwapMove answer the same question, so a yes from one and no move
            // from the other is a failure.
            if (!swap) {
                ADD_FAILURE() << "IsValidSwap without a swap move for " << card->ToShortString();
                return false;
            }
            swaps.push_back(swap);
        }
        if (swaps.empty()) return false;
        const auto swap = swaps[static_cast<std::size_t>(rng.Next(static_cast<int>(swaps.size())))];
        // The identifier and the meld are looked up before the move, while the joker is still on
        // the table, so that both can be found again afterwards.
        const auto jokerId = swap->Joker()->UniqueId();
        const auto meld = board->GetMeldForIdentifier(swap->MeldId());
        board->ApplyMove(swap);
        EXPECT_EQ(board->Stage(), GameStage::Meld);
        EXPECT_TRUE(meld->ContainsCard(swap->Card()));
        const auto joker = board->HandForPlayer(mover)->GetCardAtIndex(board->HandForPlayer(mover)->IndexOfCard(swap->Joker()));
        if (!joker || joker->UniqueId() != jokerId) {
            ADD_FAILURE() << "the swapped joker is not in the hand";
            return false;
        }
        // Back in the hand the joker must have lost the rank and suit it stood for and be a plain
        // joker again.
        EXPECT_EQ(joker->Type(), CardType::Regular);
        EXPECT_EQ(joker->Suit(), PlayingCardSuit::Jokers);
        // Hand points are not compared here; the next draw, meld, layoff or discard does that.
        return Check("swap");
    }

    // Takes back the mover's melds in the contract mode, as long as the contract is not met. The
    // random one in three comes last, so no number is used up when an undo is not possible.
    bool Undo(PlayerId mover) {
        if (setup.mode != GameMode::Contract || board->ContractMet()[static_cast<std::size_t>(mover)] ||
            !board->HasMeldedCards(mover) || rng.Next(3) != 0) {
            return false;
        }
        int cards = 0;
        std::size_t kept = 0;
        for (const auto& meld : board->Melds()) {
            if (meld->Player() == mover) {
                // The whole meld returns to the hand, so cards added to it by a layoff count too.
                // Melds of other seats must stay, and kept is how many there should be.
                cards += meld->Count();
            } else {
                ++kept;
            }
        }
        board->ApplyMove(std::make_shared<Vantrel::UndoMove>(mover));
        Size(mover) += cards;
        EXPECT_EQ(board->Melds().size(), kept);
        EXPECT_FALSE(board->HasMeldedCards(mover));
        EXPECT_EQ(board->Stage(), GameStage::Meld);
        return Check("undo");
    }

    // Gives the mover an extra joker. It is called from both the Draw and the Meld stage, and in
    // either case the stage must not change.
    bool Powerup(PlayerId mover) {
        const GameStage stage = board->Stage();
        auto move = std::make_shared<Vantrel::PowerupMove>(mover, Vantrel::PowerupType::Joker);
        move->SetCard(std::make_shared<PlayingCard>(2, PlayingCardSuit::Jokers));
        // Registered before the move, because Check expects the pack plus these jokers: after one
        // powerup the board has to hold 55 cards.
        powerupJokers.push_back(move->Card()->UniqueId());
        board->ApplyMove(move);
        ++Size(mover);
        EXPECT_EQ(board->Stage(), stage);
        EXPECT_TRUE(board->HasJokerPowerup());
        // CanAddJoker must now refuse, and both callers ask it first, so the mover cannot add
        // another joker straight away.
        EXPECT_FALSE(board->CanAddJoker(mover));
        return Check("powerup");
    }

    // Ends the turn with a random card the rules let go, then works out for itself whether the
    // hand is over.
    bool Discard(PlayerId mover) {
        const auto hand = board->HandForPlayer(mover);
        std::vector<CardPtr> choices;
        for (const auto& card : *hand) {
            // The card just taken from the discard pile goes back only as the last card.
            if (board->DrawnCard() && board->DrawnCard()->UniqueId() == card->UniqueId() && hand->Count() > 1) continue;
            choices.push_back(card);
        }
        if (choices.empty()) {
            ADD_FAILURE() << "nothing to discard";
            return false;
        }
        const auto card = choices[static_cast<std::size_t>(rng.Next(static_cast<int>(choices.size())))];
        // Both facts decide whether the hand is blocked and are read before the move, which passes
        // the turn on.
        const bool deckEmpty = board->Deck()->Count() == 0;
        const bool melded = board->MeldCount() > 0;
        board->ApplyMove(std::make_shared<Vantrel::DiscardMove>(mover, card));
        --Size(mover);
        EXPECT_EQ(board->DiscardPile()->GetLastCard()->UniqueId(), card->UniqueId());
        // hand still points to the board's own hand, so its count is the one after the discard. An
        // empty deck alone does not end the hand: it is blocked only if the mover has not melded
        // in this turn, and otherwise play goes on from the pile.
        const bool over = hand->Count() == 0 || (deckEmpty && !melded);
        if (over) {
            EXPECT_EQ(board->Stage(), GameStage::HandOver);
            EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
        } else {
            EXPECT_EQ(board->Stage(), GameStage::Draw);
            EXPECT_EQ(board->CurrentPlayer(), board->NextPlayer(mover));
        }
        return Check("discard", true);
    }

    /// Scores the hand and checks the totals, the winner and the next stage.
    bool ScoreHand() {
        const bool contractMode = setup.mode == GameMode::Contract;
        const int seats = board->PlayerCount();
        const int handsBefore = board->ScoreCard()->HandCount();
        // The table is valued before EndHand. Each meld is asked for every seat's share, because
        // one meld can hold cards laid by several seats.
        std::vector<int> tableValue(static_cast<std::size_t>(seats), 0);
        for (const auto& meld : board->Melds()) {
            for (int seat = 0; seat < seats; ++seat) {
                tableValue[static_cast<std::size_t>(seat)] += meld->ComputeMeldValueForPlayer(static_cast<PlayerId>(seat));
            }
        }
        board->EndHand();
        EXPECT_EQ(board->ScoreCard()->HandCount(), handsBefore + 1);
        const auto score = board->ScoreCard()->HandScores().back();
        for (int seat = 0; seat < seats; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            // The hands keep their cards through EndHand, so the deadwood can be computed
            // afterwards from the same cards that were scored.
            const int deadwood = RummyBoard::ComputeDeadwoodForCards(*board->PlayerHands()[i]);
            EXPECT_EQ(score->HandPoints()[i], deadwood) << "seat " << seat;
            EXPECT_EQ(score->MeldPoints()[i], contractMode ? 0 : tableValue[i]) << "seat " << seat;
            // With 30 on the table and 5 in hand a seat gains 25 in the other modes and 5 in the
            // contract mode, where a low total is the aim.
            totals[i] += contractMode ? deadwood : tableValue[i] - deadwood;
        }
        EXPECT_EQ(board->PlayerScores(), totals);

        PlayerId expectedWinner = PlayerId::None;
        if (contractMode) {
            // The contract mode has no winner before the fourth hand, however far apart the totals
            // are.
            if (board->ScoreCard()->HandCount() >= 4) {
                int low = 0;
                // The strict comparison keeps the lower seat in a tie: with 40 and 40, low stays
                // 0.
                for (int seat = 1; seat < seats; ++seat) low = totals[static_cast<std::size_t>(seat)] < totals[static_cast<std::size_t>(low)] ? seat : low;
                expectedWinner = static_cast<PlayerId>(low);
            }
        } else {
            int high = -1;
            for (int seat = 0; seat < seats; ++seat) {
                const int total = totals[static_cast<std::size_t>(seat)];
                // Only totals of at least 250 compete, the highest wins, and again an equal total
                // does not displace the lower seat.
                if (total >= 250 && (high < 0 || total > totals[static_cast<std::size_t>(high)])) high = seat;
            }
            if (high >= 0) expectedWinner = static_cast<PlayerId>(high);
        }
        EXPECT_EQ(board->Winner(), expectedWinner);
        EXPECT_EQ(board->Stage(), expectedWinner == PlayerId::None ? GameStage::Deal : GameStage::GameOver);
        EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
        // A contract counts for one hand only, so the flags are cleared for the next one. This
        // also fits the list to the real number of seats.
        contractCompleted.assign(static_cast<std::size_t>(seats), false);
        return !::testing::Test::HasFailure();
    }

    // Returns a reference, so callers adjust the expected size in place. The player must be a real
    // seat and not None, and the hand must have been dealt.
    int& Size(PlayerId player) { return expectedHandSizes[static_cast<std::size_t>(player)]; }

    /// Every card of the deal and every powerup joker exactly once on the board, each
    /// in a plain state off the table and grouped with its layer on it; hand sizes as
    /// the moves made them; the tracker's pile the board's pile. With `pointsFresh` (after
    /// draws, melds and discards) the hand points are the hands' deadwood.
    bool Check(const char* after, bool pointsFresh = false) {
        // Counted before anything is checked, so the number in a failure message points to the
        // check that failed.
        ++movesPlayed;
        ++movesByKind[after];
        const int seats = board->PlayerCount();
        std::vector<Platform::Uuid> seen;
        // Collects the identifiers for the count of cards and checks the state in the same pass: a
        // card off the table must be regular and carry group 0.
        auto offTable = [&](const CardCollection& cards, const char* where) {
            for (const auto& card : cards) {
                seen.push_back(card->UniqueId());
                EXPECT_EQ(card->Type(), CardType::Regular) << card->ToShortString() << " in " << where << " after " << after;
                EXPECT_EQ(card->Group(), 0) << card->ToShortString() << " in " << where << " after " << after;
            }
        };
        offTable(*board->Deck(), "the deck");
        offTable(*board->DiscardPile(), "the discard pile");
        for (int seat = 0; seat < seats; ++seat) {
            const auto& hand = *board->PlayerHands()[static_cast<std::size_t>(seat)];
            offTable(hand, "a hand");
            EXPECT_EQ(hand.Count(), expectedHandSizes[static_cast<std::size_t>(seat)]) << "seat " << seat << " after " << after;
        }
        for (const auto& meld : board->Melds()) {
            for (const auto& card : *meld) {
                seen.push_back(card->UniqueId());
                // On the table the group runs from 1 to the number of seats, so a 0 would be a
                // card laid without an owner.
                EXPECT_GE(card->Group(), 1) << meld->ToString() << " after " << after;
                EXPECT_LE(card->Group(), seats) << meld->ToString() << " after " << after;
            }
            RummyMeld trial(*meld);  // the validity check sorts a run: keep the table's order
            EXPECT_TRUE(trial.IsValidMeld()) << meld->ToString() << " after " << after;
        }
        std::vector<Platform::Uuid> expected = deckCards;
        expected.insert(expected.end(), powerupJokers.begin(), powerupJokers.end());
        // Both lists are sorted and compared as a whole, so a lost, a doubled and a foreign card
        // all show up, even where the number of cards happens to be right.
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        if (seen != expected) {
            // std::unique works here because seen is sorted, and it gives the number of different
            // cards. A total above that number means that a card is in two places.
            ADD_FAILURE() << "after " << after << " the board holds " << seen.size() << " cards, "
                          << std::unique(seen.begin(), seen.end()) - seen.begin() << " of them different, instead of the "
                          << expected.size() << " dealt and given";
        }

        // The tracker learns every move but the upturn, which the board turns itself.
        std::vector<Platform::Uuid> left;
        for (const auto& card : *board->KnownCards()->CardsLeft()) left.push_back(card->UniqueId());
        // Sorted because the binary search below needs it.
        std::sort(left.begin(), left.end());
        CardCollection pile;
        for (const auto& card : *board->DiscardPile()) {
            // The tracker was not told about the upturn, so it is left out as long as it lies in
            // the pile. PlayTurn clears upturnCard when it is drawn, and if it is discarded later
            // the tracker has to know it.
            if (card->UniqueId() == upturnCard) continue;
            pile.AppendCard(card);
            EXPECT_FALSE(std::binary_search(left.begin(), left.end(), card->UniqueId())) << card->ToShortString();
        }
        // Compared as text, so the order of the two piles has to match as well as their cards.
        EXPECT_EQ(board->KnownCards()->DiscardPile()->ToShortString(), pile.ToShortString()) << "after " << after;
        if (pointsFresh) {
            for (int seat = 0; seat < seats; ++seat) {
                const auto i = static_cast<std::size_t>(seat);
                EXPECT_EQ(board->HandPoints()[i], RummyBoard::ComputeDeadwoodForCards(*board->PlayerHands()[i]));
            }
        }
        // Also catches failures recorded since the last check. It stops the game here, since later
        // moves on a broken board would only bury the first error.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << setup.name << ": hand " << board->CurrentRound() << ", check " << movesPlayed << " after "
                          << after << " (last layoff " << lastLayoff << ")";
            return false;
        }
        return true;
    }

    // The members are initialised in the order in which they are declared, whatever the
    // constructor's list says.
    const SelfPlayCase setup;
    Platform::RandomGenerator rng;
    std::shared_ptr<RummyBoard> board;
    std::vector<Platform::Uuid> deckCards;
    std::vector<Platform::Uuid> powerupJokers;
    Platform::Uuid upturnCard;
    std::string lastLayoff;
    std::vector<int> expectedHandSizes;
    // The running totals as the test itself adds them up, to be compared with the score card after
    // each hand.
    std::vector<int> totals;
    // Starts with room for three seats, the most a mode here uses, because melds are checked
    // before ScoreHand first sizes the list.
    std::vector<bool> contractCompleted = std::vector<bool>(3, false);
    int movesPlayed = 0;
    std::map<std::string, int> movesByKind;
};

class BoardSelfPlayTest : public BoardFixture, public ::testing::WithParamInterface<SelfPlayCase> {
protected:
    // Ends the seeded sequence even when the test stopped at an ASSERT, so that it does not reach
    // into tests that run later in the same process.
    void TearDown() override {
        Platform::Random::Unseed();
        BoardFixture::TearDown();
    }
};

TEST_P(BoardSelfPlayTest, EveryMoveKeepsTheCardsAndTheTurnRules) {
    const auto& setup = GetParam();
    // Seeded once for all games of the run, so a later game starts wherever the earlier ones left
    // the shared stream. A change in how many numbers one game uses therefore changes the games
    // after it.
    Platform::Random::Seed(setup.seed);
    int moves = 0;
    int finished = 0;
    std::map<std::string, int> kinds;
    for (int game = 0; game < setup.games; ++game) {
        // Neighbouring games get neighbouring seeds: with seed 11 they run from 1441 to 1445. The
        // four runs do not overlap.
        SelfPlay play(setup, setup.seed * 131 + static_cast<std::uint64_t>(game));
        ASSERT_TRUE(play.PlayGame()) << setup.name << ": game " << game;
        moves += play.MovesPlayed();
        finished += play.Finished() ? 1 : 0;
        for (const auto& [kind, count] : play.MovesByKind()) kinds[kind] += count;
    }
    // The games really were played out: many moves, most games reached their end, and
    // every kind of move the mode allows was made.
    EXPECT_GT(moves, setup.games * 50);
    // Integer division: of five games at least three must finish, and of the two tutorial games
    // both.
    EXPECT_GT(finished, setup.games / 2);
    std::vector<std::string> expectedKinds{"deal",  "upturn", "rearrangement", "draw",
                                           "meld",  "layoff", "swap",          "powerup", "discard"};
    if (setup.mode == GameMode::Contract) expectedKinds.push_back("undo");
    // Looking up a missing kind in the map creates it with 0, so a kind that did not occur fails
    // the check by name.
    for (const auto& kind : expectedKinds) EXPECT_GT(kinds[kind], 0) << kind;
}

// Each row becomes a test of its own, named by the lambda at the end. The seeds decide which moves
// occur, so after a change of seed or of the number of games the check for every kind of move may
// need another look.
INSTANTIATE_TEST_SUITE_P(
    Modes, BoardSelfPlayTest,
    ::testing::Values(SelfPlayCase{"Standard", GameMode::Standard, GameType::Single, 5, 11},
                      SelfPlayCase{"ThreePlayers", GameMode::ThreePlayers, GameType::Single, 4, 23},
                      SelfPlayCase{"Contract", GameMode::Contract, GameType::Single, 6, 37},
                      SelfPlayCase{"Tutorial", GameMode::Standard, GameType::Tutorial, 2, 41}),
    [](const ::testing::TestParamInfo<SelfPlayCase>& info) { return std::string(info.param.name); });

}  // namespace
