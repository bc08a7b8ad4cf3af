#pragma once
// InstructionsDialog: the rules of the game in four tabs (overview, game play, scoring,
// credits), each a page of text that scrolls in its view. Showing a tab marks it,
// replaces the page, sizes the content to the page (at least the view's height) and
// scrolls to the top. The close button leaves with the Pop; the back key closes at
// once. Raises DialogDone once it has closed.
#include <vector>

#include "engine/object_template.h"
#include "shell/instructions_text.h"
#include "widgets/simple_dialog.h"

namespace Engine {
class GameObject;
class ScrollView;
}  // namespace Engine

class InstructionsDialog : public SimpleDialog {
public:
    static Engine::ObjectTemplate Template();

    // Template values.
    std::vector<Engine::GameObject*> selectedImages;  // one mark per tab
    Engine::ScrollView* scrollRect = nullptr;
    Engine::GameObject* contentPage = nullptr;

    void OverviewSelected() { ShowTab(InstructionsType::Overview); }
    void GamePlaySelected() { ShowTab(InstructionsType::GamePlay); }
    void ScoringSelected() { ShowTab(InstructionsType::Scoring); }
    void CreditsSelected() { ShowTab(InstructionsType::Credits); }
    void BackKeyPressed() override { FinishAtOnce(); }

    InstructionsType ShownTab() const { return shown; }
    /// The page made for the tab shown.
    Engine::GameObject* ActivePage() const { return activePage; }

    void Start() override;

private:
    void ShowTab(InstructionsType type);

    Engine::GameObject* activePage = nullptr;
    float initialSize = 0;
    InstructionsType shown = InstructionsType::Overview;
};
