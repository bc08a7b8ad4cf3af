#pragma once
// The type tags of the stored JSON: every object carries "$type" first, collections
// are {"$type", "$values"} objects. Tags are fixed texts of this program; a reader
// accepts exactly these and refuses any other, so reading never creates unknown types.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class JsonTags {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* TYPE_MEMBER = "$type";
    static constexpr const char* VALUES_MEMBER = "$values";
    /// The program's code module, named in the tag of every class of its own.
    static constexpr const char* MODULE_NAME = "Rummy";

    /// Collections of the standard library (element tags as generic arguments).
    static constexpr const char* INT_ARRAY = "std.int32[], std";
    static constexpr const char* BOOL_ARRAY = "std.bool[], std";
    static constexpr const char* STRING_STRING_MAP = "std.map`2[[std.string, std],[std.string, std]], std";
    static constexpr const char* STRING_ANY_MAP = "std.map`2[[std.string, std],[std.any, std]], std";
    static constexpr const char* ANY_LIST = "std.vector`1[[std.any, std]], std";

    /// The most arrays and objects that stored JSON may nest (the saved game needs 9);
    /// deeper text is refused while it is parsed, before any of it is built.
    static constexpr int MAX_DEPTH = 64;

    /// "Vantrel.RummyBoard, Rummy" for "Vantrel.RummyBoard".
    static std::string ClassTag(const std::string& qualifiedName);
    /// "Vantrel.Player[], Rummy" for "Vantrel.Player".
    static std::string ArrayTag(const std::string& qualifiedName);
    /// "std.vector`1[[<elementTag>]], std".
    static std::string ListTag(const std::string& elementTag);

    /// A wrapped collection {"$type": tag, "$values": values}.
    static Json Wrap(const std::string& tag, Json values);
    /// The "$values" array of a wrapped collection whose tag is `tag`; nullptr when the
    /// value is not exactly that.
    static const Json* Unwrap(const Json& value, const std::string& tag);

    /// Untyped app data (maps of text to any value, lists, numbers, texts, booleans) in
    /// its stored form: maps and lists get the tags of the standard collections. A moment
    /// is kept as ISO 8601 UTC text ("2026-12-23T14:05:00Z") and comes back as that text,
    /// since JSON has no date type: its reader parses it (SessionEvent::FromIsoText).
    static Json TagPlainValue(const Json& plain);
    /// Reverses TagPlainValue; nullopt, with the reason in `error`, for an object without
    /// a known map tag, a collection of the wrong shape or nesting beyond MAX_DEPTH.
    static std::optional<Json> UntagPlainValue(const Json& tagged, std::string& error);

    /// A lenient integer reading of a stored value: a JSON integer, a float (truncated), a
    /// boolean, or a text starting with an optional sign and digits; `fallback` otherwise.
    static std::int64_t ToInteger(const Json& value, std::int64_t fallback = 0);

    /// Compact JSON text (no whitespace); invalid UTF-8 is replaced rather than thrown on.
    static std::string Write(const Json& value);
    /// Parses JSON text; nullopt, with the reason in `error`, when it is not JSON or
    /// nests arrays and objects deeper than MAX_DEPTH.
    static std::optional<Json> Parse(const std::string& text, std::string& error);
};
