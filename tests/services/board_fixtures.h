#pragma once
// Boards at every stage of a game for the saved-game tests, made by a plain self-play:
// draw from the deck (the pile when the deck is empty), lay the first valid meld the hand
// holds, otherwise discard the first card that may be discarded.
#include <memory>

#include "ai/rummy_hand.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "rules/moves/moves.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/storage_manager.h"

namespace ServicesTest {

using Vantrel::GameStage;
using Vantrel::RummyBoard;

/// A fresh in-memory store, a storage manager started on it and a seeded random source.
inline void FreshStore(std::uint64_t seed = 7) {
    Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
    StorageManager::Shutdown();
    Vantrel::GameAccessLayer::Reset();
    Platform::Random::Seed(seed);
    StorageManager::Start();
}

inline std::shared_ptr<RummyBoard> NewBoard(Vantrel::GameMode mode = Vantrel::GameMode::Standard) {
    return std::make_shared<RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
}

/// Places every joker of a meld at its first possible place, as the players do before they
/// lay a meld; false, with the jokers back as they were, when one has no place (the meld
/// shares its cards with the hand).
inline bool PlaceJokers(Vantrel::RummyMeld& meld) {
    while (meld.UnmappedJokers() && meld.UnmappedJokers()->Count() > 0) {
        const auto joker = meld.UnmappedJokers()->Item(0);
        const auto places = meld.GetPossibleMappings(joker);
        if (places.empty()) {
            meld.ClearWildCardMaps();
            return false;
        }
        meld.ApplyWildTransform(joker, places.front()->Rank(), places.front()->Suit());
    }
    return true;
}

/// One step of the self-play in whatever stage the board is.
inline void Step(RummyBoard& board) {
    using namespace Vantrel;
    switch (board.Stage()) {
        case GameStage::Deal:
            board.StartNewHand();
            return;
        case GameStage::UpTurn:
            board.DiscardUpturnCard();
            return;
        case GameStage::Draw: {
            for (const auto& move : board.GetPossibleDrawMoves()) {
                if (move && move->Card()) {
                    board.ApplyMove(move);
                    return;
                }
            }
            return;
        }
        case GameStage::Meld: {
            const PlayerId player = board.CurrentPlayer();
            auto hand = board.HandForPlayer(player);
            if (!hand) return;
            // Keep one card to discard: a meld may not empty the hand in this self-play.
            for (const auto& meld : hand->ComputePossibleMelds()) {
                if (meld && meld->IsValidMeld() && meld->Count() < hand->Count() - 1 && PlaceJokers(*meld)) {
                    board.ApplyMove(std::make_shared<MeldMove>(player, meld));
                    return;
                }
            }
            for (const auto& card : hand->Cards()) {
                if (board.DrawnCard() && card->UniqueId() == board.DrawnCard()->UniqueId()) continue;
                board.ApplyMove(std::make_shared<DiscardMove>(player, card));
                return;
            }
            return;
        }
        case GameStage::HandOver:
            board.EndHand();
            return;
        case GameStage::GameOver:
            return;
    }
}

/// Steps until `done` holds or the step budget runs out; true when `done` held.
template <typename Predicate>
bool PlayUntil(RummyBoard& board, Predicate done, int maxSteps = 20000) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done(board)) return true;
        Step(board);
    }
    return done(board);
}

}  // namespace ServicesTest
