#pragma once
// RankMeldSelection: asks which cards the jokers of a meld stand for when the meld can
// take them in two or three ways. Each candidate placement shows as a fan of cards with
// a button under it; the chosen placement is applied to the meld, the dialog leaves
// with its Pop and, once it has left and is reset, raises MeldSelected with the meld.
// The subscriber applies the meld to the board (and may destroy the dialog then).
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

using RankSelectedEventHandler = Engine::EventOf<const std::shared_ptr<Vantrel::RummyMeld>&>;

class RankMeldSelection : public Dialog {
public:
    static constexpr std::size_t CHOICE_COUNT = 3;

    // Template values.
    /// One anchor per choice, each carrying a card fan.
    std::vector<Engine::GameObject*> meldFanTransforms;
    /// The choice buttons, one per anchor, in the same order.
    std::vector<Engine::GameObject*> meldButtons;
    /// Shown between the fans only when there are three choices.
    Engine::GameObject* middleImage = nullptr;

    RankSelectedEventHandler MeldSelected;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    /// Fills the dialog for one meld: a fan and a button per placement. Buttons beyond
    /// the placements (and the middle picture below three) are hidden, the others shown.
    void LoadMeld(std::shared_ptr<Vantrel::RummyMeld> rankMeld);
    void FirstRankSelected() { RankSelected(0); }
    void SecondRankSelected() { RankSelected(1); }
    void ThirdRankSelected() { RankSelected(2); }
    /// Forgets the meld and destroys the card views shown.
    void Initialize();

    const std::shared_ptr<Vantrel::RummyMeld>& Meld() const { return meld; }
    const std::vector<std::shared_ptr<CardLibrary::CardCollection>>& Maps() const { return maps; }
    const MeldChoiceFans& Fans() const { return meldFans; }

private:
    /// Choice k: the meld's unmapped jokers give way to placement k, then the exit.
    /// Ignored without a loaded placement k or once a choice was made.
    void RankSelected(std::size_t choice);
    void OnDismissed() override;

    MeldChoiceFans meldFans;
    std::shared_ptr<Vantrel::RummyMeld> meld;
    std::vector<std::shared_ptr<CardLibrary::CardCollection>> maps;
    /// The meld as chosen, raised once the dialog has left.
    std::shared_ptr<Vantrel::RummyMeld> chosen;
};
