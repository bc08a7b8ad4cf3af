/*
 * Builds the complete object tree of a game table in one pass and registers that build, with work
 * done ahead of it, for the two-player and three-player scenes. Build works from the bottom up:
 * canvas, theme surface, card factory and table first, then the players' panels and the person's
 * header, then the driver with the buttons that call it, and last the dialogs. The driver has to
 * exist before the buttons, because their callbacks capture its pointer. The panels are kept in
 * seat order, since the scene's controls later match them to the board by index.
 */
#include "shell/game_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/joker_button.h"
#include "dialogs/player_info.h"
#include "dialogs/player_info_node.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/settings_access_layer.h"
#include "shell/game_dialog_set.h"
#include "shell/game_scene_controls.h"
#include "shell/theme_button.h"
#include "shell/theme_manager.h"
#include "shell/ui_manager.h"
#include "table/card_art.h"
#include "table/card_factory.h"
#include "table/game_scene_script.h"
#include "table/game_table_builder.h"
#include "table/game_table_layout.h"
#include "table/game_view.h"
#include "widgets/palette.h"
#include "widgets/widget_factory.h"

using Engine::Box;
using Engine::GameObject;

namespace {

// The scene's own controls, right of the person's hand.
constexpr Box kHintButton{840, -300, 200, 70};
// Only a position, unlike the boxes around it: JokerButton::Make takes no size from here.
constexpr Engine::Vector2 kJokerButton{840, -430};
constexpr Box kJokerConfirmation{600, -300, 440, 250};
constexpr Box kJokerQuestion{0, 70, 400, 80};
// Inside the 440 wide panel this button runs from x -200 to -10 and the Cancel button from 10 to
// 200, which leaves 20 units between them and 20 to each edge.
constexpr Box kJokerConfirm{-105, -55, 190, 70};
constexpr Box kJokerCancel{105, -55, 190, 70};
constexpr Box kPileButton{-640, -135, 160, 50};
constexpr int kButtonTextSize = 32;

/// The panels of the table wear the theme's colours.
void WearTheme(GameObject* panel, ThemeButton::Role role = ThemeButton::Role::Panel) {
    // A null panel is skipped, so the result of a child lookup can be passed straight in.
    if (panel) panel->AddComponent<ThemeButton>()->role = role;
}

}  // namespace

// The lambdas fix the seat count of each scene name, and the driver pointer that Build returns is
// dropped here.
void GameScene::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(kTwoPlayerScene, [] { Build(2); });
    scenes.RegisterScene(kThreePlayerScene, [] { Build(3); });
    // Both scenes share one list of steps, as nothing in it depends on the number of players.
    for (const char* scene : {kTwoPlayerScene, kThreePlayerScene}) scenes.SetPreparation(scene, Preparation);
}

// The order of the steps matters: the background starts first so that it has the card painting's
// time to get ready, and it is finished last. With ten painting steps the list holds 11 entries,
// the decorations go in at index 5, after the background and four painting steps, and the finish
// makes 13. With no painting steps the index would be 0 and the decorations would come before the
// background.
std::vector<Engine::SceneManager::PreparationStep> GameScene::Preparation() {
    std::vector<Engine::SceneManager::PreparationStep> steps = {[] { ThemeManager::PrepareBackground(); }};
    // The four-colour setting is read while the list is made, not when a step runs, so all the
    // painting steps are for the same deck.
    for (auto& step : CardArt::PaintingSteps(Vantrel::SettingsAccessLayer::GetFourColourDeck())) {
        steps.push_back(std::move(step));
    }
    // The decorations' pictures are read halfway, among the card art's steps; the
    // background decoded and fitted meanwhile becomes a picture last (a few milliseconds
    // of the renderer's own work, which would otherwise fall in the build's frame).
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                 [] { ThemeManager::PrepareDecorations(); });
    steps.push_back([] { ThemeManager::FinishBackground(); });
    return steps;
}

// Three or more gives the three-player scene and anything lower, zero included, the two-player
// one, so the result is never null.
const char* GameScene::SceneForMode(int playerCount) { return playerCount >= 3 ? kThreePlayerScene : kTwoPlayerScene; }

// The mode is read from the game access layer and handed only to the panels, while the table, its
// layout and the dialogs follow playerCount. A caller therefore has to pass the count that belongs
// to the current mode, as SceneForMode does when it picks the scene.
GameSceneScript* GameScene::Build(int playerCount) {
    const Vantrel::GameMode mode = Vantrel::GameAccessLayer::GetCurrentGameMode();
    // A screen wider than 16:9 shows the whole table, with room at its sides.
    UIManager::Make();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>()->SetMatchMode(Engine::Canvas::ScreenMatchMode::Expand);
    // The chosen theme's surface and decorations lie under the whole table.
    ThemeManager* theme = ThemeManager::Place(canvas, ThemePosition::Game);
    GameObject::Create("CardFactory", canvas)->AddComponent<CardFactory>();
    GameObject* playArea = GameObject::Create("PlayArea", canvas);
    playArea->SetSize({GameTableLayout::kReferenceWidth, GameTableLayout::kReferenceHeight});
    GameView* view = GameTableBuilder::Build(playArea, playerCount);
    // The melding area's fill lets the surface through, but no still decoration.
    theme->KeepDecorationsClearOf(view->baseMeldImage);

    const GameTableLayout::TableLayout& layout = GameTableLayout::ForPlayers(playerCount);
    std::vector<PlayerInfo*> panels;
    // The index is the seat number: GameSceneControls names and lights panels by it, so the panels
    // must be added in the order of the seats.
    for (std::size_t index = 0; index < layout.seats.size(); ++index) {
        // The panel is laid out at its own size and scaled into the table's place for it.
        const Box place = layout.seats[index].panel;
        const Engine::Vector2 size = PlayerInfo::LaidOutSize();
        // The smaller ratio keeps the panel's proportions and fits it in both directions. A panel
        // of 400 by 200 in a place of 300 by 100 has the ratios 0.75 and 0.5, so it is scaled by
        // 0.5 to 200 by 100.
        const float scale = std::min(place.width / size.x, place.height / size.y);
        GameObject* holder = GameObject::Create("Panel" + std::to_string(index), playArea);
        holder->SetLocalPosition({place.centerX, place.centerY, 0});
        holder->SetLocalScale({scale, scale, 1});
        // The panel sits at the origin of its holder, because the holder carries both the position
        // and the scale.
        PlayerInfo* panel = PlayerInfo::Make(holder, {0, 0}, mode);
        WearTheme(panel->Object()->FindInChildren("Background"));
        panels.push_back(panel);
        // The view and the scene's controls each keep their own list of the same panels.
        view->playerInfo.push_back(panel);
    }
    GameObject* header = GameObject::Create("PersonHeader", playArea);
    header->SetLocalPosition({kHeaderCentre.x, kHeaderCentre.y, 0});
    GameObject* personHeader = PlayerInfoNode::Make(header, {0, 0}, true)->Object();
    WearTheme(personHeader);
    WearTheme(personHeader->FindChild("Bar"), ThemeButton::Role::Track);

    GameObject* sceneObject = GameObject::Create("GameSceneScript", canvas);
    // The button callbacks below capture this raw pointer. The driver and the buttons hang under
    // the same canvas.
    auto* driver = sceneObject->AddComponent<GameSceneScript>();
    driver->gameViewTransform = view->Object();

    // The scene's buttons. The driver plays ButtonTap itself, so they make no sound.
    WidgetFactory::MakeButton("MenuButton", playArea, layout.menuButton, "Menu", kButtonTextSize, Palette::kMainButton,
                              [driver] { driver->MenuButtonTapped(); }, false);
    Engine::Button* hint = WidgetFactory::MakeButton("HintButton", playArea, kHintButton, "Hint", kButtonTextSize,
                                                     Palette::kMainButton, [driver] { driver->HintButtonTapped(); }, false);
    // JokerButtonTapped is one step of three: adding the joker or calling it off has its own
    // driver method, reached from the confirmation panel below.
    JokerButton* joker = JokerButton::Make(playArea, kJokerButton, [driver] { driver->JokerButtonTapped(); });

    GameObject* confirmation = WidgetFactory::MakePanel("JokerConfirmation", playArea, kJokerConfirmation,
                                                        DialogLook::kFelt);
    WearTheme(confirmation);
    WidgetFactory::MakeLabel("Question", confirmation, "Add a joker to your hand?", DialogLook::kSmallSize,
                             kJokerQuestion, DialogLook::kText, true);
    WidgetFactory::MakeButton("ConfirmJokerButton", confirmation, kJokerConfirm, "Add", kButtonTextSize,
                              Palette::kMainButton, [driver] { driver->ConfirmJokerTapped(); }, false);
    WidgetFactory::MakeButton("CancelJokerButton", confirmation, kJokerCancel, "Cancel", kButtonTextSize,
                              Palette::kMainButton, [driver] { driver->CancelJokerTapped(); }, false);
    // The field receives the whole confirmation panel, not just its Cancel button, so showing or
    // hiding it takes the question and both buttons along.
    driver->jokerCancelButton = confirmation;

    auto* controls = sceneObject->AddComponent<GameSceneControls>();
    controls->driver = driver;
    controls->hintButton = hint;
    // The controls switch the whole object on and off, so they get the object and not the
    // JokerButton component.
    controls->jokerButton = joker->Object();
    controls->panels = panels;

    // Dialogs lie above everything else of the scene.
    GameObject* dialogLayer = GameObject::Create("Dialogs", canvas);
    // The driver takes a share of the set below, and that share keeps the dialogs alive once Build
    // returns and this local one ends.
    auto dialogs = std::make_shared<GameDialogSet>(dialogLayer, playerCount);
    driver->dialogs = dialogs;
    // A weak pointer keeps the button's callback from prolonging the life of the dialog set.
    std::weak_ptr<GameDialogSet> pileDialogs = dialogs;
    // This tap runs no driver method that would play the sound, so the sound argument stays at its
    // default.
    WidgetFactory::MakeButton("PileButton", playArea, kPileButton, "Pile", kButtonTextSize, Palette::kMainButton,
                              [driver, pileDialogs] {
                                  auto set = pileDialogs.lock();
                                  // The tap does nothing once the dialog set is gone, before a
                                  // board or its discard pile exists, or while another dialog is
                                  // open.
                                  if (set && driver->Board() && driver->Board()->DiscardPile() && !set->AnyOpen()) {
                                      set->ShowDiscardPile(*driver->Board()->DiscardPile());
                                  }
                              });
    return driver;
}
