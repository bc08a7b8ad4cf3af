#include "menu/main_menu_scene.h"

#include "dialogs/dialog_look.h"
#include "dialogs/player_info_node.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "menu/difficulty_options.h"
#include "menu/game_in_progress_alert.h"
#include "menu/game_type_options.h"
#include "menu/main_menu_layout.h"
#include "menu/main_menu_script.h"
#include "menu/menu_background.h"
#include "menu/menu_pictures.h"
#include "shell/statistics_dialog.h"
#include "shell/theme_button.h"
#include "shell/themes_dialog.h"
#include "shell/ui_manager.h"
#include "widgets/widget_factory.h"

using Engine::GameObject;

void MainMenuScene::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(kSceneName, [] { Build(); });
    scenes.SetPreparation(kSceneName, Preparation);
    scenes.SetHeadStart(kSceneName, [] {
        // The background first: its decoding and fitting take the longest.
        MenuBackground::PrepareThemePicture();
        MenuPictures::PrepareModeFans();
    });
}

std::vector<Engine::SceneManager::PreparationStep> MainMenuScene::Preparation() {
    using Vantrel::Difficulty;
    using Vantrel::GameMode;
    std::vector<Engine::SceneManager::PreparationStep> steps;
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        steps.push_back([mode] { MenuPictures::ModeFan(mode); });
    }
    steps.push_back([] {
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
            MenuPictures::DifficultyStars(difficulty);
        }
    });
    // The background last: its worker (the head start) has had the most time by then, and
    // the first step shares its frame with the start of the store and the player data.
    steps.push_back([] { MenuBackground::ThemePicture(); });
    return steps;
}

MainMenuScript* MainMenuScene::Build() {
    using MainMenuLayout::Id;
    UIManager::Make();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>()->SetMatchMode(Engine::Canvas::ScreenMatchMode::Expand);
    GameObject* background = GameObject::Create("Background", canvas);
    background->SetSize({MainMenuLayout::kTable.Root().box.width, MainMenuLayout::kTable.Root().box.height});
    LayoutObjects<Id> objects = BuildLayout(MainMenuLayout::kTable, canvas);
    GameObject* menu = objects.Root();
    // The header follows a theme chosen over the menu, as the table's does.
    GameObject* header = PlayerInfoNode::Make(objects[Id::Header], {0, 0}, true)->Object();
    header->AddComponent<ThemeButton>()->role = ThemeButton::Role::Panel;
    header->FindChild("Bar")->AddComponent<ThemeButton>()->role = ThemeButton::Role::Track;
    DialogLook::Bold(objects.Label(Id::Logo));
    DialogLook::Bold(objects.Caption(Id::StatisticsButton));
    DialogLook::Bold(objects.Caption(Id::ThemesButton));

    // Dialogs lie above everything else of the scene.
    GameObject* dialogLayer = GameObject::Create("Dialogs", canvas);

    auto* script = menu->AddComponent<MainMenuScript>();
    script->logoImage = objects[Id::Logo];
    script->firstTimeTemplate = GameTypeOptions::FirstTimeTemplate();
    script->stripTemplate = GameTypeOptions::StripTemplate();
    script->gameInProgressTemplate = GameInProgressAlert::Template();
    script->statisticsTemplate = StatisticsDialog::Template();
    script->themesTemplate = ThemesDialog::Template();
    script->scrollSuface = objects[Id::ScrollSurface];
    script->firstTimePlace = objects[Id::FirstTimePlace];
    script->loadingTransform = objects[Id::Loading];
    script->connectTransform = objects[Id::Connecting];
    script->difficultyTemplate = DifficultyOptions::Template();
    script->difficultyPlace = objects[Id::DifficultyPlace];
    script->dialogLayer = dialogLayer;
    objects.OnClick(Id::StatisticsButton, [script] { script->StatisticsTapped(); });
    objects.OnClick(Id::ThemesButton, [script] { script->ThemesTapped(); });
    // The texts built here are rendered now, while the background's picture may still be
    // fitted on its worker, instead of in the menu's first frame; the background is then
    // taken, waiting for what is left of its fitting.
    std::vector<Engine::TextLabel*> labels;
    canvas->GetComponentsInChildren(labels, false);
    for (Engine::TextLabel* label : labels) label->Prepare();
    background->AddComponent<MenuBackground>();
    return script;
}
