/*
 * Holds one table of themes for the whole process and fills it on first use. Initialize loads the
 * resource text, ParseThemes turns it into records and drops malformed ones, and Fill stores them
 * in order with an index by identifier. The lookups call Initialize themselves, so callers need no
 * set-up step. Load fills the same table directly from given records, and Reset returns it to the
 * unloaded state.
 */
#include "services/theme_table.h"

#include <exception>

#include "platform/log.h"
#include "platform/resources.h"
#include "services/json_tags.h"
#include "services/settings_access_layer.h"

namespace {

using Json = JsonTags::Json;

// The flag is separate from the contents because a table can be loaded and still empty, as after a
// missing resource.
struct Table {
    bool loaded = false;
    std::vector<ThemeConfiguration> order;
    // Positions in the list, not pointers, since the list may move its records while it grows.
    std::map<std::string, std::size_t> byId;
};

// The table is created on the first call, so it can be used even while other static objects are
// being set up.
Table& State() {
    static Table table;
    return table;
}

// An absent key counts as success and leaves the output at its default; only a value of another
// type fails. The other readers treat absence the same way.
bool ReadString(const Json& record, const char* key, std::string& out, std::string& error) {
    auto found = record.find(key);
    if (found == record.end()) return true;
    if (!found->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// A colour: three integers 0..255 (red, green, blue).
bool ReadColor(const Json& record, std::array<int, 3>& out, std::string& error) {
    auto found = record.find("color");
    if (found == record.end()) return true;
    // More than three entries are accepted and the extra ones ignored: [10, 20, 30, 99] reads as
    // 10, 20, 30.
    if (!found->is_array() || found->size() < 3) {
        error = "\"color\" is not an array of 3 integers";
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& value = (*found)[i];
        // The type is tested first, since converting a non-number would throw. The range is tested
        // in the wide type, before the value is narrowed to int.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 255) {
            error = "\"color\" holds something other than integers 0..255";
            return false;
        }
        out[i] = value.get<int>();
    }
    return true;
}

// A layout point (pivot, anchors): the first two of an array of numbers.
bool ReadPoint(const Json& record, const char* key, std::array<float, 2>& out, std::string& error) {
    // Layout values are fractions of a rectangle; anything far outside is damage.
    constexpr double kLimit = 1.0e6;
    auto found = record.find(key);
    if (found == record.end()) return true;
    if (!found->is_array() || found->size() < 2) {
        error = std::string("\"") + key + "\" is not an array of 2 numbers";
        return false;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& value = (*found)[i];
        // A value that is no number is replaced by 2,000,000, which lies beyond the limit, so the
        // one range test below rejects it too. That test is written as a negation so that NaN,
        // which fails every comparison, is also refused.
        const double number = value.is_number() ? value.get<double>() : kLimit * 2;
        if (!(number > -kLimit && number < kLimit)) {
            error = std::string("\"") + key + "\" holds something other than plain numbers";
            return false;
        }
        out[i] = static_cast<float>(number);
    }
    return true;
}

// Stops at the first problem and leaves its reason in the error text. The theme may be half filled
// by then, so the caller must drop it on failure.
bool ReadRecord(const Json& record, ThemeConfiguration& theme, std::string& error) {
    if (!record.is_object()) {
        error = "not an object";
        return false;
    }
    if (!ReadString(record, "id", theme.id, error) || !ReadString(record, "name", theme.name, error) ||
        !ReadColor(record, theme.color, error) || !ReadPoint(record, "pivot", theme.pivot, error) ||
        !ReadPoint(record, "anchorMin", theme.anchorMin, error) ||
        !ReadPoint(record, "anchorMax", theme.anchorMax, error) ||
        !ReadString(record, "currency", theme.currency, error) ||
        !ReadString(record, "playFabId", theme.playFabId, error)) {
        return false;
    }
    // ReadString lets a missing key pass, so this one test catches both an absent and an empty
    // identifier.
    if (theme.id.empty()) {
        error = "no \"id\"";
        return false;
    }
    if (auto images = record.find("images"); images != record.end()) {
        if (!images->is_object()) {
            error = "\"images\" is not a map";
            return false;
        }
        for (const auto& [name, file] : images->items()) {
            if (!file.is_string()) {
                error = "image \"" + name + "\" is not a file name";
                return false;
            }
            theme.images[name] = file.get<std::string>();
        }
    }
    if (auto prefabs = record.find("prefabs"); prefabs != record.end()) {
        if (!prefabs->is_array()) {
            error = "\"prefabs\" is not an array";
            return false;
        }
        for (const Json& entry : *prefabs) {
            ThemePrefabConfiguration prefab;
            if (!entry.is_object() || !ReadString(entry, "file", prefab.file, error) ||
                !ReadString(entry, "type", prefab.type, error) ||
                !ReadString(entry, "position", prefab.position, error)) {
                // A failed ReadString has already given its reason; the text is still empty only
                // when the entry was no object. This relies on the caller passing in an empty
                // error text.
                if (error.empty()) error = "a decoration that is not an object";
                return false;
            }
            theme.prefabs.push_back(std::move(prefab));
        }
    }
    if (auto cost = record.find("cost"); cost != record.end()) {
        // The upper bound makes the conversion to int below exact.
        if (!cost->is_number_integer() || cost->get<long long>() < 0 || cost->get<long long>() > INT32_MAX) {
            error = "\"cost\" is not a non-negative integer";
            return false;
        }
        theme.cost = cost->get<int>();
    }
    return true;
}

// Marks the table as loaded before reading any record, so a list that is empty or cut short is not
// loaded again. Clearing the list ends the life of pointers given out earlier. With identifiers a,
// b, a, c the table keeps a and b, and c is lost along with the repeat.
void Fill(Table& table, const std::vector<ThemeConfiguration>& themes) {
    table.loaded = true;
    table.order.clear();
    table.byId.clear();
    for (const ThemeConfiguration& theme : themes) {
        if (table.byId.count(theme.id) > 0) {
            Platform::Log::Error("Theme table: the identifier \"" + theme.id + "\" is repeated; loading stops");
            return;
        }
        table.byId[theme.id] = table.order.size();
        table.order.push_back(theme);
    }
}

}  // namespace

std::optional<std::vector<ThemeConfiguration>> ThemeTable::ParseThemes(const std::string& text, std::string& error) {
    const auto parsedText = JsonTags::Parse(text, error);
    if (!parsedText) return std::nullopt;
    const Json& parsed = *parsedText;
    if (!parsed.is_array()) {
        error = "not an array of themes";
        return std::nullopt;
    }
    std::vector<ThemeConfiguration> themes;
    std::size_t index = 0;
    for (const Json& record : parsed) {
        // Counted before any skip, so the log gives the record's place in the resource, starting
        // at 1.
        ++index;
        ThemeConfiguration theme;
        std::string problem;
        // Exceptions are caught per record, so one bad record costs only itself and not the whole
        // table.
        try {
            if (!ReadRecord(record, theme, problem)) {
                Platform::Log::Warning("Theme table: record " + std::to_string(index) + " skipped: " + problem);
                continue;
            }
        } catch (const std::exception& failure) {
            Platform::Log::Warning("Theme table: record " + std::to_string(index) + " skipped: " + failure.what());
            continue;
        }
        themes.push_back(std::move(theme));
    }
    return themes;
}

void ThemeTable::Initialize() {
    Table& table = State();
    if (table.loaded) return;
    auto text = Platform::Resources::LoadText(RESOURCE);
    // This reason stands when no text was loaded, because ParseThemes is then not called.
    std::string error = "resource missing";
    std::optional<std::vector<ThemeConfiguration>> themes;
    if (text) themes = ParseThemes(*text, error);
    if (!themes) {
        Platform::Log::Error("Could not load themes: " + error);
        // Filling with nothing still sets the loaded flag, so the failure is logged once and not
        // at every lookup.
        Fill(table, {});
        return;
    }
    Fill(table, *themes);
}

bool ThemeTable::IsLoaded() { return State().loaded; }

std::vector<ThemeConfiguration> ThemeTable::Themes() {
    Initialize();
    return State().order;
}

const ThemeConfiguration* ThemeTable::GetConfigurationForTheme(const std::string& themeId) {
    Initialize();
    const Table& table = State();
    auto found = table.byId.find(themeId);
    // Points into the shared list, so Load ends its validity just as Reset does.
    return found == table.byId.end() ? nullptr : &table.order[found->second];
}

// Returns a copy, because the last resort is a local record that belongs to no table.
ThemeConfiguration ThemeTable::ConfigurationOrFallback(const std::string& themeId) {
    using Vantrel::SettingsAccessLayer;
    if (const ThemeConfiguration* record = GetConfigurationForTheme(themeId)) return *record;
    // When the default theme itself was asked for, this repeats the failed lookup and the search
    // moves on to the first record.
    if (const ThemeConfiguration* fallback = GetConfigurationForTheme(SettingsAccessLayer::DEFAULT_THEME)) {
        Platform::Log::Warning("No theme \"" + themeId + "\" in the theme table; showing \"" + fallback->Id() + "\"");
        return *fallback;
    }
    // The lookups above have already loaded the table, so it is read directly.
    const Table& table = State();
    if (!table.order.empty()) {
        Platform::Log::Warning("No theme \"" + themeId + "\" nor the default in the theme table; showing \"" +
                               table.order.front().Id() + "\"");
        return table.order.front();
    }
    Platform::Log::Warning("The theme table is empty; showing a plain theme");
    // Everything not set here keeps the record's defaults, such as a cost of 0 and no pictures.
    ThemeConfiguration plain;
    plain.id = SettingsAccessLayer::DEFAULT_THEME;
    plain.name = plain.id;
    plain.color = {150, 40, 40};
    return plain;
}

// Also sets the loaded flag, so later lookups use these records and do not read the resource.
void ThemeTable::Load(const std::vector<ThemeConfiguration>& themes) { Fill(State(), themes); }

void ThemeTable::Reset() { State() = Table(); }
