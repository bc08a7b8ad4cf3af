#pragma once
// StatisticsDialog: the person's victories and losses per mode and difficulty. The mode
// chooser steps through Standard, Three players and Contract (starting at the mode of
// the current game); one StatisticsCard per difficulty shows the mode's numbers with a
// pie chart. The close button leaves with the Pop; the back key closes at once. Raises
// DialogDone once it has closed.
#include <vector>

#include "engine/object_template.h"
#include "rules/rummy_enums.h"
#include "widgets/simple_dialog.h"

namespace Engine {
class TextLabel;
}
class StatisticsCard;

class StatisticsDialog : public SimpleDialog {
public:
    static Engine::ObjectTemplate Template();

    /// The modes the chooser steps through, in order.
    static constexpr Vantrel::GameMode MODES[3] = {Vantrel::GameMode::Standard, Vantrel::GameMode::ThreePlayers,
                                                   Vantrel::GameMode::Contract};
    /// "Standard", "Three players", "Contract".
    static const char* ModeName(Vantrel::GameMode mode);

    // Template values.
    std::vector<StatisticsCard*> cards;
    Engine::TextLabel* modeLabel = nullptr;

    /// Shows the numbers of `mode` on every card.
    void GameModeSelected(Vantrel::GameMode mode);
    /// The chooser's buttons: the next or the previous mode, round the three.
    void HandleCycle() { Step(1); }
    void PreviousMode() { Step(-1); }
    Vantrel::GameMode CurrentMode() const { return MODES[current]; }
    void BackKeyPressed() override { FinishAtOnce(); }

    void Start() override;

private:
    void Step(int by);

    int current = 0;
};
