/*
 * Exercises the theme table in three ways: against the table in the program's own resources,
 * against JSON text given straight to the parser, and against records built in code and loaded
 * directly. Parsing hands back its themes or nothing, with the reason in an error string, while
 * loading and lookup work on static state that outlives a test. Skipped records and failed loads
 * show up in the log, so the tests capture it before the call they watch.
 */
#include "services/theme_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/resources.h"

namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// The table is shared by the whole process, so it is emptied on both sides: before, in case
// something else has loaded it, and after, so that records made up here do not reach later tests.
class ThemeTableTest : public ::testing::Test {
protected:
    void SetUp() override { ThemeTable::Reset(); }
    void TearDown() override { ThemeTable::Reset(); }
};

TEST_F(ThemeTableTest, TheGamesTableHoldsAFreeWesternThemeWithACardBack) {
    LogCapture capture;
    // After the reset this first call is the one that reads the resource, so the capture above
    // sees any warning about a skipped record.
    const auto themes = ThemeTable::Themes();
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_GE(themes.size(), 3u);
    EXPECT_EQ(themes.front().Id(), "Western");
    const ThemeConfiguration* western = ThemeTable::GetConfigurationForTheme("Western");
    ASSERT_NE(western, nullptr);
    EXPECT_EQ(western->Cost(), 0);
    EXPECT_EQ(western->GetImagePath("cardBack"), std::optional<std::string>("Themes/Western/CardBack.png"));
    for (const auto& theme : themes) {
        EXPECT_TRUE(theme.GetImagePath("cardBack").has_value()) << theme.Id();
        EXPECT_TRUE(theme.GetImagePath("icon").has_value()) << theme.Id();
        EXPECT_FALSE(theme.Name().empty()) << theme.Id();
        // Every picture and decoration the table names is there to load.
        for (const auto& [name, file] : theme.images) {
            // The names come from the theme's own images, so the path looked up always has a value
            // to dereference.
            EXPECT_FALSE(Platform::Resources::Locate(*theme.GetImagePath(name)).empty()) << theme.Id() << " " << file;
        }
        for (const auto& prefab : theme.Prefabs()) {
            EXPECT_FALSE(Platform::Resources::Locate(theme.GetPrefabPath(prefab)).empty()) << prefab.file;
        }
    }
    EXPECT_EQ(ThemeTable::GetConfigurationForTheme("NoSuchTheme"), nullptr);
}

TEST_F(ThemeTableTest, ARecordIsReadByItsKeysAndUnknownKeysAreIgnored) {
    const std::string text = R"([{
        "id": "Sunset", "name": "Sunset Strip", "color": [255, 128, 0],
        "pivot": [0.25, 0.75], "anchorMin": [0.1, 0.2], "anchorMax": [0.9, 1],
        "images": {"cardBack": "Back.png"},
        "prefabs": [{"file": "Sun.png", "type": "mover", "position": "top"}],
        "cost": 750, "currency": "CO", "playFabId": "theme.sunset", "rating": 5
    }])";
    std::string error;
    auto themes = ThemeTable::ParseThemes(text, error);
    ASSERT_TRUE(themes.has_value()) << error;
    ASSERT_EQ(themes->size(), 1u);
    const ThemeConfiguration& theme = themes->front();
    EXPECT_EQ(theme.Name(), "Sunset Strip");
    // Three channels are enough: the alpha left out of the record becomes 255.
    EXPECT_EQ(theme.Color(), (ThemeColor{255, 128, 0, 255}));
    EXPECT_EQ(theme.Pivot(), (ThemeVector2{0.25f, 0.75f}));
    EXPECT_EQ(theme.AnchorMin(), (ThemeVector2{0.1f, 0.2f}));
    EXPECT_EQ(theme.AnchorMax(), (ThemeVector2{0.9f, 1.0f}));
    // The folder comes from the id, not the shown name: "Sunset" and "Back.png" give
    // "Themes/Sunset/Back.png", although the name is "Sunset Strip".
    EXPECT_EQ(theme.GetImagePath("cardBack"), std::optional<std::string>("Themes/Sunset/Back.png"));
    EXPECT_FALSE(theme.GetImagePath("icon").has_value());
    ASSERT_EQ(theme.Prefabs().size(), 1u);
    EXPECT_EQ(theme.Prefabs()[0].type, "mover");
    EXPECT_EQ(theme.Prefabs()[0].position, "top");
    EXPECT_EQ(theme.GetPrefabPath(theme.Prefabs()[0]), "Themes/Sunset/Sun.png");
    EXPECT_EQ(theme.Cost(), 750);
    EXPECT_EQ(theme.Currency(), "CO");
    EXPECT_EQ(theme.PlayFabId(), "theme.sunset");
}

TEST_F(ThemeTableTest, RecordsOfTheWrongShapeAreSkippedWithAWarning) {
    // Each row breaks one rule: a record that is no object, a missing or non-text id, two channels
    // instead of three, a channel of 300 or 1.5, a number too large for a float, a negative cost.
    const char* bad[] = {
        R"(5)",
        R"({"name": "no id"})",
        R"({"id": 7})",
        R"({"id": "A", "color": [255, 128]})",
        R"({"id": "A", "color": [300, 0, 0]})",
        R"({"id": "A", "color": [1.5, 0, 0]})",
        R"({"id": "A", "color": ["red", 0, 0]})",
        R"({"id": "A", "pivot": [0.5]})",
        R"({"id": "A", "pivot": [1e300, 0]})",
        R"({"id": "A", "anchorMax": "top"})",
        R"({"id": "A", "images": ["CardBack.png"]})",
        R"({"id": "A", "images": {"icon": 3}})",
        R"({"id": "A", "prefabs": [{"file": 1}]})",
        R"({"id": "A", "prefabs": [7]})",
        R"({"id": "A", "cost": -5})",
        R"({"id": "A", "cost": "500"})",
        R"({"id": "A", "cost": 1e12})",
    };
    for (const char* record : bad) {
        // The good record after the bad one shows that parsing goes on past a skipped record, and
        // that an id alone is enough. The warning counts records from 1, so the bad one is "record
        // 1".
        const std::string text = std::string("[") + record + R"(, {"id": "Good"}])";
        LogCapture capture;
        std::string error;
        auto themes = ThemeTable::ParseThemes(text, error);
        ASSERT_TRUE(themes.has_value()) << record;
        ASSERT_EQ(themes->size(), 1u) << record;
        EXPECT_EQ(themes->front().Id(), "Good");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "record 1 skipped")) << record;
    }
    std::string error;
    // A fault in the text as a whole is different from a bad record: a top level that is no array,
    // or broken JSON, yields no themes at all.
    EXPECT_FALSE(ThemeTable::ParseThemes(R"({"id": "A"})", error).has_value());
    EXPECT_FALSE(ThemeTable::ParseThemes("[{", error).has_value());
}

TEST_F(ThemeTableTest, ARepeatedIdentifierEndsTheLoading) {
    ThemeConfiguration first;
    first.id = "A";
    ThemeConfiguration again;
    again.id = "A";
    // The differing cost tells the two records apart: a lookup that gives 0 has found the first
    // "A", not the repeat.
    again.cost = 10;
    ThemeConfiguration later;
    later.id = "B";
    LogCapture capture;
    // Loading stops at the repeat and keeps what came before it, so "B" is left out although its
    // own id is unique.
    ThemeTable::Load({first, again, later});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"A\" is repeated"));
    ASSERT_EQ(ThemeTable::Themes().size(), 1u);
    EXPECT_EQ(ThemeTable::GetConfigurationForTheme("A")->Cost(), 0);
    EXPECT_EQ(ThemeTable::GetConfigurationForTheme("B"), nullptr);
}

TEST_F(ThemeTableTest, AMissingResourceLeavesAnEmptyTableLoadedOnce) {
    // The root is process-wide and must be put back at the end. The checks in between are EXPECT,
    // which carry on after a failure, so the restoring line is still reached.
    const std::string root = Platform::Resources::Root();
    Platform::Resources::SetRoot("/nonexistent-rummy-resources");
    LogCapture capture;
    EXPECT_TRUE(ThemeTable::Themes().empty());
    EXPECT_TRUE(ThemeTable::IsLoaded());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not load themes"));
    // Cleared so that the last check sees only what the next lookup logs; the failed load already
    // counts as loaded.
    capture.Clear();
    EXPECT_EQ(ThemeTable::GetConfigurationForTheme("Western"), nullptr);
    EXPECT_FALSE(capture.Contains("Could not load themes"));  // not read again
    Platform::Resources::SetRoot(root);
}

}  // namespace
