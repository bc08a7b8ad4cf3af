/*
 * Builds the picker from its layout table, fills it with a card per difficulty and turns a tap on
 * a card into a stored setting and an event. UpdateGameMode is the way in for showing a mode, and
 * makes the cards on its first run. A tap travels from the card's EventHandler through the
 * subscription in cardTaps to DifficultySelected, which leaves the buttons locked. An owner that
 * keeps the picker on screen has to call UpdateGameMode again to unlock them.
 */
#include "menu/difficulty_options.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "menu/difficulty_menu_card.h"
#include "menu/difficulty_options_layout.h"
#include "menu/menu_pictures.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "shell/statistics_dialog.h"
#include "shell/theme_button.h"
#include "widgets/widget_factory.h"

using Vantrel::Difficulty;
using Vantrel::GameMode;

namespace {
// Card i takes cardSlots[i], so this order has to match kSlots in the layout.
constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};
// Fills gameTypeSprites by position, while UpdateGameMode looks a picture up by the mode's numeric
// value, so the order has to be that of GameMode.
constexpr GameMode kModes[] = {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract};
}  // namespace

Engine::ObjectTemplate DifficultyOptions::Template() {
    return Engine::ObjectTemplate([](Engine::GameObject* parent) {
        using DifficultyOptionsLayout::Id;
        LayoutObjects<Id> objects = BuildLayout(DifficultyOptionsLayout::kTable, parent);
        Engine::GameObject* root = objects.Root();
        // In the theme's felt, following a theme chosen over the menu.
        DialogLook::Frame(root, ThemeShades::Current().felt);
        root->AddComponent<ThemeButton>()->role = ThemeButton::Role::Dialog;
        auto* picker = root->AddComponent<DifficultyOptions>();
        picker->difficultyCard = DifficultyMenuCard::Template();
        picker->contentTransform = objects[Id::Cards];
        for (Id slot : DifficultyOptionsLayout::kSlots) picker->cardSlots.push_back(objects[slot]);
        picker->gameTypeImage = objects[Id::ModePicture]->AddComponent<Engine::Image>();
        picker->gameTypeImage->SetRaycastTarget(false);
        for (GameMode mode : kModes) picker->gameTypeSprites.push_back(MenuPictures::ModeFan(mode));
        picker->modeLabel = objects.Label(Id::ModeName);
        DialogLook::Bold(objects.Label(Id::Title));
        return root;
    });
}

Difficulty DifficultyOptions::StoredDifficulty() { return Vantrel::RummyConfiguration().Difficulty(); }

void DifficultyOptions::InitializeCards() {
    // Made once: a second call (every UpdateGameMode makes one) would add four more.
    if (!difficultyCards.empty() || !contentTransform) return;
    const GameMode mode = Vantrel::GameAccessLayer::GetCurrentGameMode();
    for (std::size_t i = 0; i < std::size(kDifficulties); ++i) {
        Engine::GameObject* object = difficultyCard.Instantiate(contentTransform);
        auto* card = object ? object->GetComponent<DifficultyMenuCard>() : nullptr;
        // A card that could not be made is skipped, but i still advances, so the cards after it
        // keep their own difficulty and slot.
        if (!card) {
            Engine::GameObject::Destroy(object);
            continue;
        }
        card->UpdateGameMode(mode, kDifficulties[i]);
        if (i < cardSlots.size() && cardSlots[i]) object->SetLocalPosition(cardSlots[i]->LocalPosition());
        difficultyCards.push_back(card);
        cardTaps.push_back(card->EventHandler.Subscribe([this, card](MainMenuCard*) { DifficultySelected(card); }));
    }
}

void DifficultyOptions::UpdateGameMode(GameMode mode) {
    InitializeCards();
    const std::size_t index = static_cast<std::size_t>(mode);
    if (gameTypeImage && index < gameTypeSprites.size()) {
        const Engine::PicturePtr& picture = gameTypeSprites[index];
        gameTypeImage->SetPicture(picture);
        // As wide as the picture's shape asks at the height of its place.
        if (picture && picture->height > 0) {
            // The height comes from the table, 170, so a picture of 300 by 200 gets a width of 170
            // * 300 / 200 = 255.
            const float height = DifficultyOptionsLayout::kTable.Part(DifficultyOptionsLayout::Id::ModePicture).box.height;
            gameTypeImage->Object()->SetSize(
                {height * static_cast<float>(picture->width) / static_cast<float>(picture->height), height});
        }
    }
    if (modeLabel) modeLabel->SetText(StatisticsDialog::ModeName(mode));
    const Difficulty stored = StoredDifficulty();
    for (DifficultyMenuCard* card : difficultyCards) {
        // The card gets back the difficulty it was given in InitializeCards; only the mode
        // changes, and its results are read again.
        card->UpdateGameMode(mode, card->Difficulty());
        card->SetChosen(card->Difficulty() == stored);
    }
    SetButtonsInteractable(true);
}

// Needs a card that is not null. The difficulty is stored before StartGame is raised, so a handler
// that reads StoredDifficulty gets the new choice.
void DifficultyOptions::DifficultySelected(DifficultyMenuCard* card) {
    SetButtonsInteractable(false);
    Vantrel::RummyConfiguration configuration;
    configuration.SetDifficulty(card->Difficulty());
    StartGame.Invoke(this);
}

void DifficultyOptions::SetButtonsInteractable(bool value) {
    std::vector<Engine::Button*> buttons;
    Object()->GetComponentsInChildren(buttons, true);
    for (Engine::Button* button : buttons) button->SetInteractable(value);
}
