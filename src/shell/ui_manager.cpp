/*
 * Keeps track of the shared manager, starts scene changes and fits the scene's canvases to wide
 * screens. FitScreen runs on enabling, at the start and with each update, but does its work only
 * when the screen area differs from the last one seen. It remembers each canvas's own resolution
 * before the first change, so that it can give it back later. Scene changes need no manager:
 * without one the scene is loaded directly.
 */
#include "shell/ui_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/scene_tree.h"
#include "engine/screen.h"
#include "platform/log.h"
#include "shell/cover_picture.h"
#include "shell/scene_fade.h"

namespace {
UIManager*& Shared() {
    static UIManager* manager = nullptr;
    return manager;
}
// The reference canvas: 16:9 at 1920 x 1080.
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
}  // namespace

UIManager* UIManager::SharedManager() { return Shared(); }

void UIManager::Awake() { Shared() = this; }

void UIManager::Start() {
    // A scene makes its manager before its canvases: fit again now that they are all there.
    lastSafeArea = {};
    // The area was emptied just before, as FitScreen would otherwise see an unchanged screen and
    // return.
    FitScreen();
    if (fadeOutTexture) fadeOutTexture(Engine::Screen::Width(), Engine::Screen::Height());
}

UIManager* UIManager::Make(std::vector<Engine::Canvas*> backgrounds) {
    // The object wakes its manager once the template values are in.
    Engine::GameObject* object = Engine::GameObject::Create("UIManager");
    // On an active object OnEnable would fit the screen before the backgrounds are known, and
    // change their resolution too.
    object->SetActive(false);
    auto* manager = object->AddComponent<UIManager>();
    manager->backgrounds = std::move(backgrounds);
    manager->fadeOutTexture = CoverPicture::ForScreen;
    object->SetActive(true);
    return manager;
}

void UIManager::TransitionToScene(const std::string& scene, bool animated, bool /*displayAd*/) {
    Engine::App* app = Engine::App::Current();
    if (!app) {
        Platform::Log::Error("The scene \"" + scene + "\" cannot be loaded: no app is running");
        return;
    }
    // This is tested before `animated` is looked at, so an immediate change is dropped as well
    // while a fade runs.
    if (SceneFade* running = SceneFade::Running()) {
        Platform::Log::Warning("The change to scene \"" + scene + "\" is dropped: the change to \"" +
                               running->Scene() + "\" is still running");
        return;
    }
    UIManager* shared = Shared();
    if (animated && shared && shared->fadeOutTexture) {
        SceneFade::Begin(scene, shared->fadeOutTexture, shared->fadeSpeed);
        return;
    }
    app->Scenes().LoadScene(scene);
}

void UIManager::OnDestroy() {
    // When a newer manager has already woken, it stays the shared one.
    if (Shared() == this) Shared() = nullptr;
}

Engine::Box UIManager::GetSafeArea() {
    return Engine::Box::FromCorner(0, 0, static_cast<float>(Engine::Screen::Width()),
                                   static_cast<float>(Engine::Screen::Height()));
}

std::optional<Engine::Vector2> UIManager::WideScreenResolution(float w, float h) {
    // The height is scaled to a width of 1920 and compared with 1080: 1920 x 1080 gives 1080, not
    // wide; 2560 x 1080 gives 810, wide. Testing for zero first keeps the division valid.
    if (w <= 0 || h <= 0 || h * kReferenceWidth / w >= kReferenceHeight) return std::nullopt;
    if (w >= 1920 && h >= 1080 && h <= 1200) return Engine::Vector2{w, h};
    // For example, 3440 x 1440 becomes about 2867 x 1200, and 1600 x 720 becomes 2400 x 1080.
    const float tall = (w >= 1920 && h >= 1200 && h <= 1500) ? 1200.f : 1080.f;
    return Engine::Vector2{w * tall / h, tall};
}

std::vector<Engine::Canvas*> UIManager::SceneCanvases() const {
    std::vector<Engine::Canvas*> canvases;
    for (Engine::GameObject* root : Engine::SceneTree::Current().Roots()) {
        std::vector<Engine::Canvas*> found;
        root->GetComponentsInChildren(found);
        for (Engine::Canvas* canvas : found) {
            if (std::find(backgrounds.begin(), backgrounds.end(), canvas) == backgrounds.end()) {
                canvases.push_back(canvas);
            }
        }
    }
    return canvases;
}

void UIManager::ApplyReferenceResolution(float width, float height) {
    for (Engine::Canvas* canvas : SceneCanvases()) {
        // try_emplace keeps the value stored first. On a second wide size the canvas already
        // carries a wide resolution, which must not replace its own.
        originalResolutions.try_emplace(canvas, canvas->ReferenceResolution());
        canvas->SetReferenceResolution({width, height});
    }
}

void UIManager::FitScreen() {
    const Engine::Box area = GetSafeArea();
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    // Canvases that have gone are forgotten.
    const std::vector<Engine::Canvas*> present = SceneCanvases();
    // The keys are plain pointers, compared here but not followed. A stale entry could otherwise
    // pass its resolution to a new canvas at the same address.
    std::erase_if(originalResolutions, [&](const auto& entry) {
        return std::find(present.begin(), present.end(), entry.first) == present.end();
    });
    if (auto wide = WideScreenResolution(area.width, area.height)) {
        ApplyReferenceResolution(wide->x, wide->y);
        return;
    }
    // No longer wide: the canvases this manager changed get their own resolution back.
    for (Engine::Canvas* canvas : SceneCanvases()) {
        // Canvases without an entry were never changed here and are left alone. Entries stay after
        // the restoring, ready for the next wide screen.
        if (auto it = originalResolutions.find(canvas); it != originalResolutions.end()) {
            canvas->SetReferenceResolution(it->second);
        }
    }
}
