/*
 * Binds a button to the card, so that each click plays the sound before EventHandler is raised.
 */
#include "menu/main_menu_card.h"

#include "engine/button.h"
#include "services/sound_manager.h"

void MainMenuCard::CardTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    EventHandler.Invoke(this);
}

void MainMenuCard::Wire(Engine::Button* cardButton) {
    button = cardButton;
    if (button) button->OnClick().Add([this] { CardTapped(); });
}
