/*
 * Joins card objects to a meld's fan and keeps the fan's order, the score and the double marker in
 * line with the meld's data. The view reads and sorts the meld but does not add or remove its
 * cards; the caller does that, before AddCards if the new cards are to count.
 */
#include "table/meld_view.h"

#include "engine/game_object.h"
#include "engine/text_label.h"
#include "engine/tween.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"

void MeldView::Start() {
    if (!meld || !cardFan || cardFan->Count() == 0) {
        if (scoreImage) scoreImage->SetActive(false);
    }
}

void MeldView::AddCards(const std::vector<CardController*>& cards, bool animated) {
    if (!cardFan || !cardSurface) return;
    for (CardController* card : cards) {
        if (!card) continue;
        Engine::GameObject* object = card->Object();
        // The flight aims at a point in the play area's coordinates; left running after the change
        // of parent, it would pull the card off the surface's origin.
        Engine::TweenManager::Current().CancelAll(object);
        object->SetParent(cardSurface);
        object->SetLocalPosition({0, 0, 0});
        card->BringToFront();
        cardFan->Add(card);
    }
    if (meld) {
        // The meld is sorted first because the fan copies its order.
        meld->SortMeld();
        cardFan->SortFromCollection(*meld, animated);
    } else {
        cardFan->RearrangeCards(animated);
    }
    if (doubleImage) doubleImage->SetActive(meld && meld->Multiplier() > 1);
    RefreshScore();
}

void MeldView::RemoveCard(CardController* card, bool animated) {
    if (!cardFan) return;
    cardFan->Remove(card);
    cardFan->RearrangeCards(animated);
    RefreshScore();
}

void MeldView::RefreshScore() {
    if (!scoreImage) return;
    const int value = meld ? meld->ComputeMeldValueForPlayer(Vantrel::PlayerId::One) : 0;
    const bool shown = value > 0 && variant != Vantrel::GameMode::Contract;
    if (shown && scoreLabel) scoreLabel->SetText(std::to_string(value));
    scoreImage->SetActive(shown);
}

CardController* MeldView::ControllerForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    return cardFan ? cardFan->ControllerForCard(card) : nullptr;
}

CardLibrary::Rectangle MeldView::ComputeFrame() const {
    Engine::Vector3 position = Object()->LocalPosition();
    Engine::Vector2 size = Object()->Size();
    // The position is the centre: a view at (100, 50) of size 80 by 60 gives a frame starting at
    // (60, 20).
    return {position.x - size.x / 2.0, position.y - size.y / 2.0, size.x, size.y};
}

bool MeldView::ContainsPoint(Engine::Vector2 point) const { return ComputeFrame().ContainsPoint(point.x, point.y); }

void MeldView::FitFan() {
    if (cardFan) cardFan->Object()->SetSize(Object()->Size());
}

void MeldView::RearrangeCards(bool animated) {
    // The fan needs its new size before it spreads the cards.
    FitFan();
    if (cardFan) cardFan->RearrangeCards(animated);
}
