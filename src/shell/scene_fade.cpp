#include "shell/scene_fade.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/scene_tree.h"
#include "engine/time.h"

namespace {
SceneFade*& Current() {
    static SceneFade* fade = nullptr;
    return fade;
}
}  // namespace

SceneFade* SceneFade::Begin(const std::string& scene, ScreenCover::PictureForScreen cover, float fadeSeconds) {
    if (Current()) return nullptr;
    Engine::GameObject* object = Engine::GameObject::Create("SceneFade");
    Engine::SceneTree::Current().DontDestroyOnLoad(object);
    object->AddComponent<Engine::Canvas>(kSortingOrder);
    auto* fade = object->AddComponent<SceneFade>();
    fade->scene = scene;
    fade->fadeSeconds = fadeSeconds;
    fade->cover = object->AddComponent<ScreenCover>(std::move(cover));
    fade->cover->SetAlpha(0);
    Current() = fade;
    return fade;
}

SceneFade* SceneFade::Running() { return Current(); }

void SceneFade::Start() { StartSequence(Run()); }

void SceneFade::Update() {
    // A fade of no length is a cut: whole at once, gone at once.
    const float step = fadeSeconds > 0 ? Engine::Time::DeltaTime() / fadeSeconds : 1.f;
    alpha = std::clamp(alpha + fadeDir * step, 0.f, 1.f);
    // Frames that add up to fadeSeconds reach the end, whatever the sum's rounding.
    constexpr float kRounding = 1e-4f;
    if (alpha > 1 - kRounding) alpha = 1;
    if (alpha < kRounding) alpha = 0;
    cover->SetAlpha(alpha);
}

void SceneFade::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

void SceneFade::RunPreparationShare() {
    preparation.RunShare(alpha < 1 && fadeSeconds > 0 ? Engine::ScenePreparation::FramesFor((1 - alpha) * fadeSeconds)
                                                      : 0);
}

Platform::Sequence SceneFade::Run() {
    fadeDir = 1;
    preparation = Engine::ScenePreparation(Engine::App::Current()->Scenes().PreparationSteps(scene));
    // Sequences resume before the frame's update: when the cover is whole here, the
    // last frame drawn showed nothing but the cover.
    while (alpha < 1) {
        RunPreparationShare();
        co_await Platform::NextFrame();
    }
    RunPreparationShare();
    auto load = Engine::App::Current()->Scenes().LoadSceneAsync(scene);
    while (!load->isDone) co_await Platform::NextFrame();
    // The new scene's first frames build and start it, the longest of all: they pass
    // under the whole cover, so that no frame of the uncovering waits on them. (An
    // unknown scene was logged by the scene manager; the old scene comes back.)
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await Platform::NextFrame();
    fadeDir = -1;
    while (alpha > 0) co_await Platform::NextFrame();
    Engine::GameObject::Destroy(Object());
}
