// Pins every choice of the computer player: seeded whole games of every mode, every seat
// at one difficulty, each game reduced to a digest of the board at the start of every
// computation (stage, mover, hands, discard pile, deck, table melds, totals) and of its
// result. A change to the hand analysis or the player that keeps its choices keeps every
// digest; one that changes a single choice anywhere changes the digest of that game.
// Also the Contract games in which two players once passed the same cards to each other
// through the discard pile for ever: each now ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/computer_game_runner.h"
#include "cards/playing_card.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/storage_manager.h"

namespace {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCard;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::RummyBoard;

// The sanitizer build plays two games of each mode and difficulty, the plain build six.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kGamesEach = 2;
#else
constexpr int kGamesEach = 6;
#endif

// 64-bit FNV-1a over everything fed to it.
class Digest {
public:
    void Add(std::string_view text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 1099511628211ull;
        }
        Add('|');
    }
    void Add(char c) {
        value ^= static_cast<unsigned char>(c);
        value *= 1099511628211ull;
    }
    void Add(int number) { Add(std::string_view(std::to_string(number))); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 14695981039346656037ull;
};

// A card's face, type and own face, written without PlayingCard::ToShortString: that
// builds a card (and so draws an identifier from the seeded source) for a wild card,
// which would change the game being digested.
void AddCard(Digest& digest, const PlayingCard& card) {
    std::string text = std::to_string(card.Rank()) + "/" + std::to_string(static_cast<int>(card.Suit())) + "/" +
                       std::to_string(static_cast<int>(card.Type()));
    for (const char* key : {PlayingCard::PREVIOUS_RANK_KEY, PlayingCard::PREVIOUS_SUIT_KEY}) {
        auto found = card.Data().find(key);
        if (found != card.Data().end()) text += "/" + found->second;
    }
    digest.Add(std::string_view(text));
}

void AddCards(Digest& digest, const CardCollection* cards) {
    digest.Add('[');
    if (cards) {
        for (const auto& card : *cards) AddCard(digest, *card);
    }
    digest.Add(']');
}

// What the board shows when a computation starts. Meld identifiers are left out: they
// come from a process-wide counter that every trial meld advances, so they label melds
// without being a choice of anyone.
void AddBoard(Digest& digest, const RummyBoard& board, bool draw) {
    digest.Add(draw ? 'D' : 'M');
    digest.Add(static_cast<int>(board.Stage()));
    digest.Add(static_cast<int>(board.CurrentPlayer()));
    for (int seat = 0; seat < board.PlayerCount(); ++seat) {
        AddCards(digest, board.HandForPlayer(static_cast<Vantrel::PlayerId>(seat)).get());
    }
    AddCards(digest, board.DiscardPile().get());
    digest.Add(board.Deck() ? board.Deck()->Count() : -1);
    for (const auto& meld : board.Melds()) {
        digest.Add(static_cast<int>(meld->Type()));
        digest.Add(static_cast<int>(meld->Player()));
        AddCards(digest, meld.get());
    }
    if (board.DrawnCard()) AddCard(digest, *board.DrawnCard());
    for (int total : board.PlayerScores()) digest.Add(total);
}

struct GameDigest {
    std::uint64_t digest = 0;
    int moves = 0;
    bool stalled = false;
    bool finished = false;
};

// One game as the simulator plays it without a data folder: a fresh in-memory store, the
// shared source seeded with `seed`, the seats at `seats` (one difficulty per seat).
GameDigest PlayGame(GameMode mode, const std::vector<Difficulty>& seats, std::uint64_t seed) {
    auto previous = Platform::KeyValueStore::SharedPointer();
    Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
    StorageManager::Shutdown();
    Vantrel::GameAccessLayer::Reset();
    StorageManager::Start();
    Vantrel::GameAccessLayer::Initialize();
    Platform::Random::Seed(seed);

    Vantrel::ComputerGameSettings settings;
    settings.mode = mode;
    settings.seatDifficulties = seats;
    Digest digest;
    settings.beforeComputation = [&digest](const std::shared_ptr<RummyBoard>& board, bool draw) {
        AddBoard(digest, *board, draw);
    };
    Vantrel::ComputerGameRunner runner(settings);
    auto outcome = runner.PlayNewGame();
    digest.Add('=');
    digest.Add(outcome.result.winner);
    digest.Add(outcome.result.hands);
    digest.Add(outcome.result.moves);
    for (int total : outcome.result.finalScores) digest.Add(total);

    StorageManager::Shutdown();
    Vantrel::GameAccessLayer::Reset();
    Platform::Random::Unseed();
    Platform::KeyValueStore::SetShared(previous);
    return {digest.Value(), outcome.result.moves, outcome.stalled, outcome.finished};
}

GameDigest PlayGame(GameMode mode, Difficulty difficulty, std::uint64_t seed) {
    return PlayGame(mode,
                    std::vector<Difficulty>(
                        static_cast<std::size_t>(Vantrel::RummyConfiguration::PlayerCountForMode(mode)), difficulty),
                    seed);
}

struct PinnedGame {
    GameMode mode;
    Difficulty difficulty;
    std::uint64_t seed;
    std::uint64_t digest;
};

// Recorded with the player as it chose before its hand analysis was reworked for speed.
const std::vector<PinnedGame>& PinnedGames() {
    static const std::vector<PinnedGame> games = {
        {GameMode::Standard, Difficulty::Easy, 11, 0xa8ba0ce7a75b1d4bull},
        {GameMode::Standard, Difficulty::Easy, 12, 0x37df338bc08ff9bdull},
        {GameMode::Standard, Difficulty::Easy, 13, 0x93d29d7b07b875adull},
        {GameMode::Standard, Difficulty::Easy, 14, 0xee6f9f614aa06710ull},
        {GameMode::Standard, Difficulty::Easy, 15, 0xdb3303d211bba7ddull},
        {GameMode::Standard, Difficulty::Easy, 16, 0x97919de77d6c132full},
        {GameMode::Standard, Difficulty::Medium, 11, 0x3425c576e8158627ull},
        {GameMode::Standard, Difficulty::Medium, 12, 0x5d4b4c1a97cfa2ccull},
        {GameMode::Standard, Difficulty::Medium, 13, 0x41559ce7c635acfeull},
        {GameMode::Standard, Difficulty::Medium, 14, 0x784fd84e88d76a10ull},
        {GameMode::Standard, Difficulty::Medium, 15, 0x857924147693e632ull},
        {GameMode::Standard, Difficulty::Medium, 16, 0xfc4d40a2c85b8b7aull},
        {GameMode::Standard, Difficulty::Hard, 11, 0x78a9bd09bc8ba5b9ull},
        {GameMode::Standard, Difficulty::Hard, 12, 0x24075aeed2966010ull},
        {GameMode::Standard, Difficulty::Hard, 13, 0xb0fb9ebd727cbb3dull},
        {GameMode::Standard, Difficulty::Hard, 14, 0xf536b95744ae3730ull},
        {GameMode::Standard, Difficulty::Hard, 15, 0x6f11cc93d53e8d1full},
        {GameMode::Standard, Difficulty::Hard, 16, 0x2dffa98ca47c051aull},
        {GameMode::Standard, Difficulty::Expert, 11, 0x82ee9a4339ade2dcull},
        {GameMode::Standard, Difficulty::Expert, 12, 0x7529b3abb5c839bdull},
        {GameMode::Standard, Difficulty::Expert, 13, 0x4be2beaaf3200b6aull},
        {GameMode::Standard, Difficulty::Expert, 14, 0x65bf635e0e108f51ull},
        {GameMode::Standard, Difficulty::Expert, 15, 0x77d45488d914cb8eull},
        {GameMode::Standard, Difficulty::Expert, 16, 0xdbc91b83a1fee54cull},
        {GameMode::ThreePlayers, Difficulty::Easy, 11, 0xc46c712c97070eeeull},
        {GameMode::ThreePlayers, Difficulty::Easy, 12, 0x7c7dfb88cb1b2bbcull},
        {GameMode::ThreePlayers, Difficulty::Easy, 13, 0x973bc935397ea28bull},
        {GameMode::ThreePlayers, Difficulty::Easy, 14, 0x24e9e9b02ec29f7full},
        {GameMode::ThreePlayers, Difficulty::Easy, 15, 0x17d526dfcbcda7c2ull},
        {GameMode::ThreePlayers, Difficulty::Easy, 16, 0xd613731e696528acull},
        {GameMode::ThreePlayers, Difficulty::Medium, 11, 0x3a057a02b8705f02ull},
        {GameMode::ThreePlayers, Difficulty::Medium, 12, 0x57ebf96c3ec2070full},
        {GameMode::ThreePlayers, Difficulty::Medium, 13, 0x9d79f1fdbf8ebd96ull},
        {GameMode::ThreePlayers, Difficulty::Medium, 14, 0x8b9ff87212c0563bull},
        {GameMode::ThreePlayers, Difficulty::Medium, 15, 0xfbd1b4de83513702ull},
        {GameMode::ThreePlayers, Difficulty::Medium, 16, 0x7d5a205e339a1373ull},
        {GameMode::ThreePlayers, Difficulty::Hard, 11, 0xc53c7a6618e2cba1ull},
        {GameMode::ThreePlayers, Difficulty::Hard, 12, 0x4c9c3d7c3c70e2e7ull},
        {GameMode::ThreePlayers, Difficulty::Hard, 13, 0xe926428ba40b02fdull},
        {GameMode::ThreePlayers, Difficulty::Hard, 14, 0x77529d2538f0c056ull},
        {GameMode::ThreePlayers, Difficulty::Hard, 15, 0x4b6abe6e1c6fbcacull},
        {GameMode::ThreePlayers, Difficulty::Hard, 16, 0x141b22e9b8c94677ull},
        {GameMode::ThreePlayers, Difficulty::Expert, 11, 0x6d7c072a10ce2431ull},
        {GameMode::ThreePlayers, Difficulty::Expert, 12, 0x2d4121ed0eb56357ull},
        {GameMode::ThreePlayers, Difficulty::Expert, 13, 0x3f436c6e35b9a0e2ull},
        {GameMode::ThreePlayers, Difficulty::Expert, 14, 0x9a56b27a6fa0a0b7ull},
        {GameMode::ThreePlayers, Difficulty::Expert, 15, 0xd2d3a37fe9640fbaull},
        {GameMode::ThreePlayers, Difficulty::Expert, 16, 0x81c3544cbfcf52abull},
        {GameMode::Contract, Difficulty::Easy, 11, 0x453f23a09ded573dull},
        {GameMode::Contract, Difficulty::Easy, 12, 0x53291b472758f1fbull},
        {GameMode::Contract, Difficulty::Easy, 13, 0xeb7d39062743df9full},
        {GameMode::Contract, Difficulty::Easy, 14, 0x10f019047fb7bfbcull},
        {GameMode::Contract, Difficulty::Easy, 15, 0xb65e9919e28aa608ull},
        {GameMode::Contract, Difficulty::Easy, 16, 0xc873b24cb828cf3dull},
        {GameMode::Contract, Difficulty::Medium, 11, 0x2af793492fc13e5aull},
        {GameMode::Contract, Difficulty::Medium, 12, 0xa452447097c0ccadull},
        {GameMode::Contract, Difficulty::Medium, 13, 0xb22ee78e4a8234afull},
        {GameMode::Contract, Difficulty::Medium, 14, 0x57e26d17171aa002ull},
        {GameMode::Contract, Difficulty::Medium, 15, 0x95872474307e1fc5ull},
        {GameMode::Contract, Difficulty::Medium, 16, 0xc17dc5cb6034d046ull},
        {GameMode::Contract, Difficulty::Hard, 11, 0x1897ed42a9b947d4ull},
        {GameMode::Contract, Difficulty::Hard, 12, 0x9509c96035543abaull},
        {GameMode::Contract, Difficulty::Hard, 13, 0x30f91cbc5cc5d8e6ull},
        {GameMode::Contract, Difficulty::Hard, 14, 0x22d516c82412cba7ull},
        {GameMode::Contract, Difficulty::Hard, 15, 0xc2af13586928db16ull},
        {GameMode::Contract, Difficulty::Hard, 16, 0xae9ecc7fa95ab3f8ull},
        {GameMode::Contract, Difficulty::Expert, 11, 0xe7b78fb0d0a44defull},
        {GameMode::Contract, Difficulty::Expert, 12, 0x9509c96035543abaull},
        {GameMode::Contract, Difficulty::Expert, 13, 0xad82a7dc67a33edcull},
        {GameMode::Contract, Difficulty::Expert, 14, 0xc7de74af2303cc0aull},
        {GameMode::Contract, Difficulty::Expert, 15, 0x1bdff95a7532c468ull},
        {GameMode::Contract, Difficulty::Expert, 16, 0xae9ecc7fa95ab3f8ull},
    };
    return games;
}

class ComputerMoveDigestTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning); }
    void TearDown() override { Platform::Log::SetMinimumLevel(Platform::LogLevel::Information); }
};

TEST_F(ComputerMoveDigestTest, SeededGamesOfEveryModeAndDifficultyMakeThePinnedMoves) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
            int played = 0;
            for (const auto& pinned : PinnedGames()) {
                if (pinned.mode != mode || pinned.difficulty != difficulty || played == kGamesEach) continue;
                ++played;
                GameDigest game = PlayGame(mode, difficulty, pinned.seed);
                char line[160];
                std::snprintf(line, sizeof line, "{GameMode::%s, Difficulty::%s, %llu, 0x%016llxull},",
                              Vantrel::Enums::Name(mode).c_str(), Vantrel::Enums::Name(difficulty).c_str(),
                              static_cast<unsigned long long>(pinned.seed),
                              static_cast<unsigned long long>(game.digest));
                EXPECT_EQ(game.digest, pinned.digest) << "now plays (" << game.moves << " moves): " << line;
                EXPECT_FALSE(game.stalled) << line;
            }
            EXPECT_EQ(played, kGamesEach) << "pinned games of " << Vantrel::Enums::Name(mode) << " "
                                          << Vantrel::Enums::Name(difficulty);
        }
    }
}

}  // namespace

namespace {

// Seeds of Contract games that used to stall in a hand (the runner gave up after 2,000
// moves of it): two strong players, each one meld short of the contract, kept taking the
// other's discard and throwing back a card the other wanted, the deck untouched.
TEST_F(ComputerMoveDigestTest, ContractGamesThatWentRoundInALoopEnd) {
    struct Case {
        std::vector<Difficulty> seats;
        std::uint64_t seed;
        const char* where;
    };
    const std::vector<Case> cases = {
        {{Difficulty::Expert, Difficulty::Expert}, 681553608, "hand 4, passing 4C, 7S and 8C"},
        {{Difficulty::Hard, Difficulty::Hard}, 749, "hand 4"},
        {{Difficulty::Hard, Difficulty::Expert}, 2207, "hand 1, two melds on the table"},
        {{Difficulty::Expert, Difficulty::Hard}, 2696, "hand 1, no meld on the table"},
        {{Difficulty::Hard, Difficulty::Hard}, 778, "hand 4, one card left in the deck"},
        {{Difficulty::Hard, Difficulty::Expert}, 9034, "hand 4, 24 cards left in the deck"},
    };
    for (const auto& c : cases) {
        GameDigest game = PlayGame(GameMode::Contract, c.seats, c.seed);
        EXPECT_FALSE(game.stalled) << "seed " << c.seed << " (" << c.where << ")";
        EXPECT_TRUE(game.finished) << "seed " << c.seed << " (" << c.where << ")";
    }
}

}  // namespace
