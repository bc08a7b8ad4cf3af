/*
 * Turns a game board into stored text and back. Writing walks the board's objects and emits
 * compact JSON in which objects and wrapped collections carry a type tag; encoding then compresses
 * that text and puts it into Base64. Reading undoes those steps, views the JSON through a tape or
 * a document, and lets one templated reader rebuild the objects member by member, stopping at the
 * first failure with its path. Writer and reader share the type names at the top and repeat the
 * same member names, so both sides have to change together. Decoding also runs the consistency
 * check on the finished board, which the plain text and JSON readers do not. Encoding reuses
 * buffers kept per thread, so a returned reference lasts only until that thread encodes again.
 */
#include "services/saved_game_codec.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/known_cards.h"
#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "cards/wild_card_mapping.h"
#include "platform/uuid.h"
#include "rules/hand_score.h"
#include "rules/moves/draw_move.h"
#include "rules/player.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"
#include "rules/score_card.h"
#include "services/base64.h"
#include "services/compression.h"
#include "services/json_tape.h"
#include "services/json_tags.h"
#include "services/saved_game_check.h"
#include "services/storage_manager.h"

using CardLibrary::CardCollection;
using CardLibrary::PlayingCard;
using CardLibrary::WildCardMapping;
using Json = SavedGameCodec::Json;

namespace {

// ----- Type tags ---------------------------------------------------------------------------

// The qualified names of every persisted class; nothing else is ever created on reading.
const std::string kBoard = "Vantrel.RummyBoard";
const std::string kPlayer = "Vantrel.Player";
const std::string kConfiguration = "Vantrel.RummyConfiguration";
const std::string kHand = "Vantrel.RummyHand";
const std::string kMeld = "Vantrel.RummyMeld";
const std::string kScoreCard = "Vantrel.ScoreCard";
const std::string kHandScore = "Vantrel.HandScore";
const std::string kKnownCards = "Vantrel.KnownCards";
const std::string kDrawMove = "Vantrel.DrawMove";
const std::string kCollection = "CardLibrary.CardCollection";
const std::string kCard = "CardLibrary.PlayingCard";
const std::string kMapping = "CardLibrary.WildCardMapping";

// Writer and reader both build their tags here and in ListOf, which is what keeps a written tag
// equal to the one expected on reading.
std::string Tag(const std::string& qualifiedName) { return JsonTags::ClassTag(qualifiedName); }
// The list tag is built around the finished class tag of its element, whereas JsonTags::ArrayTag
// is handed the bare qualified name. Mixing up the two forms gives a tag that the reader refuses.
std::string ListOf(const std::string& qualifiedName) { return JsonTags::ListTag(Tag(qualifiedName)); }

// Enumerations are stored by their number, so renumbering the members of a persisted enumeration
// changes what games already in the store mean.
template <typename E>
int Value(E value) {
    return static_cast<int>(value);
}

// ----- Writing -----------------------------------------------------------------------------

// Writing at a cursor, into room made beforehand (TextWriter::Reserve). A run of writes
// keeps its cursor in a local variable, which the compiler holds in a register, where a
// writer's own cursor would be read back from memory after every character written.
char* Put(char* at, std::string_view text) {
    // Copies without a bounds check or a terminating zero: the caller must have reserved at least
    // text.size() characters at the cursor.
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The room that any integer takes.
constexpr std::size_t kLongestNumber = 20;

// Kept out of line so that the digit cases of PutInt, inlined at each call, stay small. The
// longest value, -9223372036854775808, is exactly 20 characters, so std::to_chars cannot run out
// of room and its error code needs no test.
[[gnu::noinline]] char* PutLargeInt(char* at, long long value) {
    return std::to_chars(at, at + kLongestNumber, value).ptr;
}

// Most stored numbers are enumerations, ranks and points below 100: written in place,
// the others through std::to_chars.
[[gnu::always_inline]] inline char* PutInt(char* at, long long value) {
    // Negative numbers fail this test and the next one and end in PutLargeInt, which writes the
    // sign.
    if (value >= 0 && value < 10) {
        *at++ = static_cast<char>('0' + value);
        return at;
    }
    // 42 gives '4' from 42 / 10 and '2' from 42 % 10. One-digit numbers must have been taken
    // before this point: 7 would come out as 07, which is not valid JSON.
    if (value >= 10 && value < 100) {
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
        return at;
    }
    return PutLargeInt(at, value);
}

// ,"name": before the value of a member (every member but "$type" follows another).
template <std::size_t N>
char* PutKey(char* at, const char (&name)[N]) {
    *at++ = ',';
    *at++ = '"';
    // N counts the literal's terminating zero, which must not reach the text. For "rank" N is 5,
    // so 4 characters are copied.
    at = Put(at, std::string_view(name, N - 1));
    *at++ = '"';
    *at++ = ':';
    return at;
}

// Writes the compact JSON text of the stored layout straight from the objects into one
// growing buffer, without building a document first: a board is saved after nearly every
// move. The fixed parts (each object's opening with its type tag, the member names) are
// texts made once and copied whole. Every object starts with its type tag, so each later
// member is preceded by a comma.
class TextWriter {
public:
    /// Writes into `storage`, which is kept at its full size between uses (the text is
    /// the prefix that Text() names) and grows when a board needs more.
    explicit TextWriter(std::vector<char>& storage) : storage(storage) {
        // The starting size only avoids early growth; a larger board is still written in full
        // through Grow.
        constexpr std::size_t kTypicalSize = 32 * 1024;  // a dealt board takes about 28 kB
        // The buffer is never made smaller, so one that grew for a large board keeps its size, and
        // a later writer on it skips the zero filling that resize does for new elements.
        if (storage.size() < kTypicalSize) storage.resize(kTypicalSize);
        // Writing begins at the front again, over whatever an earlier writer left there.
        // Characters beyond the cursor are leftovers, which is why the text has to be taken from
        // Text() and not from the vector's size.
        at = storage.data();
        end = at + storage.size();
    }

    // The view points into the storage: it is valid until the buffer grows or another writer
    // starts on the same storage.
    std::string_view Text() const { return {storage.data(), static_cast<std::size_t>(at - storage.data())}; }

    /// Room for `count` more characters: the cursor to write them at, to be handed back
    /// through Advance.
    char* Reserve(std::size_t count) {
        // Growing moves the buffer, so a cursor obtained earlier is dead after a call that may
        // reserve more. Code holding a local cursor has to hand it to Advance first and ask for a
        // new one afterwards.
        if (static_cast<std::size_t>(end - at) < count) [[unlikely]] Grow(count);
        return at;
    }
    // Until this call the writer does not know of characters written at a local cursor, and the
    // next write would land on top of them.
    void Advance(char* to) { at = to; }

    // The text must not lie in this writer's own storage, because Reserve may move that storage
    // before the copy is made.
    void Append(std::string_view text) { Advance(Put(Reserve(text.size()), text)); }
    void Append(char c) {
        char* cursor = Reserve(1);
        *cursor = c;
        Advance(cursor + 1);
    }

    /// Opens an object with its opening text (see Opening).
    void Object(const std::string& opening) { Append(opening); }
    /// Starts the next member of the open object.
    template <std::size_t N>
    void Key(const char (&name)[N]) {
        // The name takes N - 1 characters and the comma, two quotes and colon take 4, together N +
        // 3: for "rank" 5 + 3 = 8, the length of ,"rank": exactly.
        Advance(PutKey(Reserve(N + 3), name));
    }
    void End() { Append('}'); }

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? std::string_view("true") : std::string_view("false")); }
    // Reserves the longest possible number whatever the value; Advance then moves on only by the
    // digits really written.
    void Int(long long value) { Advance(PutInt(Reserve(kLongestNumber), value)); }
    void String(const std::string& value) {
        // Tags, identifiers and names are plain ASCII; anything else is escaped by the
        // JSON library, invalid UTF-8 replaced, as the stored text has always been.
        const bool plain = std::all_of(value.begin(), value.end(),
                                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
        // A byte of 0x80 or above fails the plain test whether char is signed (it is then
        // negative, below 0x20) or unsigned (it is then not below 0x7F), so non-ASCII text takes
        // this route. The library's result already has its quotes.
        if (!plain) return Append(JsonTags::Write(Json(value)));
        // Two more than the value for the quotes; an empty text passes the plain test and is
        // written as just the two quotes.
        char* cursor = Reserve(value.size() + 2);
        *cursor++ = '"';
        cursor = Put(cursor, value);
        *cursor++ = '"';
        Advance(cursor);
    }

    /// A wrapped collection {"$type": tag, "$values": [...]} with the opening of its tag,
    /// of `count` elements, each written by `element(i)`.
    template <typename WriteElement>
    void Collection(const std::string& opening, std::size_t count, WriteElement element) {
        // The callback must write exactly one JSON value for its index, null included, since the
        // commas are placed around it here. With a count of 0 the result is a tagged object with
        // an empty "$values" array, not null.
        Object(opening);
        Append(",\"$values\":[");
        for (std::size_t i = 0; i < count; ++i) {
            // The comma goes before every element but the first, so no trailing comma is left
            // after the last one.
            if (i > 0) Append(',');
            element(i);
        }
        // Closes the array and then the object that the opening text began.
        Append("]}");
    }

private:
    [[gnu::noinline]] void Grow(std::size_t count) {
        // The position is kept as an offset, because resize may move the characters and leave the
        // old pointers dangling.
        const std::size_t used = static_cast<std::size_t>(at - storage.data());
        // Doubling keeps repeated growth rare, while used + count covers one text longer than
        // that. With 32768 characters, 32700 used and 200 wanted, the new size is 65536; with
        // 100000 wanted it is 132700.
        storage.resize(std::max(storage.size() * 2, used + count));
        at = storage.data() + used;
        end = storage.data() + storage.size();
    }

    // Borrowed from the caller, which must keep it alive and leave it alone while the writer is in
    // use.
    std::vector<char>& storage;
    // The next free character, from storage.data() up to `end`. It is the sole record of how much
    // text there is.
    char* at;
    char* end;
};

// The text that opens an object or collection of the tag: {"$type":"<tag>" (tags are
// plain ASCII).
std::string Opening(const std::string& tag) { return "{\"$type\":\"" + tag + "\""; }

// These texts are computed at start-up from the type names above. Objects at namespace scope in
// one source file are initialised in the order of their definitions, so the names have to stay
// above the openings built from them.
const std::string kBoardOpening = Opening(Tag(kBoard));
const std::string kPlayerOpening = Opening(Tag(kPlayer));
const std::string kConfigurationOpening = Opening(Tag(kConfiguration));
const std::string kHandOpening = Opening(Tag(kHand));
const std::string kMeldOpening = Opening(Tag(kMeld));
const std::string kScoreCardOpening = Opening(Tag(kScoreCard));
const std::string kHandScoreOpening = Opening(Tag(kHandScore));
const std::string kKnownCardsOpening = Opening(Tag(kKnownCards));
const std::string kDrawMoveOpening = Opening(Tag(kDrawMove));
const std::string kCollectionOpening = Opening(Tag(kCollection));
const std::string kMappingOpening = Opening(Tag(kMapping));
// Players, hands and card collections are stored under array tags, the other object sequences
// under list tags. The reader asks for the matching kind member by member, so moving a member from
// one kind to the other must be done on both sides.
const std::string kPlayerArrayOpening = Opening(JsonTags::ArrayTag(kPlayer));
const std::string kHandArrayOpening = Opening(JsonTags::ArrayTag(kHand));
const std::string kCollectionArrayOpening = Opening(JsonTags::ArrayTag(kCollection));
const std::string kCardListOpening = Opening(ListOf(kCard));
const std::string kMeldListOpening = Opening(ListOf(kMeld));
const std::string kMappingListOpening = Opening(ListOf(kMapping));
const std::string kHandScoreListOpening = Opening(ListOf(kHandScore));
const std::string kDrawMoveListOpening = Opening(ListOf(kDrawMove));
const std::string kIntArrayOpening = Opening(JsonTags::INT_ARRAY);
const std::string kBoolArrayOpening = Opening(JsonTags::BOOL_ARRAY);
const std::string kDataMapOpening = Opening(JsonTags::STRING_STRING_MAP);
// A card's start up to its first value, and its empty data map, which nearly every card has.
const std::string kCardOpening = Opening(Tag(kCard)) + ",\"type\":";
// An empty map is still an object with its type tag, which is what CardData expects to find.
const std::string kEmptyDataMap = kDataMapOpening + "}";

// An empty vector is written as an empty tagged collection. On reading that counts as present and
// replaces the default with an empty vector, unlike an absent or null member.
void WriteIntArray(TextWriter& w, const std::vector<int>& values) {
    w.Collection(kIntArrayOpening, values.size(), [&](std::size_t i) { w.Int(values[i]); });
}

void WriteBoolArray(TextWriter& w, const std::vector<bool>& values) {
    w.Collection(kBoolArrayOpening, values.size(), [&](std::size_t i) { w.Bool(values[i]); });
}

// A list or array of persisted objects, each written by `write(w, element)`.
template <typename T, typename WriteElement>
void WriteElements(TextWriter& w, const std::string& opening, const std::vector<T>& elements, WriteElement write) {
    // Elements keep their order. A null pointer is written as null by the element writer; the
    // reader takes that back only in the collection arrays of the known cards and refuses it in
    // the other sequences.
    w.Collection(opening, elements.size(), [&](std::size_t i) { write(w, elements[i]); });
}

// The room that the members of a card other than its opening and data take at most.
constexpr std::size_t kCardMembersRoom = 192;

// A card, the object a saved game holds most often (a hundred times or more), in three
// runs of writes at a local cursor: up to its data, the data map, and the rest.
void WriteCard(TextWriter& w, const std::shared_ptr<PlayingCard>& card) {
    if (!card) return w.Null();
    // Covers all writes down to the Advance before the data map. The four numbers take at most 80
    // characters, the five member names with their punctuation 43 and the longer truth value 5, so
    // 128 of the 192 are used beside the opening. A member added to this run has to fit in what is
    // left.
    char* at = w.Reserve(kCardOpening.size() + kCardMembersRoom);
    at = Put(at, kCardOpening);
    at = PutInt(at, Value(card->Type()));
    at = PutKey(at, "rank");
    at = PutInt(at, card->Rank());
    at = PutKey(at, "suit");
    at = PutInt(at, Value(card->Suit()));
    at = PutKey(at, "group");
    at = PutInt(at, card->Group());
    at = PutKey(at, "played");
    at = Put(at, card->Played() ? std::string_view("true") : std::string_view("false"));
    at = PutKey(at, "data");
    // The map is written through the writer's own methods, which continue from its cursor and may
    // move the buffer. The local cursor is therefore handed back now and is not used again until
    // it is renewed below.
    w.Advance(at);
    if (card->Data().empty()) {
        w.Append(kEmptyDataMap);
    } else {
        // Entries sit beside the "$type" member in the same object, so the first of them needs a
        // comma in front as well.
        w.Object(kDataMapOpening);
        for (const auto& [key, value] : card->Data()) {
            w.Append(',');
            // Keys are free text and not fixed names, so they go through String and its escaping
            // rather than through Key.
            w.String(key);
            w.Append(':');
            w.String(value);
        }
        w.End();
    }
    // A fresh cursor, as the map may have moved the buffer. This run needs 51 characters beside
    // the identifier: 28 for the two names, 20 for the number, and 3 for the quotes and the
    // closing brace. That leaves 141 for the identifier text.
    at = w.Reserve(kCardMembersRoom);
    at = PutKey(at, "currentState");
    at = PutInt(at, Value(card->CurrentState()));
    at = PutKey(at, "uniqueId");
    *at++ = '"';
    // Copied without escaping, which suits an identifier text made of plain characters such as
    // digits, letters and dashes.
    at = Put(at, std::string_view(card->UniqueIdText().data(), card->UniqueIdText().size()));
    *at++ = '"';
    *at++ = '}';
    w.Advance(at);
}

// Writes the value of a "cards" member for collections, hands and melds alike; Reader::CardList is
// its counterpart for the same three.
void WriteCardList(TextWriter& w, const CardCollection::CardList& cards) {
    WriteElements(w, kCardListOpening, cards, WriteCard);
}

// A missing collection is written as null, which the reader passes on as a null pointer; a
// collection without cards becomes an object with an empty list. The two stay distinct through a
// save.
void WriteCollection(TextWriter& w, const std::shared_ptr<CardCollection>& collection) {
    if (!collection) return w.Null();
    w.Object(kCollectionOpening);
    w.Key("cards");
    WriteCardList(w, collection->Cards());
    w.End();
}

// Has the layout of a card collection but the tag of a hand, so the reader does not accept one in
// place of the other.
void WriteHand(TextWriter& w, const std::shared_ptr<Vantrel::RummyHand>& hand) {
    if (!hand) return w.Null();
    w.Object(kHandOpening);
    w.Key("cards");
    WriteCardList(w, hand->Cards());
    w.End();
}

// Both cards are written in full rather than as references to cards elsewhere in the board.
void WriteMapping(TextWriter& w, const std::shared_ptr<WildCardMapping>& mapping) {
    if (!mapping) return w.Null();
    w.Object(kMappingOpening);
    w.Key("card");
    WriteCard(w, mapping->Card());
    w.Key("rank");
    w.Int(mapping->Rank());
    w.Key("suit");
    w.Int(Value(mapping->Suit()));
    w.Key("triggerCard");
    WriteCard(w, mapping->TriggerCard());
    w.End();
}

// Stores the derived values, such as the type, rank and series suit, along with the cards, so that
// reading can restore the meld as it stood without working it out again.
void WriteMeld(TextWriter& w, const std::shared_ptr<Vantrel::RummyMeld>& meld) {
    if (!meld) return w.Null();
    w.Object(kMeldOpening);
    w.Key("uniqueId");
    w.Int(meld->UniqueId());
    w.Key("variant");
    w.Int(Value(meld->Variant()));
    w.Key("type");
    w.Int(Value(meld->Type()));
    w.Key("player");
    w.Int(Value(meld->Player()));
    w.Key("rank");
    w.Int(meld->Rank());
    w.Key("seriesSuit");
    w.Int(Value(meld->SeriesSuit()));
    w.Key("wildMaps");
    WriteElements(w, kMappingListOpening, meld->WildMaps(), WriteMapping);
    w.Key("unmappedJokers");
    WriteCollection(w, meld->UnmappedJokers());
    w.Key("multiplier");
    w.Int(meld->Multiplier());
    w.Key("cards");
    WriteCardList(w, meld->Cards());
    w.End();
}

void WritePlayer(TextWriter& w, const std::shared_ptr<Vantrel::Player>& player) {
    if (!player) return w.Null();
    w.Object(kPlayerOpening);
    w.Key("playerId");
    w.Int(Value(player->PlayerId()));
    w.Key("type");
    w.Int(Value(player->Type()));
    w.Key("name");
    w.String(player->Name());
    w.End();
}

// The values are read back together through Restore, see Reader::Configuration.
void WriteConfiguration(TextWriter& w, const std::shared_ptr<Vantrel::RummyConfiguration>& config) {
    if (!config) return w.Null();
    w.Object(kConfigurationOpening);
    w.Key("type");
    w.Int(Value(config->Type()));
    w.Key("variant");
    w.Int(Value(config->Variant()));
    w.Key("difficulty");
    w.Int(Value(config->Difficulty()));
    w.Key("playerCount");
    w.Int(config->PlayerCount());
    w.Key("playerId");
    w.Int(Value(config->PlayerId()));
    w.End();
}

// The three arrays are written at whatever length they have; that they hold one entry per seat is
// tested by SavedGameCheck after decoding.
void WriteHandScore(TextWriter& w, const std::shared_ptr<Vantrel::HandScore>& score) {
    if (!score) return w.Null();
    w.Object(kHandScoreOpening);
    w.Key("meldPoints");
    WriteIntArray(w, score->MeldPoints());
    w.Key("handPoints");
    WriteIntArray(w, score->HandPoints());
    w.Key("bonusPoints");
    WriteIntArray(w, score->BonusPoints());
    w.End();
}

void WriteScoreCard(TextWriter& w, const std::shared_ptr<Vantrel::ScoreCard>& card) {
    if (!card) return w.Null();
    w.Object(kScoreCardOpening);
    w.Key("playerScores");
    WriteIntArray(w, card->PlayerScores());
    w.Key("handScores");
    WriteElements(w, kHandScoreListOpening, card->HandScores(), WriteHandScore);
    w.Key("winner");
    w.Int(Value(card->Winner()));
    w.Key("variant");
    w.Int(Value(card->Variant()));
    w.Key("handCount");
    w.Int(card->HandCount());
    w.Key("isForfeit");
    w.Bool(card->IsForfeit());
    w.End();
}

void WriteKnownCards(TextWriter& w, const std::shared_ptr<Vantrel::KnownCards>& known) {
    if (!known) return w.Null();
    w.Object(kKnownCardsOpening);
    w.Key("cardsLeft");
    WriteCollection(w, known->CardsLeft());
    w.Key("discardPile");
    WriteCollection(w, known->DiscardPile());
    w.Key("playerHands");
    // These are plain card collections, while the board's member of the same name holds hands. The
    // tags differ, so the two members cannot share a reading method.
    WriteElements(w, kCollectionArrayOpening, known->PlayerHands(), WriteCollection);
    w.Key("discardedCards");
    WriteElements(w, kCollectionArrayOpening, known->DiscardedCards(), WriteCollection);
    w.End();
}

// Used for the board's single draw move and for the elements of its list of draw moves. A move
// held in both places is written out twice and comes back as two objects.
void WriteDrawMove(TextWriter& w, const std::shared_ptr<Vantrel::DrawMove>& move) {
    if (!move) return w.Null();
    w.Object(kDrawMoveOpening);
    w.Key("drawType");
    w.Int(Value(move->DrawType()));
    w.Key("card");
    WriteCard(w, move->Card());
    w.Key("handCards");
    WriteCollection(w, move->HandCards());
    w.Key("moveType");
    w.Int(Value(move->MoveType()));
    w.Key("player");
    w.Int(Value(move->Player()));
    w.End();
}

// The reader looks members up by name, so it does not depend on their order here. A member added
// only here is ignored on reading, and one added only to Reader::Board keeps its default, both
// without an error; a new field of the board needs a line in each.
void WriteBoard(TextWriter& w, const Vantrel::RummyBoard& board) {
    w.Object(kBoardOpening);
    w.Key("players");
    WriteElements(w, kPlayerArrayOpening, board.Players(), WritePlayer);
    w.Key("stage");
    w.Int(Value(board.Stage()));
    w.Key("currentPlayer");
    w.Int(Value(board.CurrentPlayer()));
    w.Key("dealer");
    w.Int(Value(board.Dealer()));
    w.Key("deck");
    WriteCollection(w, board.Deck());
    w.Key("discardPile");
    WriteCollection(w, board.DiscardPile());
    w.Key("playerHands");
    WriteElements(w, kHandArrayOpening, board.PlayerHands(), WriteHand);
    w.Key("melds");
    WriteElements(w, kMeldListOpening, board.Melds(), WriteMeld);
    w.Key("meldPoints");
    WriteIntArray(w, board.MeldPoints());
    w.Key("handPoints");
    WriteIntArray(w, board.HandPoints());
    w.Key("config");
    WriteConfiguration(w, board.Config());
    w.Key("drawnCard");
    // The drawn card is written in full even when the same card also lies in a hand. After reading
    // there are two separate objects with an equal identifier, so such cards must be compared by
    // UniqueId, as SavedGameCheck does, and not by pointer.
    WriteCard(w, board.DrawnCard());
    w.Key("drawMoves");
    WriteElements(w, kDrawMoveListOpening, board.DrawMoves(), WriteDrawMove);
    w.Key("scoreCard");
    WriteScoreCard(w, board.ScoreCard());
    w.Key("playerSort");
    w.Bool(board.PlayerSort());
    w.Key("knownCards");
    WriteKnownCards(w, board.KnownCards());
    w.Key("meldCount");
    w.Int(board.MeldCount());
    w.Key("drawMove");
    WriteDrawMove(w, board.DrawMove());
    w.Key("hasJokerPowerup");
    w.Bool(board.HasJokerPowerup());
    w.Key("jokerCount");
    w.Int(board.JokerCount());
    w.Key("contractMet");
    WriteBoolArray(w, board.ContractMet());
    w.Key("isComputerBoard");
    w.Bool(board.IsComputerBoard());
    w.End();
}

// ----- Reading -----------------------------------------------------------------------------

// A value of the JSON library's document, seen as the reader sees a value of the tape.
class DocumentValue {
public:
    // Keeps a pointer to the caller's document, so copies of the view are cheap, and the document
    // has to outlive the views and the texts taken from them.
    explicit DocumentValue(const Json& json) : json(&json) {}

    bool IsNull() const { return json->is_null(); }
    bool IsBoolean() const { return json->is_boolean(); }
    // True for unsigned integers as well, so IsUnsigned narrows this answer and is asked in
    // addition to it, not instead of it.
    bool IsInteger() const { return json->is_number_integer(); }
    bool IsUnsigned() const { return json->is_number_unsigned(); }
    bool IsString() const { return json->is_string(); }
    bool IsArray() const { return json->is_array(); }
    bool IsObject() const { return json->is_object(); }

    bool Boolean() const { return json->get<bool>(); }
    // An unsigned number beyond the signed range does not survive this conversion, so callers test
    // Unsigned() too before they use the result.
    std::int64_t Integer() const { return json->get<std::int64_t>(); }
    std::uint64_t Unsigned() const { return json->get<std::uint64_t>(); }
    std::string_view Text() const { return json->get_ref<const std::string&>(); }

    std::optional<DocumentValue> Find(std::string_view name) const {
        // A value of another kind simply has no members; callers that must tell the difference ask
        // IsObject first.
        if (!json->is_object()) return std::nullopt;
        auto found = json->find(std::string(name));
        if (found == json->end()) return std::nullopt;
        return DocumentValue(*found);
    }
    bool HasExactlyTheMembers(std::string_view first, std::string_view second) const {
        // A size of 2 together with both names being found leaves no place for a third member.
        // This holds as long as the two names differ.
        return json->is_object() && json->size() == 2 && Find(first) && Find(second);
    }
    template <typename Visit>
    bool EachElement(Visit&& visit) const {
        for (const Json& element : *json) {
            // A visitor that returns false ends the walk at once, and that false becomes the
            // result; an empty array gives true.
            if (!visit(DocumentValue(element))) return false;
        }
        return true;
    }
    template <typename Visit>
    bool EachMember(Visit&& visit) const {
        for (const auto& [key, value] : json->items()) {
            if (!visit(std::string_view(key), DocumentValue(value))) return false;
        }
        return true;
    }

private:
    const Json* json;
};

// Reads members strictly: a member present with the wrong JSON type, an enumeration
// value that is no member, or a collection with the wrong tag fails the whole read with
// the path of the member in `error`. Absent members keep the constructor's values and
// unknown members are ignored. `V` is the view of a JSON value that it reads through:
// the JSON library's document (DocumentValue), or the tape the stored text is read
// into (JsonTape::Value), so that both are read with the very same checks.
template <typename V>
class Reader {
public:
    // Empty until the first failure and never cleared, so a reader serves for a single read.
    std::string error;

    bool Fail(const std::string& path, const std::string& what) {
        // The first message is kept, so the path names the innermost member that went wrong, and a
        // later, vaguer message does not replace it. Returning false in every case lets callers
        // fail with a single return statement.
        if (error.empty()) error = path + ": " + what;
        return false;
    }

    // Checks that `value` is an object of the class, or null when `isNull` may be set.
    bool Begin(V value, const std::string& qualifiedName, const std::string& path, bool& isNull) {
        // Null is a success here, with `isNull` set: the caller has to test the flag before it
        // looks for members, and decides itself whether null is acceptable.
        isNull = value.IsNull();
        if (isNull) return true;
        if (!value.IsObject()) return Fail(path, "expected an object of " + qualifiedName);
        const std::optional<V> type = value.Find(JsonTags::TYPE_MEMBER);
        if (!type || !type->IsString()) return Fail(path, "object without type tag");
        const std::string_view tag = type->Text();
        // The class to build is fixed by the caller and the tag can only confirm it. The text of a
        // saved game therefore never chooses which type is created.
        if (tag != Tag(qualifiedName)) return Fail(path, "unexpected type tag \"" + std::string(tag) + "\"");
        return true;
    }

    // Gives nullopt for an absent member, but a view of a null value for a member that is present
    // and null. Several methods below treat these two cases differently.
    static std::optional<V> Member(V object, const char* name) { return object.Find(name); }

    // The "$values" array of a wrapped collection {"$type": tag, "$values": [...]} whose
    // tag is `tag`; nullopt when the value is not exactly that.
    static std::optional<V> Unwrap(V value, const std::string& tag) {
        // Stricter than for class objects, where unknown members are ignored: a third member
        // beside the tag and the values makes the collection unreadable.
        if (!value.HasExactlyTheMembers(JsonTags::TYPE_MEMBER, JsonTags::VALUES_MEMBER)) return std::nullopt;
        const std::optional<V> type = value.Find(JsonTags::TYPE_MEMBER);
        const std::optional<V> values = value.Find(JsonTags::VALUES_MEMBER);
        if (!type || !values || !type->IsString() || type->Text() != tag || !values->IsArray()) return std::nullopt;
        return values;
    }

    // Has three outcomes, which the other value readers share: an absent member succeeds without
    // calling `set`, a good one calls `set` and succeeds, and a bad one fails with its path. Null
    // counts as bad here, as it is not an integer.
    bool Int(V object, const char* name, const std::string& path, const std::function<void(int)>& set) {
        const std::optional<V> member = Member(object, name);
        if (!member) return true;
        if (!member->IsInteger()) return Fail(path + "." + name, "expected an integer");
        const auto value = member->Integer();
        // Large unsigned numbers need a test of their own: 18446744073709551615 taken as a signed
        // 64-bit value can become -1, which the range test below would let through.
        if (member->IsUnsigned() && member->Unsigned() > static_cast<std::uint64_t>(INT_MAX)) {
            return Fail(path + "." + name, "integer out of range");
        }
        // Catches signed values outside int, for example -2147483649, before the cast could change
        // them.
        if (value < INT_MIN || value > INT_MAX) return Fail(path + "." + name, "integer out of range");
        set(static_cast<int>(value));
        return true;
    }

    template <typename E>
    bool Enum(V object, const char* name, const std::string& path, const std::function<void(E)>& set) {
        // Starts as true because Int does not run the callback for an absent member or a failed
        // read. The first must pass, and the second has already recorded its own error.
        bool known = true;
        bool ok = Int(object, name, path, [&](int raw) {
            const auto& members = CardLibrary::EnumMembers<E>::members;
            known = std::any_of(members.begin(), members.end(),
                                [raw](const auto& member) { return static_cast<int>(member.value) == raw; });
            // The cast and the setter are reached only for a listed member, so the object never
            // holds an enumeration value outside the table.
            if (known) set(static_cast<E>(raw));
        });
        if (!ok) return false;
        if (!known) return Fail(path + "." + name, "not a member of the enumeration");
        return true;
    }

    bool Bool(V object, const char* name, const std::string& path, const std::function<void(bool)>& set) {
        const std::optional<V> member = Member(object, name);
        if (!member) return true;
        // Numbers and texts such as 1 or "true" are not converted; they fail the read.
        if (!member->IsBoolean()) return Fail(path + "." + name, "expected true or false");
        set(member->Boolean());
        return true;
    }

    bool String(V object, const char* name, const std::string& path,
                const std::function<void(const std::string&)>& set) {
        const std::optional<V> member = Member(object, name);
        if (!member) return true;
        if (!member->IsString()) return Fail(path + "." + name, "expected a text");
        set(std::string(member->Text()));
        return true;
    }

    // A wrapped collection: calls `element` for each value in order; null leaves `isNull`.
    bool Collection(V object, const char* name, const std::string& tag, const std::string& path,
                    const std::function<bool(V, const std::string&)>& element, bool& present) {
        present = false;
        const std::optional<V> member = Member(object, name);
        // Absent and null are treated alike here: success with `present` false, on which the
        // callers leave the default in place. This differs from Int, where null fails.
        if (!member || member->IsNull()) return true;
        const std::optional<V> values = Unwrap(*member, tag);
        if (!values) return Fail(path + "." + name, "expected a collection tagged \"" + tag + "\"");
        // Set before the elements are visited and also for an empty collection. It tells callers
        // that the game stored a list, but on its own not that the elements were read well, so
        // they test it together with the result.
        present = true;
        int index = 0;
        return values->EachElement([&](V value) {
            // The index becomes part of the path, so an error reads like
            // "RummyBoard.melds[2].cards[0].rank: expected an integer". The walk stops at the
            // first element that fails.
            return element(value, path + "." + name + "[" + std::to_string(index++) + "]");
        });
    }

    bool IntArray(V object, const char* name, const std::string& path,
                  const std::function<void(std::vector<int>)>& set) {
        // Elements gather in a local vector and reach the object only when all of them were read,
        // so a failure halfway leaves no shortened array behind.
        std::vector<int> values;
        bool present = false;
        bool ok = Collection(object, name, JsonTags::INT_ARRAY, path,
                             [&](V value, const std::string& at) {
                                 if (!value.IsInteger()) return Fail(at, "expected an integer");
                                 const auto number = value.Integer();
                                 // Repeats the two range tests of Int, because elements have no
                                 // member name and cannot go through that method.
                                 if (value.IsUnsigned() &&
                                     value.Unsigned() > static_cast<std::uint64_t>(INT_MAX)) {
                                     return Fail(at, "integer out of range");
                                 }
                                 if (number < INT_MIN || number > INT_MAX) return Fail(at, "integer out of range");
                                 values.push_back(static_cast<int>(number));
                                 return true;
                             },
                             present);
        if (ok && present) set(std::move(values));
        return ok;
    }

    bool BoolArray(V object, const char* name, const std::string& path,
                   const std::function<void(std::vector<bool>)>& set) {
        std::vector<bool> values;
        bool present = false;
        bool ok = Collection(object, name, JsonTags::BOOL_ARRAY, path,
                             [&](V value, const std::string& at) {
                                 if (!value.IsBoolean()) return Fail(at, "expected true or false");
                                 // Appended in stored order, so the position of an entry, which is
                                 // its seat in the contract flags, is preserved.
                                 values.push_back(value.Boolean());
                                 return true;
                             },
                             present);
        if (ok && present) set(std::move(values));
        return ok;
    }

    // ----- Classes ---------------------------------------------------------------------

    bool Card(V value, const std::string& path, std::shared_ptr<PlayingCard>& out) {
        bool isNull = false;
        // Cleared first, so that a failed read leaves a null pointer behind. A null result
        // together with true means that the stored value was null, and callers that need a card
        // have to test for it themselves.
        out = nullptr;
        if (!Begin(value, kCard, path, isNull)) return false;
        if (isNull) return true;
        auto card = std::make_shared<PlayingCard>();
        // The chain stops at the first member that fails. The card is still local at this point,
        // so a partly filled one is simply dropped.
        bool ok = Enum<CardLibrary::CardType>(value, "type", path, [&](auto v) { card->SetType(v); }) &&
                  Int(value, "rank", path, [&](int v) { card->SetRank(v); }) &&
                  Enum<CardLibrary::PlayingCardSuit>(value, "suit", path, [&](auto v) { card->SetSuit(v); }) &&
                  Int(value, "group", path, [&](int v) { card->SetGroup(v); }) &&
                  Bool(value, "played", path, [&](bool v) { card->SetPlayed(v); }) &&
                  CardData(value, path, *card) &&
                  Enum<CardLibrary::CardState>(value, "currentState", path, [&](auto v) { card->SetCurrentState(v); });
        if (!ok) return false;
        // Without this member the card keeps the identifier its constructor left it with.
        const std::optional<V> identifier = Member(value, "uniqueId");
        if (identifier) {
            if (!identifier->IsString()) return Fail(path + ".uniqueId", "expected a text");
            auto parsed = Platform::Uuid::Parse(std::string(identifier->Text()));
            if (!parsed) return Fail(path + ".uniqueId", "not an identifier");
            // The stored identifier has to be restored, since it is how the drawn card is matched
            // with a card of the hand and how SavedGameCheck recognises a card that appears twice.
            card->SetUniqueId(*parsed);
        }
        // Handed out as the last step, so the caller sees either a complete card or none.
        out = std::move(card);
        return true;
    }

    // Reads the card's text map. It matters most for a joker standing in a meld: its own rank and
    // suit are kept in this map, and SavedGameCheck refuses a board where such a joker has lost
    // them.
    bool CardData(V object, const std::string& path, PlayingCard& card) {
        const std::optional<V> member = Member(object, "data");
        if (!member || member->IsNull()) return true;
        const std::string at = path + ".data";
        if (!member->IsObject()) return Fail(at, "expected a map");
        const std::optional<V> type = member->Find(JsonTags::TYPE_MEMBER);
        if (!type || !type->IsString() || type->Text() != JsonTags::STRING_STRING_MAP) {
            return Fail(at, "expected a map of texts");
        }
        std::map<std::string, std::string> data;
        const bool ok = member->EachMember([&](std::string_view key, V entry) {
            // The type tag is a member of the same object as the entries and must not end up among
            // them.
            if (key == JsonTags::TYPE_MEMBER) return true;
            if (!entry.IsString()) return Fail(at + "." + std::string(key), "expected a text");
            data[std::string(key)] = std::string(entry.Text());
            return true;
        });
        if (!ok) return false;
        // Replaces the whole map once every entry has been read, so a stored empty map also clears
        // what the card held.
        card.SetData(data);
        return true;
    }

    // Reads the "cards" member shared by collections, hands and melds. `out` changes only when the
    // list was present and every card in it was good; otherwise the caller's list stays as it was.
    bool CardList(V object, const std::string& path, CardCollection::CardList& out, bool& present) {
        CardCollection::CardList cards;
        bool ok = Collection(object, "cards", ListOf(kCard), path,
                             [&](V value, const std::string& at) {
                                 std::shared_ptr<PlayingCard> card;
                                 if (!Card(value, at, card)) return false;
                                 // Card itself accepts null, as a single card member may be empty,
                                 // but within a list a null would be a gap that later code has to
                                 // step around.
                                 if (!card) return Fail(at, "a null card in a collection");
                                 cards.push_back(std::move(card));
                                 return true;
                             },
                             present);
        if (ok && present) out = std::move(cards);
        return ok;
    }

    // Reads one CardCollection object. It shares its name with the method that walks a wrapped
    // "$values" collection, and the argument lists tell the two apart.
    bool Collection(V value, const std::string& path, std::shared_ptr<CardCollection>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kCollection, path, isNull)) return false;
        if (isNull) return true;
        auto collection = std::make_shared<CardCollection>();
        CardCollection::CardList cards;
        bool present = false;
        if (!CardList(value, path, cards, present)) return false;
        // Without a stored list the new collection keeps the cards its constructor gave it.
        if (present) collection->SetCards(std::move(cards));
        out = std::move(collection);
        return true;
    }

    bool CollectionMember(V object, const char* name, const std::string& path,
                          const std::function<void(std::shared_ptr<CardCollection>)>& set) {
        const std::optional<V> member = Member(object, name);
        // An absent member leaves the object's own collection in place, while a null one goes on
        // to `set` with a null pointer. Merging the two cases would either lose a default or turn
        // a stored null into a collection.
        if (!member) return true;
        std::shared_ptr<CardCollection> collection;
        if (!Collection(*member, path + "." + name, collection)) return false;
        set(std::move(collection));
        return true;
    }

    bool CardMember(V object, const char* name, const std::string& path,
                    const std::function<void(std::shared_ptr<PlayingCard>)>& set) {
        const std::optional<V> member = Member(object, name);
        // Same distinction as in CollectionMember: null is passed to `set`, so a board saved
        // without a drawn card comes back without one.
        if (!member) return true;
        std::shared_ptr<PlayingCard> card;
        if (!Card(*member, path + "." + name, card)) return false;
        set(std::move(card));
        return true;
    }

    bool CollectionArray(V object, const char* name, const std::string& path,
                         const std::function<void(std::vector<std::shared_ptr<CardCollection>>)>& set) {
        std::vector<std::shared_ptr<CardCollection>> collections;
        bool present = false;
        bool ok = Collection(object, name, JsonTags::ArrayTag(kCollection), path,
                             [&](V value, const std::string& at) {
                                 std::shared_ptr<CardCollection> collection;
                                 if (!Collection(value, at, collection)) return false;
                                 // Null collections are kept instead of refused, so the later
                                 // entries keep their positions. The arrays read this way belong
                                 // to the known cards and have one entry per seat.
                                 collections.push_back(std::move(collection));
                                 return true;
                             },
                             present);
        if (ok && present) set(std::move(collections));
        return ok;
    }

    // Follows Collection step by step but builds a RummyHand and expects its tag.
    bool Hand(V value, const std::string& path, std::shared_ptr<Vantrel::RummyHand>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kHand, path, isNull)) return false;
        if (isNull) return true;
        auto hand = std::make_shared<Vantrel::RummyHand>();
        CardCollection::CardList cards;
        bool present = false;
        if (!CardList(value, path, cards, present)) return false;
        if (present) hand->SetCards(std::move(cards));
        out = std::move(hand);
        return true;
    }

    // The joker and its trigger card are both read as new card objects, linked to the cards of the
    // meld only through equal identifiers.
    bool Mapping(V value, const std::string& path, std::shared_ptr<WildCardMapping>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kMapping, path, isNull)) return false;
        if (isNull) return true;
        auto mapping = std::make_shared<WildCardMapping>();
        bool ok = CardMember(value, "card", path, [&](auto v) { mapping->SetCard(std::move(v)); }) &&
                  Int(value, "rank", path, [&](int v) { mapping->SetRank(v); }) &&
                  Enum<CardLibrary::PlayingCardSuit>(value, "suit", path, [&](auto v) { mapping->SetSuit(v); }) &&
                  CardMember(value, "triggerCard", path, [&](auto v) { mapping->SetTriggerCard(std::move(v)); });
        if (!ok) return false;
        out = std::move(mapping);
        return true;
    }

    bool Meld(V value, const std::string& path, std::shared_ptr<Vantrel::RummyMeld>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kMeld, path, isNull)) return false;
        if (isNull) return true;
        auto meld = std::make_shared<Vantrel::RummyMeld>();
        // The mappings and the cards gather in local lists and are given to the meld after the
        // whole chain has succeeded.
        Vantrel::RummyMeld::MappingList maps;
        bool mapsPresent = false;
        CardCollection::CardList cards;
        bool cardsPresent = false;
        bool ok = Int(value, "uniqueId", path, [&](int v) { meld->SetUniqueId(v); }) &&
                  Enum<Vantrel::GameMode>(value, "variant", path, [&](auto v) { meld->SetVariant(v); }) &&
                  Enum<Vantrel::MeldType>(value, "type", path, [&](auto v) { meld->SetType(v); }) &&
                  Enum<Vantrel::PlayerId>(value, "player", path, [&](auto v) { meld->SetPlayer(v); }) &&
                  Int(value, "rank", path, [&](int v) { meld->SetRank(v); }) &&
                  Enum<CardLibrary::PlayingCardSuit>(value, "seriesSuit", path, [&](auto v) { meld->SetSeriesSuit(v); }) &&
                  Collection(value, "wildMaps", ListOf(kMapping), path,
                             [&](V element, const std::string& at) {
                                 std::shared_ptr<WildCardMapping> mapping;
                                 if (!Mapping(element, at, mapping)) return false;
                                 // Every mapping in the list has to exist; null is refused with
                                 // the index of the entry.
                                 if (!mapping) return Fail(at, "a null joker mapping");
                                 maps.push_back(std::move(mapping));
                                 return true;
                             },
                             mapsPresent) &&
                  CollectionMember(value, "unmappedJokers", path, [&](auto v) { meld->SetUnmappedJokers(std::move(v)); }) &&
                  Int(value, "multiplier", path, [&](int v) { meld->SetMultiplier(v); }) &&
                  CardList(value, path, cards, cardsPresent);
        if (!ok) return false;
        if (mapsPresent) meld->SetWildMaps(std::move(maps));
        // The base list is set directly: adding card by card would re-derive the meld.
        if (cardsPresent) meld->SetCards(std::move(cards));
        out = std::move(meld);
        return true;
    }

    bool Player(V value, const std::string& path, std::shared_ptr<Vantrel::Player>& out) {
        bool isNull = false;
        out = nullptr;
        // The seat stored in a player is not compared with the player's position in the array
        // here; SavedGameCheck does that after decoding.
        if (!Begin(value, kPlayer, path, isNull)) return false;
        if (isNull) return true;
        auto player = std::make_shared<Vantrel::Player>();
        bool ok = Enum<Vantrel::PlayerId>(value, "playerId", path, [&](auto v) { player->SetPlayerId(v); }) &&
                  Enum<Vantrel::PlayerType>(value, "type", path, [&](auto v) { player->SetType(v); }) &&
                  String(value, "name", path, [&](const std::string& v) { player->SetName(v); });
        if (!ok) return false;
        out = std::move(player);
        return true;
    }

    bool Configuration(V value, const std::string& path,
                       std::shared_ptr<Vantrel::RummyConfiguration>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kConfiguration, path, isNull)) return false;
        if (isNull) return true;
        auto config = std::make_shared<Vantrel::RummyConfiguration>();
        // The locals start from a new configuration's own values, so a member absent from the text
        // keeps its default although Restore takes all five values at once.
        Vantrel::GameType type = config->Type();
        Vantrel::GameMode variant = config->Variant();
        Vantrel::Difficulty difficulty = config->Difficulty();
        int playerCount = config->PlayerCount();
        Vantrel::PlayerId playerId = config->PlayerId();
        bool ok = Enum<Vantrel::GameType>(value, "type", path, [&](auto v) { type = v; }) &&
                  Enum<Vantrel::GameMode>(value, "variant", path, [&](auto v) { variant = v; }) &&
                  Enum<Vantrel::Difficulty>(value, "difficulty", path, [&](auto v) { difficulty = v; }) &&
                  Int(value, "playerCount", path, [&](int v) { playerCount = v; }) &&
                  Enum<Vantrel::PlayerId>(value, "playerId", path, [&](auto v) { playerId = v; });
        if (!ok) return false;
        // Restore, not the setters: reading a game must not rewrite the stored choices.
        config->Restore(type, variant, difficulty, playerCount, playerId);
        out = std::move(config);
        return true;
    }

    bool HandScore(V value, const std::string& path, std::shared_ptr<Vantrel::HandScore>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kHandScore, path, isNull)) return false;
        if (isNull) return true;
        auto score = std::make_shared<Vantrel::HandScore>();
        // Any length is accepted, including an empty array; the comparison with the number of
        // seats is left to SavedGameCheck.
        bool ok = IntArray(value, "meldPoints", path, [&](auto v) { score->SetMeldPoints(std::move(v)); }) &&
                  IntArray(value, "handPoints", path, [&](auto v) { score->SetHandPoints(std::move(v)); }) &&
                  IntArray(value, "bonusPoints", path, [&](auto v) { score->SetBonusPoints(std::move(v)); });
        if (!ok) return false;
        out = std::move(score);
        return true;
    }

    bool ScoreCard(V value, const std::string& path, std::shared_ptr<Vantrel::ScoreCard>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kScoreCard, path, isNull)) return false;
        if (isNull) return true;
        auto card = std::make_shared<Vantrel::ScoreCard>();
        // Gathered apart from the card, because the scores are read by nested calls that can fail
        // after some of them have already succeeded.
        std::vector<std::shared_ptr<Vantrel::HandScore>> scores;
        bool scoresPresent = false;
        bool ok = IntArray(value, "playerScores", path, [&](auto v) { card->SetPlayerScores(std::move(v)); }) &&
                  Collection(value, "handScores", ListOf(kHandScore), path,
                             [&](V element, const std::string& at) {
                                 std::shared_ptr<Vantrel::HandScore> score;
                                 if (!HandScore(element, at, score)) return false;
                                 if (!score) return Fail(at, "a null hand score");
                                 scores.push_back(std::move(score));
                                 return true;
                             },
                             scoresPresent) &&
                  Enum<Vantrel::PlayerId>(value, "winner", path, [&](auto v) { card->SetWinner(v); }) &&
                  Enum<Vantrel::GameMode>(value, "variant", path, [&](auto v) { card->SetVariant(v); }) &&
                  Int(value, "handCount", path, [&](int v) { card->SetHandCount(v); }) &&
                  Bool(value, "isForfeit", path, [&](bool v) { card->SetIsForfeit(v); });
        if (!ok) return false;
        // Runs only for a stored list; otherwise the score card keeps the list it was constructed
        // with.
        if (scoresPresent) card->SetHandScores(std::move(scores));
        out = std::move(card);
        return true;
    }

    bool KnownCards(V value, const std::string& path, std::shared_ptr<Vantrel::KnownCards>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kKnownCards, path, isNull)) return false;
        if (isNull) return true;
        auto known = std::make_shared<Vantrel::KnownCards>();
        // The first two members are single collections, where null is passed on as null; the other
        // two are arrays with one collection per seat.
        bool ok = CollectionMember(value, "cardsLeft", path, [&](auto v) { known->SetCardsLeft(std::move(v)); }) &&
                  CollectionMember(value, "discardPile", path, [&](auto v) { known->SetDiscardPile(std::move(v)); }) &&
                  CollectionArray(value, "playerHands", path, [&](auto v) { known->SetPlayerHands(std::move(v)); }) &&
                  CollectionArray(value, "discardedCards", path,
                                  [&](auto v) { known->SetDiscardedCards(std::move(v)); });
        if (!ok) return false;
        out = std::move(known);
        return true;
    }

    bool DrawMove(V value, const std::string& path, std::shared_ptr<Vantrel::DrawMove>& out) {
        bool isNull = false;
        out = nullptr;
        if (!Begin(value, kDrawMove, path, isNull)) return false;
        if (isNull) return true;
        auto move = std::make_shared<Vantrel::DrawMove>();
        bool ok = Enum<Vantrel::DrawType>(value, "drawType", path, [&](auto v) { move->SetDrawType(v); }) &&
                  CardMember(value, "card", path, [&](auto v) { move->SetCard(std::move(v)); }) &&
                  CollectionMember(value, "handCards", path, [&](auto v) { move->SetHandCards(std::move(v)); }) &&
                  Enum<Vantrel::MoveType>(value, "moveType", path, [&](auto v) { move->SetMoveType(v); }) &&
                  Enum<Vantrel::PlayerId>(value, "player", path, [&](auto v) { move->SetPlayer(v); });
        if (!ok) return false;
        // Tested on the finished move rather than on the stored number, so the constructor's value
        // is covered too when the text has no "moveType".
        if (move->MoveType() != Vantrel::MoveType::Draw) return Fail(path + ".moveType", "a draw move of another kind");
        out = std::move(move);
        return true;
    }

    // Reads a single nested object through the class method passed as `read`, and passes a null
    // value on to `set`. Callers name T explicitly, because it cannot be deduced from a lambda
    // that still has to become a std::function.
    template <typename T>
    bool Member(V object, const char* name, const std::string& path,
                bool (Reader::*read)(V, const std::string&, std::shared_ptr<T>&),
                const std::function<void(std::shared_ptr<T>)>& set) {
        const std::optional<V> member = Member(object, name);
        if (!member) return true;
        std::shared_ptr<T> result;
        if (!(this->*read)(*member, path + "." + name, result)) return false;
        set(std::move(result));
        return true;
    }

    // The counterpart of Member for lists and arrays. `tag` must be the very tag the writer used
    // for that member, and `read` is the method for one element.
    template <typename T>
    bool Elements(V object, const char* name, const std::string& tag, const std::string& path,
                  bool (Reader::*read)(V, const std::string&, std::shared_ptr<T>&),
                  const std::function<void(std::vector<std::shared_ptr<T>>)>& set) {
        std::vector<std::shared_ptr<T>> elements;
        bool present = false;
        bool ok = Collection(object, name, tag, path,
                             [&](V value, const std::string& at) {
                                 std::shared_ptr<T> element;
                                 if (!(this->*read)(value, at, element)) return false;
                                 // Refused because the entries stand for real players, hands,
                                 // melds or moves, and code that goes through them expects an
                                 // object at every position.
                                 if (!element) return Fail(at, "a null element");
                                 elements.push_back(std::move(element));
                                 return true;
                             },
                             present);
        // A stored empty list still reaches `set`, so a board without melds replaces whatever list
        // it was constructed with.
        if (ok && present) set(std::move(elements));
        return ok;
    }

    std::shared_ptr<Vantrel::RummyBoard> Board(V value) {
        const std::string path = "RummyBoard";
        bool isNull = false;
        if (!Begin(value, kBoard, path, isNull)) return nullptr;
        if (isNull) {
            // Begin accepts null for nested objects, but at the root null means that there is no
            // game, so it is turned into a failure here.
            Fail(path, "no board");
            return nullptr;
        }
        auto board = std::make_shared<Vantrel::RummyBoard>();
        Vantrel::RummyBoard& b = *board;
        // One chain for the whole board, in the order in which WriteBoard writes it. The first
        // false skips all members after it, so later setters do not run on a board that is already
        // lost.
        bool ok =
            Elements<Vantrel::Player>(value, "players", JsonTags::ArrayTag(kPlayer), path, &Reader::Player,
                                      [&](auto v) { b.SetPlayers(std::move(v)); }) &&
            Enum<Vantrel::GameStage>(value, "stage", path, [&](auto v) { b.SetStage(v); }) &&
            Enum<Vantrel::PlayerId>(value, "currentPlayer", path, [&](auto v) { b.SetCurrentPlayer(v); }) &&
            Enum<Vantrel::PlayerId>(value, "dealer", path, [&](auto v) { b.SetDealer(v); }) &&
            CollectionMember(value, "deck", path, [&](auto v) { b.SetDeck(std::move(v)); }) &&
            CollectionMember(value, "discardPile", path, [&](auto v) { b.SetDiscardPile(std::move(v)); }) &&
            Elements<Vantrel::RummyHand>(value, "playerHands", JsonTags::ArrayTag(kHand), path, &Reader::Hand,
                                         [&](auto v) { b.SetPlayerHands(std::move(v)); }) &&
            Elements<Vantrel::RummyMeld>(value, "melds", ListOf(kMeld), path, &Reader::Meld,
                                         [&](auto v) { b.SetMelds(std::move(v)); }) &&
            IntArray(value, "meldPoints", path, [&](auto v) { b.SetMeldPoints(std::move(v)); }) &&
            IntArray(value, "handPoints", path, [&](auto v) { b.SetHandPoints(std::move(v)); }) &&
            Member<Vantrel::RummyConfiguration>(value, "config", path, &Reader::Configuration,
                                                [&](auto v) { b.SetConfig(std::move(v)); }) &&
            CardMember(value, "drawnCard", path, [&](auto v) { b.SetDrawnCard(std::move(v)); }) &&
            Elements<Vantrel::DrawMove>(value, "drawMoves", ListOf(kDrawMove), path, &Reader::DrawMove,
                                        [&](auto v) { b.SetDrawMoves(std::move(v)); }) &&
            Member<Vantrel::ScoreCard>(value, "scoreCard", path, &Reader::ScoreCard,
                                       [&](auto v) { b.SetScoreCard(std::move(v)); }) &&
            Bool(value, "playerSort", path, [&](bool v) { b.SetPlayerSort(v); }) &&
            Member<Vantrel::KnownCards>(value, "knownCards", path, &Reader::KnownCards,
                                        [&](auto v) { b.SetKnownCards(std::move(v)); }) &&
            Int(value, "meldCount", path, [&](int v) { b.SetMeldCount(v); }) &&
            Member<Vantrel::DrawMove>(value, "drawMove", path, &Reader::DrawMove,
                                      [&](auto v) { b.SetDrawMove(std::move(v)); }) &&
            Bool(value, "hasJokerPowerup", path, [&](bool v) { b.SetHasJokerPowerup(v); }) &&
            Int(value, "jokerCount", path, [&](int v) { b.SetJokerCount(v); }) &&
            BoolArray(value, "contractMet", path, [&](auto v) { b.SetContractMet(std::move(v)); }) &&
            Bool(value, "isComputerBoard", path, [&](bool v) { b.SetIsComputerBoard(v); });
        // The partly filled board is released here; the reason is in `error`.
        if (!ok) return nullptr;
        return board;
    }
};

// The board of a stored JSON value; nullptr, with the reader's reason in `error`.
template <typename V>
std::shared_ptr<Vantrel::RummyBoard> ReadBoard(V root, std::string& error) {
    // A new reader for each read, since its error text is never reset.
    Reader<V> reader;
    std::shared_ptr<Vantrel::RummyBoard> board;
    try {
        board = reader.Board(root);
    } catch (const std::exception& failure) {
        // The reader checks every type before it converts; this is a last line of defence.
        reader.Fail("RummyBoard", failure.what());
        board = nullptr;
    }
    // The general text is for a missing board without a recorded reason. On success `error` is
    // left as the caller passed it, so callers have to judge by the returned pointer and not by
    // the text.
    if (!board) error = reader.error.empty() ? "not a saved game" : reader.error;
    return board;
}

}  // namespace

// Goes through the text instead of building a document of its own, so there is one description of
// the layout, the writer's, that can go out of step with the reader.
Json SavedGameCodec::ToJson(const Vantrel::RummyBoard& board) {
    std::string error;
    auto parsed = JsonTags::Parse(ToText(board), error);
    // Text that does not parse gives a null JSON value and the parser's reason is dropped.
    // FromJson would answer such a value with "no board".
    return parsed ? std::move(*parsed) : Json();
}

// Checks tags, types and ranges but not whether the game makes sense; a board with a card missing
// passes. The same holds for FromText.
std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::FromJson(const Json& json, std::string& error) {
    return ReadBoard(DocumentValue(json), error);
}

std::string SavedGameCodec::ToText(const Vantrel::RummyBoard& board) {
    // A buffer of its own, so calling this does not disturb a reference obtained from
    // EncodeReusingBuffers.
    std::vector<char> storage;
    TextWriter writer(storage);
    WriteBoard(writer, board);
    return std::string(writer.Text());
}

std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::FromText(const std::string& text, std::string& error) {
    // Read through a tape of the text's values rather than a document: the same checks
    // on the same values, without a node of its own for each of them.
    const std::optional<JsonTape> tape = JsonTape::Read(text, error);
    if (!tape) return nullptr;
    // The views point into the tape, which stays alive until the board is complete; texts are
    // copied into the objects on the way.
    return ReadBoard(tape->Root(), error);
}

// Returns a copy, which stays valid whatever is encoded later. It still goes through the shared
// buffers, so it overwrites the text behind a reference that EncodeReusingBuffers returned earlier
// on this thread.
std::string SavedGameCodec::Encode(const Vantrel::RummyBoard& board) { return EncodeReusingBuffers(board); }

// The result is a reference into this thread's buffers. It has to be used or copied before the
// next encoding on the same thread and before the thread ends.
const std::string& SavedGameCodec::EncodeReusingBuffers(const Vantrel::RummyBoard& board) {
    // One set per thread, so that games played on several threads never share them.
    struct Buffers {
        std::vector<char> text;
        Compression::Bytes compressed;
        std::string stored;
    };
    thread_local Buffers buffers;
    TextWriter writer(buffers.text);
    WriteBoard(writer, board);
    const std::string_view text = writer.Text();
    // The returned count, and not the size of the buffer, says how many bytes belong to this game:
    // a reused buffer can be longer than the current result.
    const std::size_t compressed = Compression::CompressInto(text.data(), text.size(), buffers.compressed);
    Base64::EncodeInto(buffers.compressed.data(), compressed, buffers.stored);
    return buffers.stored;
}

std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::Decode(const std::string& stored, std::string& error) {
    // Undoes both outer layers, Base64 and compression. Failure of either gives no text and one
    // common message.
    auto text = StorageManager::UnZip(stored);
    if (!text) {
        error = "not a valid Base64 LZF stream";
        return nullptr;
    }
    auto board = FromText(*text, error);
    if (!board) return nullptr;
    // Runs after the structural read has succeeded, as it needs a complete object to look at. It
    // finds what single members cannot show, such as a duplicated card, a hand of the wrong size
    // or no one to move.
    const std::vector<std::string> problems = SavedGameCheck::Problems(*board);
    if (!problems.empty()) {
        // Only the first problem is reported; call SavedGameCheck::Problems on the board for the
        // full list.
        error = "inconsistent saved game: " + problems.front();
        return nullptr;
    }
    return board;
}

// Judges by the stage alone: a winner on the score card does not count while the stage is another
// one.
bool SavedGameCodec::IsGameOver(const Vantrel::RummyBoard& board) {
    return board.Stage() == Vantrel::GameStage::GameOver;
}
