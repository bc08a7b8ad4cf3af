/*
 * Fills a fan with views of a card collection and closes on the continue button. The template's
 * builder wires the fan, the card box and the button; LoadCards then needs the first two, so it is
 * called on a dialog made from the template.
 */
#include "dialogs/discard_inspect_alert.h"

#include "dialogs/dialog_look.h"
#include "dialogs/notice_layouts.h"
#include "engine/game_object.h"
#include "widgets/dialog_template.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"

void DiscardInspectAlert::LoadCards(const CardLibrary::CardCollection& cards) {
    if (!cardFan || !cardBoxTransform) return;
    for (const auto& card : cards.Cards()) {
        // A card for which the factory gives no view is skipped, and the rest still show in order.
        CardController* view = CardFactory::controllerForCard(card, cardBoxTransform);
        if (!view) continue;
        // The view is made under the card box, so the fan's local position fits it only because
        // the fan has the same parent.
        view->Object()->SetLocalPosition(cardFan->Object()->LocalPosition());
        view->RevealCard();
        view->SetUserInteractionEnabled(false);
        cardFan->Add(view);
    }
    // Laid out once, after the last card has been added, rather than after each one.
    cardFan->RearrangeCards(false);
}

void DiscardInspectAlert::ContinueSelected() {
    Close();
}

Engine::ObjectTemplate DiscardInspectAlert::Template() {
    using DiscardInspectLayout::Id;
    return DialogTemplate::Make<DiscardInspectAlert, Id>(
        "DiscardInspectAlert", DiscardInspectLayout::kTable,
        [](DiscardInspectAlert& alert, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(DiscardInspectLayout::kTable, objects);
            DialogLook::AddFan(objects[Id::Fan], DiscardInspectLayout::kCardScale, DiscardInspectLayout::kCardSpacing);
            // AddFan has to run first: this lookup finds the controller on the object it has just
            // prepared.
            alert.cardFan = objects[Id::Fan]->GetComponent<CardFanController>();
            alert.cardBoxTransform = objects[Id::CardBox];
            objects.Button(Id::ContinueButton)->OnClick().Add([&alert] { alert.ContinueSelected(); });
        });
}
