// The deck stack: how many backs a pile draws, the shadow under them, the alternating
// tilts, and the changes of the pile's size.
#include <cmath>

#include "engine/image.h"
#include "table/deck_handler.h"
#include "table_test_support.h"

class DeckHandlerTest : public CardTableTest {
protected:
    /// A stack of a 54-card deck drawn with up to 10 pictures, made inactive so that
    /// the test sets it up before it is shown.
    DeckHandler* MakeStack(int pileSize) {
        Engine::GameObject* object = Engine::GameObject::Create("Deck", playArea);
        object->SetActive(false);
        auto* stack = object->AddComponent<DeckHandler>();
        stack->deckSize = 54;
        stack->maxPileSize = 10;
        stack->pileSize = pileSize;
        stack->deckDirection = {1, 3};
        stack->shadowScale = 2;
        stack->messyDeck = 5;
        object->SetActive(true);
        return stack;
    }
    static int CardPictures(DeckHandler* stack) {
        int count = 0;
        for (auto* picture : stack->Pictures()) count += picture->Name() == DeckHandler::CARD_NAME;
        return count;
    }
};

TEST_F(DeckHandlerTest, ThePileSizeSetsHowManyBacksAreDrawn) {
    struct Case {
        int pileSize;
        int pictures;
    };
    // 27 of 54 with 10 pictures: 5; 13.5 cards' worth is 2.5, drawn as three; one card
    // still shows one picture; an empty pile shows nothing, not even a shadow.
    for (const Case& c : {Case{54, 10}, Case{27, 5}, Case{14, 3}, Case{1, 1}, Case{0, 0}}) {
        DeckHandler* stack = MakeStack(c.pileSize);
        EXPECT_EQ(CardPictures(stack), c.pictures) << c.pileSize;
        EXPECT_EQ(stack->Pictures().size(), static_cast<std::size_t>(c.pictures == 0 ? 0 : c.pictures + 1));
        Engine::GameObject::Destroy(stack->Object());
    }
}

TEST_F(DeckHandlerTest, BacksStepAlongTheDirectionOverAShadowAndTiltAlternately) {
    DeckHandler* stack = MakeStack(27);  // 5 pictures
    auto pictures = stack->Pictures();
    ASSERT_EQ(pictures.size(), 6u);
    Engine::GameObject* shadow = pictures[0];
    EXPECT_EQ(shadow->Name(), DeckHandler::SHADOW_NAME);
    EXPECT_EQ(shadow->LocalPosition(), Engine::Vector3(0, -5 * 2, 0));
    EXPECT_EQ(shadow->GetComponent<Engine::Image>()->GetColor(), Engine::Color::FromBytes(0, 0, 0, 125));
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* card = pictures[i + 1];
        EXPECT_EQ(card->LocalPosition(), Engine::Vector3(1.f * i, 3.f * i, 0));
        auto* image = card->GetComponent<Engine::Image>();
        ASSERT_NE(image->GetPicture(), nullptr);  // the factory's back when none is set
        EXPECT_EQ(image->GetPicture()->texture, factory->spriteForCardBack()->texture);
        EXPECT_EQ(card->Size(), Engine::Vector2(image->GetPicture()->width, image->GetPicture()->height));
    }
    EXPECT_EQ(pictures[1]->LocalEulerAngles().z, 0);  // the lowest lies straight

    const auto& tilts = stack->MessyRotations();
    ASSERT_EQ(tilts.size(), 10u);
    for (std::size_t i = 0; i < tilts.size(); ++i) {
        EXPECT_LT(std::abs(tilts[i]), 5);
        EXPECT_EQ(std::floor(tilts[i]), tilts[i]);
        if (tilts[i] != 0) {
            EXPECT_EQ(tilts[i] < 0, i % 2 == 0) << i;
        }
    }
    float tilt = pictures[3]->LocalEulerAngles().z;  // picture 2
    EXPECT_NEAR(tilt > 180 ? tilt - 360 : tilt, tilts[2], 1e-3);
}

TEST_F(DeckHandlerTest, ModifyingThePileRedrawsOnlyWhileItHoldsCards) {
    DeckHandler* stack = MakeStack(27);
    stack->ModifyDeck(-22);  // 5 cards: 0.93 of a picture, drawn as one
    EXPECT_EQ(stack->pileSize, 5);
    EXPECT_EQ(CardPictures(stack), 1);
    stack->ModifyDeck(-5);
    EXPECT_EQ(stack->pileSize, 0);
    EXPECT_TRUE(stack->Pictures().empty());
    stack->ModifyDeck(3);  // an empty pile is set up again through its size
    EXPECT_EQ(stack->pileSize, 0);

    // More than a full deck: the extra pictures lie straight, nothing is read past the tilts.
    stack->pileSize = 60;
    stack->RefreshDeck();
    EXPECT_EQ(CardPictures(stack), 12);
    stack->ModifyDeck(-1);
    EXPECT_EQ(stack->pileSize, 60);
}
