/*
 * Closes a game in three steps. LoadGameProgress records the result, fills the still hidden panels
 * and shows them with the level as it was before the game; the end of the entry then calls
 * RecordExperience, which moves the bar or opens the level-up notice; ContinueTapped finally
 * leaves the screen. The steps share previousLevel and xpEarned, which loading sets, so the board
 * must be loaded before the entry ends.
 */
#include "dialogs/game_over_scene.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/player_info_node.h"
#include "dialogs/score_card_layouts.h"
#include "dialogs/score_sheet.h"
#include "effects/pop.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "platform/key_value_store.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/ads_manager.h"
#include "services/currency_manager.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/sound_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "table/seat_names.h"
#include "widgets/dialog_template.h"

using Vantrel::GameMode;
using Vantrel::GameType;
using Vantrel::PlayerId;

namespace {
void SetResultPicture(Engine::GameObject* object, const std::vector<Engine::PicturePtr>& pictures,
                      std::size_t index) {
    // A missing object, an index past the list or an object without an Image leaves the picture as
    // it is.
    if (!object || index >= pictures.size()) return;
    if (auto* image = object->GetComponent<Engine::Image>()) image->SetPicture(pictures[index]);
}
}  // namespace

// Call it once for each finished game: every call with a configured board raises the game-over
// count and, for an online win, pays the chips again. A null board, or one without a
// configuration, gets only the base class's part, and the result panels stay hidden.
void GameOverScene::LoadGameProgress(const std::shared_ptr<Vantrel::RummyBoard>& board) {
    ScoreCardScene::LoadGameProgress(board);
    if (!board || !board->Config()) return;
    const auto& config = *board->Config();
    // Remembered for ContinueTapped, which has no board to ask.
    if (config.Type() == GameType::Tutorial) isTutorial = true;
    const bool won = board->Winner() == config.PlayerId();
    if (config.Type() == GameType::Online && won) {
        const std::int64_t winnings = CurrencyManager::ChipsWinningsForLevel(Vantrel::SettingsAccessLayer::GetOnlineBetLevel());
        CurrencyManager::AddChips(winnings, true);
        Vantrel::StatisticsAccessLayer::RecordWinnings(static_cast<double>(winnings));
    }
    auto& store = Platform::KeyValueStore::Shared();
    // A counter not stored yet reads as 0, so the first screen stores 1.
    const std::int64_t count = store.GetInt(GAME_OVER_COUNT_KEY, 0) + 1;
    store.SetInt(GAME_OVER_COUNT_KEY, count);
    store.Flush();

    const std::vector<std::string> names = SeatNames::Of(*board);
    if (won) {
        SoundManager::PlaySound(Sounds::Won);
        SetResultPicture(wonImage, gameOverImages, WON);
        if (resultLabel) resultLabel->SetText("You win!");
        // The test is for equality, so only the third screen can set the flag: with 2 stored,
        // count is 3 and a win qualifies, while a loss there lets the chance pass, as the next
        // count is 4.
        if (count == FACEBOOK_ENABLE_GAME && !StorageManager::LocalFlag(FACEBOOK_ENABLE_FLAG) &&
            PlayerManager::GetAccountType() != PlayerManager::AccountType::Facebook) {
            StorageManager::SetLocalFlag(FACEBOOK_ENABLE_FLAG, true);
        }
    } else {
        SoundManager::PlaySound(Sounds::Lost);
        // The third seat has a picture of its own only in the three-player mode; other losses use
        // LOST.
        const bool third = config.Variant() == GameMode::ThreePlayers && board->Winner() == PlayerId::Three;
        SetResultPicture(wonImage, gameOverImages, third ? LOST_TO_THIRD : LOST);
        const auto winner = static_cast<std::size_t>(board->Winner());
        const bool forfeit = board->ScoreCard() && board->ScoreCard()->IsForfeit();
        // The winner's value serves as an index into the seat names, so a value past their end
        // falls back to a general name.
        const std::string winnerName = winner < names.size() ? names[winner] : std::string("The computer");
        if (resultLabel) resultLabel->SetText(forfeit ? "You gave up" : winnerName + " wins");
    }
    if (winnerTransform) winnerTransform->SetActive(true);
    if (gameOverTransform) gameOverTransform->SetActive(true);

    // The board records a game's experience when the game ends (this asks again and
    // gets the same figure), so the level before the game is that of the experience
    // without it.
    xpEarned = board->RecordExperience();
    // The total is read after RecordExperience so that it includes this game: with a total of 1250
    // and 50 earned, before is 1200, and the level and the bar are worked out from 1200.
    const int before = Vantrel::StatisticsAccessLayer::GetExperience() - xpEarned;
    previousLevel = PlayerManager::LevelForExperience(before);
    // The header shows the level as it was; the experience then moves it on.
    if (playerHeader) {
        playerHeader->UpdatePlayerInfo(false);
        playerHeader->ShowLevel(previousLevel, PlayerManager::LevelCompletionForExperience(before));
        playerHeader->UpdateCurrency();
    }
    if (xpLabel) xpLabel->SetText("");
}

void GameOverScene::Start() {
    if (Pop* pop = DialogPop()) {
        entered = pop->bumpInComplete.Subscribe([this] {
            // If the screen is already closing when the entry's end is reported, the experience
            // and the notice are left out.
            if (!Closing()) RecordExperience();
        });
    }
}

void GameOverScene::RecordExperience() {
    // Runs once only; a second pass could open another level-up notice over the first.
    if (experienceShown) return;
    experienceShown = true;
    if (xpLabel) xpLabel->SetText("+" + std::to_string(xpEarned) + " XP");
    // PlayerManager gives the level after the game, previousLevel the one before it, so a
    // difference means that this game changed the level.
    if (PlayerManager::GetCurrentLevel() == previousLevel) {
        if (playerHeader) playerHeader->AnimateProgress();
        ShowContinue();
    } else {
        ShowLevelUp();
    }
}

void GameOverScene::ShowLevelUp() {
    if (playerHeader) playerHeader->StartLevelUp();
    Engine::GameObject* alert = levelUpTemplate.Empty() ? nullptr : levelUpTemplate.Instantiate(Object());
    // An empty template and an alert lacking the LevelUpAlert component both end in a null
    // controller.
    auto* controller = alert ? alert->GetComponent<LevelUpAlert>() : nullptr;
    if (!controller) {
        // Without the notice the way on must still open.
        Engine::GameObject::Destroy(alert);
        ShowContinue();
        return;
    }
    alert->SetAsLastSibling();
    // A weak handle, so the screen does not keep the notice alive after its close.
    levelUpAlert = alert->Handle();
    levelUpDone = controller->AlertDone.Subscribe([this, alert] {
        Engine::GameObject::Destroy(alert);
        ShowContinue();
    });
}

LevelUpAlert* GameOverScene::OpenLevelUpAlert() const {
    auto alert = levelUpAlert.lock();
    // Two checks are needed: lock fails once the object is freed, while IsDestroyed covers one
    // already destroyed but still held by somebody.
    return alert && !alert->IsDestroyed() ? alert->GetComponent<LevelUpAlert>() : nullptr;
}

void GameOverScene::ShowContinue() {
    if (continueButton) continueButton->SetActive(true);
}

void GameOverScene::ContinueTapped() {
    // A further tap after the dismissal must not ask for another ad or switch the game type again.
    if (Dismissed()) return;
    AdsManager::Instance().OnShowInterstitial();
    if (isTutorial || Vantrel::GameAccessLayer::GetCurrentGame() == GameType::Tutorial) {
        // A new configuration of type Single makes Single the default of later games.
        Vantrel::RummyConfiguration configuration;
        configuration.SetType(GameType::Single);
        Vantrel::GameAccessLayer::UpdateCurrentGame(GameType::Single);
    }
    // Comes last because a DialogDone handler may destroy this screen.
    DismissAnimationDone();
}

namespace {
// A result's cup: its metal and the place it bears.
struct CupLook {
    Engine::Color metal;
    const char* mark;
};
// LOST, and any value outside the enum, leaves the switch and takes the final return, so there is
// an answer for every input.
CupLook CupOf(GameOverScene::ResultImage image) {
    switch (image) {
        case GameOverScene::WON: return {DialogLook::kWonCup, "1"};
        case GameOverScene::LOST_TO_THIRD: return {DialogLook::kLostCup, "3"};
        case GameOverScene::LOST: break;
    }
    return {DialogLook::kLostCup, ""};
}
// Taken from the layout table, so a picture painted ahead has the same size as the one the screen
// asks for.
float CupSize() { return GameOverLayout::kTable.Part(GameOverLayout::Id::Cup).box.width; }
}  // namespace

Engine::PicturePtr GameOverScene::ResultPicture(ResultImage image) {
    const CupLook cup = CupOf(image);
    return DialogPictures::Cup(CupSize(), cup.metal, cup.mark);
}

// Must ask with the same size, metal and mark as ResultPicture, or the answer would be about a
// different picture.
bool GameOverScene::IsResultPicturePainted(ResultImage image) {
    const CupLook cup = CupOf(image);
    return DialogPictures::IsCupPainted(CupSize(), cup.metal, cup.mark);
}

Engine::ObjectTemplate GameOverScene::Template(int playerCount) {
    using GameOverLayout::Id;
    // The builder captures playerCount by value, since it can run long after this function has
    // returned.
    return DialogTemplate::Make<GameOverScene, Id>(
        "GameOverScene", GameOverLayout::kTable, [playerCount](GameOverScene& over, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(GameOverLayout::kTable, objects);
            ScoreSheet::Build(objects[Id::Sheet], playerCount, over);
            over.goalLabel = objects.Label(Id::Goal);
            over.isGameOver = true;
            over.levelUpTemplate = LevelUpAlert::Template();

            // The result panels start hidden; loading the screen shows them.
            over.winnerTransform = objects[Id::Winner];
            over.wonImage = objects[Id::Cup];
            // The list is later indexed by ResultImage, so kResultImages has to stay in the order
            // of the enum's values: 0 LOST, 1 WON, 2 LOST_TO_THIRD.
            for (ResultImage image : kResultImages) over.gameOverImages.push_back(ResultPicture(image));
            // SetResultPicture only swaps the picture of an existing Image, so one is added here,
            // with LOST as its first picture.
            over.wonImage->AddComponent<Engine::Image>(over.gameOverImages[LOST]);
            over.resultLabel = DialogLook::Bold(objects.Label(Id::Result));
            over.winnerTransform->SetActive(false);

            over.gameOverTransform = objects[Id::Progress];
            const Engine::GameObject* place = objects[Id::Header];
            // The layout's Header part only marks a place. Its local position is reused under the
            // progress panel, which relies on the part being laid out in that panel's units.
            PlayerInfoNode* header = PlayerInfoNode::Make(over.gameOverTransform, place->LocalPosition().XY(), false);
            // The screen moves the bar itself, from the level before the game to after it.
            header->applyUpdatesAutomatically = false;
            over.playerHeader = header;
            over.xpLabel = DialogLook::Bold(objects.Label(Id::Experience));
            // The way on raises DialogDone at once, without a sound.
            over.continueButton = objects[Id::ContinueButton];
            objects.Button(Id::ContinueButton)->OnClick().Add([&over] { over.ContinueTapped(); });
            // Hidden separately from the two panels, so that loading does not reveal it;
            // ShowContinue does, once the experience has been shown.
            over.continueButton->SetActive(false);
            over.gameOverTransform->SetActive(false);
        });
}
