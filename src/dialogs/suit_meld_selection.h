#pragma once
// SuitMeldSelection: asks which of two suits a joker takes. Each button shows a suit;
// the choice turns the joker into the card of that suit and the meld's rank, the
// dialog leaves with its Pop and then raises SuitSelected with the joker. The dialog
// keeps its last load.
#include <memory>
#include <vector>

#include "cards/card_enums.h"
#include "cards/playing_card.h"
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"
#include "engine/picture.h"

namespace Engine {
class GameObject;
}

using SuitSelectedEventHandler = Engine::EventOf<const std::shared_ptr<CardLibrary::PlayingCard>&>;

class SuitMeldSelection : public Dialog {
public:
    // Template values.
    /// The two choice buttons.
    std::vector<Engine::GameObject*> suitButtons;
    /// Two picture objects: element 0 shows the first suit, element 1 the second.
    std::vector<Engine::GameObject*> suitSprites;
    /// One picture per suit, by suit value (Clubs 0, Diamonds 1, Spades 2, Hearts 3).
    std::vector<Engine::PicturePtr> suitImages;

    SuitSelectedEventHandler SuitSelected;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    void LoadSuitSelection(std::shared_ptr<CardLibrary::PlayingCard> joker, int meldRank,
                           CardLibrary::PlayingCardSuit firstChoice, CardLibrary::PlayingCardSuit secondChoice);
    void FirstSuitSelected() { SuitChosen(firstSuit); }
    void SecondSuitSelected() { SuitChosen(secondSuit); }

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    int Rank() const { return rank; }
    CardLibrary::PlayingCardSuit FirstSuit() const { return firstSuit; }
    CardLibrary::PlayingCardSuit SecondSuit() const { return secondSuit; }

private:
    /// Ignored before a load and once a choice was made.
    void SuitChosen(CardLibrary::PlayingCardSuit suit);
    void OnDismissed() override;

    std::shared_ptr<CardLibrary::PlayingCard> card;
    int rank = 0;
    CardLibrary::PlayingCardSuit firstSuit = CardLibrary::PlayingCardSuit::Clubs;
    CardLibrary::PlayingCardSuit secondSuit = CardLibrary::PlayingCardSuit::Clubs;
};
