#pragma once
// GameDialogSet: the game scene's dialogs made from the dialogs' templates under one
// parent object: the game's introduction, the round-over notice, the score card, the
// game-over screen, the Contract introduction and round notice, the in-game menu, the
// forfeit question, the choice of a layoff's meld and the joker powerup's notice. It
// keeps the open ones in the order they opened, so that the back key closes the
// topmost first, the way its own close control would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_collection.h"
#include "engine/object_template.h"
#include "table/game_scene_dialogs.h"

namespace Engine {
class GameObject;
}

class GameDialogSet : public GameSceneDialogs {
public:
    /// Dialogs open as children of `parent`, for a game of `playerCount` seats.
    GameDialogSet(Engine::GameObject* parent, int playerCount);

    bool ShowGameIntro(Done done) override;
    void ShowContractIntro(Done done) override;
    void ShowContractRound(const BoardPtr& board, Done done) override;
    void ShowRoundOver(Done done) override;
    void ShowScoreCard(const BoardPtr& board, Done done) override;
    void ShowGameOver(const BoardPtr& board, Done done) override;
    void ShowGameMenu(Done returnToMain, Done forfeitSelected) override;
    void ShowForfeitQuestion(std::function<void(bool forfeit)> answered) override;
    bool ShowLayoffChoice(const std::vector<MeldPtr>& melds, std::function<void(const MeldPtr&)> chosen) override;
    std::optional<Engine::Vector2> LayoffChoicePoint(int meldId) const override;
    void ShowJokerIntro(Done done) override;
    bool AnyOpen() const override { return !open.empty(); }
    /// The whole discard pile, bottom to top, for the person to look through (the pile
    /// itself shows only its top cards, and a tap on it draws in the person's turn).
    void ShowDiscardPile(const CardLibrary::CardCollection& pile);
    bool CloseTopmost() override;

    /// The names of the open dialogs' objects, bottom first.
    std::vector<std::string> OpenNames() const;

private:
    struct OpenDialog {
        Engine::GameObject* root;
        /// What the back key does to it.
        std::function<void()> close;
    };

    /// Makes a dialog from `dialogTemplate` and keeps it as the topmost.
    Engine::GameObject* Open(const Engine::ObjectTemplate& dialogTemplate, std::function<void()> close);
    /// Destroys the dialog (its completion has been raised) and forgets it.
    void Finish(Engine::GameObject* root);

    Engine::GameObject* parent;
    int playerCount;
    std::vector<OpenDialog> open;
};
