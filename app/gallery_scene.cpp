#include "gallery_scene.h"

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "gallery_layout.h"
#include "gallery_pictures.h"
#include "gallery_sections.h"
#include "gallery_widgets.h"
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
    using namespace GalleryLayout;
    // The sounds are made now rather than at the first tap, which would stall a frame.
    SoundManager::Initialize();
    Engine::GameObject* canvas = Engine::GameObject::Create("Gallery");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<CloseOnBackKey>();
    GalleryPictures::PictureCache pictures;
    GallerySections::Context context{canvas, &pictures};
    // Shadows go first, so that everything that casts one is drawn above it.
    GallerySections::BuildShadows(context);
    GalleryWidgets::MakeLabel("Title", canvas, "Rummy: cards and effects", 44, kTitle);
    GallerySections::BuildSoundButtons(context);
    GallerySections::BuildPieChart(context);
    GallerySections::BuildParty(context);
    GallerySections::BuildCardFan(context);
    GallerySections::BuildDialogAndNotice(context);
}
