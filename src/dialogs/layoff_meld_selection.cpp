/*
 * Offers up to two melds and reports the pick after the dialog has left. LoadMelds fills the fans,
 * a button hands its index to MeldChosen, which stores the meld and closes, and OnDismissed clears
 * up and raises the event. Cancelling only closes, so `chosen` stays null.
 */
#include "dialogs/layoff_meld_selection.h"

#include "dialogs/choice_layouts.h"
#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "widgets/dialog_template.h"

void LayoffMeldSelection::Initialize() {
    // Bind must precede Clear, which walks the fans Bind found; repeated calls change nothing.
    meldFans.Bind(meldFanTransforms);
    melds.clear();
    meldFans.Clear();
}

void LayoffMeldSelection::LoadMelds(std::vector<std::shared_ptr<Vantrel::RummyMeld>> layoffMelds) {
    Initialize();
    melds = std::move(layoffMelds);
    // With three melds and two fans only indexes 0 and 1 are shown; a null meld leaves its fan
    // empty.
    for (std::size_t i = 0; i < CHOICE_COUNT && i < melds.size() && i < meldFans.Count(); ++i) {
        if (melds[i]) meldFans.Show(i, *melds[i]);
    }
    // Show has just added card views to the panel, so the buttons move to the end to stay above
    // them.
    for (Engine::GameObject* button : meldButtons) {
        if (button) button->SetAsLastSibling();
    }
}

void LayoffMeldSelection::MeldChosen(std::size_t choice) {
    // Closing() keeps a second tap during the Pop from replacing the choice.
    if (choice >= CHOICE_COUNT || choice >= melds.size() || !melds[choice] || Closing()) return;
    chosen = melds[choice];
    Close();
}

void LayoffMeldSelection::OnDismissed() {
    Initialize();
    // Moving empties `chosen` before the handlers run, so a later cancel cannot report this meld
    // again.
    auto result = std::move(chosen);
    MeldSelected.Invoke(result);
}

Engine::ObjectTemplate LayoffMeldSelection::Template() {
    using LayoffMeldSelectionLayout::Id;
    return DialogTemplate::Make<LayoffMeldSelection, Id>(
        "LayoffMeldSelection", LayoffMeldSelectionLayout::kTable,
        [](LayoffMeldSelection& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(LayoffMeldSelectionLayout::kTable, objects);
            for (Id anchor : {Id::Meld1, Id::Meld2}) {
                DialogLook::AddFan(objects[anchor], LayoffMeldSelectionLayout::kCardScale,
                                   LayoffMeldSelectionLayout::kCardSpacing);
                dialog.meldFanTransforms.push_back(objects[anchor]);
            }
            dialog.meldButtons = {objects[Id::Button1], objects[Id::Button2]};
            objects.Button(Id::Button1)->OnClick().Add([&dialog] { dialog.FirstMeldSelected(); });
            objects.Button(Id::Button2)->OnClick().Add([&dialog] { dialog.SecondMeldSelected(); });
            objects.Button(Id::CancelButton)->OnClick().Add([&dialog] { dialog.CancelSelected(); });
        });
}
