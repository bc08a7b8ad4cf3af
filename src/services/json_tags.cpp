/*
 * Converts between plain JSON and the tagged stored form, and parses, writes and leniently reads
 * stored values. Tagging and untagging walk the value recursively and mirror each other: maps gain
 * or lose a type member, lists a wrapper object. Failures on the reading side come back as nullopt
 * with a reason in the caller's error text, so nothing half-converted is returned.
 */
#include "services/json_tags.h"

#include <exception>
#include <string>

namespace {

using Json = JsonTags::Json;

// Works from the outside in and leaves scalars as they are. For {"a":[1]} the result is an object
// holding the map tag and "a", where "a" is itself an object with the list tag and "$values" [1].
Json TagPlain(const Json& plain) {
    if (plain.is_object()) {
        Json tagged = Json::object();
        // Inserted before the members because the ordered JSON type keeps insertion order, which
        // puts the tag first in the written text.
        tagged[JsonTags::TYPE_MEMBER] = JsonTags::STRING_ANY_MAP;
        for (const auto& [key, value] : plain.items()) tagged[key] = TagPlain(value);
        return tagged;
    }
    if (plain.is_array()) {
        Json values = Json::array();
        for (const Json& element : plain) values.push_back(TagPlain(element));
        return JsonTags::Wrap(JsonTags::ANY_LIST, std::move(values));
    }
    return plain;
}

std::optional<Json> UntagPlain(const Json& tagged, int depth, std::string& error) {
    // The outermost value has depth 0 and each map member or list element adds one, scalars
    // included. With a limit of 64, a value at depth 64 is still read and one at 65 is refused.
    if (depth > JsonTags::MAX_DEPTH) {
        error = "nested too deeply";
        return std::nullopt;
    }
    // TagPlain wraps each list in an object, so a bare array can't be its output.
    if (tagged.is_array()) {
        error = "a collection without type tag";
        return std::nullopt;
    }
    if (!tagged.is_object()) return tagged;
    auto type = tagged.find(JsonTags::TYPE_MEMBER);
    if (type == tagged.end() || !type->is_string()) {
        error = "an object without type tag";
        return std::nullopt;
    }
    const std::string& tag = type->get_ref<const std::string&>();
    if (tag == JsonTags::STRING_ANY_MAP || tag == JsonTags::STRING_STRING_MAP) {
        Json plain = Json::object();
        for (const auto& [key, value] : tagged.items()) {
            if (key == JsonTags::TYPE_MEMBER) continue;
            auto element = UntagPlain(value, depth + 1, error);
            // One bad element rejects the whole value; the error text set at the innermost level
            // is left as it is on the way out.
            if (!element) return std::nullopt;
            plain[key] = std::move(*element);
        }
        return plain;
    }
    if (tag == JsonTags::ANY_LIST || tag == JsonTags::INT_ARRAY || tag == JsonTags::BOOL_ARRAY) {
        const Json* values = JsonTags::Unwrap(tagged, tag);
        if (values == nullptr) {
            error = "a collection of the wrong shape";
            return std::nullopt;
        }
        Json plain = Json::array();
        for (const Json& element : *values) {
            auto item = UntagPlain(element, depth + 1, error);
            if (!item) return std::nullopt;
            plain.push_back(std::move(*item));
        }
        return plain;
    }
    error = "unknown type tag \"" + tag + "\"";
    return std::nullopt;
}

}  // namespace

std::string JsonTags::ClassTag(const std::string& qualifiedName) {
    return qualifiedName + ", " + MODULE_NAME;
}

std::string JsonTags::ArrayTag(const std::string& qualifiedName) {
    return qualifiedName + "[], " + MODULE_NAME;
}

// The element tag goes in whole, module part included: "Vantrel.Player, Rummy" gives
// "std.vector`1[[Vantrel.Player, Rummy]], std".
std::string JsonTags::ListTag(const std::string& elementTag) {
    return "std.vector`1[[" + elementTag + "]], std";
}

Json JsonTags::Wrap(const std::string& tag, Json values) {
    Json wrapped = Json::object();
    wrapped[TYPE_MEMBER] = tag;
    wrapped[VALUES_MEMBER] = std::move(values);
    return wrapped;
}

// The size test refuses extra members, while the order of the two is free. The result points into
// the given value, so it is usable only while that value exists unchanged.
const Json* JsonTags::Unwrap(const Json& value, const std::string& tag) {
    if (!value.is_object() || value.size() != 2) return nullptr;
    auto type = value.find(TYPE_MEMBER);
    auto values = value.find(VALUES_MEMBER);
    if (type == value.end() || values == value.end()) return nullptr;
    if (!type->is_string() || type->get_ref<const std::string&>() != tag) return nullptr;
    if (!values->is_array()) return nullptr;
    return &*values;
}

Json JsonTags::TagPlainValue(const Json& plain) { return TagPlain(plain); }

std::optional<Json> JsonTags::UntagPlainValue(const Json& tagged, std::string& error) {
    return UntagPlain(tagged, 0, error);
}

std::int64_t JsonTags::ToInteger(const Json& value, std::int64_t fallback) {
    if (value.is_number_integer()) {
        // Converting an unsigned value above INT64_MAX to a signed one would change it, so the
        // fallback is returned.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            return fallback;
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The limits stay just inside the 64-bit range, about 9.223e18, because casting a double
        // outside it is undefined. Writing the test as a negation also catches NaN, for which both
        // comparisons are false.
        if (!(number > -9.2e18 && number < 9.2e18)) return fallback;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return fallback;
    const std::string& text = value.get_ref<const std::string&>();
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    std::int64_t result = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Tests before multiplying, since signed overflow is undefined. After 922337203685477580 a
        // digit 7 passes and gives INT64_MAX, while an 8 lowers the bound to 922337203685477579
        // and returns the fallback.
        if (result > (INT64_MAX - (text[i] - '0')) / 10) return fallback;
        result = result * 10 + (text[i] - '0');
    }
    // At least one digit is required, so "" and "-" give the fallback. Text after the digits is
    // ignored: "12abc" gives 12.
    if (i == firstDigit) return fallback;
    return negative ? -result : result;
}

std::string JsonTags::Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> JsonTags::Parse(const std::string& text, std::string& error) {
    // The parser itself keeps its nesting on the heap, but copying, comparing, writing and
    // reading a value recurse once per level, so a deep value would exhaust the stack
    // later. Every array or object that opens below MAX_DEPTH levels is dropped as it is
    // met: nothing of it is built, and the text is refused once the parse is through.
    bool tooDeep = false;
    // The parser reports the outermost container with depth 0, so depth 63 is the 64th level and
    // the last one kept.
    auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || depth < MAX_DEPTH) return true;
        tooDeep = true;
        return false;
    };
    try {
        Json parsed = Json::parse(text, limitDepth);
        // Returning false from the callback only discards the container and does not stop the
        // parser, so the refusal has to be made here.
        if (tooDeep) {
            error = "arrays and objects nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
            return std::nullopt;
        }
        return parsed;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}
