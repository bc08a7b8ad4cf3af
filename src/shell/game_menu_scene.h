#pragma once
// GameMenuScene: the menu the game table opens over the game, in the theme's colours. It
// switches the sounds, the game speed (Normal, Fast, Zippy, Normal...) and the
// four-colour deck, opens the themes, the instructions and the statistics over itself
// (their close closes the whole menu; a theme chosen there shows on the table at once), returns to the main menu
// and starts the forfeit question. Its events, each raised once: DialogDone (the menu
// has closed; the owner destroys it), ReturnToMain (the owner destroys it and loads the
// main menu), ForfeitSelected (raised before the menu starts closing; the owner opens
// the forfeit question and still receives DialogDone). Made the way every dialog is
// (widgets/dialog.h).
#include <string>

#include "engine/event.h"
#include "engine/object_template.h"
#include "engine/picture.h"
#include "rules/rummy_enums.h"
#include "widgets/simple_dialog.h"

namespace Engine {
class Image;
class TextLabel;
}  // namespace Engine

class GameMenuScene : public SimpleDialog {
public:
    Engine::Event ForfeitSelected;
    Engine::Event ReturnToMain;

    /// The template the game table makes the menu from (GameMenuLayout).
    static Engine::ObjectTemplate Template();

    // Template values: the dialogs it opens (statistics, instructions, themes), the sound picture and its two pictures
    // (0 sounds off, 1 sounds on), the speed button's caption.
    Engine::ObjectTemplate statisticsTemplate;
    Engine::ObjectTemplate instructionsTemplate;
    Engine::ObjectTemplate themesTemplate;
    Engine::Image* soundImage = nullptr;
    Engine::PicturePtr soundSprites[2];
    Engine::TextLabel* soundCaption = nullptr;
    Engine::TextLabel* speedCaption = nullptr;
    Engine::TextLabel* fourColourCaption = nullptr;

    void ToggleSounds();
    void ToggleGameSpeed();
    /// Turns the four-colour deck on or off; the cards on the table change at once.
    void ToggleFourColourDeck();
    void ThemesTapped();
    void InstructionsTapped();
    void StatisticsTapped();
    void ReturnToMainTapped();
    void ForfeitTapped();
    /// The close button: starts the exit.
    void GameMenuDone();

    /// The dialog open over the menu (instructions or statistics), or null.
    SimpleDialog* OpenDialog() const { return openDialog; }
    /// The back key: the dialog open over the menu takes it first.
    void BackKeyPressed() override;

    /// The speed that follows `speed` in the cycle; a value outside it stays as it is.
    static Vantrel::GameSpeed NextSpeed(Vantrel::GameSpeed speed);
    /// "Normal", "Fast", "Zippy".
    static std::string SpeedName(Vantrel::GameSpeed speed);

    void Start() override;

private:
    void RefreshSound();
    void RefreshSpeed();
    void RefreshFourColour();
    void OpenOver(const Engine::ObjectTemplate& dialogTemplate);

    SimpleDialog* openDialog = nullptr;
    Platform::Subscription openDialogDone;
};
