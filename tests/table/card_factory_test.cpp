// The card factory: faces, shadows and group markers by card, the theme's card back
// served as "Theme/CardBack", and card pictures really drawn (red and black inks, the
// four-colour deck, court portraits, theme colours on the back).
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/assets.h"
#include "engine/image.h"
#include "engine/pixel_canvas.h"
#include "engine/picture.h"
#include "engine/renderer.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "table/card_art.h"
#include "table/card_back_painter.h"
#include "table/theme_card_back.h"
#include "table_test_support.h"

using CardLibrary::PlayingCard;
using Engine::Color;
using Engine::Image;

namespace {

struct InkCount {
    int red = 0, black = 0, blue = 0, green = 0, gold = 0, white = 0, total = 0;
};

/// Counts the inks of the screen pixels of a card drawn at (cx, cy) at `scale`.
InkCount CountInks(Engine::App& app, int cx, int cy, float scale = 1) {
    InkCount count;
    const int halfWidth = static_cast<int>(CardArt::CARD_WIDTH * scale / 2) - 2;
    const int halfHeight = static_cast<int>(CardArt::CARD_HEIGHT * scale / 2) - 2;
    for (int y = cy - halfHeight; y < cy + halfHeight; ++y) {
        for (int x = cx - halfWidth; x < cx + halfWidth; ++x) {
            Color c = app.PixelAt(x, y);
            ++count.total;
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) ++count.red;
            if (c.r < 0.25f && c.g < 0.25f && c.b < 0.25f) ++count.black;
            if (c.b > 0.6f && c.r < 0.3f && c.g < 0.45f) ++count.blue;
            if (c.g > 0.4f && c.r < 0.2f && c.b < 0.35f) ++count.green;
            if (c.r > 0.75f && c.g > 0.55f && c.g < 0.8f && c.b < 0.35f) ++count.gold;
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++count.white;
        }
    }
    return count;
}

std::string FaceName(CardController* card) {
    auto* image = card->cardFace ? card->cardFace->GetComponentInChildren<Image>(true) : nullptr;
    return image && image->GetPicture() ? image->GetPicture()->name : "";
}

}  // namespace

class CardFactoryTest : public CardTableTest {};

TEST_F(CardFactoryTest, EveryCardOfTheDeckGetsItsFaceAndSuitShadow) {
    struct Case {
        const char* card;
        std::string face;
        int shadow;  // index into cardShadows (hearts, diamonds, spades, clubs); -1: joker shadows
    };
    const Case cases[] = {{"AC", "CardFace/0/1", 3}, {"10D", "CardFace/1/10", 1}, {"QS", "CardFace/2/12", 2},
                          {"KH", "CardFace/3/13", 0}, {"0J", "CardFace/4/0", -1}, {"1J", "CardFace/4/1", -1},
                          {"2J", "CardFace/4/2", -1}};
    for (const Case& c : cases) {
        CardController* card = MakeCard(c.card);
        EXPECT_EQ(FaceName(card), c.face) << c.card;
        auto expected = c.shadow >= 0 ? factory->cardShadows[c.shadow] : factory->jokerShadows[card->Card()->Rank()];
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(card->cardFaceShadow->GetPicture(), expected) << c.card;
        EXPECT_EQ(card->cardBack->GetPicture(), factory->spriteForCardBack());
        EXPECT_EQ(card->Object()->Size(), Engine::Vector2(CardArt::CARD_WIDTH, CardArt::CARD_HEIGHT));
    }
    // The jokers' shadows differ from each other where their faces do.
    EXPECT_NE(factory->jokerShadows[0], factory->jokerShadows[2]);
    EXPECT_EQ(factory->cardShadows.size(), 4u);
    EXPECT_EQ(factory->cardGroupFronts.size(), static_cast<std::size_t>(CardArt::GROUP_COUNT));
}

TEST_F(CardFactoryTest, CardPicturesArePaintedOncePerRunAndTheirStepsPaintThemAheadForEitherDeck) {
    using Suit = CardLibrary::PlayingCardSuit;
    // Every table of a run shares the pictures: a second art hands out the first one's.
    CardArt first(false), second(false);
    EXPECT_EQ(first.Face(Suit::Hearts, 7), second.Face(Suit::Hearts, 7));
    EXPECT_EQ(first.SuitShadow(Suit::Clubs), second.SuitShadow(Suit::Clubs));
    EXPECT_EQ(first.GroupMarker(2), second.GroupMarker(2));

    // A scene change runs the four-colour deck's steps ahead of a table: then its art
    // paints nothing more (every picture it hands out is older than one made after the
    // steps), and its diamonds and clubs are its own, not the two-colour deck's.
    for (const auto& step : CardArt::PaintingSteps(true)) step();
    const std::uint64_t afterSteps = Engine::PixelCanvas(1, 1).ToPicture("Marker")->texture->Id();
    CardArt four(true);
    std::vector<Engine::PicturePtr> pictures = {four.Front()};
    for (int group = 1; group <= CardArt::GROUP_COUNT; ++group) pictures.push_back(four.GroupMarker(group));
    for (Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}) {
        pictures.push_back(four.SuitShadow(suit));
        for (int rank = 1; rank <= 13; ++rank) pictures.push_back(four.Face(suit, rank));
    }
    for (int rank = 0; rank < CardArt::JOKER_RANKS; ++rank) {
        pictures.push_back(four.JokerShadow(rank));
        pictures.push_back(four.JokerMark(rank));
        pictures.push_back(four.Face(Suit::Jokers, rank));
    }
    for (const auto& picture : pictures) {
        ASSERT_NE(picture, nullptr);
        EXPECT_LT(picture->texture->Id(), afterSteps) << picture->name;
    }
    EXPECT_NE(four.Face(Suit::Diamonds, 5), first.Face(Suit::Diamonds, 5));
    EXPECT_NE(four.SuitShadow(Suit::Clubs), first.SuitShadow(Suit::Clubs));
}

TEST_F(CardFactoryTest, CardsOutsideTheDeckHaveNoFaceAndNothingWithoutAFactory) {
    auto strange = std::make_shared<PlayingCard>(5, CardLibrary::PlayingCardSuit::None);
    strange->SetCurrentState(CardLibrary::CardState::FaceUp);
    CardController* card = CardFactory::controllerForCard(strange, playArea);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardFace, nullptr);
    EXPECT_EQ(factory->shadowForCard(strange), nullptr);
    EXPECT_FALSE(card->cardFaceShadow->Enabled());  // no plain rectangle in its place
    EXPECT_EQ(factory->spriteForCard(std::make_shared<PlayingCard>(14, CardLibrary::PlayingCardSuit::Hearts)), nullptr);
    EXPECT_EQ(factory->spriteForCard(std::make_shared<PlayingCard>(3, CardLibrary::PlayingCardSuit::Jokers)), nullptr);
    EXPECT_EQ(CardFactory::controllerForCard(nullptr), nullptr);

    Engine::GameObject::Destroy(factory->Object());
    EXPECT_EQ(CardFactory::Shared(), nullptr);
    EXPECT_EQ(CardFactory::controllerForCard(PlayingCard::FromString("5H")), nullptr);
    EXPECT_EQ(CardFactory::spriteForPlayingCard(PlayingCard::FromString("5H")), nullptr);
}

TEST_F(CardFactoryTest, GroupMarkersFollowTheCardsGroup) {
    auto card = PlayingCard::FromString("8D");
    EXPECT_EQ(factory->spriteForCardGroup(card), nullptr);
    card->SetGroup(2);
    EXPECT_EQ(factory->spriteForCardGroup(card), factory->cardGroupFronts[1]);
    card->SetGroup(CardArt::GROUP_COUNT + 1);
    EXPECT_EQ(factory->spriteForCardGroup(card), nullptr);
    // A card made for a card already in a meld shows its marker at once.
    card->SetGroup(1);
    card->SetCurrentState(CardLibrary::CardState::FaceUp);
    CardController* controller = CardFactory::controllerForCard(card, playArea);
    EXPECT_TRUE(controller->groupShadow->Enabled());
}

TEST_F(CardFactoryTest, TheBackIsTheCurrentThemesOwnAndAThemeChangeReachesCardsOnScreen) {
    auto western = Engine::Assets::LoadPicture("Themes/Western/CardBack.png");
    ASSERT_NE(western, nullptr);
    ASSERT_NE(factory->spriteForCardBack(), nullptr);
    EXPECT_EQ(factory->spriteForCardBack()->texture, western->texture);
    // The lookup answers a new copy, the record's picture of the element asked.
    auto icon = ThemeCardBack::GetSpriteForImage("icon");
    EXPECT_EQ(icon->texture, Engine::Assets::LoadPicture("Themes/Western/Icon.png")->texture);
    EXPECT_NE(ThemeCardBack::GetSpriteForImage("cardBack"), western);

    CardController* card = MakeCard("6C");
    card->HideCard();
    int updates = 0;
    Platform::Subscription handle = CardFactory::CardBackUpdated().Subscribe([&](const Engine::PicturePtr&) { ++updates; });
    // Storing the setting is all it takes: the change is posted and the factory follows.
    Vantrel::SettingsAccessLayer::UpdateTheme("Ocean");
    handle.Cancel();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(factory->spriteForCardBack()->texture, Engine::Assets::LoadPicture("Themes/Ocean/CardBack.png")->texture);
    EXPECT_EQ(card->cardBack->GetPicture(), factory->spriteForCardBack());
    EXPECT_TRUE(card->cardBack->Enabled());
}

TEST_F(CardFactoryTest, BadOrMissingThemeRecordsFallBackToThePaintedBack) {
    struct ThemeTableGuard {
        ~ThemeTableGuard() { ThemeTable::Reset(); }
    } guard;
    ThemeConfiguration noBack;  // a record that names no card back
    noBack.id = "Plain";
    noBack.color = {20, 30, 200};
    ThemeConfiguration noPictures = noBack;  // a folder without the pictures it names
    noPictures.id = "Empty";
    noPictures.images = {{"cardBack", "CardBack.png"}};
    ThemeTable::Load({noBack, noPictures});
    for (const char* themeId : {"Plain", "Empty", "Nowhere"}) {
        Vantrel::SettingsAccessLayer::UpdateTheme(themeId);
        auto served = Engine::Assets::LoadPicture(ThemeCardBack::RESOURCE);
        ASSERT_NE(served, nullptr) << themeId;
        ASSERT_NE(factory->spriteForCardBack(), nullptr) << themeId;
        EXPECT_EQ(factory->spriteForCardBack()->texture, served->texture) << themeId;
        EXPECT_EQ(ThemeCardBack::ServedTheme(), themeId);
    }
    // An empty table still gives a back.
    ThemeTable::Load({});
    Vantrel::SettingsAccessLayer::UpdateTheme("Western");
    EXPECT_NE(factory->spriteForCardBack(), nullptr);
    CardController* card = MakeCard("2C");
    card->HideCard();
    Frame();
    EXPECT_TRUE(card->cardBack->Enabled());
}

TEST_F(CardFactoryTest, RedAndBlackCardsAreReallyDrawn) {
    MakeCard("7H", {300, 500, 0});
    MakeCard("7S", {600, 500, 0});
    MakeCard("KH", {900, 500, 0});
    Frame();
    InkCount hearts = CountInks(app, 300, 500);
    InkCount spades = CountInks(app, 600, 500);
    InkCount king = CountInks(app, 900, 500);
    // Mostly the white front, with enough ink for an index and seven pips.
    EXPECT_GT(hearts.white, hearts.total / 2);
    EXPECT_GT(hearts.red, 1500);
    EXPECT_LT(hearts.black, 50);
    EXPECT_GT(spades.black, 1500);
    EXPECT_EQ(spades.red, 0);
    // A court card: a red robe and gold trim in its portrait.
    EXPECT_GT(king.red, 1500);
    EXPECT_GT(king.gold, 200);
}

TEST_F(CardFactoryTest, TheFourColourSwitchRepaintsCardsOnScreenAndIsKept) {
    MakeCard("9D", {300, 500, 0});
    CardController* club = MakeCard("9C", {600, 500, 0});
    Frame();
    EXPECT_GT(CountInks(app, 600, 500).black, 1500);

    Vantrel::SettingsAccessLayer::UpdateFourColourDeck(true);
    EXPECT_TRUE(factory->FourColourDeck());
    Frame();
    InkCount diamonds = CountInks(app, 300, 500);
    InkCount clubs = CountInks(app, 600, 500);
    EXPECT_GT(diamonds.blue, 1500);
    EXPECT_EQ(diamonds.red, 0);
    EXPECT_GT(clubs.green, 1500);
    EXPECT_LT(clubs.black, 50);
    EXPECT_EQ(FaceName(club), "CardFace/0/9");

    // A factory woken later (the next game scene) follows the stored switch.
    Engine::GameObject::Destroy(factory->Object());
    Frame();
    factory = Engine::GameObject::Create("CardFactory")->AddComponent<CardFactory>();
    EXPECT_TRUE(factory->FourColourDeck());

    // Turned off again, the cards on screen are red and black at once.
    EXPECT_FALSE(Vantrel::SettingsAccessLayer::ToggleFourColourDeck());
    Frame();
    EXPECT_GT(CountInks(app, 300, 500).red, 1500);
    EXPECT_GT(CountInks(app, 600, 500).black, 1500);
}

TEST_F(CardFactoryTest, CardsDrawnAtHalfSizeShowTheFourColourSwitchAndAThemesBackAtOnce) {
    // As on a meld table: the frame draws them from stretched copies of their pictures
    // that it keeps, which must never outlive a repainted face or another theme's back.
    CardController* diamond = MakeCard("9D", {300, 500, 0});
    CardController* hidden = MakeCard("6C", {600, 500, 0});
    hidden->HideCard();
    for (CardController* card : {diamond, hidden}) card->Object()->SetLocalScale({0.5f, 0.5f, 1});
    auto backColour = [&] {
        Color sum{0, 0, 0, 0};
        for (int y = 480; y < 520; ++y) {
            for (int x = 580; x < 620; ++x) {
                Color c = app.PixelAt(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
            }
        }
        return sum;
    };
    Frame();
    ASSERT_GT(app.GetRenderer()->Stretched().Count(), 0u);
    InkCount twoColours = CountInks(app, 300, 500, 0.5f);
    EXPECT_GT(twoColours.red, 300);
    EXPECT_EQ(twoColours.blue, 0);
    const Color western = backColour();

    Vantrel::SettingsAccessLayer::UpdateFourColourDeck(true);
    Vantrel::SettingsAccessLayer::UpdateTheme("Ocean");
    Frame();
    InkCount fourColours = CountInks(app, 300, 500, 0.5f);
    EXPECT_GT(fourColours.blue, 300);
    EXPECT_EQ(fourColours.red, 0);
    const Color ocean = backColour();
    EXPECT_GT(std::fabs(ocean.r - western.r) + std::fabs(ocean.g - western.g) + std::fabs(ocean.b - western.b), 40.f);

    // And back again: the first face and back, as drawn before.
    Vantrel::SettingsAccessLayer::UpdateFourColourDeck(false);
    Vantrel::SettingsAccessLayer::UpdateTheme("Western");
    Frame();
    EXPECT_EQ(CountInks(app, 300, 500, 0.5f).red, twoColours.red);
    EXPECT_EQ(backColour(), western);
}

TEST_F(CardFactoryTest, EachThemeColoursItsBack) {
    struct Case {
        const char* theme;
        bool blue;  // Western's back is turquoise, Ocean's coral: each stands out on its table
    };
    for (const Case& c : {Case{"Western", true}, Case{"Ocean", false}}) {
        Vantrel::SettingsAccessLayer::UpdateTheme(c.theme);
        CardController* card = MakeCard("2C", {300, 500, 0});
        card->HideCard();
        Frame();
        int bluish = 0, warm = 0;
        for (int y = 460; y < 540; ++y) {
            for (int x = 240; x < 360; ++x) {
                Color p = app.PixelAt(x, y);
                if (p.b > p.r + 0.1f) ++bluish;
                if (p.r > p.b + 0.1f) ++warm;
            }
        }
        EXPECT_GT(c.blue ? bluish : warm, 5000) << c.theme;
        EXPECT_LT(c.blue ? warm : bluish, 1500) << c.theme;
        card->Destroy();
        Frame();
    }
}

TEST_F(CardFactoryTest, EveryThemeOfTheTableHasItsOwnPatternAndUnknownThemesAWesternBack) {
    std::set<CardBackPainter::Pattern> patterns;
    for (const auto& theme : ThemeTable::Themes()) patterns.insert(CardBackPainter::PatternForTheme(theme.Id()));
    EXPECT_EQ(patterns.size(), std::min<std::size_t>(4, ThemeTable::Themes().size()));
    EXPECT_EQ(CardBackPainter::PatternForTheme("Homemade"), CardBackPainter::PatternForTheme("Homemade"));

    // A stored theme that the table does not know gets the default theme's back.
    Vantrel::SettingsAccessLayer::UpdateTheme("Homemade");
    EXPECT_EQ(ThemeCardBack::ServedTheme(), "Homemade");
    CardController* card = MakeCard("2C", {300, 500, 0});
    card->HideCard();
    Frame();
    int warm = 0;
    for (int y = 460; y < 540; ++y) {
        for (int x = 240; x < 360; ++x) {
            Color p = app.PixelAt(x, y);
            warm += p.r > p.b + 0.1f;
        }
    }
    EXPECT_GT(warm, 5000);
}
