#include "dialogs/rank_meld_selection.h"

#include "engine/game_object.h"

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
    if (!meld || choice >= maps.size() || Closing()) return;
    meld->ClearWildcards();
    meld->AppendCardsFromCollection(*maps[choice]);
    chosen = meld;
    Close();
}

void RankMeldSelection::OnDismissed() {
    Initialize();
    auto result = std::move(chosen);
    MeldSelected.Invoke(result);
}
