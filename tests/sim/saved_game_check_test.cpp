// The saved-game check on the states of real games: every state that seeded games of the
// computer players save, in every mode, passes it; tampered copies of such states are
// refused with their reason, treated as absent at start-up, and named by the store tool.
#include "services/saved_game_check.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/playing_card.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/moves/powerup_move.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/json_tags.h"
#include "services/notification_manager.h"
#include "services/saved_game_codec.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "services/store_command.h"
#include "sim/computer_game_runner.h"

namespace {

using Json = JsonTags::Json;
using Platform::KeyValueStore;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::RummyBoard;

// A seeded process with its store in memory.
class SavedGameCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every save logs a line; only warnings and worse are kept.
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
        KeyValueStore::SetShared(KeyValueStore::OpenInMemory());
        Restart();
    }
    void TearDown() override {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::Random::Unseed();
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Information);
    }
    static void Restart() {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
    }
};

std::string StoredGame() { return KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY); }

// Plays one seeded game of the computer players through the store and hands `saved` every
// state the game saves, as the store holds it: before each computation (the state the
// last move saved) and when a hand is scored (the state of the hand's last move, and the
// one the scoring saves before the next deal, which only sets the stage to Deal). With
// `powerups`, seat One takes the joker powerup whenever it may at the start of its turn,
// as the person can.
void PlayGame(GameMode mode, const std::vector<Difficulty>& seats, std::uint64_t seed,
              const std::function<void(const std::string&)>& saved, bool powerups = false) {
    Platform::Random::Seed(seed);
    Vantrel::ComputerGameSettings settings;
    settings.mode = mode;
    settings.seatDifficulties = seats;
    settings.beforeComputation = [&saved, powerups](const std::shared_ptr<RummyBoard>& board, bool draw) {
        saved(StoredGame());
        if (!powerups || !draw || board->CurrentPlayer() != Vantrel::PlayerId::One ||
            !board->CanAddJoker(Vantrel::PlayerId::One)) {
            return;
        }
        auto powerup = std::make_shared<Vantrel::PowerupMove>(Vantrel::PlayerId::One, Vantrel::PowerupType::Joker);
        powerup->SetCard(std::make_shared<CardLibrary::PlayingCard>(2, CardLibrary::PlayingCardSuit::Jokers));
        board->ApplyMove(powerup);
        saved(StoredGame());
    };
    const int observer = 0;
    NotificationManager::AddObserver(RummyBoard::HAND_NOTIFICATION, &observer,
                                     [&saved](const Notification& notification) {
                                         saved(StoredGame());
                                         const auto* board = static_cast<const RummyBoard*>(notification.sender);
                                         if (board->Winner() != Vantrel::PlayerId::None) return;
                                         Json next = SavedGameCodec::ToJson(*board);
                                         next["stage"] = static_cast<int>(GameStage::Deal);
                                         next["currentPlayer"] = -1;
                                         saved(StorageManager::Zip(JsonTags::Write(next)));
                                     });
    Vantrel::ComputerGameRunner(settings).PlayNewGame();
    NotificationManager::RemoveObserver(&observer);
}

TEST_F(SavedGameCheckTest, EveryStateThatSeededGamesSaveIsAccepted) {
    const struct {
        GameMode mode;
        std::vector<Difficulty> seats;
        bool powerups;
    } pairings[] = {
        {GameMode::Standard, {Difficulty::Easy, Difficulty::Expert}, false},
        {GameMode::Standard, {Difficulty::Hard, Difficulty::Medium}, true},
        {GameMode::ThreePlayers, {Difficulty::Expert, Difficulty::Easy, Difficulty::Hard}, false},
        {GameMode::ThreePlayers, {Difficulty::Medium, Difficulty::Medium, Difficulty::Expert}, true},
        {GameMode::Contract, {Difficulty::Expert, Difficulty::Hard}, false},
        {GameMode::Contract, {Difficulty::Easy, Difficulty::Medium}, true},
    };
    constexpr int kGamesPerPairing = 1;
    for (const auto& pairing : pairings) {
        int states = 0;
        std::vector<std::string> refused;
        for (int game = 0; game < kGamesPerPairing; ++game) {
            const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(game) * 7919;
            PlayGame(
                pairing.mode, pairing.seats, seed,
                [&](const std::string& stored) {
                    ++states;
                    std::string error;
                    if (!SavedGameCodec::Decode(stored, error)) {
                        refused.push_back("seed " + std::to_string(seed) + ": " + error);
                    }
                },
                pairing.powerups);
        }
        EXPECT_GT(states, 100 * kGamesPerPairing) << Vantrel::Enums::Name(pairing.mode);
        EXPECT_TRUE(refused.empty()) << refused.size() << " states of " << Vantrel::Enums::Name(pairing.mode)
                                     << " refused, the first: " << refused.front();
    }
}

// ----- Tampered saved games ----------------------------------------------------------------

// The JSON of saved states of one real game (Standard, Expert against Expert), each the
// first of its kind that a seed in the range gives.
struct RealStates {
    Json draw;           // a player to draw, melds on the table, cards in the deck
    Json meldWithJoker;  // a player to move in Draw or Meld, a joker placed on the table
    Json meldAfterPile;  // a player to meld after taking the top of the discard pile
    Json handOver;       // a hand melded out, cards left in the deck
};

bool HasPlacedJoker(const RummyBoard& board) {
    for (const auto& meld : board.Melds()) {
        for (const auto& card : meld->Cards()) {
            if (card->Type() == CardLibrary::CardType::Commited) return true;
        }
    }
    return false;
}

const RealStates& States() {
    static const RealStates states = [] {
        RealStates found;
        for (std::uint64_t seed = 1; seed < 60; ++seed) {
            const std::vector<Difficulty> experts = {Difficulty::Expert, Difficulty::Expert};
            PlayGame(GameMode::Standard, experts, seed, [&](const std::string& stored) {
                std::string error;
                auto board = SavedGameCodec::Decode(stored, error);
                if (!board) return;
                const GameStage stage = board->Stage();
                auto take = [&](Json& slot, bool wanted) {
                    if (slot.is_null() && wanted) slot = SavedGameCodec::ToJson(*board);
                };
                take(found.draw, stage == GameStage::Draw && !board->Melds().empty() && board->Deck()->Count() >= 10);
                const bool turn = stage == GameStage::Draw || stage == GameStage::Meld;
                take(found.meldWithJoker, turn && HasPlacedJoker(*board));
                take(found.meldAfterPile, stage == GameStage::Meld && board->DrawnCard() != nullptr &&
                                              board->HandForPlayer(board->CurrentPlayer())->Count() >= 3);
                bool meldedOut = false;
                for (const auto& hand : board->PlayerHands()) meldedOut = meldedOut || hand->Count() == 0;
                take(found.handOver, stage == GameStage::HandOver && meldedOut && board->Deck()->Count() > 0);
            });
            if (!found.draw.is_null() && !found.meldWithJoker.is_null() && !found.meldAfterPile.is_null() &&
                !found.handOver.is_null()) {
                break;
            }
        }
        return found;
    }();
    return states;
}

Json& Cards(Json& collection) { return collection["cards"]["$values"]; }
Json& Hand(Json& game, int seat) { return Cards(game["playerHands"]["$values"][seat]); }
Json& Melds(Json& game) { return game["melds"]["$values"]; }
int Mover(const Json& game) { return game["currentPlayer"].get<int>(); }

// Moves `count` cards (all when -1) from the end of `from` to the end of `to`.
void MoveCards(Json& from, Json& to, int count = -1) {
    for (int moved = 0; (count < 0 || moved < count) && !from.empty(); ++moved) {
        to.push_back(from.back());
        from.erase(from.size() - 1);
    }
}

// The placed joker of the state's table: the meld's JSON and the joker's index in it.
std::pair<Json*, std::size_t> PlacedJoker(Json& game) {
    for (Json& meld : Melds(game)) {
        Json& cards = Cards(meld);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]["type"] == static_cast<int>(CardLibrary::CardType::Commited)) return {&meld, i};
        }
    }
    ADD_FAILURE() << "no placed joker";
    return {&Melds(game)[0], 0};
}

// Turns a card back into its own face, as if it had never been placed.
void Unplace(Json& card) {
    Json& data = card["data"];
    card["rank"] = std::stoi(data[CardLibrary::PlayingCard::PREVIOUS_RANK_KEY].get<std::string>());
    card["suit"] = std::stoi(data[CardLibrary::PlayingCard::PREVIOUS_SUIT_KEY].get<std::string>());
    card["type"] = static_cast<int>(CardLibrary::CardType::Regular);
    data.erase(CardLibrary::PlayingCard::PREVIOUS_RANK_KEY);
    data.erase(CardLibrary::PlayingCard::PREVIOUS_SUIT_KEY);
}

struct TamperCase {
    const char* name;
    Json RealStates::*state;
    std::function<void(Json&)> tamper;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const TamperCase& c) { return out << c.name; }

const TamperCase kTampered[] = {
    // Melds on the table.
    {"RunCalledASet", &RealStates::draw,
     [](Json& g) {
         for (Json& meld : Melds(g)) {
             meld["type"] = meld["type"] == 1 ? 2 : 1;
         }
     },
     "is not a valid meld"},
    {"MeldOfTwoCards", &RealStates::draw,
     [](Json& g) { MoveCards(Cards(Melds(g)[0]), Cards(g["deck"]), static_cast<int>(Cards(Melds(g)[0]).size()) - 2); },
     "is not a valid meld"},
    {"MeldOfUnknownType", &RealStates::draw, [](Json& g) { Melds(g)[0]["type"] = 0; }, "not a set or a run"},
    {"MeldOfNoSeat", &RealStates::draw, [](Json& g) { Melds(g)[0]["player"] = 2; }, "was laid by no seat"},
    {"JokerUnplaced", &RealStates::meldWithJoker,
     [](Json& g) {
         auto [meld, index] = PlacedJoker(g);
         Unplace(Cards(*meld)[index]);
     },
     "holds a joker without a place"},
    {"JokerPlacedOnAFaceTheMeldShows", &RealStates::meldWithJoker,
     [](Json& g) {
         auto [meld, index] = PlacedJoker(g);
         Json& cards = Cards(*meld);
         const Json& other = cards[index == 0 ? 1 : 0];
         cards[index]["rank"] = other["rank"];
         cards[index]["suit"] = other["suit"];
     },
     "twice"},
    {"JokerPlacedOnNoCard", &RealStates::meldWithJoker,
     [](Json& g) {
         auto [meld, index] = PlacedJoker(g);
         Cards(*meld)[index]["rank"] = 14;
     },
     "standing for no card"},
    {"JokerWaitingForAPlace", &RealStates::meldWithJoker,
     [](Json& g) {
         auto [meld, index] = PlacedJoker(g);
         Json joker = Cards(*meld)[index];
         Unplace(joker);
         Cards((*meld)["unmappedJokers"]).push_back(joker);
     },
     "still wait for a place"},
    {"NaturalCardMadeWild", &RealStates::draw,
     [](Json& g) {
         Json& card = Cards(Melds(g)[0])[0];
         card["type"] = static_cast<int>(CardLibrary::CardType::Commited);
         card["data"][CardLibrary::PlayingCard::PREVIOUS_RANK_KEY] = std::to_string(card["rank"].get<int>());
         card["data"][CardLibrary::PlayingCard::PREVIOUS_SUIT_KEY] = std::to_string(card["suit"].get<int>());
     },
     "natural card made wild"},
    {"PlacedJokerInTheHand", &RealStates::meldWithJoker,
     [](Json& g) {
         auto [meld, index] = PlacedJoker(g);
         Json& cards = Cards(*meld);
         Hand(g, 0).push_back(cards[index]);
         cards.erase(index);
     },
     "keeps a place in a meld"},
    // Who moves.
    {"NoPlayerToDraw", &RealStates::draw, [](Json& g) { g["currentPlayer"] = -1; },
     "no player is to move at stage Draw"},
    {"NoPlayerToMeld", &RealStates::meldAfterPile, [](Json& g) { g["currentPlayer"] = -1; },
     "no player is to move at stage Meld"},
    {"PlayerToMoveAfterTheHand", &RealStates::handOver, [](Json& g) { g["currentPlayer"] = 0; },
     "a player is to move at stage HandOver"},
    {"NoDealer", &RealStates::draw, [](Json& g) { g["dealer"] = -1; }, "without a dealer"},
    {"WinnerWhileTheGameGoesOn", &RealStates::draw, [](Json& g) { g["scoreCard"]["winner"] = 1; },
     "has a winner but goes on"},
    // Hands.
    {"MoverHandEmptyAtMeld", &RealStates::meldAfterPile,
     [](Json& g) { MoveCards(Hand(g, Mover(g)), Cards(g["deck"])); }, "is empty but the hand goes on at stage Meld"},
    {"OnlyTheCardTakenFromThePileLeft", &RealStates::meldAfterPile,
     [](Json& g) {
         Json& hand = Hand(g, Mover(g));
         Json kept = Json::array();
         for (Json& card : hand) {
             (card["uniqueId"] == g["drawnCard"]["uniqueId"] ? kept : Cards(g["deck"])).push_back(card);
         }
         hand = kept;
     },
     "has no card to discard"},
    {"HandTooLarge", &RealStates::draw, [](Json& g) { MoveCards(Cards(g["deck"]), Hand(g, 1), 5); },
     "more than the 10 it can hold at stage Draw"},
    {"HandOverWithCardsEverywhere", &RealStates::handOver,
     [](Json& g) {
         for (int seat = 0; seat < 2; ++seat) {
             if (Hand(g, seat).empty()) MoveCards(Cards(g["deck"]), Hand(g, seat), 1);
         }
     },
     "the hand is over with cards in every hand and in the deck"},
    // The discard pile.
    {"NothingToDrawFromThePile", &RealStates::draw,
     [](Json& g) { MoveCards(Cards(g["discardPile"]), Cards(g["deck"])); }, "the discard pile is empty at stage Draw"},
    {"NaturalCardMadeWildInTheDeck", &RealStates::draw,
     [](Json& g) {
         Json& card = Cards(g["deck"])[0];
         card["type"] = static_cast<int>(CardLibrary::CardType::Wild);
         card["data"][CardLibrary::PlayingCard::PREVIOUS_RANK_KEY] = std::to_string(card["rank"].get<int>());
         card["data"][CardLibrary::PlayingCard::PREVIOUS_SUIT_KEY] = std::to_string(card["suit"].get<int>());
     },
     "the deck holds a natural card made wild"},
};

class TamperedSavedGame : public SavedGameCheckTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedSavedGame, IsRefusedWithItsReasonAndTreatedAsAbsent) {
    const Json& real = States().*GetParam().state;
    ASSERT_FALSE(real.is_null()) << "no real game reached the state";
    std::string error;
    ASSERT_NE(SavedGameCodec::Decode(StorageManager::Zip(JsonTags::Write(real)), error), nullptr) << error;

    Json tampered = real;
    GetParam().tamper(tampered);
    const std::string stored = StorageManager::Zip(JsonTags::Write(tampered));
    auto read = SavedGameCodec::FromText(JsonTags::Write(tampered), error);
    ASSERT_NE(read, nullptr) << "the tampered game does not even decode: " << error;
    const std::vector<std::string> problems = SavedGameCheck::Problems(*read);
    std::string all;
    for (const std::string& problem : problems) all += problem + "; ";
    EXPECT_NE(all.find(GetParam().reason), std::string::npos) << all;
    EXPECT_EQ(SavedGameCodec::Decode(stored, error), nullptr);
    EXPECT_NE(error.find("inconsistent saved game: " + problems.front()), std::string::npos) << error;

    // Found in the store at start-up: logged with the reason, no saved game, the
    // statistics as they were, and the value left for the next write to replace.
    Vantrel::StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, Difficulty::Expert, true, 100);
    const Json statistics = StorageManager::StatisticsObject();
    KeyValueStore::Shared().SetString(StorageManager::LOCAL_SAVED_GAME_KEY, stored);
    Platform::LogCapture capture;
    Restart();
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Exception, "Could not read localSavedGame: " + error)) << error;
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    EXPECT_EQ(Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single), nullptr);
    EXPECT_EQ(StorageManager::StatisticsObject(), statistics);
    EXPECT_EQ(StoredGame(), stored);

    // The store tool names the reason.
    std::string folder = (std::filesystem::temp_directory_path() / "rummy-check-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    {
        auto file = KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder));
        file->SetString(StorageManager::LOCAL_SAVED_GAME_KEY, stored);
        file->Flush();
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(StoreCommand::Run({"--data-dir", folder, "check"}, out, err), StoreCommand::DAMAGED);
    EXPECT_NE(err.str().find(GetParam().reason), std::string::npos) << err.str();
    std::filesystem::remove_all(folder);
}

// The table view maps a joker of the hand while the person chooses its place in a meld
// being built; should the game be saved meanwhile, the joker keeps that face, and the
// game can play on from it.
TEST_F(SavedGameCheckTest, AJokerOfTheHandShowingAFaceIsAccepted) {
    Json game = States().draw;
    ASSERT_FALSE(game.is_null());
    Json* joker = nullptr;
    for (Json* cards : {&Cards(game["deck"]), &Cards(game["discardPile"]), &Hand(game, 0), &Hand(game, 1)}) {
        for (Json& card : *cards) {
            if (card["suit"] == static_cast<int>(CardLibrary::PlayingCardSuit::Jokers)) joker = &card;
        }
    }
    ASSERT_NE(joker, nullptr);
    (*joker)["type"] = static_cast<int>(CardLibrary::CardType::Wild);
    (*joker)["data"][CardLibrary::PlayingCard::PREVIOUS_RANK_KEY] = std::to_string((*joker)["rank"].get<int>());
    (*joker)["data"][CardLibrary::PlayingCard::PREVIOUS_SUIT_KEY] = std::to_string((*joker)["suit"].get<int>());
    (*joker)["rank"] = 5;
    (*joker)["suit"] = static_cast<int>(CardLibrary::PlayingCardSuit::Hearts);
    std::string error;
    EXPECT_NE(SavedGameCodec::Decode(StorageManager::Zip(JsonTags::Write(game)), error), nullptr) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, TamperedSavedGame, ::testing::ValuesIn(kTampered),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
