// The themes screen: each theme's card with its price, ownership and selection; buying a
// theme with coins and choosing it; too few coins change nothing; the chosen theme's
// card cannot be tapped.
#include "shell/themes_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/theme_shades.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "services/currency_manager.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"
#include "shell/theme_menu_card.h"
#include "shell/themes_layout.h"
#include "widgets/screen_test.h"

namespace {

using ThemesLayout::Id;
using ThemesLayout::kTable;
using Vantrel::SettingsAccessLayer;

constexpr int kPopFrames = 20;

class ThemesDialogTest : public ScreenTest {
protected:
    // A started store of this test's own: balances set before the screen opens must reach
    // it, whatever test ran before in the same process (or none).
    void SetUp() override {
        ScreenTest::SetUp();
        StorageManager::Shutdown();
        StorageManager::Start();
    }
    void TearDown() override {
        StorageManager::Shutdown();
        ScreenTest::TearDown();
    }
    void Open() {
        dialog = ThemesDialog::Template().Instantiate(canvas)->GetComponent<ThemesDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->cards.size(), 4u);
        Frame(kPopFrames);
    }
    ThemeMenuCard* Card(const std::string& themeId) {
        for (ThemeMenuCard* card : dialog->cards) {
            if (card->ThemeId() == themeId) return card;
        }
        return nullptr;
    }
    // The slot of a theme's card in the row (the theme table's order).
    Id Slot(const std::string& themeId) {
        for (std::size_t i = 0; i < dialog->cards.size(); ++i) {
            if (dialog->cards[i]->ThemeId() == themeId) return ThemesLayout::kCardSlots[i];
        }
        return Id::Panel;
    }
    struct Shown {
        bool price, selected, tappable, purchased;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown Showing(const std::string& themeId) {
        ThemeMenuCard* card = Card(themeId);
        return {card->costTransform->ActiveSelf(), card->selectedTransform->ActiveSelf(),
                card->tapButton->Interactable(), card->IsPurchased()};
    }

    ThemesDialog* dialog = nullptr;
};

TEST(ThemesLayoutTest, TheTableIsSound) { EXPECT_TRUE(kTable.Problems().empty()); }

TEST_F(ThemesDialogTest, EachCardShowsItsPriceOwnershipAndSelection) {
    Open();
    // Western is free and chosen by default: no price, the mark, not tappable.
    EXPECT_EQ(Showing("Western"), (Shown{false, true, false, true}));
    for (const char* themeId : {"Felt", "Ocean", "Midnight"}) {
        EXPECT_EQ(Showing(themeId), (Shown{true, false, true, false})) << themeId;
    }
    EXPECT_EQ(Card("Felt")->costLabel->Text(), "1500 coins");
    EXPECT_EQ(dialog->balanceLabel->Text(), "Coins: 0");
    EXPECT_NE(Card("Ocean")->cardImage->GetPicture(), nullptr);
    EXPECT_NE(Card("Ocean")->iconImage->GetPicture(), nullptr);
}

// A theme worn before it was bought (a store of an older build, say) shows its price and
// the selection mark, the one clear of the other.
TEST_F(ThemesDialogTest, ALockedThemeWornShowsItsPriceAndItsMarkApart) {
    SettingsAccessLayer::UpdateTheme("Ocean");
    Open();
    EXPECT_EQ(Showing("Ocean"), (Shown{true, true, false, false}));
    ThemeMenuCard* card = Card("Ocean");
    const Engine::Vector3 price = card->costLabel->Object()->Position();
    const Engine::Vector3 mark = card->selectedTransform->Position();
    const Engine::Vector2 priceSize = card->costLabel->Object()->Size(), markSize = card->selectedTransform->Size();
    const bool apart = std::abs(price.y - mark.y) >= (priceSize.y + markSize.y) / 2 ||
                       std::abs(price.x - mark.x) >= (priceSize.x + markSize.x) / 2;
    EXPECT_TRUE(apart) << "the price at " << price.y << " and the mark at " << mark.y;
}

TEST_F(ThemesDialogTest, BuyingWithCoinsChoosesTheThemeAndTooFewCoinsChangeNothing) {
    CurrencyManager::SetCurrency(2000);
    Open();
    TapPart(kTable, Slot("Ocean"));  // 3000 coins
    EXPECT_EQ(dialog->messageLabel->Text(), ThemesDialog::NOT_ENOUGH_COINS);
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Western");
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 2000);
    EXPECT_FALSE(CurrencyManager::IsThemeUnlocked("Ocean"));

    TapPart(kTable, Slot("Felt"));  // 1500 coins
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Felt");
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 500);
    EXPECT_TRUE(CurrencyManager::IsThemeUnlocked("Felt"));
    EXPECT_EQ(dialog->messageLabel->Text(), "");
    EXPECT_EQ(dialog->balanceLabel->Text(), "Coins: 500");
    EXPECT_EQ(Showing("Felt"), (Shown{false, true, false, true}));
    EXPECT_EQ(Showing("Western"), (Shown{false, false, true, true}));
    // The screen's own panel takes the felt of the theme chosen on it.
    const Engine::Box panel = kTable.PlacedBox(Id::Panel);
    const Engine::Vector2 inside = ScreenPoint({panel.Left() + 30, panel.Bottom() + 30});
    const Engine::Color seen = app.PixelAt(static_cast<int>(inside.x), static_cast<int>(inside.y));
    const Engine::Color felt = ThemeShades::Of(*ThemeTable::GetConfigurationForTheme("Felt")).felt;
    EXPECT_NEAR(seen.r, felt.r, 0.03f);
    EXPECT_NEAR(seen.g, felt.g, 0.03f);
    EXPECT_NEAR(seen.b, felt.b, 0.03f);

    // Back to Western and to Felt again: an owned theme is never paid twice.
    TapPart(kTable, Slot("Western"));
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Western");
    TapPart(kTable, Slot("Felt"));
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Felt");
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 500);
    // The chosen card cannot be tapped.
    TapPart(kTable, Slot("Felt"));
    EXPECT_EQ(Plays(Sounds::ButtonTap), 4);
}

TEST_F(ThemesDialogTest, DoneClosesTheScreenOnce) {
    Open();
    int done = 0;
    Platform::Subscription handle = dialog->DialogDone.Subscribe([&done] { ++done; });
    TapPart(kTable, Id::CloseButton);
    Frame(kPopFrames);
    EXPECT_EQ(done, 1);
}

}  // namespace
