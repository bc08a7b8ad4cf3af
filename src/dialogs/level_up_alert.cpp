/*
 * Builds the level-up notice and fills in its figures when it starts. The table leaves the level
 * and prize texts empty; the template's setup function passes both labels to the alert, and Start
 * writes into them what PlayerManager returns. Continue closes the dialog.
 */
#include "dialogs/level_up_alert.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/notice_layouts.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "widgets/dialog_template.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"

void LevelUpAlert::Start() {
    SoundManager::PlaySound(Sounds::LevelUp);
    const int level = PlayerManager::GetCurrentLevel();
    // The coins are looked up for the level just read, so both labels speak of the same level:
    // level 7 with 50 coins reads "7" and "+50".
    const int coins = PlayerManager::GetCoinsForLevel(level);
    if (levelLabel) levelLabel->SetText(std::to_string(level));
    if (currencyLabel) currencyLabel->SetText("+" + std::to_string(coins));
}

void LevelUpAlert::ContinueSelected() {
    Close();
}


Engine::ObjectTemplate LevelUpAlert::Template() {
    using LevelUpLayout::Id;
    return DialogTemplate::Make<LevelUpAlert, Id>(
        "LevelUpAlert", LevelUpLayout::kTable, [](LevelUpAlert& alert, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(LevelUpLayout::kTable, objects);
            Engine::GameObject* badge = objects[Id::Badge];
            // Badge and Coin are plain groups in the table, so their images are added here. The
            // band colour is taken from the theme current at this moment.
            badge->AddComponent<Engine::Image>(
                DialogPictures::Disc(badge->Size().x, ThemeShades::Current().band, DialogLook::kGold));
            Engine::GameObject* coin = objects[Id::Coin];
            coin->AddComponent<Engine::Image>(
                DialogPictures::Disc(coin->Size().x, DialogLook::kGold, DialogLook::kButtonText));
            alert.levelLabel = DialogLook::Bold(objects.Label(Id::Level));
            alert.currencyLabel = DialogLook::Bold(objects.Label(Id::Prize));
            objects.Button(Id::ContinueButton)->OnClick().Add([&alert] { alert.ContinueSelected(); });
        });
}
