#include "dialogs/discard_inspect_alert.h"

#include "engine/game_object.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"

void DiscardInspectAlert::LoadCards(const CardLibrary::CardCollection& cards) {
    if (!cardFan || !cardBoxTransform) return;
    for (const auto& card : cards.Cards()) {
        CardController* view = CardFactory::controllerForCard(card, cardBoxTransform);
        if (!view) continue;
        view->Object()->SetLocalPosition(cardFan->Object()->LocalPosition());
        view->RevealCard();
        view->SetUserInteractionEnabled(false);
        cardFan->Add(view);
    }
    cardFan->RearrangeCards(false);
}

void DiscardInspectAlert::ContinueSelected() {
    Close();
}
