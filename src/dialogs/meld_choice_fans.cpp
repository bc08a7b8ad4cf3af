/*
 * Makes face-up card views for each choice and hands them to that choice's fan. Bind has to run
 * first: until then there are no fans, and Show and Clear do nothing.
 */
#include "dialogs/meld_choice_fans.h"

#include "engine/game_object.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"

void MeldChoiceFans::Bind(const std::vector<Engine::GameObject*>& anchors) {
    if (bound) return;
    bound = true;
    for (Engine::GameObject* anchor : anchors) {
        CardFanController* fan = anchor ? anchor->GetComponent<CardFanController>() : nullptr;
        if (anchor && !fan) fan = anchor->AddComponent<CardFanController>();
        // A null anchor still adds a null entry, so fan indexes keep matching anchor indexes.
        fans.push_back(fan);
    }
}

void MeldChoiceFans::Clear() {
    for (CardFanController* fan : fans) {
        if (fan) fan->Clear();
    }
}

void MeldChoiceFans::Show(std::size_t index, const CardLibrary::CardCollection& cards) {
    CardFanController* fan = Fan(index);
    if (!fan) return;
    for (const auto& card : cards.Cards()) {
        CardController* view = CardFactory::controllerForCard(card, fan->Object()->Parent());
        if (!view) continue;
        view->RevealCard();
        view->SetUserInteractionEnabled(false);
        // The view and the fan share a parent, so the local position can be copied as it is.
        view->Object()->SetLocalPosition(fan->Object()->LocalPosition());
        fan->Add(view);
    }
    fan->RearrangeCards(false);
}
