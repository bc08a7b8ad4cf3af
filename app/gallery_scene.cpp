#include "gallery_scene.h"

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "services/sound_manager.h"

namespace {
// The back key (Escape on a keyboard) closes the gallery.
class CloseOnBackKey : public Engine::Component {
public:
    void Update() override {
        if (Engine::Input::BackKeyPressed()) {
            if (auto* app = Engine::App::Current()) app->Quit();
        }
    }
};
}  // namespace

void GalleryScene::Register(Engine::SceneManager& scenes) { scenes.RegisterScene(kSceneName, [] { Build(); }); }

void GalleryScene::Build() {
    // The sounds are made now rather than at the first tap, which would stall a frame.
    SoundManager::Initialize();
    Engine::GameObject* canvas = Engine::GameObject::Create("Gallery");
    canvas->AddComponent<Engine::Canvas>()->SetMatchMode(Engine::Canvas::ScreenMatchMode::Expand);
    canvas->AddComponent<CloseOnBackKey>();
    GallerySections::Context context{canvas, BuildLayout(GalleryLayout::kTable, canvas)};
    GallerySections::BuildShadows(context);
    GallerySections::BuildSoundButtons(context);
    GallerySections::BuildPieChart(context);
    GallerySections::BuildParty(context);
    GallerySections::BuildCardFan(context);
    GallerySections::BuildDialogAndNotice(context);
}
