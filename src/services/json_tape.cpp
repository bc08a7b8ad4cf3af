/*
 * Turns JSON text into a flat array of nodes in document order, and looks up object members in
 * that array. The scanner checks the syntax as it goes and adds one node per value or member name,
 * a name directly before its value. Each node's end is the index just past everything it contains,
 * so a lookup steps from one member to the next without visiting nested content. Strings are kept
 * as places in the source text or, if they held escapes, in a shared decoded buffer. Repeated
 * names stay on the tape, and the lookups let the last one win.
 */
#include "services/json_tape.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "services/json_tags.h"

// Reads the text in one pass, without recursion: the containers open at the point read
// are kept on a stack of their own, at most JsonTags::MAX_DEPTH deep.
class JsonTape::Scanner {
public:
    Scanner(JsonTape& tape, std::string_view text, std::string& error) : tape(tape), text(text), error(error) {}

    bool Run() {
        // A byte order mark is skipped at the very start; a partial one is refused.
        if (!text.empty() && Byte(0) == 0xEF) {
            // The size is tested first because Byte does no bounds check of its own.
            if (text.size() < 3 || Byte(1) != 0xBB || Byte(2) != 0xBF) {
                return Fail("invalid BOM; must be 0xEF 0xBB 0xBF if given");
            }
            at = 3;
        }
        // The loop has two states: a value is due, or one has just ended and a comma, a closing
        // bracket or the end of the text must follow.
        bool valueNext = true;
        while (true) {
            if (valueNext) {
                // ReadValue rewrites the flag: true after opening a non-empty container, false
                // after a complete value.
                if (!ReadValue(valueNext)) return false;
                continue;
            }
            // With no container open, the value just finished was the outermost one.
            if (open.empty()) {
                SkipWhitespace();
                // The JSON library reads a NUL as the end of its input.
                if (at < text.size() && text[at] != '\0') return Fail("unexpected content after the value");
                return true;
            }
            const bool inObject = tape.nodes[open.back()].kind == Kind::Object;
            SkipWhitespace();
            // At the end of the text Peek gives NUL, which matches neither a comma nor a bracket,
            // so an unclosed container ends in the failure below.
            const char c = Peek();
            if (c == ',') {
                ++at;
                // A name must follow the comma, which refuses {"a":1,}. In an array, [1,] fails in
                // ReadValue instead, since ']' can't start a value.
                if (inObject && !ReadName()) return false;
                valueNext = true;
            } else if (c == (inObject ? '}' : ']')) {
                ++at;
                // The flag stays false, so the next round continues in the enclosing container,
                // for which the closed one is a finished value.
                Close();
            } else {
                return Fail(inObject ? "expected ',' or '}'" : "expected ',' or ']'");
            }
        }
    }

private:
    unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(text[i]); }
    char Peek() const { return at < text.size() ? text[at] : '\0'; }

    bool Fail(const std::string& what) {
        // Positions are reported counting from 1, while the cursor counts from 0.
        error = "parse error at byte " + std::to_string(at + 1) + ": " + what;
        return false;
    }

    void SkipWhitespace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }

    // Adds a node and returns its index. The index, not a reference, is what callers can keep,
    // because a growing vector moves its nodes.
    std::uint32_t Push(Kind kind) {
        const auto index = static_cast<std::uint32_t>(tape.nodes.size());
        Node& node = tape.nodes.emplace_back();
        node.kind = kind;
        // Already right for a scalar or a name, which contain nothing; a container gets its real
        // end in Close.
        node.end = index + 1;
        return index;
    }

    void Close() {
        // The nodes added since the container was opened are its content. For [1,[2]] the nodes
        // are outer 0, number 1, inner 2 and number 3, so both arrays end at 4.
        tape.nodes[open.back()].end = static_cast<std::uint32_t>(tape.nodes.size());
        open.pop_back();
    }

    // A value; a container is opened, and closed at once when empty. `valueNext` is set
    // when a container's first value is to be read next (its name read, in an object).
    bool ReadValue(bool& valueNext) {
        valueNext = false;
        SkipWhitespace();
        const char c = Peek();
        switch (c) {
            case '{':
            case '[': {
                // Checked before pushing: with 64 containers open, another one is refused even if
                // it would be empty.
                if (open.size() >= static_cast<std::size_t>(JsonTags::MAX_DEPTH)) {
                    return Fail("arrays and objects nested deeper than " + std::to_string(JsonTags::MAX_DEPTH) +
                                " levels");
                }
                ++at;
                open.push_back(Push(c == '{' ? Kind::Object : Kind::Array));
                SkipWhitespace();
                // An empty container is finished here, because the main loop would demand a value
                // or a name after the opening bracket.
                if (Peek() == (c == '{' ? '}' : ']')) {
                    ++at;
                    Close();
                    return true;
                }
                valueNext = true;
                // For an object the first name is read right away, leaving the cursor at its value
                // just as after a comma.
                return c == '[' || ReadName();
            }
            case '"':
                return ReadString();
            case 't':
                return ReadLiteral("true", Kind::True);
            case 'f':
                return ReadLiteral("false", Kind::False);
            case 'n':
                return ReadLiteral("null", Kind::Null);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
                return Fail(at < text.size() && c != '\0' ? "invalid literal" : "unexpected end of input");
        }
    }

    // A member's name and its ':'.
    bool ReadName() {
        SkipWhitespace();
        if (Peek() != '"') return Fail("expected a member name");
        // The name becomes a String node of its own, immediately before the value's node; the
        // member lookups depend on that adjacency.
        if (!ReadString()) return false;
        SkipWhitespace();
        if (Peek() != ':') return Fail("expected ':'");
        ++at;
        return true;
    }

    bool ReadLiteral(std::string_view literal, Kind kind) {
        // Near the end of the text substr yields a shorter view, which simply doesn't match.
        // Characters that follow the literal, as in "truex", are left for Run to refuse.
        if (text.substr(at, literal.size()) != literal) return Fail("invalid literal");
        at += literal.size();
        Push(kind);
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool ReadNumber() {
        const std::size_t start = at;
        const bool negative = Peek() == '-';
        if (negative) ++at;
        // A leading zero ends the integer part. In "01" the number read is 0, and Run then fails
        // on the 1.
        if (Peek() == '0') {
            ++at;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) ++at;
        } else {
            return Fail("invalid number");
        }
        bool integral = true;
        if (Peek() == '.') {
            ++at;
            if (!IsDigit(Peek())) return Fail("invalid number: a digit must follow '.'");
            while (IsDigit(Peek())) ++at;
            integral = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at;
            if (Peek() == '+' || Peek() == '-') ++at;
            if (!IsDigit(Peek())) return Fail("invalid number: a digit must follow the exponent");
            while (IsDigit(Peek())) ++at;
            integral = false;
        }
        // The sign is left out, so the loop below sees only digits when the number is integral.
        const std::string_view digits = text.substr(start + (negative ? 1 : 0), at - start - (negative ? 1 : 0));
        if (integral) {
            // Within 64 bits it is an integer, as the JSON library keeps it; past them a
            // floating-point number like any other.
            std::uint64_t magnitude = 0;
            bool fits = true;
            for (char digit : digits) {
                const auto d = static_cast<std::uint64_t>(digit - '0');
                // Asks whether another digit fits before multiplying. After 1844674407370955161 a
                // 5 is accepted and gives UINT64_MAX, while a 6 lowers the bound by one and makes
                // the number a float.
                if (magnitude > (UINT64_MAX - d) / 10) {
                    fits = false;
                    break;
                }
                magnitude = magnitude * 10 + d;
            }
            // A negative number may reach a magnitude of 2^63, one more than the largest positive
            // signed value.
            constexpr std::uint64_t kLargestNegative = std::uint64_t{1} << 63;
            if (fits && (!negative || magnitude <= kLargestNegative)) {
                // The kind follows the sign: Integer marks numbers written with a minus, and
                // Unsigned those without, however small.
                Node& node = tape.nodes[Push(negative ? Kind::Integer : Kind::Unsigned)];
                // Negative numbers are kept as their two's complement bits. For -5 that is 2^64 -
                // 5, which reads back as -5 when taken as a signed 64-bit value.
                node.number = negative ? std::uint64_t{0} - magnitude : magnitude;
                return true;
            }
        }
        // As the JSON library reads it: strtod with the locale's decimal point.
        std::string number(text.substr(start, at - start));
        // strtod expects the decimal point of the current locale. Where that is a comma, "1.5"
        // would otherwise be read only up to the 1.
        const char point = *std::localeconv()->decimal_point;
        for (char& c : number) {
            if (c == '.') c = point;
        }
        // A number too large for a double, such as 1e999, comes back as infinity and is refused;
        // one too small is still finite and passes.
        if (!std::isfinite(std::strtod(number.c_str(), nullptr))) return Fail("number overflow parsing '" + number + "'");
        Push(Kind::Float);
        return true;
    }

    // The length of the well-formed UTF-8 sequence at `at` (a byte of 0x80 or above),
    // 0 when there is none.
    std::size_t Utf8SequenceLength() const {
        const unsigned char lead = Byte(at);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        std::size_t length = 0;
        // Leads C0 and C1 are left out because they could only encode characters that fit in one
        // byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a lower second byte would be an overlong form; after ED a higher one would
            // encode a surrogate, U+D800..U+DFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // The same for four bytes: F0 needs at least 90 to be beyond three-byte characters,
            // and F4 at most 8F to stay within U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return 0;
        }
        // A sequence cut off by the end of the text is refused before its later bytes are read.
        if (at + length > text.size()) return 0;
        // The second byte has the lead's own range, the others 80..BF.
        if (Byte(at + 1) < low || Byte(at + 1) > high) return 0;
        for (std::size_t i = 2; i < length; ++i) {
            if (Byte(at + i) < 0x80 || Byte(at + i) > 0xBF) return 0;
        }
        return length;
    }

    // Four hexadecimal digits after "\u"; -1 when they are not.
    int ReadHex4() {
        // This one test covers all four reads in the loop.
        if (at + 4 > text.size()) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= c - '0';
            } else if (c >= 'a' && c <= 'f') {
                value |= c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                value |= c - 'A' + 10;
            } else {
                return -1;
            }
        }
        return value;
    }

    // Writes one to four bytes by size, six bits in each byte after the first. U+20AC takes the
    // three-byte branch and becomes E2 82 AC. Surrogates are not checked here; ReadEscape has
    // combined or refused them before the call.
    static void AppendUtf8(std::string& out, std::uint32_t codePoint) {
        if (codePoint < 0x80) {
            out.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
            out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }

    // The escape after a backslash, appended to `out` decoded.
    bool ReadEscape(std::string& out) {
        if (at >= text.size()) return Fail("invalid string: missing closing quote");
        const char c = text[at++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.push_back(c);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return Fail("invalid string: forbidden character after backslash");
        }
        const int first = ReadHex4();
        if (first < 0) return Fail("invalid string: '\\u' must be followed by 4 hex digits");
        auto codePoint = static_cast<std::uint32_t>(first);
        // A low surrogate is accepted only as the second half of a pair, which is read further
        // down, so meeting one first is an error.
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return Fail("invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (text.substr(at, 2) != "\\u") {
                return Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
            }
            at += 2;
            const int second = ReadHex4();
            if (second < 0) return Fail("invalid string: '\\u' must be followed by 4 hex digits");
            if (second < 0xDC00 || second > 0xDFFF) {
                return Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
            }
            // Each half carries ten bits. For D83D and DE00, 3D shifted left by ten is F400, and
            // adding 200 and 10000 gives U+1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (static_cast<std::uint32_t>(second) - 0xDC00);
        }
        AppendUtf8(out, codePoint);
        return true;
    }

    // A string from its opening quote. Its text stays in the source unless it holds an
    // escape, in which case it is decoded into the tape's own buffer.
    bool ReadString() {
        ++at;
        const std::size_t start = at;
        bool escaped = false;
        std::size_t decodedStart = 0;
        std::string& out = tape.decoded;
        while (true) {
            if (at >= text.size()) return Fail("invalid string: missing closing quote");
            const unsigned char c = Byte(at);
            if (c == '"') break;
            if (c < 0x20) return Fail("invalid string: control character U+00" + Hex2(c) + " must be escaped");
            if (c == '\\') {
                // The first escape switches the string to decoding: the text before it is copied
                // once, and from then on each piece is appended as it is read. A string without
                // escapes copies nothing.
                if (!escaped) {
                    escaped = true;
                    // The buffer is shared by the tape's decoded strings, so this one begins
                    // wherever the previous ones ended.
                    decodedStart = out.size();
                    out.append(text.substr(start, at - start));
                }
                ++at;
                if (!ReadEscape(out)) return false;
                // ReadEscape has already moved past the escape and appended its result, so the
                // copying below must be skipped.
                continue;
            }
            std::size_t length = 1;
            if (c >= 0x80) {
                // A multi-byte character is checked and passed over as a whole.
                length = Utf8SequenceLength();
                if (length == 0) return Fail("invalid string: ill-formed UTF-8 byte");
            }
            if (escaped) out.append(text.substr(at, length));
            at += length;
        }
        Node& node = tape.nodes[Push(Kind::String)];
        if (escaped) {
            node.decoded = true;
            // An offset rather than a pointer, since later strings may make the buffer grow and
            // move.
            node.offset = static_cast<std::uint32_t>(decodedStart);
            node.length = static_cast<std::uint32_t>(out.size() - decodedStart);
        } else {
            node.offset = static_cast<std::uint32_t>(start);
            // The cursor is still on the closing quote here, so the length leaves it out; only
            // afterwards is it stepped over.
            node.length = static_cast<std::uint32_t>(at - start);
        }
        ++at;
        return true;
    }

    static std::string Hex2(unsigned char c) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        return {kDigits[c >> 4], kDigits[c & 15]};
    }

    JsonTape& tape;
    std::string_view text;
    std::string& error;
    // The next unread byte; it can equal the text's size but does not pass it.
    std::size_t at = 0;
    // Node indices of the containers not yet closed, the innermost last.
    std::vector<std::uint32_t> open;
};

std::optional<JsonTape> JsonTape::Read(std::string_view text, std::string& error) {
    // The places of the text are kept in 32 bits; stored JSON is far below that (the
    // saved game's decompressed stream is bounded by Compression::MAX_OUTPUT).
    if (text.size() >= UINT32_MAX) {
        error = "the text is too long";
        return std::nullopt;
    }
    JsonTape tape;
    tape.source = text;
    // About one value in seven characters of a saved game; a longer text grows the tape.
    constexpr std::size_t kTypicalValues = 8192;
    // Reserves one node per six characters, up to the cap: 600 characters give 101 places, and the
    // cap is reached at 49146.
    tape.nodes.reserve(std::min(text.size() / 6 + 1, kTypicalValues));
    Scanner scanner(tape, text, error);
    if (!scanner.Run()) return std::nullopt;
    return tape;
}

std::optional<JsonTape::Value> JsonTape::Value::Find(std::string_view name) const {
    if (!IsObject()) return std::nullopt;
    std::optional<Value> found;
    const auto& nodes = tape->nodes;
    // The value's end is the index of the next name, which skips whatever the value contains. In
    // {"a":{"b":1},"c":2} the names visited are nodes 1 and 5; "b" at node 3 is passed over.
    for (std::uint32_t key = index + 1; key < Here().end; key = nodes[key + 1].end) {
        // The search goes on after a match, so the last of several equal names is the one
        // returned.
        if (tape->TextOf(nodes[key]) == name) found = Value(*tape, key + 1);
    }
    return found;
}

// The two members may come in either order, and a repeated name is no obstacle: it merely sets its
// flag again. One foreign name is enough for false.
bool JsonTape::Value::HasExactlyTheMembers(std::string_view first, std::string_view second) const {
    if (!IsObject()) return false;
    bool hasFirst = false;
    bool hasSecond = false;
    const auto& nodes = tape->nodes;
    for (std::uint32_t key = index + 1; key < Here().end; key = nodes[key + 1].end) {
        const std::string_view name = tape->TextOf(nodes[key]);
        if (name == first) {
            hasFirst = true;
        } else if (name == second) {
            hasSecond = true;
        } else {
            return false;
        }
    }
    return hasFirst && hasSecond;
}

// Gives pairs of name node and value node, in order of first appearance but with the last value.
// For {"a":1,"b":2,"a":3} the pairs are (1,6) and (3,4). A value that is not an object gives an
// empty list.
std::vector<std::pair<std::uint32_t, std::uint32_t>> JsonTape::Value::DistinctMembers() const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> members;
    if (!IsObject()) return members;
    std::unordered_map<std::string_view, std::size_t> placeOfName;
    const auto& nodes = tape->nodes;
    for (std::uint32_t key = index + 1; key < Here().end; key = nodes[key + 1].end) {
        // For a known name emplace changes nothing and returns the existing entry, whose number is
        // the place of that name's pair in the list.
        const auto [place, isNew] = placeOfName.emplace(tape->TextOf(nodes[key]), members.size());
        if (isNew) {
            members.emplace_back(key, key + 1);
        } else {
            members[place->second].second = key + 1;
        }
    }
    return members;
}
