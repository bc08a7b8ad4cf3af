#include "dialogs/layoff_meld_selection.h"

#include "engine/game_object.h"

void LayoffMeldSelection::Initialize() {
    meldFans.Bind(meldFanTransforms);
    melds.clear();
    meldFans.Clear();
}

void LayoffMeldSelection::LoadMelds(std::vector<std::shared_ptr<Vantrel::RummyMeld>> layoffMelds) {
    Initialize();
    melds = std::move(layoffMelds);
    for (std::size_t i = 0; i < CHOICE_COUNT && i < melds.size() && i < meldFans.Count(); ++i) {
        if (melds[i]) meldFans.Show(i, *melds[i]);
    }
    for (Engine::GameObject* button : meldButtons) {
        if (button) button->SetAsLastSibling();
    }
}

void LayoffMeldSelection::MeldChosen(std::size_t choice) {
    if (choice >= CHOICE_COUNT || choice >= melds.size() || !melds[choice] || Closing()) return;
    chosen = melds[choice];
    Close();
}

void LayoffMeldSelection::OnDismissed() {
    Initialize();
    auto result = std::move(chosen);
    MeldSelected.Invoke(result);
}
