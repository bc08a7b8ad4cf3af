#pragma once
// DifficultyMenuCard: the card of one difficulty of the computer players in the
// difficulty picker: its name and stars, and the person's results against it in one
// mode (a bar of the win share with the victories and losses), or a note while never
// played; a mark shows the difficulty chosen for new games. It keeps its numbers
// current while it is active (PlayerExperienceUpdated); taps go out through
// MainMenuCard::EventHandler.
#include <vector>

#include "engine/object_template.h"
#include "engine/picture.h"
#include "menu/main_menu_card.h"
#include "platform/subscription.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace Engine

class DifficultyMenuCard : public MainMenuCard {
public:
    /// The template of a card (DifficultyOptionsLayout::kCardTable); Easy in Standard
    /// until UpdateGameMode says otherwise.
    static Engine::ObjectTemplate Template();
    /// "Easy", "Medium", "Hard", "Expert".
    static const char* DifficultyName(Vantrel::Difficulty difficulty);

    // Template values; pictures by difficulty (index = Difficulty).
    Engine::Image* baseImage = nullptr;
    std::vector<Engine::PicturePtr> playSprites;
    /// The faces of the chosen difficulty's card.
    std::vector<Engine::PicturePtr> chosenSprites;
    Engine::GameObject* neverPlayedLayer = nullptr;
    Engine::GameObject* gameStatsLayer = nullptr;
    Engine::Image* difficultyImage = nullptr;
    std::vector<Engine::PicturePtr> difficultySprites;
    /// Scaled horizontally to the win share.
    Engine::GameObject* winBarTransform = nullptr;
    Engine::TextLabel* wonLabel = nullptr;
    Engine::TextLabel* lostLabel = nullptr;
    Engine::TextLabel* nameLabel = nullptr;
    Engine::GameObject* chosenMark = nullptr;
    Vantrel::GameMode gameVariant = Vantrel::GameMode::Standard;

    Vantrel::Difficulty Difficulty() const { return difficulty; }
    bool Chosen() const { return chosen; }
    /// Takes the mode and difficulty, shows the difficulty's name and stars and reloads.
    void UpdateGameMode(Vantrel::GameMode mode, Vantrel::Difficulty diff);
    /// Marks the card as the difficulty chosen for new games, or not.
    void SetChosen(bool value);
    /// Reads victories, losses and games of the mode at the difficulty and shows them.
    void ReloadStatistics();

    void Start() override;
    void OnDisable() override;

private:
    void ShowBase();

    Vantrel::Difficulty difficulty = Vantrel::Difficulty::Easy;
    bool chosen = false;
    Platform::Subscription experienceUpdates;
};
