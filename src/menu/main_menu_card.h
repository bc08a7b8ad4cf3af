#pragma once
// MainMenuCard: the base of every card of the main menu: a tappable card that plays
// ButtonTap and reports the tap with itself as the sender. The card's button is made
// quiet (it plays nothing of its own), so that CardTapped() plays the one tap sound.
#include "engine/component.h"
#include "engine/event.h"

namespace Engine {
class Button;
}

/// What a card of the menu stands for; a tag its template sets.
enum class MenuCardType { GameVariant = 0, Difficulty = 1 };

class MainMenuCard;
using MainMenuCardEventHandler = Engine::EventOf<MainMenuCard*>;

class MainMenuCard : public Engine::Component {
public:
    MenuCardType type = MenuCardType::GameVariant;
    /// Raised with the card on each tap.
    MainMenuCardEventHandler EventHandler;
    /// The card's button (its own object's), wired to CardTapped by Wire().
    Engine::Button* button = nullptr;

    /// Plays ButtonTap and raises EventHandler with this card.
    virtual void CardTapped();
    /// Connects the button to CardTapped().
    void Wire(Engine::Button* cardButton);
};
