#pragma once
// GameOverScene: the score card at the end of the game, with the result picture, the
// sound of winning or losing, and the experience earned. Loading it records the result
// (the game-over count, the online winnings, and the experience unless the board has
// recorded it at the end of the game already). Once it has come in it
// shows the experience; when the level stayed, its continue button appears at once;
// when the level rose, the level bar plays its level-up and the level-up notice opens,
// and its close brings the continue button, so the screen always has a way out. The
// continue button raises DialogDone at once (no exit animation, no sound).
#include <memory>
#include <vector>

#include "dialogs/score_card_scene.h"
#include "engine/object_template.h"
#include "engine/picture.h"
#include "platform/subscription.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
class PlayerInfoNode;
class LevelUpAlert;

class GameOverScene : public ScoreCardScene {
public:
    /// The counter of game-over screens in the key-value store, and the flag the third
    /// one sets when it is a win of a player without a Facebook account.
    static constexpr const char* GAME_OVER_COUNT_KEY = "GameOver.Count";
    static constexpr const char* FACEBOOK_ENABLE_FLAG = "GameOver.DisplayedFacebookEnable";
    static constexpr int FACEBOOK_ENABLE_GAME = 3;

    /// Pictures of the result, by index.
    enum ResultImage : std::size_t { LOST = 0, WON = 1, LOST_TO_THIRD = 2 };

    // Template values. The two result panels are made hidden; loading shows them.
    Engine::GameObject* winnerTransform = nullptr;
    Engine::GameObject* gameOverTransform = nullptr;
    Engine::GameObject* continueButton = nullptr;
    /// The object whose picture shows the result.
    Engine::GameObject* wonImage = nullptr;
    std::vector<Engine::PicturePtr> gameOverImages;
    Engine::TextLabel* xpLabel = nullptr;
    /// The result in words ("You win!"); may be absent.
    Engine::TextLabel* resultLabel = nullptr;
    /// The person's level bar; may be absent.
    PlayerInfoNode* playerHeader = nullptr;
    /// The level-up notice opened over the screen when the level rose.
    Engine::ObjectTemplate levelUpTemplate;

    /// The picture of a result at the size the screen shows it: painted the first time
    /// it is asked for and kept with the app's resources. The screen's first frame
    /// paints those not asked for yet (some milliseconds each), so its owner asks for
    /// them ahead on quiet frames.
    static Engine::PicturePtr ResultPicture(ResultImage image);
    /// Whether ResultPicture(image) answers without painting.
    static bool IsResultPicturePainted(ResultImage image);
    static constexpr ResultImage kResultImages[] = {LOST, WON, LOST_TO_THIRD};

    /// The template of the screen with a column per player (2 or 3).
    static Engine::ObjectTemplate Template(int playerCount);
    void LoadGameProgress(const std::shared_ptr<Vantrel::RummyBoard>& board) override;
    void ContinueTapped() override;
    /// Shows the experience earned and offers the way on (see the class comment).
    void RecordExperience();

    bool IsTutorial() const { return isTutorial; }
    int PreviousLevel() const { return previousLevel; }
    int XpEarned() const { return xpEarned; }
    /// The open level-up notice, or null.
    LevelUpAlert* OpenLevelUpAlert() const;

    /// Waits for the end of its entry, which shows the experience.
    void Start() override;

private:
    void ShowLevelUp();
    void ShowContinue();

    bool isTutorial = false;
    int previousLevel = 0;
    int xpEarned = 0;
    bool experienceShown = false;
    std::weak_ptr<Engine::GameObject> levelUpAlert;
    Platform::Subscription entered;
    Platform::Subscription levelUpDone;
};
