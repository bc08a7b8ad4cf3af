#pragma once
// Scripted boards for the board tests: a game in a chosen stage whose hands, deck,
// discard pile and table melds are written in the short card notation ("4H,0J,6H,7H"),
// and a fixture that gives every test a fresh in-memory store and notification log.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_collection.h"
#include "platform/key_value_store.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/notification_manager.h"
#include "services/storage_manager.h"

// Scripts are written with designated initializers that name only what a test needs;
// every other member keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace BoardTest {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::GameType;
using Vantrel::MeldType;
using Vantrel::PlayerId;
using Vantrel::RummyBoard;
using Vantrel::RummyMeld;
using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;

/// A position to start a test from. Collections list the bottom card first: the last
/// card of `deck` and of `discard` is the top.
struct Script {
    GameMode mode = GameMode::Standard;
    GameType type = GameType::Single;
    std::vector<std::string> hands;
    std::string deck;
    std::string discard;
    GameStage stage = GameStage::Draw;
    PlayerId current = PlayerId::One;
    PlayerId dealer = PlayerId::Two;
};

inline std::shared_ptr<Vantrel::RummyConfiguration> MakeConfig(GameMode mode, GameType type = GameType::Single) {
    auto config = std::make_shared<Vantrel::RummyConfiguration>(mode);
    config->Restore(type, mode, Vantrel::Difficulty::Easy, Vantrel::RummyConfiguration::PlayerCountForMode(mode),
                    PlayerId::One);
    return config;
}

inline std::shared_ptr<RummyBoard> MakeBoard(const Script& script) {
    auto board = std::make_shared<RummyBoard>(MakeConfig(script.mode, script.type));
    for (std::size_t seat = 0; seat < script.hands.size() && seat < board->PlayerHands().size(); ++seat) {
        board->PlayerHands()[seat]->AppendCardsFromCollection(CardLibrary::CardCollection(script.hands[seat]));
    }
    board->SetDeck(CardLibrary::CardCollection::FromString(script.deck));
    board->SetDiscardPile(CardLibrary::CardCollection::FromString(script.discard));
    board->SetStage(script.stage);
    board->SetCurrentPlayer(script.current);
    board->SetDealer(script.dealer);
    board->RefreshHandPoints();
    return board;
}

/// Lays a meld of fresh cards on the table for `player` as the board lays one: jokers
/// given as "7H(0J)" committed, every card grouped with its layer, no mappings left.
inline std::shared_ptr<RummyMeld> AddTableMeld(RummyBoard& board, PlayerId player, const std::string& cards) {
    auto meld = std::make_shared<RummyMeld>(MeldType::Unknown);
    for (const auto& card : CardLibrary::CardCollection(cards)) meld->AppendCard(card);
    meld->SortMeld();
    for (const auto& card : meld->Cards()) {
        card->CommitWildTransform();
        card->SetGroup(static_cast<int>(player) + 1);
    }
    meld->WildMaps().clear();
    meld->SetPlayer(player);
    auto melds = board.Melds();
    melds.push_back(meld);
    board.SetMelds(melds);
    board.RefreshMeldPoints();
    return meld;
}

/// The card of the player's hand with this face (own face for a joker), or null.
inline CardPtr HandCard(const RummyBoard& board, PlayerId player, const std::string& face) {
    return board.HandForPlayer(player)->FindCard(CardLibrary::PlayingCard::FromString(face));
}

/// A meld (or layoff bundle) of the hand's own card objects with these faces, as the
/// table view builds one. "7H(0J)" takes the hand's 0J and maps it to 7H unless the meld
/// has mapped it already.
inline std::shared_ptr<RummyMeld> MeldFromHand(const RummyBoard& board, PlayerId player, const std::string& cards,
                                               MeldType type = MeldType::Unknown) {
    auto meld = std::make_shared<RummyMeld>(type);
    std::vector<std::pair<CardPtr, CardPtr>> wanted;  // hand card, wanted face
    for (const auto& face : CardLibrary::CardCollection(cards)) {
        auto card = board.HandForPlayer(player)->FindCard(face);
        EXPECT_NE(card, nullptr) << "no " << face->ToShortString() << " in the hand";
        if (!card) continue;
        meld->AppendCard(card);
        if (face->Type() == CardLibrary::CardType::Wild) wanted.emplace_back(card, face);
    }
    for (const auto& [card, face] : wanted) {
        if (card->Suit() == CardLibrary::PlayingCardSuit::Jokers) meld->ApplyWildTransform(card, face->Rank(), face->Suit());
    }
    return meld;
}

inline std::string HandText(const RummyBoard& board, PlayerId player) {
    return board.HandForPlayer(player)->ToShortString();
}

/// The cards of a collection sorted by suit and rank, in notation (order-free compare).
inline std::string SortedText(const CardLibrary::CardCollection& cards) {
    CardLibrary::CardCollection copy(cards);
    copy.Sort(CardLibrary::CardSort::SuitRank);
    return copy.ToShortString();
}

/// Records every "RummyBoard.*" notification posted while it lives.
class NotificationLog {
public:
    NotificationLog() {
        for (const char* name : {RummyBoard::GAME_START_NOTIFICATION, RummyBoard::MELD_NOTIFICATION,
                                 RummyBoard::SWAP_NOTIFICATION, RummyBoard::HAND_NOTIFICATION,
                                 RummyBoard::GAME_NOTIFICATION}) {
            subscriptions.push_back(NotificationManager::Subscribe(name, [this](const Notification& note) {
                entries.push_back(Entry{note.name, note.sender, note.data});
            }));
        }
    }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    struct Entry {
        std::string name;
        const void* sender;
        std::any data;
    };
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& entry : entries) count += entry.name == name ? 1 : 0;
        return count;
    }
    const Entry* Last(const std::string& name) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }

    std::vector<Entry> entries;
    std::vector<Platform::Subscription> subscriptions;
};

/// A fresh in-memory store and storage manager for every test.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
    }
    void TearDown() override {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
    }
};

}  // namespace BoardTest
