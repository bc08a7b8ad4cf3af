/*
 * Builds the card of a mode from the layout table and decides which of its views is on. Make
 * assembles the objects and the picture lists, then UpdateGameVariant stores the mode and
 * branches: LoadSavedGame for a matching unfinished game, otherwise ReloadStatistics. Both views
 * read gameVariant through GetStatistic and ShowPictures, so the mode has to be stored before
 * either runs. The isResume flag keeps later experience updates from replacing the resume view.
 */
#include "menu/game_variant_menu_card.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "menu/game_variant_card_layout.h"
#include "menu/menu_pictures.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/statistics_access_layer.h"
#include "shell/statistics_dialog.h"
#include "widgets/widget_factory.h"

using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::StatisticType;

namespace {

// Make fills the picture lists in this order and ShowPictures indexes them by the enum's value, so
// the order here has to match the values of GameMode.
constexpr GameMode kModes[] = {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract};
// GetStatistic adds up exactly these; a difficulty missing here would drop out of the totals.
constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};

std::size_t ModeIndex(GameMode mode) { return static_cast<std::size_t>(mode); }

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(Engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Shows the picture at the height of its place, as wide as its shape asks.
void FitPicture(Engine::Image* image, const Engine::PicturePtr& picture) {
    image->SetPicture(picture);
    // Without a positive height there is no ratio to compute, so the object keeps its former size.
    if (!picture || picture->height <= 0) return;
    const float height = GameVariantCardLayout::kTable.Part(GameVariantCardLayout::Id::Picture).box.height;
    // Working in floats keeps the fraction: a 300 x 200 picture in a place 100 high becomes 150
    // wide.
    image->Object()->SetSize({height * static_cast<float>(picture->width) / static_cast<float>(picture->height), height});
}

}  // namespace

const char* GameVariantMenuCard::ModeSubtitle(GameMode mode) {
    switch (mode) {
        case GameMode::Standard: return "You and one opponent \u00B7 first to 250";
        case GameMode::ThreePlayers: return "You and two opponents \u00B7 first to 250";
        case GameMode::Contract: return "Four hands \u00B7 the lowest total wins";
    }
    // Reached only by a value outside the modes listed above.
    return "";
}

Engine::ObjectTemplate GameVariantMenuCard::Template() {
    return Engine::ObjectTemplate(
        [](Engine::GameObject* parent) { return Make(parent, {0, 0}, GameMode::Standard)->Object(); });
}

GameVariantMenuCard* GameVariantMenuCard::Make(Engine::GameObject* parent, Engine::Vector2 centre, GameMode mode) {
    using GameVariantCardLayout::Id;
    LayoutObjects<Id> objects = BuildLayout(GameVariantCardLayout::kTable, parent);
    Engine::GameObject* root = objects.Root();
    root->SetName(std::string("Mode card ") + StatisticsDialog::ModeName(mode));
    root->SetLocalPosition({centre.x, centre.y, 0});
    auto* card = root->AddComponent<GameVariantMenuCard>();
    card->type = MenuCardType::GameVariant;
    const Engine::Vector2 size = root->Size();
    for (GameMode each : kModes) {
        card->baseSprites.push_back(MenuPictures::ModeCardBase(each, size));
        card->gameTypeSprites.push_back(MenuPictures::ModeFan(each));
    }
    // The face is the card's button; it is drawn first, under the card's parts.
    card->baseImage = root->AddComponent<Engine::Image>();
    card->baseImage->SetSliced(true);
    card->Wire(root->AddComponent<Engine::Button>());
    Engine::GameObject* picture = objects[Id::Picture];
    card->gameTypeImage = picture->AddComponent<Engine::Image>();
    // Parts lying over the face must not catch taps meant for the button on the root; the banner
    // and the action below are treated alike.
    card->gameTypeImage->SetRaycastTarget(false);
    card->titleLabel = DialogLook::Bold(objects.Label(Id::Title));
    card->subtitleLabel = objects.Label(Id::Subtitle);
    card->gameStatsLayer = objects[Id::StatsLayer];
    card->wonLabel = DialogLook::Bold(objects.Label(Id::Won));
    card->lostLabel = DialogLook::Bold(objects.Label(Id::Lost));
    card->neverPlayedLayer = objects[Id::NeverPlayedLayer];
    card->resumeLayer = objects[Id::ResumeLayer];
    objects[Id::ResumeBanner]->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    card->savedGameLabel = DialogLook::Bold(objects.Label(Id::SavedGame));
    card->playerLabel = DialogLook::Bold(objects.Label(Id::Player));
    card->opponentLabel = DialogLook::Bold(objects.Label(Id::Opponent));
    objects[Id::Action]->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    card->actionCaption = DialogLook::Bold(objects.Label(Id::ActionCaption));
    // Runs last because it writes to the labels, layers and pictures assigned above; those still
    // null would be skipped silently.
    card->UpdateGameVariant(mode);
    return card;
}

void GameVariantMenuCard::Start() {
    experienceUpdates =
        Vantrel::StatisticsAccessLayer::PlayerExperienceUpdated().Subscribe([this] { ReloadStatistics(); });
}

// The callback captures a bare this, so cancelling here keeps updates from reaching a disabled
// card.
void GameVariantMenuCard::OnDisable() { experienceUpdates.Cancel(); }

void GameVariantMenuCard::UpdateGameVariant(GameMode mode) {
    gameVariant = mode;
    SetText(titleLabel, StatisticsDialog::ModeName(mode));
    SetText(subtitleLabel, ModeSubtitle(mode));
    const auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    // The board and its configuration may each be null, so both are tested before use. A game of
    // another mode, or one that is over, falls through to the results.
    if (saved && saved->Config() && saved->Config()->Variant() == mode &&
        saved->Stage() != Vantrel::GameStage::GameOver) {
        LoadSavedGame(*saved);
        return;
    }
    // A card that showed a game to resume shows the results again.
    isResume = false;
    SetActive(resumeLayer, false);
    // Needs isResume cleared first, or it would return at once and leave the card without results.
    ReloadStatistics();
}

void GameVariantMenuCard::LoadSavedGame(const Vantrel::RummyBoard& board) {
    isResume = true;
    std::string scores;
    // The separator depends on the text so far, not on the score: 0 and 85 give "0 – 85", and a
    // single score gets no dash.
    for (int score : board.PlayerScores()) scores += (scores.empty() ? "" : " \u2013 ") + std::to_string(score);
    SetText(savedGameLabel, scores.empty() ? "Game in progress" : "In progress \u00B7 " + scores);
    SetActive(resumeLayer, true);
    SetActive(neverPlayedLayer, false);
    SetActive(gameStatsLayer, false);
    ShowPictures();
    // These two labels carry the totals of gameVariant, not figures from the board, whose scores
    // stand on the banner.
    SetText(playerLabel, "Won " + std::to_string(GetStatistic(StatisticType::Victory)));
    SetText(opponentLabel, "Lost " + std::to_string(GetStatistic(StatisticType::Loss)));
    SetText(actionCaption, "Resume");
}

void GameVariantMenuCard::ReloadStatistics() {
    // An experience update can arrive while a game to resume is shown; going on would hide its
    // layer and turn the caption back to "Play".
    if (isResume) return;
    const int victories = GetStatistic(StatisticType::Victory);
    const int losses = GetStatistic(StatisticType::Loss);
    const int games = GetStatistic(StatisticType::GameCount);
    SetActive(resumeLayer, false);
    ShowPictures();
    // The game count alone picks the layer, so exactly one of the two is on: 3 games without a
    // victory still show "Won 0".
    SetActive(gameStatsLayer, games > 0);
    SetActive(neverPlayedLayer, games <= 0);
    SetText(wonLabel, "Won " + std::to_string(victories));
    SetText(lostLabel, "Lost " + std::to_string(losses));
    SetText(actionCaption, "Play");
}

int GameVariantMenuCard::GetStatistic(StatisticType type) const {
    int sum = 0;
    for (Difficulty difficulty : kDifficulties) {
        // Counts of 3, 2, 0 and 1 for the four difficulties give 6.
        sum += Vantrel::StatisticsAccessLayer::GetStatistic(gameVariant, type, difficulty);
    }
    return sum;
}

void GameVariantMenuCard::ShowPictures() {
    const std::size_t index = ModeIndex(gameVariant);
    // An index past the end of a list leaves the picture already shown in place.
    if (baseImage && index < baseSprites.size()) baseImage->SetPicture(baseSprites[index]);
    if (gameTypeImage && index < gameTypeSprites.size()) FitPicture(gameTypeImage, gameTypeSprites[index]);
}
