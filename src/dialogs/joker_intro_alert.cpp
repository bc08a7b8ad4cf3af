/*
 * Introduces the joker powerup with a picture of the card and closes by timer or by tap. Start
 * launches a coroutine that waits and then calls Close, the same call the button makes. The
 * template's setup function makes the card and connects the button.
 */
#include "dialogs/joker_intro_alert.h"

#include <algorithm>
#include <memory>

#include "cards/playing_card.h"
#include "dialogs/dialog_look.h"
#include "dialogs/notice_layouts.h"
#include "engine/game_object.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "widgets/dialog_template.h"

void JokerIntroAlert::Start() { StartSequence(CloseLater()); }

Platform::Sequence JokerIntroAlert::CloseLater() {
    co_await Platform::WaitForSeconds(DISPLAY_SECONDS);
    Close();
}

void JokerIntroAlert::ContinueButtonTapped() {
    Close();
}

Engine::ObjectTemplate JokerIntroAlert::Template() {
    using JokerIntroLayout::Id;
    return DialogTemplate::Make<JokerIntroAlert, Id>(
        "JokerIntroAlert", JokerIntroLayout::kTable, [](JokerIntroAlert& alert, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(JokerIntroLayout::kTable, objects);
            // The powerup's own joker, drawn by the card factory of the scene.
            auto joker = std::make_shared<CardLibrary::PlayingCard>(2, CardLibrary::PlayingCardSuit::Jokers);
            joker->SetCurrentState(CardLibrary::CardState::FaceUp);
            Engine::GameObject* place = objects[Id::Card];
            // Without a view from the factory the notice still works, only with its card box
            // empty.
            if (CardController* card = CardFactory::controllerForCard(joker, place)) {
                card->SetUserInteractionEnabled(false);
                // Fits the card to the box's height: a card 360 high in the 252 high box gets 0.7.
                // The lower bound of 1 prevents a division by zero.
                const float scale = place->Size().y / std::max(1.f, card->Object()->Size().y);
                card->Object()->SetLocalScale({scale, scale, 1});
            }
            objects.Button(Id::ContinueButton)->OnClick().Add([&alert] { alert.ContinueButtonTapped(); });
        });
}
