/*
 * Runs the in-game menu: its buttons change settings, open a further dialog over it, or raise
 * events for the owner to act on. Template wires the buttons to the methods; Start and each toggle
 * then bring the captions in line with the stored settings, which are the only record of the
 * choices. At most one further dialog is open at a time, held in openDialog, and its end finishes
 * the menu too.
 */
#include "shell/game_menu_scene.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "services/settings_access_layer.h"
#include "shell/game_menu_layout.h"
#include "shell/instructions_dialog.h"
#include "shell/statistics_dialog.h"
#include "shell/theme_button.h"
#include "shell/themes_dialog.h"
#include "widgets/dialog_template.h"
#include "widgets/picture_cache.h"

using Vantrel::GameSpeed;
using Vantrel::SettingsAccessLayer;

namespace {
// The sound button's pictures: a note when the sounds are on, a cross when they are off.
constexpr const char* kSoundOnSymbol = "\u266B";
constexpr const char* kSoundOffSymbol = "\u2715";
}  // namespace

Engine::ObjectTemplate GameMenuScene::Template() {
    using GameMenuLayout::Id;
    return DialogTemplate::Make<GameMenuScene, Id>(
        "GameMenuScene", GameMenuLayout::kTable, [](GameMenuScene& menu, const LayoutObjects<Id>& objects) {
            // The three dialogs are only kept as templates here; OpenOver makes one when its
            // button is tapped.
            menu.statisticsTemplate = StatisticsDialog::Template();
            menu.instructionsTemplate = InstructionsDialog::Template();
            menu.themesTemplate = ThemesDialog::Template();
            objects.Root()->AddComponent<ThemeButton>()->role = ThemeButton::Role::Panel;
            for (Id id : GameMenuLayout::kThemedButtons) objects[id]->AddComponent<ThemeButton>();
            menu.soundImage = objects[Id::SoundIcon]->AddComponent<Engine::Image>();
            // The icon lies on the sound button and must not catch the taps meant for it.
            menu.soundImage->SetRaycastTarget(false);
            // Index 0 is off and 1 is on; RefreshSound picks the picture by that order.
            menu.soundSprites[0] = PictureCache::Symbol(kSoundOffSymbol);
            menu.soundSprites[1] = PictureCache::Symbol(kSoundOnSymbol);
            menu.soundCaption = objects.Caption(Id::SoundButton);
            menu.speedCaption = objects.Caption(Id::SpeedButton);
            menu.fourColourCaption = objects.Caption(Id::FourColourButton);
            objects.OnClick(Id::SoundButton, [&menu] { menu.ToggleSounds(); });
            objects.OnClick(Id::SpeedButton, [&menu] { menu.ToggleGameSpeed(); });
            objects.OnClick(Id::FourColourButton, [&menu] { menu.ToggleFourColourDeck(); });
            objects.OnClick(Id::ThemesButton, [&menu] { menu.ThemesTapped(); });
            objects.OnClick(Id::InstructionsButton, [&menu] { menu.InstructionsTapped(); });
            objects.OnClick(Id::StatisticsButton, [&menu] { menu.StatisticsTapped(); });
            objects.OnClick(Id::ForfeitButton, [&menu] { menu.ForfeitTapped(); });
            objects.OnClick(Id::MainMenuButton, [&menu] { menu.ReturnToMainTapped(); });
            objects.OnClick(Id::CloseButton, [&menu] { menu.GameMenuDone(); });
        });
}

// Goes round the three speeds, so three taps lead back to the first. A value outside them is
// returned unchanged.
GameSpeed GameMenuScene::NextSpeed(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Normal: return GameSpeed::Fast;
        case GameSpeed::Fast: return GameSpeed::Zippy;
        case GameSpeed::Zippy: return GameSpeed::Normal;
    }
    return speed;
}

std::string GameMenuScene::SpeedName(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Normal: return "Normal";
        case GameSpeed::Fast: return "Fast";
        case GameSpeed::Zippy: return "Zippy";
    }
    return "Normal";
}

// The layout's captions are fixed texts such as "Speed: Normal", so they are replaced by the
// stored settings before they can mislead.
void GameMenuScene::Start() {
    RefreshSound();
    RefreshSpeed();
    RefreshFourColour();
}

void GameMenuScene::RefreshSound() {
    const bool on = SettingsAccessLayer::GetPlaySounds();
    if (soundImage) {
        soundImage->SetPicture(soundSprites[on ? 1 : 0]);
        // White leaves the symbol's own colours; with the sounds off it is tinted a light red.
        soundImage->SetColor(on ? Engine::Color::White() : Engine::Color{1, 0.55f, 0.5f, 1});
    }
    if (soundCaption) soundCaption->SetText(on ? "Sounds on" : "Sounds off");
}

void GameMenuScene::RefreshSpeed() {
    if (speedCaption) speedCaption->SetText("Speed: " + SpeedName(SettingsAccessLayer::GetSpeed()));
}

void GameMenuScene::RefreshFourColour() {
    if (fourColourCaption) {
        fourColourCaption->SetText(SettingsAccessLayer::GetFourColourDeck() ? "Four-colour deck: on"
                                                                            : "Four-colour deck: off");
    }
}

void GameMenuScene::ToggleFourColourDeck() {
    SettingsAccessLayer::ToggleFourColourDeck();
    RefreshFourColour();
}

void GameMenuScene::ToggleSounds() {
    // The setting is written first and the caption then read back from it, so the menu shows what
    // is stored. The other two toggles keep the same order.
    SettingsAccessLayer::UpdateSounds(!SettingsAccessLayer::GetPlaySounds());
    RefreshSound();
}

void GameMenuScene::ToggleGameSpeed() {
    SettingsAccessLayer::UpdateGameSpeed(NextSpeed(SettingsAccessLayer::GetSpeed()));
    RefreshSpeed();
}

void GameMenuScene::ThemesTapped() { OpenOver(themesTemplate); }
void GameMenuScene::InstructionsTapped() { OpenOver(instructionsTemplate); }
void GameMenuScene::StatisticsTapped() { OpenOver(statisticsTemplate); }

void GameMenuScene::OpenOver(const Engine::ObjectTemplate& dialogTemplate) {
    // A second tap must not stack another dialog or overwrite openDialog, and a menu on its way
    // out opens nothing more.
    if (openDialog || Closing()) return;
    Engine::GameObject* object = dialogTemplate.Instantiate(Object());
    openDialog = object ? object->GetComponent<SimpleDialog>() : nullptr;
    // Also reached when the object carries no SimpleDialog: it is removed again, and openDialog
    // stays null, so a later tap can try once more.
    if (!openDialog) {
        Engine::GameObject::Destroy(object);
        return;
    }
    // The dialog closes the whole menu: no exit of the menu's own, the menu is done.
    openDialogDone = openDialog->DialogDone.Subscribe([this] {
        // The object is reached through openDialog, so it is destroyed before the pointer is
        // cleared. FinishAtOnce comes last because the menu's end can lead its owner to destroy
        // it, and the steps before it use the menu's members.
        Engine::GameObject::Destroy(openDialog->Object());
        openDialog = nullptr;
        openDialogDone.Cancel();
        FinishAtOnce();
    });
}

// Leaves the menu open; removing it is up to the listener, as GameDialogSet does.
void GameMenuScene::ReturnToMainTapped() { ReturnToMain.Invoke(); }

void GameMenuScene::ForfeitTapped() {
    // Raised before closing, so the listener can put its question up while the menu is still
    // there; the menu then leaves beneath it.
    ForfeitSelected.Invoke();
    GameMenuDone();
}

void GameMenuScene::GameMenuDone() { Close(); }

// A dialog over the menu gets the key first, and the menu closes only when there is none.
void GameMenuScene::BackKeyPressed() {
    if (openDialog) {
        openDialog->BackKeyPressed();
    } else {
        GameMenuDone();
    }
}
