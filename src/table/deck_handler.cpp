/*
 * Shows a pile as a small stack of overlapping pictures that is rebuilt from scratch at each
 * refresh. Enabling prepares the tilts and then draws; later changes go through ModifyDeck or a
 * direct RefreshDeck. The tilts are kept between refreshes, so a card position keeps its angle
 * while the pile grows or shrinks.
 */
#include "table/deck_handler.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "platform/random.h"
#include "table/card_factory.h"

using Engine::GameObject;

namespace {
// The shadow: the back in black at alpha 125 of 255.
const Engine::Color SHADOW_COLOR = Engine::Color::FromBytes(0, 0, 0, 125);
}  // namespace

void DeckHandler::OnEnable() {
    // Tilts come first because RefreshDeck reads them. They are rolled only here, so later changes
    // to maxPileSize or messyDeck reach them at the next enable.
    PrepareTilts();
    RefreshDeck();
}

void DeckHandler::PrepareTilts() {
    messyRotations.clear();
    for (int i = 0; i < maxPileSize; ++i) {
        float sign = i % 2 == 0 ? -1.f : 1.f;
        messyRotations.push_back(sign * static_cast<float>(Platform::Random::Range(0, messyDeck)));
    }
}

void DeckHandler::ModifyDeck(int n) {
    if (pileSize <= 0 || pileSize > deckSize) return;
    pileSize += n;
    RefreshDeck();
}

std::vector<GameObject*> DeckHandler::Pictures() const {
    std::vector<GameObject*> live;
    for (const auto& handle : pictures) {
        // The handles are weak: pictures already gone or marked destroyed are skipped, and the
        // order is kept.
        if (auto object = handle.lock(); object && !object->IsDestroyed()) live.push_back(object.get());
    }
    return live;
}

GameObject* DeckHandler::AddPicture(const char* name, const Engine::PicturePtr& back) {
    GameObject* picture = GameObject::Create(name, Object());
    auto* image = picture->AddComponent<Engine::Image>(back);
    image->SetRaycastTarget(false);
    image->SetNativeSize();
    picture->SetLocalScale(Engine::Vector3::One());
    pictures.push_back(picture->Handle());
    return picture;
}

void DeckHandler::RefreshDeck() {
    deckPosition = {0, 0};
    // Must run before the clear, since Pictures() finds the old objects through these handles.
    for (GameObject* picture : Pictures()) GameObject::Destroy(picture);
    pictures.clear();

    // deckSize is a float, so the fraction survives: 14 cards of 54 give 140 / 54 = 2.59, and the
    // loop below draws three.
    cardsToDisplay = deckSize > 0 ? pileSize * maxPileSize / deckSize : 0;
    if (pileSize > 0 && cardsToDisplay < 1) cardsToDisplay = 1;
    if (cardsToDisplay <= 0) return;

    Engine::PicturePtr back = cardBackImage;
    if (!back && CardFactory::Shared()) back = CardFactory::Shared()->spriteForCardBack();
    for (int i = 0; i < cardsToDisplay; ++i) {
        if (i == 0) {
            GameObject* shadow = AddPicture(SHADOW_NAME, back);
            shadow->GetComponent<Engine::Image>()->SetColor(SHADOW_COLOR);
            // Uses the fractional count: at 2.59 and a scale of 2 the shadow lies about 5.19 below
            // the first card.
            shadow->SetLocalPosition({deckPosition.x, deckPosition.y - cardsToDisplay * shadowScale, 0});
        }
        GameObject* card = AddPicture(CARD_NAME, back);
        // A pile over a full deck has more pictures than tilts: the extra ones lie straight.
        float tilt = i > 0 && i < static_cast<int>(messyRotations.size()) ? messyRotations[i] : 0;
        card->SetLocalEulerAngles({0, 0, tilt});
        card->SetLocalPosition(deckPosition);
        deckPosition += deckDirection;
    }
}
