#pragma once
// Shared fixture of the computer player's tests: a board put together from card notation
// out of one tracked joker deck, so that the hands, the discard pile, the table melds and
// the card tracking all hold the deck's own cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_collection.h"
#include "cards/deck.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/storage_manager.h"

namespace ComputerTest {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;
using Vantrel::RummyBoard;
using Vantrel::RummyMeld;

using CardPtr = std::shared_ptr<PlayingCard>;
using BoardPtr = std::shared_ptr<RummyBoard>;

/// What a table meld is made of: who laid it and its cards; a joker standing for a card
/// is written as in the notation, "7H(0J)".
struct TableMeld {
    PlayerId player;
    std::string cards;
};

struct Table {
    GameMode mode = GameMode::Standard;
    Difficulty difficulty = Difficulty::Medium;
    std::string one = "";
    std::string two = "";
    /// Bottom first, the last card on top.
    std::string discard = "";
    std::vector<TableMeld> melds = {};
    PlayerId current = PlayerId::Two;
    GameStage stage = GameStage::Meld;
    /// Finished hands, for the contract round (0: round 1).
    int handsPlayed = 0;
    /// Leave the deck empty.
    bool emptyDeck = false;
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::Random::Seed(20261223);
    }
    void TearDown() override {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::Random::Unseed();
    }

    /// Takes the card with this notation out of the remaining deck.
    CardPtr Take(const std::string& text) {
        std::string own = text;
        std::string face;
        if (auto open = text.find('('); open != std::string::npos) {
            face = text.substr(0, open);
            own = text.substr(open + 1, text.size() - open - 2);
        }
        for (const auto& card : *deck) {
            if (card->ToShortString() != own) continue;
            CardPtr taken = card;
            deck->RemoveCard(card);
            if (!face.empty()) {
                PlayingCard wanted(face);
                taken->ApplyWildTransform(wanted.Suit(), wanted.Rank());
            }
            return taken;
        }
        ADD_FAILURE() << "no card " << text << " left in the deck";
        return std::make_shared<PlayingCard>(text);
    }

    std::vector<CardPtr> TakeAll(const std::string& texts) {
        std::vector<CardPtr> cards;
        if (texts.empty()) return cards;
        std::size_t start = 0;
        while (start <= texts.size()) {
            std::size_t comma = texts.find(',', start);
            if (comma == std::string::npos) comma = texts.size();
            cards.push_back(Take(texts.substr(start, comma - start)));
            start = comma + 1;
        }
        return cards;
    }

    /// Builds the board of `table`: a tracked deal of a fresh joker deck, then the hands,
    /// the table melds and the discard pile taken out of it (the tracker sees the melds
    /// and discards as played); what is left is the deck.
    BoardPtr Build(const Table& table) {
        auto config = std::make_shared<Vantrel::RummyConfiguration>(table.mode);
        config->Restore(Vantrel::GameType::Single, table.mode, table.difficulty,
                        Vantrel::RummyConfiguration::PlayerCountForMode(table.mode), PlayerId::One);
        auto board = std::make_shared<RummyBoard>(config);
        deck = CardLibrary::Deck::NewStandardJokerDeck(1);
        auto tracker = board->KnownCards();
        tracker->ApplyMove(std::make_shared<Vantrel::DealMove>(*deck, PlayerId::One, table.mode));

        std::vector<std::shared_ptr<Vantrel::RummyHand>> hands;
        for (const std::string* text : {&table.one, &table.two}) {
            auto hand = std::make_shared<Vantrel::RummyHand>();
            for (const auto& card : TakeAll(*text)) hand->AppendCard(card);
            hands.push_back(hand);
        }
        while (static_cast<int>(hands.size()) < board->PlayerCount()) hands.push_back(std::make_shared<Vantrel::RummyHand>());
        board->SetPlayerHands(hands);

        Vantrel::RummyBoard::MeldList melds;
        for (const auto& spec : table.melds) {
            auto meld = std::make_shared<RummyMeld>(Vantrel::MeldType::Unknown);
            for (const auto& card : TakeAll(spec.cards)) {
                card->SetGroup(static_cast<int>(spec.player) + 1);
                meld->AppendCard(card);
            }
            for (const auto& card : *meld) card->CommitWildTransform();
            meld->WildMaps().clear();
            meld->SetPlayer(spec.player);
            meld->SortMeld();
            melds.push_back(meld);
            tracker->ApplyMove(std::make_shared<Vantrel::MeldMove>(spec.player, meld));
        }
        board->SetMelds(melds);

        auto pile = std::make_shared<CardCollection>();
        for (const auto& card : TakeAll(table.discard)) {
            pile->AppendCard(card);
            tracker->ApplyMove(std::make_shared<Vantrel::DiscardMove>(PlayerId::One, card));
        }
        board->SetDiscardPile(pile);
        if (table.emptyDeck) deck->RemoveAllCards();
        board->SetDeck(deck);

        auto scores = board->ScoreCard();
        scores->SetHandCount(table.handsPlayed);
        board->SetStage(table.stage);
        board->SetCurrentPlayer(table.current);
        board->SetDealer(board->NextPlayer(table.current));
        board->RefreshHandPoints();
        board->RefreshMeldPoints();
        return board;
    }

    /// The card of the current player's hand with this notation.
    static CardPtr InHand(const BoardPtr& board, const std::string& text, PlayerId player = PlayerId::None) {
        auto hand = board->HandForPlayer(player == PlayerId::None ? board->CurrentPlayer() : player);
        for (const auto& card : *hand) {
            if (card->ToShortString() == text) return card;
        }
        ADD_FAILURE() << "no card " << text << " in the hand";
        return nullptr;
    }

    /// A new meld of the given cards of the current player's hand (copies, as the hand
    /// analysis makes them).
    static std::shared_ptr<Vantrel::MeldMove> MeldOf(const BoardPtr& board, const std::string& texts) {
        auto meld = std::make_shared<RummyMeld>(Vantrel::MeldType::Unknown);
        CardCollection wanted(texts);
        for (const auto& want : wanted) {
            bool wild = want->Type() == CardLibrary::CardType::Wild;
            auto card = InHand(board, wild ? want->PreviousState()->ToShortString() : want->ToShortString())->Copy();
            if (wild) card->ApplyWildTransform(want->Suit(), want->Rank());
            meld->AppendCard(card);
        }
        return std::make_shared<Vantrel::MeldMove>(board->CurrentPlayer(), meld);
    }

    std::shared_ptr<CardCollection> deck;
};

}  // namespace ComputerTest
