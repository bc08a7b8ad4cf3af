#pragma once
// JSON text read into one flat array of values, for a reader that walks it without a
// document: no value of its own is allocated, and a text without escapes is a view into
// the source. It takes exactly the texts that JsonTags::Parse takes (the JSON library's
// strict grammar, UTF-8 checked, a NUL ending the text as it ends the library's input,
// a leading byte order mark skipped, numbers that overflow a double refused, nesting
// beyond JsonTags::MAX_DEPTH refused) and answers what that document would: a member
// named twice has its last value, at the place of its first name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonTape {
private:
    enum class Kind : std::uint8_t { Null, False, True, Integer, Unsigned, Float, String, Array, Object };

    // A value; an object's members follow it as name, value, name, value...; an array's
    // elements follow it; `end` is the place after the value's last node.
    struct Node {
        Kind kind = Kind::Null;
        bool decoded = false;       // a string whose text lies in `decoded`, not in the source
        std::uint32_t end = 0;
        std::uint32_t offset = 0;   // a string's text
        std::uint32_t length = 0;
        std::uint64_t number = 0;   // an integer's bits
    };

public:
    /// The values of `text`, which must outlive the tape; nullopt, with the reason in
    /// `error`, for anything that is not JSON or nests too deeply.
    static std::optional<JsonTape> Read(std::string_view text, std::string& error);

    JsonTape(const JsonTape&) = delete;
    JsonTape& operator=(const JsonTape&) = delete;
    JsonTape(JsonTape&&) = default;
    JsonTape& operator=(JsonTape&&) = default;

    /// One value of the tape (valid while the tape lives).
    class Value {
    public:
        bool IsNull() const { return Here().kind == Kind::Null; }
        bool IsBoolean() const { return Here().kind == Kind::False || Here().kind == Kind::True; }
        /// An integer of either sign; IsUnsigned for one written without a minus that fits
        /// 64 bits unsigned, as the JSON library keeps it.
        bool IsInteger() const { return Here().kind == Kind::Integer || Here().kind == Kind::Unsigned; }
        bool IsUnsigned() const { return Here().kind == Kind::Unsigned; }
        bool IsString() const { return Here().kind == Kind::String; }
        bool IsArray() const { return Here().kind == Kind::Array; }
        bool IsObject() const { return Here().kind == Kind::Object; }

        bool Boolean() const { return Here().kind == Kind::True; }
        /// The integer as a signed number (an unsigned one converted as by a cast).
        std::int64_t Integer() const { return static_cast<std::int64_t>(Here().number); }
        std::uint64_t Unsigned() const { return Here().number; }
        /// The text of a string, escapes decoded.
        std::string_view Text() const { return tape->TextOf(Here()); }

        /// The value of the member `name` of an object (its last value when the name is
        /// there twice); nullopt when absent or when this is no object.
        std::optional<Value> Find(std::string_view name) const;
        /// Whether this is an object whose members have exactly the two names.
        bool HasExactlyTheMembers(std::string_view first, std::string_view second) const;

        /// Calls `visit(element)` for each element of an array in order, until one
        /// answers false; answers whether all answered true.
        template <typename Visit>
        bool EachElement(Visit&& visit) const {
            const auto& node = Here();
            for (std::uint32_t at = index + 1; at < node.end; at = tape->nodes[at].end) {
                if (!visit(Value(*tape, at))) return false;
            }
            return true;
        }
        /// Calls `visit(name, value)` for each name of an object, in the order the names
        /// first appear, with its last value, until one answers false.
        template <typename Visit>
        bool EachMember(Visit&& visit) const {
            for (const auto& [key, value] : DistinctMembers()) {
                if (!visit(tape->TextOf(tape->nodes[key]), Value(*tape, value))) return false;
            }
            return true;
        }

    private:
        friend class JsonTape;
        Value(const JsonTape& tape, std::uint32_t index) : tape(&tape), index(index) {}
        const Node& Here() const { return tape->nodes[index]; }
        /// (name node, value node) of each distinct name, first place, last value.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> DistinctMembers() const;

        const JsonTape* tape;
        std::uint32_t index;
    };

    /// The text's one top-level value.
    Value Root() const { return Value(*this, 0); }

private:
    class Scanner;

    JsonTape() = default;
    std::string_view TextOf(const Node& node) const {
        return (node.decoded ? std::string_view(decoded) : source).substr(node.offset, node.length);
    }

    std::string_view source;
    std::vector<Node> nodes;
    std::string decoded;
};
