/*
 * Offers two suits for a joker and applies the one tapped. LoadSuitSelection stores the joker,
 * rank and suits and puts the pictures on the buttons. A tap goes through SuitChosen, which
 * changes the joker and starts the exit, and OnDismissed then passes the joker on. The pictures
 * must be in place before a load, since they are looked up there.
 */
#include "dialogs/suit_meld_selection.h"

#include "dialogs/choice_layouts.h"
#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "widgets/dialog_template.h"
#include "dialogs/dialog_pictures.h"
#include "engine/image.h"

namespace {
// The suit's value is the index into the pictures. A missing sprite, picture entry or image
// component leaves the display as it was.
void ShowSuit(Engine::GameObject* sprite, const std::vector<Engine::PicturePtr>& images,
              CardLibrary::PlayingCardSuit suit) {
    auto index = static_cast<std::size_t>(suit);
    if (!sprite || index >= images.size()) return;
    if (auto* image = sprite->GetComponent<Engine::Image>()) image->SetPicture(images[index]);
}
}  // namespace

void SuitMeldSelection::LoadSuitSelection(std::shared_ptr<CardLibrary::PlayingCard> joker, int meldRank,
                                          CardLibrary::PlayingCardSuit firstChoice,
                                          CardLibrary::PlayingCardSuit secondChoice) {
    // A non-null card is also what marks the dialog as loaded for SuitChosen.
    card = std::move(joker);
    rank = meldRank;
    firstSuit = firstChoice;
    secondSuit = secondChoice;
    if (!suitSprites.empty()) ShowSuit(suitSprites[0], suitImages, firstSuit);
    if (suitSprites.size() > 1) ShowSuit(suitSprites[1], suitImages, secondSuit);
    // Moves both buttons to the end of their siblings, keeping their order relative to each other.
    for (Engine::GameObject* button : suitButtons) {
        if (button) button->SetAsLastSibling();
    }
}

void SuitMeldSelection::SuitChosen(CardLibrary::PlayingCardSuit suit) {
    if (!card || Closing()) return;
    // The joker is changed before the exit starts, so listeners of SuitSelected receive it already
    // transformed. A second tap can't change it again, because Closing() then stops it.
    card->ApplyWildTransform(suit, rank);
    Close();
}

void SuitMeldSelection::OnDismissed() { SuitSelected.Invoke(card); }

Engine::ObjectTemplate SuitMeldSelection::Template() {
    using SuitMeldSelectionLayout::Id;
    return DialogTemplate::Make<SuitMeldSelection, Id>(
        "SuitMeldSelection", SuitMeldSelectionLayout::kTable,
        [](SuitMeldSelection& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(SuitMeldSelectionLayout::kTable, objects);
            // Pushed in order of suit value, since ShowSuit uses that value as the index.
            for (int suit = 0; suit < 4; ++suit) {
                dialog.suitImages.push_back(DialogPictures::SuitTile(static_cast<CardLibrary::PlayingCardSuit>(suit),
                                                                     SuitMeldSelectionLayout::kTileSize));
            }
            // Each tile is its own button and shows its suit.
            dialog.suitButtons = {objects[Id::Suit1], objects[Id::Suit2]};
            // The same objects serve both lists, so the loaded picture lands on the button itself.
            dialog.suitSprites = dialog.suitButtons;
            objects.Button(Id::Suit1)->OnClick().Add([&dialog] { dialog.FirstSuitSelected(); });
            objects.Button(Id::Suit2)->OnClick().Add([&dialog] { dialog.SecondSuitSelected(); });
        });
}
