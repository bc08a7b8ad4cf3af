/*
 * Offers the possible placements of a meld's jokers and applies the one chosen. One index ties a
 * placement in maps to its fan and its button, so LoadMeld, the buttons and RankSelected rely on
 * the same order. RankSelected changes the meld at once and keeps it in chosen, while MeldSelected
 * waits until the exit has ended and OnDismissed runs.
 */
#include "dialogs/rank_meld_selection.h"

#include "dialogs/choice_layouts.h"
#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "widgets/dialog_template.h"

void RankMeldSelection::Initialize() {
    meldFans.Bind(meldFanTransforms);
    meld.reset();
    maps.clear();
    meldFans.Clear();
}

void RankMeldSelection::LoadMeld(std::shared_ptr<Vantrel::RummyMeld> rankMeld) {
    Initialize();
    meld = std::move(rankMeld);
    if (!meld) return;
    maps = meld->GetPossibleMappings();
    // With two placements, buttons 0 and 1 show while button 2 and the middle picture are hidden.
    for (std::size_t i = 0; i < meldButtons.size(); ++i) {
        if (meldButtons[i]) meldButtons[i]->SetActive(i < maps.size());
    }
    if (middleImage) middleImage->SetActive(maps.size() >= CHOICE_COUNT);
    for (std::size_t i = 0; i < maps.size() && i < meldFans.Count(); ++i) {
        meldFans.Show(i, *maps[i]);
    }
    // The buttons lie over the cards.
    for (Engine::GameObject* button : meldButtons) {
        if (button) button->SetAsLastSibling();
    }
}

void RankMeldSelection::RankSelected(std::size_t choice) {
    // Closing() drops a second tap during the exit, which would otherwise change the meld again.
    if (!meld || choice >= maps.size() || Closing()) return;
    meld->ClearWildcards();
    meld->AppendCardsFromCollection(*maps[choice]);
    chosen = meld;
    Close();
}

void RankMeldSelection::OnDismissed() {
    Initialize();
    // Initialize has just reset meld, which is why the choice was kept apart in chosen. Moved to a
    // local, the event's argument outlives the dialog if a subscriber destroys it.
    auto result = std::move(chosen);
    MeldSelected.Invoke(result);
}

Engine::ObjectTemplate RankMeldSelection::Template() {
    using RankMeldSelectionLayout::Id;
    return DialogTemplate::Make<RankMeldSelection, Id>(
        "RankMeldSelection", RankMeldSelectionLayout::kTable,
        [](RankMeldSelection& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(RankMeldSelectionLayout::kTable, objects);
            DialogLook::Frame(objects[Id::Middle], ThemeShades::Current().band);
            dialog.middleImage = objects[Id::Middle];
            for (Id anchor : {Id::Choice1, Id::Choice2, Id::Choice3}) {
                DialogLook::AddFan(objects[anchor], RankMeldSelectionLayout::kCardScale,
                                   RankMeldSelectionLayout::kCardSpacing);
                dialog.meldFanTransforms.push_back(objects[anchor]);
            }
            dialog.meldButtons = {objects[Id::Button1], objects[Id::Button2], objects[Id::Button3]};
            objects.Button(Id::Button1)->OnClick().Add([&dialog] { dialog.FirstRankSelected(); });
            objects.Button(Id::Button2)->OnClick().Add([&dialog] { dialog.SecondRankSelected(); });
            objects.Button(Id::Button3)->OnClick().Add([&dialog] { dialog.ThirdRankSelected(); });
        });
}
