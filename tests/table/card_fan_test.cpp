// Card fans: the layout of every alignment, compact-to-fit, animated arrangement,
// ordering, hit and overlap tests in play-area coordinates.
#include <cmath>

#include "cards/card_collection.h"
#include "engine/image.h"
#include "table/card_art.h"
#include "table/card_fan_controller.h"
#include "table_test_support.h"

using CardLibrary::Rectangle;
using Engine::Vector3;

namespace {
constexpr float CARD_W = CardArt::CARD_WIDTH;
constexpr float CARD_H = CardArt::CARD_HEIGHT;
}  // namespace

class CardFanTest : public CardTableTest {
protected:
    /// A fan at (500, 400) with a frame of the given size.
    CardFanController* MakeFan(CardAlignment alignment, float width, float height) {
        Engine::GameObject* object = Engine::GameObject::Create("Fan", playArea);
        object->SetLocalPosition({500, 400, 0});
        object->SetSize({width, height});
        auto* fan = object->AddComponent<CardFanController>();
        fan->alignment = alignment;
        return fan;
    }
    void Fill(CardFanController* fan, int count) {
        static const char* const texts[] = {"AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H"};
        for (int i = 0; i < count; ++i) fan->Add(MakeCard(texts[i % 10]));
    }
    std::vector<float> Xs(CardFanController* fan) {
        std::vector<float> xs;
        for (int i = 0; i < static_cast<int>(fan->Count()); ++i) xs.push_back(fan->PositionForCardAtIndex(i).x);
        return xs;
    }
};

TEST_F(CardFanTest, CenterSpreadsAroundThePosition) {
    auto* fan = MakeFan(CardAlignment::Center, 1000, 300);
    Fill(fan, 4);
    EXPECT_EQ(Xs(fan), (std::vector<float>{440, 480, 520, 560}));
    fan->Clear();
    Frame();
    Fill(fan, 3);
    EXPECT_EQ(Xs(fan), (std::vector<float>{460, 500, 540}));
    EXPECT_EQ(fan->PositionForCardAtIndex(1).y, 400);
}

TEST_F(CardFanTest, LeftCompactsOnlyWhenTheCardsDoNotFit) {
    // Frame 300 wide, cards 100 wide (scale 100 / 160), spacing 40.
    auto* fan = MakeFan(CardAlignment::Left, 300, 300);
    fan->compactToFit = true;
    fan->cardScale = 100 / CARD_W;
    Fill(fan, 6);  // 300 is not less than 7 x 40
    auto xs = Xs(fan);
    ASSERT_EQ(xs.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(xs[i], 350 + 50 + 40 * i, 1e-3) << i;
    Fill(fan, 2);  // eight cards: spacing (300 - 100) / 7, the last card ends on the edge
    xs = Xs(fan);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], 400 + 200.0 / 7 * i, 1e-3) << i;
    EXPECT_NEAR(xs.back() + 50, 650, 1e-3);
    EXPECT_EQ(fan->spacing, 40);  // the setting itself is kept for fewer cards later
}

TEST_F(CardFanTest, CompactingOneOrNoCardsNeverDividesByZero) {
    for (CardAlignment alignment : {CardAlignment::Left, CardAlignment::Right, CardAlignment::Top, CardAlignment::Bottom}) {
        auto* fan = MakeFan(alignment, 10, 10);
        fan->compactToFit = true;
        Vector3 empty = fan->PositionForCardAtIndex(0);
        EXPECT_FALSE(std::isnan(empty.x) || std::isnan(empty.y));
        Fill(fan, 1);
        Vector3 single = fan->PositionForCardAtIndex(0);
        EXPECT_FALSE(std::isnan(single.x) || std::isnan(single.y)) << static_cast<int>(alignment);
        fan->Clear();
    }
}

TEST_F(CardFanTest, EveryAlignmentPlacesItsCards) {
    // Frame 600 x 500 around (500, 400): x from 200 to 800, y from 150 to 650.
    struct Case {
        CardAlignment alignment;
        bool compact;
        int maxCardCount;
        std::vector<Vector3> expected;  // for three cards
    };
    const float w = CARD_W, h = CARD_H, s = 40;
    const std::vector<Case> cases = {
        {CardAlignment::Left, false, -1, {{200 + w / 2, 400}, {200 + w / 2 + s, 400}, {200 + w / 2 + 2 * s, 400}}},
        {CardAlignment::Right, false, -1,
         {{800 - w / 2 - 3 * s, 400}, {800 - w / 2 - 2 * s, 400}, {800 - w / 2 - s, 400}}},
        {CardAlignment::Top, false, -1, {{500, 650 - h / 2}, {500, 650 - h / 2 - s}, {500, 650 - h / 2 - 2 * s}}},
        {CardAlignment::Bottom, false, -1,
         {{500, 150 + h / 2 - 3 * s}, {500, 150 + h / 2 - 2 * s}, {500, 150 + h / 2 - s}}},
        // Only the last two are spread: the first piles on the first place.
        {CardAlignment::Left, false, 2, {{200 + w / 2, 400}, {200 + w / 2, 400}, {200 + w / 2 + s, 400}}},
        // Deck: the lowest two cards step back by (-4, 6), the rest lie on the position.
        {CardAlignment::Deck, false, 2, {{500 - 8, 400 + 12}, {500 - 4, 400 + 6}, {500, 400}}},
        // Top with compacting: 500 - 224 < 40 x 3 is false, so the spacing stays.
        {CardAlignment::Top, true, -1, {{500, 650 - h / 2}, {500, 650 - h / 2 - s}, {500, 650 - h / 2 - 2 * s}}},
    };
    for (const Case& c : cases) {
        auto* fan = MakeFan(c.alignment, 600, 500);
        fan->compactToFit = c.compact;
        fan->maxCardCount = c.maxCardCount;
        fan->Object()->SetLocalPosition({500, 400, 7});
        Fill(fan, 3);
        for (int i = 0; i < 3; ++i) {
            Vector3 p = fan->PositionForCardAtIndex(i);
            EXPECT_NEAR(p.x, c.expected[i].x, 1e-3) << static_cast<int>(c.alignment) << " card " << i;
            EXPECT_NEAR(p.y, c.expected[i].y, 1e-3) << static_cast<int>(c.alignment) << " card " << i;
            EXPECT_EQ(p.z, 7);
        }
        fan->Clear();
        Frame();
    }
}

TEST_F(CardFanTest, VerticalAndCenteredCompactingFitTheFrame) {
    auto* top = MakeFan(CardAlignment::Top, 300, 400);
    top->compactToFit = true;
    Fill(top, 6);  // 400 - 224 < 40 x 6: spacing (400 - 224) / 5
    EXPECT_NEAR(top->PositionForCardAtIndex(5).y, 600 - CARD_H / 2 - 176.f, 1e-3);
    EXPECT_NEAR(top->PositionForCardAtIndex(5).y - CARD_H / 2, 200, 1e-3);  // ends on the lower edge

    auto* center = MakeFan(CardAlignment::Center, 200, 300);
    center->compactToFit = true;
    Fill(center, 4);  // 200 < 40 x 5: spacing 200 / 5 = 40 is kept; five cards need 200 / 6
    EXPECT_NEAR(center->PositionForCardAtIndex(0).x, 440, 1e-3);
    center->Add(MakeCard("KS"));
    EXPECT_NEAR(center->PositionForCardAtIndex(0).x, 500 - 2 * 200.f / 6, 1e-3);
}

TEST_F(CardFanTest, AnimatedArrangementSlidesTheCardsToTheirPlaces) {
    auto* fan = MakeFan(CardAlignment::Center, 1000, 300);
    fan->cardSpeed = 0.5f;
    fan->cardScale = 0.8f;
    fan->debugShowCards = true;
    Fill(fan, 3);
    auto cards = fan->Cards();
    cards[0]->HideCard();
    fan->RearrangeCards(true);
    EXPECT_EQ(cards[0]->Card()->CurrentState(), CardLibrary::CardState::FaceUp);
    EXPECT_EQ(cards[0]->Object()->LocalScale(), Vector3(0.8f, 0.8f, 1));
    Seconds(0.24);
    float halfway = cards[0]->Object()->LocalPosition().x;
    EXPECT_GT(halfway, 100);  // on its way from 0 to 460
    EXPECT_LT(halfway, 360);
    Seconds(0.3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->Object()->LocalPosition(), fan->PositionForCardAtIndex(i));
    // Later cards are drawn on top: the order of the siblings follows the list.
    EXPECT_LT(cards[0]->Object()->SiblingIndex(), cards[1]->Object()->SiblingIndex());
    EXPECT_LT(cards[1]->Object()->SiblingIndex(), cards[2]->Object()->SiblingIndex());

    // At once, a running slide is cut short.
    fan->Remove(cards[0]);
    fan->RearrangeCards(true);
    Frame();
    fan->RearrangeCards(false);
    EXPECT_EQ(cards[1]->Object()->LocalPosition(), fan->PositionForCardAtIndex(0));
    Seconds(0.6);
    EXPECT_EQ(cards[1]->Object()->LocalPosition(), fan->PositionForCardAtIndex(0));
}

TEST_F(CardFanTest, InsertingAtALocationOrdersByHorizontalPosition) {
    auto* fan = MakeFan(CardAlignment::Center, 1000, 300);
    Fill(fan, 3);
    fan->RearrangeCards(false);  // at 460, 500, 540
    CardController* dropped = MakeCard("KC", {510, 420, 0});
    EXPECT_EQ(fan->InsertCardAtLocation(dropped), 2);
    EXPECT_EQ(fan->ToString(), "[CardFanController: Cards=AH,2H,KC,3H]");
    Seconds(0.6);
    EXPECT_EQ(dropped->Object()->LocalPosition(), fan->PositionForCardAtIndex(2));
    // Listed already: only the order changes.
    dropped->Object()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(fan->InsertCardAtLocation(dropped), 0);
    EXPECT_EQ(fan->Count(), 4u);
}

TEST_F(CardFanTest, SortFromCollectionFollowsTheHandWithUnknownCardsFirst) {
    auto* fan = MakeFan(CardAlignment::Left, 1000, 300);
    Fill(fan, 3);
    auto cards = fan->Cards();
    CardLibrary::CardCollection hand;
    hand.AppendCard(cards[2]->Card());
    hand.AppendCard(cards[0]->Card());
    CardController* stranger = MakeCard("QS");
    fan->Add(stranger);
    fan->SortFromCollection(hand, false);
    // 2H and QS are not in the hand: both count -1 and keep their order.
    EXPECT_EQ(fan->ToString(), "[CardFanController: Cards=2H,QS,3H,AH]");
    EXPECT_EQ(stranger->Object()->LocalPosition(), fan->PositionForCardAtIndex(1));
}

TEST_F(CardFanTest, FindsCardsByIdentityAndTheTopmostUnderAPoint) {
    auto* fan = MakeFan(CardAlignment::Center, 1000, 300);
    Fill(fan, 3);
    fan->RearrangeCards(false);
    auto cards = fan->Cards();
    // Cards at 460, 500, 540, 160 wide: x = 530 lies on all three, the last is on top.
    EXPECT_EQ(fan->ControllerForLocation({530, 400}), cards[2]);
    EXPECT_EQ(fan->ControllerForLocation({390, 400}), cards[0]);
    EXPECT_EQ(fan->ControllerForLocation({380, 400 + CARD_H / 2}), cards[0]);  // on the corner
    EXPECT_EQ(fan->ControllerForLocation({379.9f, 400}), nullptr);
    EXPECT_EQ(fan->ControllerForCard(cards[1]->Card()), cards[1]);
    EXPECT_EQ(fan->ControllerForCard(cards[1]->Card()->Copy()), cards[1]);  // same identity
    EXPECT_EQ(fan->ControllerForCard(CardLibrary::PlayingCard::FromString("2H")), nullptr);
    EXPECT_EQ(fan->LastCard(), cards[2]);
    EXPECT_TRUE(fan->ContainsPoint({0 + 1000, 400}));
    EXPECT_FALSE(fan->ContainsPoint({1000.5f, 400}));
}

TEST_F(CardFanTest, OverlapTestsForDragAndDrop) {
    auto* fan = MakeFan(CardAlignment::Left, 400, 300);  // x 300..700, y 250..550
    Fill(fan, 2);
    fan->RearrangeCards(false);  // at 380 and 420
    CardController* dragged = MakeCard("JS");
    // Touching the fan's frame from the right counts.
    dragged->Object()->SetLocalPosition({700 + CARD_W / 2, 400, 0});
    EXPECT_TRUE(fan->OverlapsCard(dragged));
    dragged->Object()->SetLocalPosition({701 + CARD_W / 2, 400, 0});
    EXPECT_FALSE(fan->OverlapsCard(dragged));

    // A card of the fan that sticks out of the frame widens the target.
    auto cards = fan->Cards();
    cards[1]->Object()->SetLocalPosition({720, 400, 0});  // its frame reaches 800
    dragged->Object()->SetLocalPosition({850, 400, 0});   // 770..930: touches card 2 only
    EXPECT_TRUE(fan->OverlapsCard(dragged));
    // Threshold: inside the union (300..800) lie 30 of 160 units: under 0.5.
    EXPECT_FALSE(fan->OverlapsCard(dragged, 0.5));
    dragged->Object()->SetLocalPosition({760, 400, 0});  // 680..840: 120 of 160 inside
    EXPECT_TRUE(fan->OverlapsCard(dragged, 0.7));
    EXPECT_FALSE(fan->OverlapsCard(dragged, 0.8));
    // A card of the fan does not count against itself.
    EXPECT_TRUE(fan->OverlapsCard(cards[0], 1.0));

    EXPECT_EQ(fan->ComputeFrame(), Rectangle(300, 250, 400, 300));
    EXPECT_EQ(fan->ComputeCardArea(), Rectangle(300, 400 - CARD_H / 2.0, 500, CARD_H));
}

TEST_F(CardFanTest, ListsOnlyLiveCardsOnceAndSharesThemWithOtherFans) {
    auto* fan = MakeFan(CardAlignment::Center, 600, 300);
    auto* other = MakeFan(CardAlignment::Left, 600, 300);
    CardController* dragged = MakeCard("9C");
    fan->Add(dragged);
    fan->Add(dragged);
    EXPECT_EQ(fan->Count(), 1u);
    // A fan is a layout list: the fan that arranges a shared card last places it.
    other->cardScale = 0.5f;
    other->Add(dragged);
    EXPECT_EQ(dragged->Object()->LocalScale().x, 0.5f);
    other->RearrangeCards(false);
    fan->RearrangeCards(false);
    EXPECT_EQ(dragged->Object()->LocalPosition(), fan->PositionForCardAtIndex(0));
    EXPECT_EQ(dragged->Object()->LocalScale().x, 1);
    other->RemoveAllCards();

    Fill(fan, 2);
    fan->Cards()[1]->Destroy();
    EXPECT_EQ(fan->Count(), 2u);
    Frame();
    EXPECT_EQ(fan->ToString(), "[CardFanController: Cards=9C,2H]");
    fan->RemoveAllCards();
    EXPECT_EQ(fan->LastCard(), nullptr);
    EXPECT_FALSE(dragged->Object()->IsDestroyed());
    EXPECT_EQ(fan->ComputeCardArea(), Rectangle());
}

TEST_F(CardFanTest, TheFansOwnPicturesHideWhenItStartsUnlessDebugging) {
    auto* plain = MakeFan(CardAlignment::Center, 600, 300);
    auto* plainImage = plain->Object()->AddComponent<Engine::Image>();
    auto* debug = MakeFan(CardAlignment::Center, 600, 300);
    debug->debugModeEnabled = true;
    auto* debugImage = debug->Object()->AddComponent<Engine::Image>();
    Frame();
    EXPECT_FALSE(plainImage->Enabled());
    EXPECT_TRUE(debugImage->Enabled());
}
