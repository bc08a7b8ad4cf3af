#pragma once
// LayoffMeldSelection: asks which of two melds on the table receives a layoff. The
// cards of the first two melds show in two fans, each with a button; the choice makes
// the dialog leave with its Pop and, once it has left and is reset, raise MeldSelected
// with the chosen meld. Its cancel button (and the back key) leave without a choice:
// MeldSelected then carries null. The caller offers it only when a layoff fits two melds.
#include <memory>
#include <vector>

#include "dialogs/meld_choice_fans.h"
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"
#include "rules/rummy_meld.h"

namespace Engine {
class GameObject;
}

using MeldSelectedEventHandler = Engine::EventOf<const std::shared_ptr<Vantrel::RummyMeld>&>;

class LayoffMeldSelection : public Dialog {
public:
    static constexpr std::size_t CHOICE_COUNT = 2;

    // Template values: at least two anchors with their fans, and two buttons.
    std::vector<Engine::GameObject*> meldFanTransforms;
    std::vector<Engine::GameObject*> meldButtons;

    MeldSelectedEventHandler MeldSelected;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    /// Shows the cards of the first two melds of the list.
    void LoadMelds(std::vector<std::shared_ptr<Vantrel::RummyMeld>> layoffMelds);
    void FirstMeldSelected() { MeldChosen(0); }
    void SecondMeldSelected() { MeldChosen(1); }
    /// Leaves without a choice (unless one was made already).
    void CancelSelected() { Close(); }
    /// Forgets the melds and destroys the card views shown.
    void Initialize();

    const std::vector<std::shared_ptr<Vantrel::RummyMeld>>& Melds() const { return melds; }
    const MeldChoiceFans& Fans() const { return meldFans; }

private:
    /// Ignored without a loaded meld at that place or once a choice was made.
    void MeldChosen(std::size_t choice);
    void OnDismissed() override;

    MeldChoiceFans meldFans;
    std::vector<std::shared_ptr<Vantrel::RummyMeld>> melds;
    std::shared_ptr<Vantrel::RummyMeld> chosen;
};
