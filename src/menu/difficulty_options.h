#pragma once
// DifficultyOptions: the picker of the computer players' difficulty on the main menu:
// four difficulty cards, Easy to Expert, with the person's results against each in one
// mode (whose name and picture it shows), the difficulty chosen for new games marked.
// Choosing a card locks the picker's buttons, stores the card's difficulty as the
// default of new configurations and raises StartGame with the picker; the owner
// decides what follows (the main menu shows the choice and unlocks the picker by
// UpdateGameMode). The cards are made once: UpdateGameMode only updates them.
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object_template.h"
#include "engine/picture.h"
#include "platform/subscription.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace Engine
class DifficultyMenuCard;
class DifficultyOptions;
class MainMenuCard;

using StartGameEventHandler = Engine::EventOf<DifficultyOptions*>;

class DifficultyOptions : public Engine::Component {
public:
    /// The picker's template (DifficultyOptionsLayout::kTable).
    static Engine::ObjectTemplate Template();

    // Template values; mode pictures by mode (index = GameMode).
    Engine::ObjectTemplate difficultyCard;
    Engine::GameObject* contentTransform = nullptr;
    Engine::Image* gameTypeImage = nullptr;
    std::vector<Engine::PicturePtr> gameTypeSprites;
    Engine::TextLabel* modeLabel = nullptr;
    /// Where each difficulty's card goes, Easy to Expert.
    std::vector<Engine::GameObject*> cardSlots;

    StartGameEventHandler StartGame;

    /// The cards, Easy to Expert (empty until InitializeCards).
    const std::vector<DifficultyMenuCard*>& DifficultyCards() const { return difficultyCards; }
    /// The difficulty the last choice stored (read from the store).
    static Vantrel::Difficulty StoredDifficulty();

    /// Makes the four cards, unless they are made already.
    void InitializeCards();
    /// Shows the mode's picture and results on every card, marks the stored difficulty
    /// and makes the cards tappable.
    void UpdateGameMode(Vantrel::GameMode mode);
    /// A card was chosen: lock, store its difficulty, raise StartGame.
    void DifficultySelected(DifficultyMenuCard* card);

private:
    void SetButtonsInteractable(bool value);

    std::vector<DifficultyMenuCard*> difficultyCards;
    std::vector<Platform::Subscription> cardTaps;
};
