#pragma once
// The saved-game format: a board as JSON with type tags, then LZF, then Base64. Writing
// and reading know every persisted class by name and create nothing else; a stored
// value that does not decode, or decodes to an inconsistent game, is turned away with
// the reason, so that the caller can log it and start from defaults.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Vantrel {
class RummyBoard;
}

class SavedGameCodec {
public:
    using Json = nlohmann::ordered_json;

    /// The board as a tagged JSON object, members in the stored order.
    static Json ToJson(const Vantrel::RummyBoard& board);
    /// A new board from its tagged JSON; nullptr, with the reason in `error`, when the JSON
    /// does not match the format (unknown tag, wrong member type, wrong array length...).
    static std::shared_ptr<Vantrel::RummyBoard> FromJson(const Json& json, std::string& error);

    /// Compact JSON text of the board (what is compressed).
    static std::string ToText(const Vantrel::RummyBoard& board);
    static std::shared_ptr<Vantrel::RummyBoard> FromText(const std::string& text, std::string& error);

    /// The stored value: Base64 of LZF of the JSON text.
    static std::string Encode(const Vantrel::RummyBoard& board);
    /// The same value in a buffer of the calling thread, valid until the thread's next
    /// call. The save after every move uses it: the JSON text, the LZF stream and the
    /// Base64 text are each written straight into the buffer of their layer, with no copy
    /// between them and, once the buffers have grown, no allocation.
    static const std::string& EncodeReusingBuffers(const Vantrel::RummyBoard& board);
    /// Reads a stored value back and checks the game for consistency; nullptr, with the
    /// reason in `error`, for any damage or inconsistency.
    static std::shared_ptr<Vantrel::RummyBoard> Decode(const std::string& stored, std::string& error);

    /// Whether the board has reached the end of its game (a saved game is then cleared).
    static bool IsGameOver(const Vantrel::RummyBoard& board);
};
