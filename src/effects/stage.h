#pragma once
// Stage: a sequence of steps, each showing an object after its timer, then either
// completing at once or waiting for a tap (IncrementStage), which hides the object
// again. Each step raises its StageCompleted; the list empties after the last. The
// steps are prepared once, when the component first starts (after the template has
// filled the list and before anything is drawn).
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

class Stage : public Engine::Component {
public:
    struct clsStage {
        Engine::GameObject* StageEvent = nullptr;
        float Timer = 0;  // seconds before the step shows its object
        bool TapContinue = false;
        bool StartHidden = true;
        Engine::Event StageCompleted;
        bool Active = false;  // an object marked active is not hidden at the start
        int Id = 0;
    };

    std::vector<clsStage> stage;
    int stageindex = 1;

    /// A tap: lets the current tap-driven step complete once its object shows. Taps
    /// while no tap-driven step shows are ignored.
    void IncrementStage();
    bool Ready() const { return ready; }

    void Start() override;
    void FixedUpdate() override;

private:
    clsStage* CurrentStep(std::size_t* index = nullptr);

    std::vector<int> timers;  // steps left per stage step
    bool ready = false;
    bool tapped = false;
};
