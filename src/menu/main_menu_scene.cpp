#include "menu/main_menu_scene.h"

#include "dialogs/dialog_look.h"
#include "dialogs/player_info_node.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "menu/difficulty_options.h"
#include "menu/game_in_progress_alert.h"
#include "menu/game_type_options.h"
#include "menu/main_menu_layout.h"
#include "menu/main_menu_script.h"
#include "services/settings_access_layer.h"
#include "services/theme_configuration.h"
#include "services/theme_table.h"
#include "shell/statistics_dialog.h"
#include "shell/themes_dialog.h"
#include "shell/ui_manager.h"
#include "widgets/widget_factory.h"

using Engine::GameObject;

namespace {

// The current theme's background picture over the whole canvas; none (the app's felt
// colour shows) when the theme has no picture.
void AddBackground(GameObject* canvas) {
    const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(Vantrel::SettingsAccessLayer::GetTheme());
    const auto path = theme ? theme->GetImagePath("background") : std::nullopt;
    Engine::PicturePtr picture = path ? Engine::Assets::LoadPicture(*path) : nullptr;
    if (!picture) return;
    GameObject* background = GameObject::Create("Background", canvas);
    background->SetSize({1920, 1080});
    background->AddComponent<Engine::Image>(picture)->SetRaycastTarget(false);
}

}  // namespace

void MainMenuScene::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(kSceneName, [] { Build(); });
}

MainMenuScript* MainMenuScene::Build() {
    using MainMenuLayout::Id;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<UIManager>();
    AddBackground(canvas);
    LayoutObjects<Id> objects = BuildLayout(MainMenuLayout::kTable, canvas);
    GameObject* menu = objects.Root();
    PlayerInfoNode::Make(objects[Id::Header], {0, 0}, true);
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
    return script;
}
