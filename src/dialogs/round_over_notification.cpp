/*
 * Runs a notice that ends with one NotificationDone, whether its Bump finished by itself or a tap
 * hurried it out. Both ways meet in DismissAnimationDone, where dismissed guards the event.
 * Meanwhile DoWhilePassing queues work that a sequence takes off step by step until the queue is
 * empty or the notice is dismissed.
 */
#include "dialogs/round_over_notification.h"

#include "dialogs/dialog_look.h"
#include "dialogs/notice_layouts.h"
#include "effects/bump.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "widgets/dialog_template.h"
#include "widgets/widget_factory.h"

void RoundOverNotification::Awake() {
    // Template adds the Bump before this component, so it is there to be found; without one a tap
    // ends the notice directly.
    bump = Object()->GetComponent<Bump>();
    if (bump) bump->bump.BumpOutComplete.Add([this] { DismissAnimationDone(); });
}

void RoundOverNotification::DoneButtonTapped() {
    if (triggered || dismissed) return;
    triggered = true;
    if (bump) {
        bump->TriggerBumpOut();
    } else {
        DismissAnimationDone();
    }
}

void RoundOverNotification::DoWhilePassing(std::vector<std::function<void()>> steps) {
    // Taken before the insert: steps still waiting mean a sequence is under way and will reach the
    // new ones too.
    const bool running = !passingSteps.empty();
    passingSteps.insert(passingSteps.end(), steps.begin(), steps.end());
    if (!running && !passingSteps.empty()) StartSequence(RunPassingSteps());
}

Platform::Sequence RoundOverNotification::RunPassingSteps() {
    co_await Platform::NextFrame();
    while (!passingSteps.empty() && !dismissed) {
        co_await Platform::NextFrame();
        // The exit may have ended during the wait for this frame.
        if (dismissed) break;
        std::function<void()> step = std::move(passingSteps.front());
        passingSteps.pop_front();
        step();
    }
    passingSteps.clear();
}

void RoundOverNotification::DismissAnimationDone() {
    if (dismissed) return;
    // Set before the event, because the owner may destroy the notice in its handler; no member is
    // touched after the call.
    dismissed = true;
    NotificationDone.Invoke();
}

Engine::ObjectTemplate RoundOverNotification::Template() {
    return Engine::ObjectTemplate([](Engine::GameObject* parent) {
        using namespace RoundOverLayout;
        LayoutObjects<Id> objects = BuildLayout(kTable, parent);
        Engine::GameObject* banner = objects.Root();
        DialogLook::Frame(banner, DialogLook::kNotice);
        DialogTemplate::DressTitles(banner);
        // Hidden until its Bump has placed it at its starting point.
        banner->AddComponent<Engine::CanvasGroup>(0.f);
        auto* bump = banner->AddComponent<Bump>();
        // Opposite offsets make the banner cross in one direction instead of leaving the way it
        // came.
        bump->bump.BumpInOffset = {-kTravel, 0};
        bump->bump.BumpOutOffset = {kTravel, 0};
        bump->bump.BumpSpeed = kMoveSeconds;
        bump->bump.FadeIn = kFadeSeconds;
        bump->bump.FadeOut = kFadeSeconds;
        // A Bump with an opacity group counts its pause down twice per step.
        bump->bump.BumpPause = 2 * kRestSeconds;
        auto* notice = banner->AddComponent<RoundOverNotification>();
        objects.Button(Id::Banner)->OnClick().Add([notice] { notice->DoneButtonTapped(); });
        return banner;
    });
}
