/*
 * Holds JsonTape to the behaviour of the JSON library behind JsonTags::Parse: both read the same
 * text, must agree on whether to accept it, and must then give the same values. The texts come
 * from a fixed table, which also states the expected verdict, and from a seeded random generator,
 * where the library's verdict is the only measure. An accepted text goes from the tape's Root into
 * a recursive comparison that walks both results side by side. The last test spells out what
 * repeated member names lead to.
 */
#include "services/json_tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "services/json_tags.h"

namespace {

// Has to be large enough that more than 100 of the texts turn out to be JSON, which the random
// test demands at its end.
constexpr int kRandomTexts = 30000;

using Json = JsonTags::Json;

// Every value of the tape against the JSON library's document of the same text: the
// same kinds, texts and numbers, elements in order, and each distinct member name in
// the document's order with the document's value.
void ExpectSameValues(const JsonTape::Value& tape, const Json& json, const std::string& path) {
    // The kinds are asserted before a value is read, so a mismatch ends this comparison instead of
    // asking for a value of the wrong kind. A number such as 1.5 answers false to all seven
    // questions, and its value is not compared.
    ASSERT_EQ(tape.IsNull(), json.is_null()) << path;
    ASSERT_EQ(tape.IsBoolean(), json.is_boolean()) << path;
    ASSERT_EQ(tape.IsInteger(), json.is_number_integer()) << path;
    ASSERT_EQ(tape.IsUnsigned(), json.is_number_unsigned()) << path;
    ASSERT_EQ(tape.IsString(), json.is_string()) << path;
    ASSERT_EQ(tape.IsArray(), json.is_array()) << path;
    ASSERT_EQ(tape.IsObject(), json.is_object()) << path;
    if (json.is_boolean()) {
        EXPECT_EQ(tape.Boolean(), json.get<bool>()) << path;
    }
    // A non-negative whole number is both integer and unsigned, so it is read both ways.
    // 18446744073709551615 does not fit a signed 64-bit integer, and both sides must convert it
    // alike.
    if (json.is_number_integer()) {
        EXPECT_EQ(tape.Integer(), json.get<std::int64_t>()) << path;
    }
    if (json.is_number_unsigned()) {
        EXPECT_EQ(tape.Unsigned(), json.get<std::uint64_t>()) << path;
    }
    if (json.is_string()) {
        EXPECT_EQ(tape.Text(), json.get<std::string>()) << path;
    }
    if (json.is_array()) {
        std::size_t i = 0;
        tape.EachElement([&](const JsonTape::Value& element) {
            // The tape might yield more elements than the document has. The surplus is still
            // counted in i, so the size check below fails instead of json[i] reading past the end.
            if (i < json.size()) ExpectSameValues(element, json[i], path + "[" + std::to_string(i) + "]");
            ++i;
            return true;
        });
        EXPECT_EQ(i, json.size()) << path;
    }
    if (json.is_object()) {
        std::vector<std::string> names;
        tape.EachMember([&](std::string_view name, const JsonTape::Value& value) {
            names.emplace_back(name);
            auto found = json.find(std::string(name));
            EXPECT_NE(found, json.end()) << path << "." << name;
            if (found != json.end()) ExpectSameValues(value, *found, path + "." + std::string(name));
            auto byName = tape.Find(name);
            EXPECT_TRUE(byName.has_value()) << path << "." << name;
            return true;
        });
        std::vector<std::string> documentNames;
        for (const auto& [key, value] : json.items()) documentNames.push_back(key);
        // Comparing the whole lists catches a missing name, a wrong order and a repeated name
        // delivered twice.
        EXPECT_EQ(names, documentNames) << path;
        // The document keeps one entry per distinct name, so a second "$type" does not raise its
        // size above 2, and the tape must answer true as well.
        EXPECT_EQ(tape.HasExactlyTheMembers("$type", "$values"),
                  json.size() == 2 && json.contains("$type") && json.contains("$values"))
            << path;
        EXPECT_FALSE(tape.Find("no such member").has_value()) << path;
    }
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 == 0 ? R"({"a":)" : "[";
    text += "0";
    // Closing runs from the innermost level outwards, so the parity of i picks the matching
    // bracket: depth 3 gives {"a":[{"a":0}]}.
    for (int i = depth - 1; i >= 0; --i) text += i % 2 == 0 ? "}" : "]";
    return text;
}

struct TextCase {
    std::string text;
    // Stands for acceptance, not grammar alone: 1e400 and nesting one level past MAX_DEPTH are
    // well formed but false.
    bool json;
};

// Texts at every edge of the grammar, with whether they are JSON.
const std::vector<TextCase> kTexts = {
    {"{}", true},
    {"[]", true},
    {" \t\r\n{ } \n", true},
    {"", false},
    {"  ", false},
    {"\xEF\xBB\xBF{}", true},
    {"\xEF\xBB{}", false},
    {" \xEF\xBB\xBF{}", false},
    {std::string("{}\0 trailing", 12), true},
    {std::string("[\0]", 3), false},
    {"{} x", false},
    {"{}{}", false},
    {"/* note */ {}", false},
    {"0", true},
    {"-0", true},
    {"01", false},
    {"+1", false},
    {"-", false},
    {"1.", false},
    {".5", false},
    {"1.5", true},
    {"1e5", true},
    {"1E+5", true},
    {"1e-5", true},
    {"1e", false},
    {"1e400", false},
    {"-1e400", false},
    {"1e-400", true},
    {"1" + std::string(400, '0'), false},
    {"18446744073709551615", true},
    {"18446744073709551616", true},
    {"-9223372036854775808", true},
    {"-9223372036854775809", true},
    {"true", true},
    {"false", true},
    {"null", true},
    {"tru", false},
    {"True", false},
    {"truex", false},
    {"nul", false},
    {R"("plain")", true},
    {R"("\u0041\u00e9\u20AC")", true},
    {R"("\ud83d\ude00")", true},
    {R"("\ud83d")", false},
    {R"("\ude00")", false},
    {R"("\ud83d\u0041")", false},
    {R"("\ud83dx")", false},
    {R"("\u12G4")", false},
    {R"("\u12")", false},
    {R"("\x")", false},
    {R"("\"\\\/\b\f\n\r\t")", true},
    {R"("\u0000")", true},
    {std::string("\"a\0b\"", 5), false},
    {"\"a\tb\"", false},
    {"\"\x7F\"", true},
    {"\"\xC3\xA9\"", true},
    {"\"\xC0\xAF\"", false},
    {"\"\xC3\"", false},
    {"\"\xE0\x80\xAF\"", false},
    {"\"\xE0\xA0\x80\"", true},
    {"\"\xED\x9F\xBF\"", true},
    {"\"\xED\xA0\x80\"", false},
    {"\"\xF0\x9F\x98\x80\"", true},
    {"\"\xF0\x8F\xBF\xBF\"", false},
    {"\"\xF4\x8F\xBF\xBF\"", true},
    {"\"\xF4\x90\x80\x80\"", false},
    {"\"\xF5\x80\x80\x80\"", false},
    {"\"\xFF\"", false},
    {"\"\x80\"", false},
    {R"("unterminated)", false},
    {"[1,]", false},
    {"[,1]", false},
    {"[1 2]", false},
    {R"({"a":1,})", false},
    {R"({"a" 1})", false},
    {R"({"a":})", false},
    {R"({1:2})", false},
    {R"({"a":1 "b":2})", false},
    {R"({"a":1]})", false},
    {R"([1})", false},
    {"[[[]],{},[{}]]", true},
    {R"({"a":1,"a":[2,{"a":3}],"\u0061":"last","b":{"$type":"t","$values":[],"$type":"u"}})", true},
    {R"({"$type":"t","$values":[1],"extra":0})", true},
    {Nested(JsonTags::MAX_DEPTH), true},
    {Nested(JsonTags::MAX_DEPTH + 1), false},
    {std::string(100000, '['), false},
};

TEST(JsonTapeTest, TakesExactlyTheTextsTheJsonLibraryTakesAndHoldsItsValues) {
    for (const TextCase& textCase : kTexts) {
        std::string tapeError;
        std::string documentError;
        const auto tape = JsonTape::Read(textCase.text, tapeError);
        const auto document = JsonTags::Parse(textCase.text, documentError);
        // The library is checked against the table first, so a wrong entry stops the test before
        // the tape is measured by it.
        ASSERT_EQ(document.has_value(), textCase.json) << textCase.text << ": " << documentError;
        EXPECT_EQ(tape.has_value(), textCase.json) << textCase.text;
        if (tape && document) {
            ExpectSameValues(tape->Root(), *document, textCase.text);
        } else if (!tape) {
            EXPECT_NE(tapeError.find("parse error"), std::string::npos) << tapeError;
        }
    }
}

// Short random texts of the characters JSON gives meaning to: the tape takes each that
// the library takes, with the same values.
TEST(JsonTapeTest, TakesTheSameRandomShortTextsAsTheJsonLibrary) {
    // The zero byte is appended by itself, since a literal turned into a string would end at it.
    // Bytes above 0x7F are drawn one at a time, so broken UTF-8 can come up as well as whole
    // sequences.
    const std::string alphabet = std::string("{}[],:\"\\/ 0119-+.eEtrufalsn\xC3\xA9\xED\xA0\xF0\x9F\x98") + '\0';
    Platform::Random::Seed(5);
    int taken = 0;
    for (int i = 0; i < kRandomTexts; ++i) {
        std::string text(static_cast<std::size_t>(Platform::Random::Range(1, 13)), ' ');
        // Range leaves out its upper bound, so the index stays inside the alphabet and the texts
        // have 1 to 12 characters.
        for (char& c : text) c = alphabet[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(alphabet.size())))];
        std::string error;
        const auto tape = JsonTape::Read(text, error);
        const auto document = JsonTags::Parse(text, error);
        // Asserted, because past this point a tape implies a document and *document may be read.
        ASSERT_EQ(tape.has_value(), document.has_value()) << "\"" << text << "\"";
        if (!tape) continue;
        ExpectSameValues(tape->Root(), *document, text);
        ++taken;
    }
    // Without this the test would pass even if both readers refused every text.
    EXPECT_GT(taken, 100);
}

TEST(JsonTapeTest, AMemberNamedTwiceHasItsLastValueAtTheFirstPlace) {
    const std::string text = R"({"b":1,"a":"first","\u0062":[true],"$type":"x","a":null})";
    std::string error;
    const auto tape = JsonTape::Read(text, error);
    ASSERT_TRUE(tape.has_value()) << error;
    const JsonTape::Value root = tape->Root();
    ASSERT_TRUE(root.Find("a").has_value());
    EXPECT_TRUE(root.Find("a")->IsNull());
    ASSERT_TRUE(root.Find("b").has_value());
    EXPECT_TRUE(root.Find("b")->IsArray());
    std::string order;
    root.EachMember([&](std::string_view name, const JsonTape::Value&) {
        order += std::string(name) + " ";
        return true;
    });
    // The member b keeps the place of its first appearance, although its later value stands after
    // a.
    EXPECT_EQ(order, "b a $type ");
    // Both names are there, but "$type" makes three distinct members.
    EXPECT_FALSE(root.HasExactlyTheMembers("a", "b"));
}

}  // namespace
