#pragma once
// GameVariantMenuCard: the card of one game mode on the main menu. It shows the mode's
// name and picture and one of three layers: the person's victories and losses in the
// mode (summed over the difficulties), a note while the mode was never played, or,
// when the saved game is an unfinished game of this mode, the game to resume. It keeps
// its numbers current while it is active (PlayerExperienceUpdated). A tap is reported
// through MainMenuCard::EventHandler; IsResume() tells the owner what it stands for.
#include <memory>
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
namespace Vantrel {
class RummyBoard;
}

class GameVariantMenuCard : public MainMenuCard {
public:
    /// A card of `mode` under `parent` at `centre`, built from GameVariantCardLayout;
    /// UpdateGameVariant(mode) has run.
    static GameVariantMenuCard* Make(Engine::GameObject* parent, Engine::Vector2 centre, Vantrel::GameMode mode);
    /// The template of a card (of Standard until UpdateGameVariant says otherwise).
    static Engine::ObjectTemplate Template();
    /// The line under the name: who plays and how a game is won.
    static const char* ModeSubtitle(Vantrel::GameMode mode);

    // Template values: pictures by mode (index = GameMode), the layers and labels.
    Vantrel::GameMode gameVariant = Vantrel::GameMode::Standard;
    Engine::Image* baseImage = nullptr;
    std::vector<Engine::PicturePtr> baseSprites;
    Engine::Image* gameTypeImage = nullptr;
    std::vector<Engine::PicturePtr> gameTypeSprites;
    Engine::GameObject* resumeLayer = nullptr;
    Engine::GameObject* neverPlayedLayer = nullptr;
    Engine::GameObject* gameStatsLayer = nullptr;
    Engine::TextLabel* opponentLabel = nullptr;
    Engine::TextLabel* playerLabel = nullptr;
    Engine::TextLabel* wonLabel = nullptr;
    Engine::TextLabel* lostLabel = nullptr;
    Engine::TextLabel* titleLabel = nullptr;
    Engine::TextLabel* subtitleLabel = nullptr;
    Engine::TextLabel* actionCaption = nullptr;
    /// The resume view's banner: the saved game's scores, the person's first.
    Engine::TextLabel* savedGameLabel = nullptr;

    /// Takes the mode; shows the saved game when it is an unfinished game of this mode,
    /// else the mode's results.
    void UpdateGameVariant(Vantrel::GameMode mode);
    /// Shows `board` as the game to resume, with its scores on the banner.
    void LoadSavedGame(const Vantrel::RummyBoard& board);
    /// Shows the mode's results or the never-played note (nothing in the resume view).
    void ReloadStatistics();
    /// Victories, losses or games of the card's mode, summed over the four difficulties.
    int GetStatistic(Vantrel::StatisticType type) const;
    bool IsResume() const { return isResume; }

    void Start() override;
    void OnDisable() override;

private:
    void ShowPictures();

    bool isResume = false;
    Platform::Subscription experienceUpdates;
};
