// One card on the table: the side shown, flips, bounces, selection tint, hover growth,
// the hit area, group markers, faces of jokers with a value, and the card's frame.
#include <algorithm>

#include "effects/hover_behavior.h"
#include "engine/image.h"
#include "table/card_art.h"
#include "table_test_support.h"

using CardLibrary::CardState;
using Engine::Color;
using Engine::Image;
using Engine::Vector3;

namespace {
bool Shows(const Image* image) { return image && image->Enabled(); }
std::string FacePictureName(CardController* card) {
    auto* image = card->cardFace ? card->cardFace->GetComponentInChildren<Image>(true) : nullptr;
    return image && image->GetPicture() ? image->GetPicture()->name : "";
}
}  // namespace

class CardControllerTest : public CardTableTest {};

TEST_F(CardControllerTest, BindingACardTurnsTheObjectToTheSideOfItsState) {
    auto down = CardLibrary::PlayingCard::FromString("QD");  // new cards lie face down
    CardController* card = CardFactory::controllerForCard(down, playArea);
    EXPECT_NEAR(card->Object()->LocalEulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(Shows(card->cardBack));
    EXPECT_FALSE(Shows(card->cardFront));
    EXPECT_FALSE(Shows(card->cardFaceShadow));
    EXPECT_FALSE(card->cardFace->GetComponentInChildren<Image>(true)->Enabled());

    card->RevealCard();
    EXPECT_EQ(down->CurrentState(), CardState::FaceUp);
    EXPECT_NEAR(card->Object()->LocalEulerAngles().y, 0, 1e-3);
    EXPECT_FALSE(Shows(card->cardBack));
    EXPECT_TRUE(Shows(card->cardFront));
    EXPECT_TRUE(Shows(card->cardFaceShadow));
    EXPECT_FALSE(Shows(card->groupShadow));  // no group: no marker
    EXPECT_TRUE(card->cardFace->GetComponentInChildren<Image>(true)->Enabled());

    card->HideCard();
    EXPECT_EQ(down->CurrentState(), CardState::FaceDown);
    EXPECT_TRUE(Shows(card->cardBack));
    // The back is not mirrored on a card turned face down.
    EXPECT_GT(card->cardBack->Object()->LocalToWorld().a, 0.99f);
}

TEST_F(CardControllerTest, AFlipOfAFaceDownCardEndsFaceUpAtZeroDegrees) {
    CardController* card = MakeCard("7C");
    card->HideCard();
    card->Flip();
    // The state turns at once; the object is edge-on after the first quarter second.
    EXPECT_EQ(card->Card()->CurrentState(), CardState::FaceUp);
    EXPECT_TRUE(Shows(card->cardBack));
    Seconds(0.24);
    EXPECT_NEAR(card->Object()->LocalEulerAngles().y, 90, 5);
    Seconds(0.04);
    EXPECT_TRUE(Shows(card->cardFront));
    EXPECT_FALSE(Shows(card->cardBack));
    Seconds(0.3);
    EXPECT_NEAR(card->Object()->LocalEulerAngles().y, 0, 1e-3);

    card->Flip();  // and back to its back
    Seconds(0.6);
    EXPECT_EQ(card->Card()->CurrentState(), CardState::FaceDown);
    EXPECT_NEAR(card->Object()->LocalEulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(Shows(card->cardBack));
}

TEST_F(CardControllerTest, ABounceHopsUpAndBackAndIgnoresASecondOne) {
    CardController* card = MakeCard("5S", {300, 200, 0});
    card->BounceUp();
    EXPECT_TRUE(card->IsAnimating());
    // After 0.1 s it rises for 0.3 s and comes back down for 0.3 s.
    float highest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        highest = std::max(highest, card->Object()->LocalPosition().y);
        if (frame == 10) card->BounceUp();  // ignored: the running bounce goes on alone
    }
    EXPECT_NEAR(highest, 260, 0.5);
    EXPECT_TRUE(card->IsAnimating());
    Seconds(0.4);
    EXPECT_EQ(card->Object()->LocalPosition(), Vector3(300, 200, 0));
    EXPECT_FALSE(card->IsAnimating());
    Seconds(1.2);
    EXPECT_EQ(card->Object()->LocalPosition(), Vector3(300, 200, 0));
}

TEST_F(CardControllerTest, SelectionTintsTheFrontAndEveryPictureOfTheFace) {
    CardController* card = MakeCard("JH");
    card->Card()->SetGroup(1);
    card->UpdateCardFront();
    card->SetSelected(true);
    EXPECT_TRUE(card->Selected());
    for (Image* image : {card->cardFront, card->cardFaceShadow, card->groupShadow,
                         card->cardFace->GetComponentInChildren<Image>(true)}) {
        EXPECT_EQ(image->GetColor(), card->selectedColor);
    }
    // A new face of a selected card is tinted as well.
    card->UpdateCardFace();
    EXPECT_EQ(card->cardFace->GetComponentInChildren<Image>(true)->GetColor(), card->selectedColor);
    card->SetSelected(false);
    EXPECT_FALSE(card->Selected());
    EXPECT_EQ(card->cardFace->GetComponentInChildren<Image>(true)->GetColor(), Color::White());

    // Selected before it starts: tinted when it starts.
    CardController* early = MakeCard("JS");
    early->SetSelected(true);
    early->cardFront->SetColor(Color::White());
    Frame();
    EXPECT_TRUE(early->Selected());
}

TEST_F(CardControllerTest, HoverGrowthComesAndGoesWithTheSetting) {
    CardController* card = MakeCard("4D", {400, 300, 0});
    card->SetHilightOnHover(true);
    card->SetHilightOnHover(true);
    EXPECT_EQ(card->Object()->GetComponents<HoverBehavior>().size(), 1u);
    app.PointerMove({400, 300});
    Frame();
    EXPECT_GT(card->Object()->LocalScale().x, 1.1f);
    card->SetHilightOnHover(false);
    EXPECT_FALSE(card->HilightOnHover());
    EXPECT_EQ(card->Object()->LocalScale(), Vector3::One());
}

TEST_F(CardControllerTest, TheHitAreaTakesThePointerOnlyWhileInteractionIsOn) {
    CardController* card = MakeCard("9H", {400, 300, 0});
    EXPECT_TRUE(card->userInteractionEnabled());
    EXPECT_EQ(app.Events().Raycast({400 + 79, 300}), card->Object());
    card->SetUserInteractionEnabled(false);
    EXPECT_FALSE(card->userInteractionEnabled());
    // The card's pictures never catch the pointer themselves.
    EXPECT_EQ(app.Events().Raycast({400, 300}), nullptr);
}

TEST_F(CardControllerTest, GroupMarkersShowWhoseMeldACardIsIn) {
    CardController* card = MakeCard("3S");
    for (int group = 1; group <= CardArt::GROUP_COUNT; ++group) {
        card->Card()->SetGroup(group);
        card->UpdateCardFront();
        EXPECT_TRUE(Shows(card->groupShadow));
        EXPECT_EQ(card->groupShadow->GetPicture(), factory->cardGroupFronts[group - 1]);
    }
    card->Card()->SetGroup(0);
    card->UpdateCardFront();
    EXPECT_FALSE(Shows(card->groupShadow));
}

// A joker that stands for a card shows that card's face marked as the joker's (the mark in
// the strip a fan leaves in sight), and keeps the joker's shadow; a natural card of the
// same face has no mark, and the joker turned back loses it.
TEST_F(CardControllerTest, AJokerWithAValueShowsThatCardsFaceWithTheJokersMarkAndShadow) {
    auto mark = [](CardController* card) -> const Engine::Image* {
        Engine::GameObject* found = card->cardFace ? card->cardFace->FindChild("JokerMark") : nullptr;
        return found ? found->GetComponent<Engine::Image>() : nullptr;
    };
    CardController* joker = MakeCard("1J");
    EXPECT_EQ(FacePictureName(joker), "CardFace/4/1");
    EXPECT_EQ(mark(joker), nullptr);
    Engine::GameObject* oldFace = joker->cardFace;
    joker->Card()->ApplyWildTransform(CardLibrary::PlayingCardSuit::Hearts, 5);
    joker->UpdateCardFace();
    EXPECT_EQ(FacePictureName(joker), "CardFace/3/5");
    EXPECT_TRUE(oldFace->IsDestroyed());
    EXPECT_EQ(joker->cardFace->Parent(), joker->Object());
    EXPECT_EQ(factory->shadowForCard(joker->Card()), factory->jokerShadows[1]);
    ASSERT_NE(mark(joker), nullptr);
    EXPECT_EQ(mark(joker)->GetPicture(), CardArt().JokerMark(1));
    const Engine::Box markBox = mark(joker)->Object()->WorldBox(), cardBox = joker->Object()->WorldBox();
    EXPECT_LE(markBox.Right() - cardBox.Left(), 0.25f * cardBox.width) << "in the strip a fan leaves in sight";
    EXPECT_GT(markBox.Bottom(), cardBox.Bottom() + cardBox.height / 2) << "in the card's upper half";

    EXPECT_EQ(mark(MakeCard("5H")), nullptr);
    joker->Card()->RevertWildTransform();
    joker->UpdateCardFace();
    EXPECT_EQ(FacePictureName(joker), "CardFace/4/1");
    EXPECT_EQ(mark(joker), nullptr);
}

TEST_F(CardControllerTest, TheFrameIsTheScaledRectangleAroundThePosition) {
    CardController* card = MakeCard("KH", {500, 300, 0});
    card->Object()->SetLocalScale({0.5f, 0.5f, 1});
    CardLibrary::Rectangle frame = card->ComputeFrame();
    EXPECT_EQ(frame, CardLibrary::Rectangle(500 - 40, 300 - 56, 80, 112));
    EXPECT_TRUE(card->ContainsPoint({540, 356}));  // the corner
    EXPECT_FALSE(card->ContainsPoint({540.5f, 300}));
    // A face-down card is turned about: its frame stays the same.
    card->HideCard();
    EXPECT_EQ(card->ComputeFrame(), frame);

    card->Destroy();
    EXPECT_TRUE(card->Object()->IsDestroyed());
}
