#pragma once
// GameTypeOptions: the strip of mode cards of the main menu, and (with isFirstTime) the
// first-time screen, which has no cards but the buttons to play the tutorial or skip it.
// The strip holds a card for Standard and one for ThreePlayers, ThreePlayers first when
// it is the unfinished saved game; beside the strip sits the Contract card. A tap on a
// card locks every button of the screen and raises ResumeGame (the card shows the game
// to resume) or GameModeSelected with the card's mode. A swipe on the strip ends with
// the strip snapping to whichever end it is nearer.
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object_template.h"
#include "platform/subscription.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
class ScrollView;
}  // namespace Engine
class GameVariantMenuCard;
class MainMenuCard;

class GameTypeOptions : public Engine::Component {
public:
    /// The strip's template (GameTypeOptionsLayout::kStripTable).
    static Engine::ObjectTemplate StripTemplate();
    /// The first-time screen's template (GameTypeOptionsLayout::kFirstTimeTable).
    static Engine::ObjectTemplate FirstTimeTemplate();

    /// A released strip first glides until it is this slow (content units per second).
    static constexpr float SNAP_VELOCITY = 250;
    /// The longest snap, in seconds; a shorter way takes half a second per whole strip.
    static constexpr float SNAP_SECONDS = 0.2f;

    Engine::Event ResumeGame;
    Engine::EventOf<Vantrel::GameMode> GameModeSelected;
    Engine::Event SkipTutorial;

    // Template values.
    bool isFirstTime = false;
    Engine::GameObject* contentTransform = nullptr;
    Engine::ScrollView* scrollRect = nullptr;
    Engine::ObjectTemplate gameMenuCard;
    /// Where the Contract card goes (none on the first-time screen).
    Engine::GameObject* contractSlot = nullptr;

    /// The cards of the strip, in strip order.
    const std::vector<MainMenuCard*>& MainMenuCards() const { return mainMenuCards; }
    /// The Contract card beside the strip, or null.
    GameVariantMenuCard* ContractCard() const { return contractCard; }

    /// Makes the strip's cards (and the Contract card) from gameMenuCard.
    void LoadMenuCards();
    /// Destroys the cards and makes them anew.
    void ReloadMenuCards();
    /// A card was tapped: locks the buttons, then resumes or chooses the mode.
    void GameModeTapped(Vantrel::GameMode variant, GameVariantMenuCard* card);
    /// The first-time screen's buttons.
    void RegularModeTapped();
    void SkipTutorialTapped();
    /// A drag on the strip was released: snap once it has slowed down.
    void OnEndDrag();
    /// Glides the strip to the nearer end: a timed sequence.
    Platform::Sequence SnapRect();
    /// Makes every button of the screen non-interactive.
    void DisableButtons();

    void Start() override;

private:
    GameVariantMenuCard* MakeCard(Vantrel::GameMode mode, Engine::GameObject* parent);

    std::vector<MainMenuCard*> mainMenuCards;
    GameVariantMenuCard* contractCard = nullptr;
    std::vector<Platform::Subscription> cardTaps;
    Platform::Subscription dragEnded;
};
