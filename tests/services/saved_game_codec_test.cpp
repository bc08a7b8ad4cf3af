#include "services/saved_game_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board_fixtures.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/rummy_meld.h"
#include "services/json_tags.h"
#include "services/saved_game_check.h"
#include "services/storage_manager.h"

namespace {

using Json = SavedGameCodec::Json;
using ServicesTest::PlayUntil;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::RummyBoard;

struct StageCase {
    const char* name;
    GameMode mode;
    std::function<bool(const RummyBoard&)> reached;
};

std::ostream& operator<<(std::ostream& out, const StageCase& stageCase) { return out << stageCase.name; }

// 32 lowercase hexadecimal digits in groups of 8-4-4-4-12 separated by '-'.
bool IsGroupedLowercaseHex(const std::string& text) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (kShape[i] == '-' ? c != '-' : !hexDigit) return false;
    }
    return true;
}

const StageCase kStages[] = {
    {"NewGame", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::Deal; }},
    {"Dealt", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::UpTurn; }},
    {"UpturnDone", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::Draw; }},
    {"CardDrawn", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::Meld; }},
    {"MeldOnTable", GameMode::Standard,
     [](const RummyBoard& b) { return b.Stage() == GameStage::Meld && !b.Melds().empty(); }},
    {"HandOver", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::HandOver; }},
    {"SecondHandToDeal", GameMode::Standard,
     [](const RummyBoard& b) { return b.Stage() == GameStage::Deal && b.ScoreCard()->HandCount() == 1; }},
    {"GameOver", GameMode::Standard, [](const RummyBoard& b) { return b.Stage() == GameStage::GameOver; }},
    {"ThreePlayersMeld", GameMode::ThreePlayers,
     [](const RummyBoard& b) { return b.Stage() == GameStage::Meld && !b.Melds().empty(); }},
    {"ContractHandOver", GameMode::Contract, [](const RummyBoard& b) { return b.Stage() == GameStage::HandOver; }},
};

class SavedGameRoundTrip : public ::testing::TestWithParam<StageCase> {
protected:
    void SetUp() override { ServicesTest::FreshStore(11); }
};

TEST_P(SavedGameRoundTrip, EveryPersistedFieldComesBackEqual) {
    auto board = ServicesTest::NewBoard(GetParam().mode);
    ASSERT_TRUE(PlayUntil(*board, GetParam().reached)) << "self-play did not reach " << GetParam().name;
    ASSERT_TRUE(SavedGameCheck::IsConsistent(*board)) << SavedGameCheck::Problems(*board).front();

    const std::string text = SavedGameCodec::ToText(*board);
    std::string error;
    auto readBack = SavedGameCodec::Decode(SavedGameCodec::Encode(*board), error);
    ASSERT_NE(readBack, nullptr) << error;
    // The JSON holds every persisted field, so equal texts mean equal fields.
    EXPECT_EQ(SavedGameCodec::ToText(*readBack), text);
    // The text is canonical compact JSON: the JSON library writes it back the same.
    EXPECT_EQ(JsonTags::Write(SavedGameCodec::ToJson(*board)), text);
    EXPECT_NE(readBack.get(), board.get());
    EXPECT_EQ(readBack->Stage(), board->Stage());
    EXPECT_EQ(readBack->CurrentPlayer(), board->CurrentPlayer());
}

INSTANTIATE_TEST_SUITE_P(Stages, SavedGameRoundTrip, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

// A game killed after any move resumes exactly where it stood, card tracking included:
// the store holds the board as it is once the move, and the tracker's share of it, is done.
TEST(SavedGameAfterEachMove, HoldsTheBoardAndItsCardTrackingAsTheMoveLeftThem) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        ServicesTest::FreshStore(19);
        auto board = ServicesTest::NewBoard(mode);
        int movesChecked = 0;
        for (int step = 0; step < 400 && board->Stage() != GameStage::GameOver; ++step) {
            const GameStage before = board->Stage();
            ServicesTest::Step(*board);
            // The deal itself is not saved; every draw, meld and discard is.
            if (before != GameStage::Draw && before != GameStage::Meld) continue;
            std::string error;
            auto stored = SavedGameCodec::Decode(Platform::KeyValueStore::Shared().GetString(
                                                     StorageManager::LOCAL_SAVED_GAME_KEY),
                                                 error);
            ASSERT_NE(stored, nullptr) << error;
            ASSERT_EQ(SavedGameCodec::ToText(*stored), SavedGameCodec::ToText(*board))
                << Vantrel::Enums::Name(mode) << ", step " << step;
            ++movesChecked;
        }
        EXPECT_GT(movesChecked, 50) << Vantrel::Enums::Name(mode);
    }
}

// The stored bytes of whole self-played games, every value the store received after
// every move, against the digest of the same games recorded from the writer, LZF and
// Base64 layers as they were first built: a faster save must store the very same bytes.
// One game gives a player a name to escape and a card a data entry, so that the written
// texts of every kind are covered. A change of the format itself records a new digest.
TEST(SavedGameBytes, AreTheBytesTheFormatHasAlwaysStored) {
    struct GameCase {
        GameMode mode;
        std::uint64_t seed;
        bool oddTexts;
    };
    const GameCase games[] = {{GameMode::Standard, 3, false},
                              {GameMode::Standard, 4, true},
                              {GameMode::ThreePlayers, 5, false},
                              {GameMode::Contract, 6, false}};
    std::uint64_t digest = 1469598103934665603ull;  // FNV-1a over every stored value
    auto fold = [&digest](const std::string& bytes) {
        for (unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ull;
        digest = (digest ^ 0xFFu) * 1099511628211ull;  // a separator between values
    };
    int values = 0;
    for (const GameCase& game : games) {
        ServicesTest::FreshStore(game.seed);
        Vantrel::RummyMeld::SetCurrentId(0);  // meld numbers count on across the process
        auto board = ServicesTest::NewBoard(game.mode);
        std::string last;
        for (int step = 0; step < 3000 && board->Stage() != GameStage::GameOver; ++step) {
            ServicesTest::Step(*board);
            if (game.oddTexts && step == 0) {
                board->Players()[1]->SetName("Quote \" tab\t \xE2\x99\xA0 and \\");
                board->Deck()->Cards().front()->SetData({{"note", "line\nbreak"}, {"plain", "value"}});
            }
            std::string stored =
                Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY);
            if (stored == last) continue;
            fold(stored);
            last = std::move(stored);
            ++values;
        }
    }
    EXPECT_GT(values, 1000);
    EXPECT_EQ(digest, 8561019235174309854ull) << "values " << values;
}

class SavedGameCodecTest : public ::testing::Test {
protected:
    void SetUp() override { ServicesTest::FreshStore(5); }

    // A board in its Meld stage after a draw from the discard pile: the drawn card is
    // held by the hand, by `drawnCard` and by the last draw move at once.
    std::shared_ptr<RummyBoard> BoardAfterDiscardDraw() {
        auto board = ServicesTest::NewBoard();
        PlayUntil(*board, [](const RummyBoard& b) { return b.Stage() == GameStage::Draw; });
        for (const auto& move : board->GetPossibleDrawMoves()) {
            if (move->DrawType() == Vantrel::DrawType::Discard) board->ApplyMove(move);
        }
        return board;
    }
};

TEST_F(SavedGameCodecTest, CardsHeldInSeveralPlacesComeBackAsSeparateEqualObjects) {
    auto board = BoardAfterDiscardDraw();
    ASSERT_NE(board->DrawnCard(), nullptr);
    std::string error;
    auto readBack = SavedGameCodec::FromText(SavedGameCodec::ToText(*board), error);
    ASSERT_NE(readBack, nullptr) << error;
    auto hand = readBack->HandForPlayer(readBack->DrawMove()->Player());
    const auto drawn = readBack->DrawnCard();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->Equals(board->DrawnCard()));
    EXPECT_TRUE(hand->ContainsCard(drawn));
    for (const auto& card : hand->Cards()) EXPECT_NE(card.get(), drawn.get());
    EXPECT_NE(readBack->DrawMove()->Card().get(), drawn.get());
    EXPECT_TRUE(readBack->DrawMove()->Card()->Equals(drawn));
}

TEST_F(SavedGameCodecTest, LayoutHasTypeTagsFirstWrappedCollectionsAndMembersInOrder) {
    auto board = BoardAfterDiscardDraw();
    const Json json = SavedGameCodec::ToJson(*board);
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) members.push_back(key);
    const std::vector<std::string> expected = {
        "$type",      "players",   "stage",      "currentPlayer",   "dealer",     "deck",
        "discardPile", "playerHands", "melds",   "meldPoints",      "handPoints", "config",
        "drawnCard",  "drawMoves", "scoreCard",  "playerSort",      "knownCards", "meldCount",
        "drawMove",   "hasJokerPowerup", "jokerCount", "contractMet", "isComputerBoard"};
    EXPECT_EQ(members, expected);
    EXPECT_EQ(json["$type"], "Vantrel.RummyBoard, Rummy");
    EXPECT_EQ(json["players"]["$type"], "Vantrel.Player[], Rummy");
    EXPECT_EQ(json["players"].size(), 2u);
    EXPECT_EQ(json["melds"]["$type"], "std.vector`1[[Vantrel.RummyMeld, Rummy]], std");

    const Json& card = json["drawnCard"];
    std::vector<std::string> cardMembers;
    for (const auto& [key, value] : card.items()) cardMembers.push_back(key);
    EXPECT_EQ(cardMembers, (std::vector<std::string>{"$type", "type", "rank", "suit", "group", "played", "data",
                                                     "currentState", "uniqueId"}));
    EXPECT_EQ(card["$type"], "CardLibrary.PlayingCard, Rummy");
    EXPECT_TRUE(IsGroupedLowercaseHex(card["uniqueId"].get<std::string>()));
    // The draw move's own fields come before those of its base class.
    std::vector<std::string> moveMembers;
    for (const auto& [key, value] : json["drawMove"].items()) moveMembers.push_back(key);
    EXPECT_EQ(moveMembers,
              (std::vector<std::string>{"$type", "drawType", "card", "handCards", "moveType", "player"}));
    // Compact text: no whitespace between tokens.
    const std::string text = SavedGameCodec::ToText(*board);
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(SavedGameCodecTest, TextsOfAnyContentAreEscapedAndComeBackUnchanged) {
    auto board = BoardAfterDiscardDraw();
    const std::string names[] = {
        "Quote \" and back\\slash",
        "Tab\tnew\nline\x01",
        "\xE2\x99\xA0 Pique \xC3\xA9t\xC3\xA9",
        "/slash and {braces}: [1,2]",
    };
    for (const std::string& name : names) {
        board->Players()[1]->SetName(name);
        board->Deck()->Cards().front()->SetData({{"note \"x\"", name}});
        const std::string text = SavedGameCodec::ToText(*board);
        EXPECT_EQ(JsonTags::Write(SavedGameCodec::ToJson(*board)), text);
        std::string error;
        auto readBack = SavedGameCodec::FromText(text, error);
        ASSERT_NE(readBack, nullptr) << error;
        EXPECT_EQ(readBack->Players()[1]->Name(), name);
        EXPECT_EQ(readBack->Deck()->Cards().front()->Data().at("note \"x\""), name);
    }
    // A name that is not UTF-8 is stored with the replacement character, never as
    // text that the reader would refuse.
    board->Players()[1]->SetName("bad \xFF byte");
    std::string error;
    auto readBack = SavedGameCodec::FromText(SavedGameCodec::ToText(*board), error);
    ASSERT_NE(readBack, nullptr) << error;
    EXPECT_EQ(readBack->Players()[1]->Name(), "bad \xEF\xBF\xBD byte");
}

TEST_F(SavedGameCodecTest, AbsentMembersKeepTheReadingConstructorsValuesAndUnknownOnesAreIgnored) {
    auto board = BoardAfterDiscardDraw();
    board->SetJokerCount(2);
    ASSERT_EQ(board->Stage(), GameStage::Meld);
    ASSERT_NE(board->CurrentPlayer(), Vantrel::PlayerId::None);
    Json json = SavedGameCodec::ToJson(*board);
    // Members whose stored values differ from what the reading constructor sets.
    for (const char* member : {"stage", "currentPlayer", "jokerCount", "drawnCard"}) json.erase(member);
    json["somethingNew"] = 3;
    std::string error;
    auto readBack = SavedGameCodec::FromJson(json, error);
    ASSERT_NE(readBack, nullptr) << error;
    EXPECT_EQ(readBack->Stage(), GameStage::Deal);
    EXPECT_EQ(readBack->CurrentPlayer(), Vantrel::PlayerId::None);
    EXPECT_EQ(readBack->JokerCount(), 0);
    EXPECT_EQ(readBack->DrawnCard(), nullptr);
    EXPECT_EQ(readBack->Players().size(), 2u);
}

// ----- Damaged stored values ----------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Part of the reason the reader gives: the case is refused for its own fault.
    const char* reason;
    // Turns the JSON of a consistent board into a damaged one; or gives the stored value
    // itself when `stored` is set.
    std::function<void(Json&)> damage;
    const char* stored = nullptr;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& damageCase) { return out << damageCase.name; }

Json& FirstCard(Json& json, const char* collection) { return json[collection]["cards"]["$values"][0]; }

const char* const kNotStream = "not a valid Base64 LZF stream";

const DamageCase kDamage[] = {
    {"NotBase64", kNotStream, nullptr, "this is not base64!"},
    {"Base64WithTrailingGarbage", kNotStream, nullptr, "AGE=AGE"},
    {"LzfReferenceBeforeStart", kNotStream, nullptr, "IAU="},   // 0x20 0x05: copy from 6 bytes before the start
    {"LzfLiteralRunPastTheEnd", kNotStream, nullptr, "H2E="},   // 0x1F 'a': a run of 32 bytes with 1 present
    {"LzfReferenceTruncated", kNotStream, nullptr, "AGEg"},     // a back reference missing its offset byte
    {"NotJson", "parse error", nullptr, "B25vdCBqc29u"},        // LZF of "not json": one literal run of 8
    {"JsonArray", "expected an object of Vantrel.RummyBoard", [](Json& j) { j = Json::array({1, 2}); }},
    {"UnknownTypeTag", "unexpected type tag \"System.Diagnostics.Process, System\"",
     [](Json& j) { j["$type"] = "System.Diagnostics.Process, System"; }},
    {"MissingTypeTag", "RummyBoard: object without type tag", [](Json& j) { j.erase("$type"); }},
    {"NestedUnknownTag", "players[0]: unexpected type tag",
     [](Json& j) { j["players"]["$values"][0]["$type"] = "Vantrel.Evil, Rummy"; }},
    {"WrongClassForMember", "deck: unexpected type tag",
     [](Json& j) { j["deck"]["$type"] = "Vantrel.RummyHand, Rummy"; }},
    {"WrongCollectionTag", "melds: expected a collection tagged",
     [](Json& j) { j["melds"]["$type"] = "std.vector`1[[std.any, std]], std"; }},
    {"StageAsText", "stage: expected an integer", [](Json& j) { j["stage"] = "Draw"; }},
    {"StageOutOfRange", "stage: not a member of the enumeration", [](Json& j) { j["stage"] = 42; }},
    {"RankAsFraction", "rank: expected an integer", [](Json& j) { FirstCard(j, "deck")["rank"] = 1.5; }},
    {"RankBeyondInt", "rank: integer out of range", [](Json& j) { FirstCard(j, "deck")["rank"] = 123456789012345LL; }},
    {"BadIdentifier", "uniqueId: not an identifier", [](Json& j) { FirstCard(j, "deck")["uniqueId"] = "xyz"; }},
    {"CardDataNotText", "data.previousRank: expected a text",
     [](Json& j) { FirstCard(j, "deck")["data"]["previousRank"] = 3; }},
    {"NullCardInCollection", "a null card in a collection", [](Json& j) { FirstCard(j, "deck") = nullptr; }},
    {"ValuesNotAnArray", "meldPoints: expected a collection", [](Json& j) { j["meldPoints"]["$values"] = 5; }},
    {"MeldPointsForThreeSeats", "meldPoints has 3 entries for 2 seats",
     [](Json& j) { j["meldPoints"]["$values"].push_back(0); }},
    {"OneHandMissing", "playerHands has 1 entries", [](Json& j) { j["playerHands"]["$values"].erase(1); }},
    {"ContractMetTooShort", "contractMet has 1 entries", [](Json& j) { j["contractMet"]["$values"].erase(0); }},
    {"PlayerCountForOtherMode", "3 players for a mode of 2", [](Json& j) { j["config"]["playerCount"] = 3; }},
    {"CardMissingFromDeck", "is present 0 times", [](Json& j) { j["deck"]["cards"]["$values"].erase(0); }},
    {"CardPresentTwice", "a second time",
     [](Json& j) { j["deck"]["cards"]["$values"].push_back(j["playerHands"]["$values"][0]["cards"]["$values"][0]); }},
    {"CardThatDoesNotExist", "a card that does not exist (14/", [](Json& j) { FirstCard(j, "deck")["rank"] = 14; }},
    {"CurrentPlayerNoSeat", "the current player is no seat", [](Json& j) { j["currentPlayer"] = 2; }},
    {"NoConfiguration", "the game has no configuration", [](Json& j) { j["config"] = nullptr; }},
    {"TrialBoardOfTheComputer", "a trial board of the computer player", [](Json& j) { j["isComputerBoard"] = true; }},
    {"TwoMeldsWithOneIdentifier", "two table melds have the identifier",
     [](Json& j) { j["melds"]["$values"][1]["uniqueId"] = j["melds"]["$values"][0]["uniqueId"]; }},
};

class DamagedSavedGame : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { ServicesTest::FreshStore(3); }
};

TEST_P(DamagedSavedGame, IsTurnedAwayLoggedAndLeftInTheStore) {
    std::string stored;
    if (GetParam().stored != nullptr) {
        stored = GetParam().stored;
    } else {
        // A turn in the middle of a hand: two melds on the table, a player to draw.
        auto board = ServicesTest::NewBoard();
        ASSERT_TRUE(PlayUntil(*board, [](const RummyBoard& b) {
            return b.Stage() == GameStage::Draw && b.Melds().size() >= 2;
        }));
        Json json = SavedGameCodec::ToJson(*board);
        std::string undamagedError;
        ASSERT_NE(SavedGameCodec::Decode(StorageManager::Zip(JsonTags::Write(json)), undamagedError), nullptr)
            << undamagedError;
        GetParam().damage(json);
        stored = StorageManager::Zip(JsonTags::Write(json));
    }
    std::string error;
    EXPECT_EQ(SavedGameCodec::Decode(stored, error), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;

    // The same value found in the store at start-up: logged, no saved game, and the
    // value is left for the next write to replace.
    Platform::KeyValueStore::Shared().SetString(StorageManager::LOCAL_SAVED_GAME_KEY, stored);
    StorageManager::Shutdown();
    Vantrel::GameAccessLayer::Reset();
    Platform::LogCapture capture;
    StorageManager::Start();
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Exception, "Could not read localSavedGame"));
    EXPECT_EQ(Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY), stored);
    EXPECT_EQ(Vantrel::GameAccessLayer::GetCurrentGame(), Vantrel::GameType::None);
}

// The stored text is read through a tape of its values, not a document; both must read
// every text alike. Texts of a real game, damaged at random and in ways a hand would
// tamper with them (names twice, names escaped, members unknown), are read both ways:
// refused alike with the same reason by the reader, or read into the same board.
TEST(SavedGameText, IsReadAsItsJsonDocumentWouldBeWhateverItsDamage) {
    ServicesTest::FreshStore(23);
    auto board = ServicesTest::NewBoard();
    ASSERT_TRUE(PlayUntil(*board, [](const RummyBoard& b) {
        return b.Stage() == GameStage::Meld && b.Melds().size() >= 2;
    }));
    board->Players()[1]->SetName("Quote \" \xE2\x99\xA0");
    board->Deck()->Cards().front()->SetData({{"note", "line\nbreak"}});
    const std::string text = SavedGameCodec::ToText(*board);

    auto replaceFirst = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        return at == std::string::npos ? std::string() : changed.replace(at, from.size(), to);
    };
    std::vector<std::string> texts = {
        text,
        replaceFirst(R"("stage":)", R"("stage":"Draw","stage":)"),
        replaceFirst(R"("stage":)", R"("stage":2,"stage":"Draw","stage2":)"),
        replaceFirst(R"("stage":)", R"("\u0073tage":)"),
        replaceFirst(R"("$type":"Vantrel.RummyBoard, Rummy")",
                     R"("$type":"System.Object","\u0024type":"Vantrel.RummyBoard, Rummy")"),
        replaceFirst(R"("deck":{)", R"("deck":{"$type":"Vantrel.RummyHand, Rummy",)"),
        replaceFirst(R"("meldPoints":{)", R"("meldPoints":{"extra":1,)"),
        replaceFirst(R"("meldPoints":{)", R"("meldPoints":{"$values":[1],)"),
        replaceFirst(R"("data":{)", R"("data":{"note":5,)"),
        replaceFirst(R"("data":{)", R"("data":{"z":"1","note":5,"note":"x",)"),
        replaceFirst(R"("rank":)", R"("rank":1e400,"rank":)"),
        replaceFirst(R"("rank":)", R"("rank":)" + std::string(30, '9') + R"(,"rank":)"),
        replaceFirst(R"("playerSort":)", R"("unknown":[{"a":[null,true,-0.5e-3,"\ud83d\ude00"]}],"playerSort":)"),
        replaceFirst(R"("players":)", R"("players":null,"players":)"),
    };
    // Random damage: a byte changed to one that JSON gives meaning to or to any byte, a
    // byte removed, or a stretch repeated.
    Platform::Random::Seed(31);
    const std::string meaningful = "{}[],:\"\\0159-+.eE tnf\x80\xC3\xFF";
    for (int i = 0; i < 400; ++i) {
        std::string damaged = text;
        const auto at = static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(text.size())));
        switch (i % 4) {
            case 0:
                damaged[at] = meaningful[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(meaningful.size())))];
                break;
            case 1:
                damaged[at] = static_cast<char>(Platform::Random::Range(0, 256));
                break;
            case 2:
                damaged.erase(at, 1);
                break;
            default:
                damaged.insert(at, text.substr(at, static_cast<std::size_t>(Platform::Random::Range(1, 40))));
                break;
        }
        texts.push_back(std::move(damaged));
    }

    int read = 0;
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const std::string& candidate = texts[n];
        ASSERT_FALSE(candidate.empty());
        // A card whose identifier is lost gets a new one from the seeded random source.
        Platform::Random::Seed(n);
        std::string tapeError;
        const auto viaTape = SavedGameCodec::FromText(candidate, tapeError);
        Platform::Random::Seed(n);
        std::string documentError;
        const auto document = JsonTags::Parse(candidate, documentError);
        const auto viaDocument = document ? SavedGameCodec::FromJson(*document, documentError) : nullptr;
        ASSERT_EQ(viaTape != nullptr, viaDocument != nullptr) << "text " << n << ": " << tapeError << " / " << documentError;
        if (viaTape) {
            const std::string tapeText = SavedGameCodec::ToText(*viaTape);
            const std::string documentText = SavedGameCodec::ToText(*viaDocument);
            const auto differ = std::mismatch(tapeText.begin(), tapeText.end(), documentText.begin(), documentText.end());
            EXPECT_TRUE(tapeText == documentText)
                << "text " << n << " read differently from: "
                << tapeText.substr(static_cast<std::size_t>(differ.first - tapeText.begin()), 80) << " / "
                << documentText.substr(static_cast<std::size_t>(differ.second - documentText.begin()), 80);
            ++read;
        } else if (document) {
            EXPECT_EQ(tapeError, documentError) << "text " << n;
        }
    }
    EXPECT_GT(read, 10);
}

TEST(DeeplyNestedSavedGame, IsTurnedAwayWithoutExhaustingTheStack) {
    ServicesTest::FreshStore(3);
    const std::size_t depth = 200000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    std::string objects;
    for (std::size_t i = 0; i < depth; ++i) objects += R"({"$type":"Vantrel.RummyBoard, Rummy","deck":)";
    objects += "null" + std::string(depth, '}');
    for (const std::string& text : {arrays, objects}) {
        std::string error;
        EXPECT_EQ(SavedGameCodec::Decode(StorageManager::Zip(text), error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedSavedGame, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
