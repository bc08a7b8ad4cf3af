// The statistics and the instructions: each difficulty card shows its mode's numbers
// with the win share, the mode chooser goes round all three modes, and the instructions'
// tabs replace the page, mark the tab and scroll to the top of a page that outgrows the view.
#include <gtest/gtest.h>

#include <string>

#include "effects/pie_chart.h"
#include "engine/text_label.h"
#include "services/game_access_layer.h"
#include "services/statistics_access_layer.h"
#include "shell/instructions_dialog.h"
#include "shell/statistics_card.h"
#include "shell/statistics_dialog.h"
#include "widgets/screen_test.h"

namespace {

using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::StatisticsAccessLayer;

class InformationDialogsTest : public ScreenTest {
protected:
    template <typename T>
    T* Open(const Engine::ObjectTemplate& dialogTemplate) {
        T* dialog = dialogTemplate.Instantiate(canvas)->GetComponent<T>();
        Frame(20);
        return dialog;
    }
};

TEST_F(InformationDialogsTest, EachDifficultyCardShowsItsModesNumbersAndTheChooserGoesRoundThreeModes) {
    // Seven ThreePlayers games at Medium, three won; one Contract win at Expert.
    for (int i = 0; i < 7; ++i) StatisticsAccessLayer::RecordGameStatistics(GameMode::ThreePlayers, Difficulty::Medium, i < 3, 10);
    StatisticsAccessLayer::RecordGameStatistics(GameMode::Contract, Difficulty::Expert, true, 10);
    Vantrel::GameAccessLayer::UpdateCurrentGameMode(GameMode::ThreePlayers);
    auto* dialog = Open<StatisticsDialog>(StatisticsDialog::Template());
    ASSERT_EQ(dialog->cards.size(), 4u);
    EXPECT_EQ(dialog->CurrentMode(), GameMode::ThreePlayers);
    EXPECT_EQ(dialog->modeLabel->Text(), "Three players");
    StatisticsCard* medium = dialog->cards[1];
    EXPECT_EQ(medium->wonLabel->Text(), "Won 3");
    EXPECT_EQ(medium->lostLabel->Text(), "Lost 4");
    EXPECT_EQ(medium->gamesLabel->Text(), "Games 7");
    ASSERT_EQ(medium->pieChart->data().size(), 2u);
    EXPECT_NEAR(medium->pieChart->data()[0].percent, 42.857, 0.01);
    EXPECT_NEAR(medium->pieChart->data()[1].percent, 57.143, 0.01);
    // A card shows its counts or its never-played note, never both.
    auto showsCounts = [](const StatisticsCard* card) {
        const bool counts = card->wonLabel->Object()->ActiveInHierarchy();
        EXPECT_EQ(card->lostLabel->Object()->ActiveInHierarchy(), counts);
        EXPECT_EQ(card->gamesLabel->Object()->ActiveInHierarchy(), counts);
        EXPECT_NE(card->neverPlayedLayer->ActiveInHierarchy(), counts) << card->Object()->Name();
        return counts;
    };
    EXPECT_TRUE(showsCounts(medium));
    EXPECT_FALSE(showsCounts(dialog->cards[0]));
    EXPECT_FALSE(dialog->cards[0]->pieChart->Object()->ActiveSelf());

    dialog->HandleCycle();
    EXPECT_EQ(dialog->modeLabel->Text(), "Contract");
    EXPECT_EQ(dialog->cards[3]->Victories(), 1);
    EXPECT_EQ(dialog->cards[1]->Games(), 0);
    EXPECT_FALSE(showsCounts(dialog->cards[1]));
    EXPECT_TRUE(showsCounts(dialog->cards[3]));
    dialog->HandleCycle();
    EXPECT_EQ(dialog->CurrentMode(), GameMode::Standard);
    dialog->PreviousMode();
    EXPECT_EQ(dialog->CurrentMode(), GameMode::Contract);
}

TEST_F(InformationDialogsTest, TabsReplaceThePageAndALongPageGrowsTheContentAndStartsAtTheTop) {
    auto* dialog = Open<InstructionsDialog>(InstructionsDialog::Template());
    EXPECT_EQ(dialog->ShownTab(), InstructionsType::Overview);
    Engine::GameObject* content = dialog->contentPage;
    const float viewHeight = content->Parent()->Size().y;
    auto pageText = [&] { return dialog->ActivePage()->GetComponent<Engine::TextLabel>()->Text(); };
    EXPECT_EQ(pageText(), InstructionsText::Page(InstructionsType::Overview));

    // The game play page is longer than the view: the content takes its height, top at the view's top.
    dialog->GamePlaySelected();
    Frame();
    EXPECT_EQ(pageText(), InstructionsText::Page(InstructionsType::GamePlay));
    EXPECT_GT(content->Size().y, viewHeight);
    EXPECT_FLOAT_EQ(content->LocalPosition().y + content->Size().y / 2, viewHeight / 2);
    EXPECT_TRUE(dialog->selectedImages[1]->ActiveSelf());
    EXPECT_FALSE(dialog->selectedImages[0]->ActiveSelf());

    // The credits are short: the content keeps the view's height.
    dialog->CreditsSelected();
    Frame();
    EXPECT_FLOAT_EQ(content->Size().y, viewHeight);
    EXPECT_EQ(content->ChildCount(), 1u);
    EXPECT_TRUE(dialog->selectedImages[3]->ActiveSelf());
}

}  // namespace
