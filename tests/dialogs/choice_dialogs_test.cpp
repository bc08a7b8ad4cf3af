// The joker, suit and layoff choices: what each shows for its load, that a tap returns
// the chosen value only once the dialog has left (so the owner may destroy it in the
// handler), once, and that the card views it showed are gone by then.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/layoff_meld_selection.h"
#include "dialogs/rank_meld_selection.h"
#include "dialogs/suit_meld_selection.h"
#include "effects/pop.h"
#include "engine/image.h"
#include "rules/meld_test_support.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"

namespace {

using CardLibrary::PlayingCardSuit;
using MeldTestSupport::FaceOf;
using MeldTestSupport::MeldOf;
using Vantrel::RummyMeld;

/// The faces shown by a fan, joined by ",".
std::string FacesIn(CardFanController* fan) {
    std::string text;
    for (CardController* card : fan->Cards()) text += (text.empty() ? "" : ",") + FaceOf(*card->Card());
    return text;
}

/// Every card view in the dialog's subtree.
std::size_t CardViewsUnder(Engine::GameObject* root) {
    std::vector<CardController*> cards;
    root->GetComponentsInChildren(cards);
    std::size_t alive = 0;
    for (CardController* card : cards) alive += card->Object()->IsDestroyed() ? 0 : 1;
    return alive;
}

class ChoiceDialogTest : public DialogTest {};

TEST_F(ChoiceDialogTest, RankChoiceShowsOneFanAndButtonPerPlacement) {
    struct Case {
        const char* meld;
        const char* fans[3];
        bool middle;
    };
    const Case cases[] = {
        {"5H,6H,0J", {"4H", "7H", ""}, false},
        {"5H,0J,2J", {"4H,3H", "6H,7H", "4H,6H"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meld);
        auto [root, dialog] = Open<RankMeldSelection>(RankMeldSelection::Template());
        ASSERT_NE(dialog, nullptr);
        dialog->LoadMeld(MeldOf(c.meld));
        for (std::size_t i = 0; i < RankMeldSelection::CHOICE_COUNT; ++i) {
            const bool offered = c.fans[i][0] != '\0';
            EXPECT_EQ(FacesIn(dialog->Fans().Fan(i)), c.fans[i]) << "fan " << i;
            EXPECT_EQ(dialog->meldButtons[i]->ActiveSelf(), offered) << "button " << i;
            // The buttons lie over the card views.
            if (offered) {
                EXPECT_GT(dialog->meldButtons[i]->SiblingIndex(),
                          dialog->Fans().Fan(i)->Cards().back()->Object()->SiblingIndex());
            }
        }
        EXPECT_EQ(dialog->middleImage->ActiveSelf(), c.middle);
        Engine::GameObject::Destroy(root);
        Frame();
    }
}

TEST_F(ChoiceDialogTest, RankChoiceRaisesTheChosenMeldOnceAfterItsExit) {
    auto [root, dialog] = Open<RankMeldSelection>(RankMeldSelection::Template());
    auto meld = MeldOf("5H,6H,0J");
    dialog->LoadMeld(meld);
    Seconds(0.5);  // the entry
    int raised = 0;
    std::shared_ptr<RummyMeld> chosen;
    std::size_t viewsLeft = 99;
    dialog->MeldSelected.Add([&, root = root](const std::shared_ptr<RummyMeld>& value) {
        ++raised;
        chosen = value;
        viewsLeft = CardViewsUnder(root);
        // The owner destroys the dialog in its handler.
        Engine::GameObject::Destroy(root);
    });
    Tap(dialog->meldButtons[1]);
    Tap(dialog->meldButtons[0]);  // a second tap during the exit changes nothing
    EXPECT_EQ(raised, 0) << "raised before the exit";
    Seconds(1);
    ASSERT_EQ(raised, 1);
    ASSERT_EQ(chosen, meld);
    // The joker copy of the second placement took the unmapped joker's place.
    std::vector<std::string> faces;
    for (const auto& card : *meld) faces.push_back(FaceOf(*card));
    EXPECT_EQ(faces, (std::vector<std::string>{"5H", "6H", "7H"}));
    EXPECT_EQ(viewsLeft, 0u) << "the dialog is reset before it raises its event";
}

TEST_F(ChoiceDialogTest, SuitChoiceGivesTheJokerTheSuitAndRankAfterItsExit) {
    auto [root, dialog] = Open<SuitMeldSelection>(SuitMeldSelection::Template());
    auto joker = CardLibrary::PlayingCard::FromString("1J");
    dialog->LoadSuitSelection(joker, 9, PlayingCardSuit::Diamonds, PlayingCardSuit::Spades);
    EXPECT_EQ(dialog->suitSprites[0]->GetComponent<Engine::Image>()->GetPicture(), dialog->suitImages[1]);
    EXPECT_EQ(dialog->suitSprites[1]->GetComponent<Engine::Image>()->GetPicture(), dialog->suitImages[2]);
    Seconds(0.5);
    std::vector<std::shared_ptr<CardLibrary::PlayingCard>> raised;
    dialog->SuitSelected.Add([&, root = root](const std::shared_ptr<CardLibrary::PlayingCard>& card) {
        raised.push_back(card);
        Engine::GameObject::Destroy(root);
    });
    Tap(dialog->suitButtons[1]);
    EXPECT_TRUE(raised.empty());
    Seconds(1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], joker);
    EXPECT_EQ(joker->Rank(), 9);
    EXPECT_EQ(joker->Suit(), PlayingCardSuit::Spades);
    EXPECT_EQ(joker->ToShortString(), "9S(1J)") << "the card remembers the joker it was";
}

TEST_F(ChoiceDialogTest, LayoffChoiceShowsTwoMeldsAndRaisesTheChosenOne) {
    auto [root, dialog] = Open<LayoffMeldSelection>(LayoffMeldSelection::Template());
    auto first = MeldOf("7C,7D,7S");
    auto second = MeldOf("4H,5H,6H");
    auto third = MeldOf("9S,10S,JS");
    dialog->LoadMelds({first, second, third});
    EXPECT_EQ(FacesIn(dialog->Fans().Fan(0)), "7C,7D,7S");
    EXPECT_EQ(FacesIn(dialog->Fans().Fan(1)), "4H,5H,6H");
    Seconds(0.5);
    std::vector<std::shared_ptr<RummyMeld>> raised;
    dialog->MeldSelected.Add([&, root = root](const std::shared_ptr<RummyMeld>& meld) {
        raised.push_back(meld);
        Engine::GameObject::Destroy(root);
    });
    Tap(dialog->meldButtons[1]);
    Tap(dialog->meldButtons[1]);
    Seconds(1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], second);
    Frame();
    EXPECT_EQ(screen->FindChild("LayoffMeldSelection"), nullptr) << "destroyed by its owner";
}

TEST_F(ChoiceDialogTest, ATapBeforeTheEntryHasBegunStillLeavesAndReports) {
    // The owner may close at once: the exit waits for the entry to have measured it.
    auto [root, dialog] = Open<LayoffMeldSelection>(LayoffMeldSelection::Template());
    dialog->LoadMelds({MeldOf("7C,7D,7S"), MeldOf("4H,5H,6H")});
    int raised = 0;
    dialog->MeldSelected.Add([&](const std::shared_ptr<RummyMeld>&) { ++raised; });
    dialog->FirstMeldSelected();
    Seconds(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(root->GetComponent<Pop>()->Busy(), false);
}

}  // namespace
