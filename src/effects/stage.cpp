/*
 * Runs a list of steps in order, with stageindex holding the Id of the current one. Start numbers
 * the steps from 1 and turns their delays into counts of fixed steps; FixedUpdate counts down,
 * shows, waits for a tap and moves on. IncrementStage only sets the tapped flag, so completion
 * happens inside FixedUpdate.
 */
#include "effects/stage.h"

#include "effects/effect_support.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"

using namespace Engine;

void Stage::Start() {
    ready = false;
    if (auto* group = Object()->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    timers.clear();
    int id = 1;
    for (auto& step : stage) {
        if (step.StageEvent && step.StageEvent->ActiveSelf() && !step.Active && step.StartHidden) {
            step.StageEvent->SetActive(false);
        }
        // Has to stay parallel to stage, as one index is used for both lists.
        timers.push_back(EffectSupport::Steps(step.Timer));
        step.Id = id++;
    }
    ready = true;
}

Stage::clsStage* Stage::CurrentStep(std::size_t* index) {
    for (std::size_t i = 0; i < stage.size() && i < timers.size(); ++i) {
        if (stage[i].Id != stageindex) continue;
        if (index) *index = i;
        return &stage[i];
    }
    return nullptr;
}

void Stage::IncrementStage() {
    std::size_t index = 0;
    clsStage* step = CurrentStep(&index);
    if (!step || !step->TapContinue || timers[index] > 0) return;
    if (!step->StageEvent || step->StageEvent->ActiveSelf()) tapped = true;
}

void Stage::FixedUpdate() {
    if (!ready || stage.empty()) return;
    // Handlers of StageCompleted may change the list; every pass re-reads it.
    for (std::size_t i = 0; i < stage.size() && i < timers.size(); ++i) {
        clsStage& step = stage[i];
        if (step.Id != stageindex) continue;
        // A count of 3 is used up by three passes, and the object shows on the fourth.
        if (timers[i] > 0) {
            --timers[i];
            continue;
        }
        if (step.StageEvent) step.StageEvent->SetActive(true);
        if (step.TapContinue) {
            if (!tapped) continue;
            if (step.StageEvent) step.StageEvent->SetActive(false);
            tapped = false;
        }
        // Advances before the event is raised, so handlers already see the next index. The loop
        // then reaches the next step in the same pass, and steps without delay or tap can complete
        // one after another.
        ++stageindex;
        step.StageCompleted.Invoke();
    }
    if (stageindex > static_cast<int>(stage.size())) {
        stage.clear();
        timers.clear();
    }
}
