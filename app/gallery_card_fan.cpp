// The card fan: cards of all four suits and the jokers, made by the card factory and
// laid out around the centre by a card fan; each can be dragged to another place.
#include <array>

#include "cards/playing_card.h"
#include "effects/hover_behavior.h"
#include "engine/game_object.h"
#include "gallery_card_drag.h"
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"

namespace GallerySections {
namespace {
// Every suit with an ace, a court card and number cards, then the deck's two jokers
// and the powerup joker.
constexpr std::array<const char*, 13> kCards = {"AH", "KH", "7H", "QS", "9S", "JD", "10D",
                                                "3D", "KC", "8C", "0J", "1J", "2J"};
constexpr float kHoverScale = 1.06f;
}  // namespace

void BuildCardFan(const Context& context) {
    using namespace GalleryLayout;
    Engine::GameObject::Create("CardFactory", context.canvas)->AddComponent<CardFactory>();
    Engine::GameObject* playArea = context.objects[Id::PlayArea];
    auto* fan = context.objects[Id::Fan]->AddComponent<CardFanController>();
    fan->alignment = CardAlignment::Center;
    fan->spacing = kFanSpacing;
    fan->cardSpeed = 0.35f;

    for (const char* text : kCards) {
        CardController* card = CardFactory::controllerForCard(CardLibrary::PlayingCard::FromString(text), playArea);
        if (!card) continue;
        card->RevealCard();
        card->Object()->AddComponent<GalleryCardDrag>(fan);
        card->SetHilightOnHover(true);
        if (auto* hover = card->Object()->GetComponent<HoverBehavior>()) hover->hoverScale = kHoverScale;
        fan->Add(card);
    }
    fan->RearrangeCards(false);
}

}  // namespace GallerySections
