// The meld table: melds in one or two rows that shrink to fit, the meld under a dragged
// card, the score and double marker of a meld view.
#include <gtest/gtest.h>

#include "game_view_test_support.h"
#include "table/game_table_layout.h"
#include "table/meld_view.h"

namespace {

using Vantrel::MeldType;
using Vantrel::RummyMeld;

class MeldTableTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        BuildTable();
        table = view->meldTables[0];
        W = table->Object()->Size().x;
        H = table->Object()->Size().y;
    }
    /// A meld of fresh cards laid by the person, as the board lays one.
    std::shared_ptr<RummyMeld> MakeMeld(const std::string& cards) {
        auto meld = std::make_shared<RummyMeld>(MeldType::Unknown);
        for (const auto& card : CardLibrary::CardCollection(cards)) {
            card->SetGroup(1);
            meld->AppendCard(card);
        }
        meld->SetPlayer(Vantrel::PlayerId::One);
        return meld;
    }
    MeldView* Add(const std::string& cards) {
        auto meld = MakeMeld(cards);
        std::vector<CardController*> objects;
        for (const auto& card : *meld) {
            card->SetCurrentState(CardLibrary::CardState::FaceUp);
            objects.push_back(CardFactory::controllerForCard(card, view->Object()));
        }
        table->AddMeld(meld, objects, false);
        return table->MeldViews().back();
    }
    Engine::Vector2 At(std::size_t index) const { return table->MeldViews()[index]->Object()->LocalPosition().XY(); }

    MeldTableView* table = nullptr;
    float W = 0, H = 0;
};

TEST_F(MeldTableTest, MeldsLieInOneRowOfUpToFourThenInTwoRows) {
    for (int i = 0; i < 4; ++i) Add("5H,6H,7H");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(At(i).x, W * (2 * i - 3) / 8) << i;
        EXPECT_FLOAT_EQ(At(i).y, 0) << i;
    }
    Add("5H,6H,7H");
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(At(i).y, H / 4) << i;
    EXPECT_FLOAT_EQ(At(4).x, 0);
    EXPECT_FLOAT_EQ(At(4).y, -H / 4);
    EXPECT_FLOAT_EQ(table->MeldViews()[4]->Object()->Size().y, H / 2 - 10);

    struct Row {
        int total, firstRow;
    };
    for (Row row : {Row{8, 4}, Row{9, 5}, Row{10, 5}, Row{11, 6}, Row{13, 7}, Row{15, 8}, Row{20, 8}}) {
        EXPECT_EQ(MeldTableView::FirstRowCount(row.total), row.firstRow) << row.total;
    }
    while (table->MeldViews().size() < 9) Add("5H,6H,7H");
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(At(i).y, i < 5 ? H / 4 : -H / 4) << i;
}

TEST_F(MeldTableTest, AMeldViewShrinksToItsRowAndNeverGrowsWider) {
    const float full = GameTableLayout::kMeldViewSize.x;
    ASSERT_LT(W / 4 - 10, full);
    for (int i = 0; i < 4; ++i) Add("5H,6H,7H");
    for (MeldView* meld : table->MeldViews()) EXPECT_FLOAT_EQ(meld->Object()->Size().x, W / 4 - 10);
    // The fifth lies alone in the second row: it keeps its own width, and the first row's
    // narrowed views stay as narrow.
    MeldView* fifth = Add("5S,6S,7S");
    EXPECT_FLOAT_EQ(fifth->Object()->Size().x, full);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(table->MeldViews()[i]->Object()->Size().x, W / 4 - 10);
    for (int i = 0; i < 6; ++i) Add("5S,6S,7S");
    EXPECT_FLOAT_EQ(table->MeldViews()[0]->Object()->Size().x, W / 6 - 10);
}

TEST_F(MeldTableTest, ScoresShowOutsideTheContractModeAndDoublesAreMarked) {
    MeldView* standard = Add("5H,6H,7H");
    Frame();
    EXPECT_TRUE(standard->scoreImage->ActiveSelf());
    table->variant = Vantrel::GameMode::Contract;
    MeldView* contract = Add("5S,6S,7S");
    Frame();
    EXPECT_FALSE(contract->scoreImage->ActiveSelf());
    // Taking a card out of a Contract meld leaves the score hidden too.
    contract->RemoveCard(contract->cardFan->Cards().back(), false);
    EXPECT_FALSE(contract->scoreImage->ActiveSelf());

    EXPECT_FALSE(standard->doubleImage->ActiveSelf());
    standard->Meld()->SetMultiplier(2);
    standard->AddCards({}, false);
    EXPECT_TRUE(standard->doubleImage->ActiveSelf());
}

TEST_F(MeldTableTest, ACardOverTwoMeldsFindsTheOneThatTakesIt) {
    MeldView* sevens = Add("7H,7S,7D");
    MeldView* run = Add("5H,6H,7H");
    // The two views overlap; the card lies over both.
    run->Object()->SetLocalPosition(sevens->Object()->LocalPosition() + Engine::Vector3{40, 0, 0});
    auto card = CardLibrary::PlayingCard::FromString("8H");
    card->SetCurrentState(CardLibrary::CardState::FaceUp);
    CardController* dragged = CardFactory::controllerForCard(card, view->Object());
    dragged->Object()->SetLocalPosition(table->PlayAreaPosition(sevens) + Engine::Vector3{20, 0, 0});
    auto found = table->GetMeldAtCardLocation(dragged);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->UniqueId(), run->UniqueId());
}

}  // namespace
