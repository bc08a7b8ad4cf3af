/*
 * Builds and updates a menu card that shows one difficulty with its stars, win bar and won and
 * lost counts. The template creates the objects, fills a picture list per look and then sets the
 * first state through the same methods used later. UpdateGameMode chooses what is shown and
 * ReloadStatistics reads the counts; both it and SetChosen end up in ShowBase, which picks the
 * background from the difficulty and the chosen flag. A subscription made in Start reloads the
 * counts when the player's experience changes.
 */
#include "menu/difficulty_menu_card.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "menu/difficulty_options_layout.h"
#include "menu/menu_pictures.h"
#include "services/statistics_access_layer.h"
#include "shell/theme_button.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

using Vantrel::StatisticsAccessLayer;
using Vantrel::StatisticType;

namespace {

// The order must follow the enum's numeric values: the picture lists are filled in this order and
// read by Index.
constexpr Vantrel::Difficulty kDifficulties[] = {Vantrel::Difficulty::Easy, Vantrel::Difficulty::Medium,
                                                  Vantrel::Difficulty::Hard, Vantrel::Difficulty::Expert};

std::size_t Index(Vantrel::Difficulty difficulty) { return static_cast<std::size_t>(difficulty); }

// A difficulty beyond the list gives null instead of reading past its end, which also covers lists
// not yet filled.
Engine::PicturePtr At(const std::vector<Engine::PicturePtr>& pictures, Vantrel::Difficulty difficulty) {
    return Index(difficulty) < pictures.size() ? pictures[Index(difficulty)] : nullptr;
}

}  // namespace

const char* DifficultyMenuCard::DifficultyName(Vantrel::Difficulty difficulty) {
    switch (difficulty) {
        case Vantrel::Difficulty::Easy: return "Easy";
        case Vantrel::Difficulty::Medium: return "Medium";
        case Vantrel::Difficulty::Hard: return "Hard";
        case Vantrel::Difficulty::Expert: return "Expert";
    }
    // Reached only by a value outside the enum, which is then named like the easiest level.
    return "Easy";
}

Engine::ObjectTemplate DifficultyMenuCard::Template() {
    return Engine::ObjectTemplate([](Engine::GameObject* parent) {
        using DifficultyOptionsLayout::CardId;
        LayoutObjects<CardId> objects = BuildLayout(DifficultyOptionsLayout::kCardTable, parent);
        Engine::GameObject* root = objects.Root();
        auto* card = root->AddComponent<DifficultyMenuCard>();
        card->type = MenuCardType::Difficulty;
        const Engine::Vector2 size = root->Size();
        // Fills the three lists in step, one entry per difficulty. This has to precede SetChosen
        // and UpdateGameMode below, which already look pictures up.
        for (Vantrel::Difficulty each : kDifficulties) {
            card->playSprites.push_back(MenuPictures::DifficultyCardBase(each, size, false));
            card->chosenSprites.push_back(MenuPictures::DifficultyCardBase(each, size, true));
            card->difficultySprites.push_back(MenuPictures::DifficultyStars(each));
        }
        // The face is the card's button, drawn under the card's parts.
        card->baseImage = root->AddComponent<Engine::Image>();
        card->baseImage->SetSliced(true);
        card->Wire(root->AddComponent<Engine::Button>());
        card->nameLabel = DialogLook::Bold(objects.Label(CardId::Name));
        card->difficultyImage = objects[CardId::Stars]->AddComponent<Engine::Image>();
        // The stars lie over the face, so they give up pointer hits to leave them to the card's
        // button.
        card->difficultyImage->SetRaycastTarget(false);
        card->chosenMark = objects[CardId::Chosen];
        card->gameStatsLayer = objects[CardId::StatsLayer];
        // The fill grows from the bar's left end: its pivot is there.
        Engine::GameObject* bar = objects[CardId::Bar];
        bar->GetComponent<Engine::Image>()->SetRaycastTarget(false);
        // Its track wears the theme's shade, as the level bars' tracks do.
        bar->AddComponent<ThemeButton>()->role = ThemeButton::Role::Track;
        const Engine::Vector2 barSize = bar->Size();
        Engine::GameObject* fill = Engine::GameObject::Create("Fill", bar);
        // Half the width to the left of the bar's centre: a bar 200 wide puts the fill at x =
        // -100, and scaling x then moves just its right end.
        fill->SetLocalPosition({-barSize.x / 2, 0, 0});
        fill->SetSize(barSize);
        fill->SetPivot({0, 0.5f});
        auto* fillImage = fill->AddComponent<Engine::Image>(
            PictureCache::Panel(barSize, DialogLook::kBarFill, Engine::Color::Clear(), 0, barSize.y / 2));
        fillImage->SetSliced(true);
        fillImage->SetRaycastTarget(false);
        card->winBarTransform = fill;
        card->wonLabel = DialogLook::Bold(objects.Label(CardId::Won));
        card->lostLabel = DialogLook::Bold(objects.Label(CardId::Lost));
        card->neverPlayedLayer = objects[CardId::NeverPlayedLayer];
        // These two calls come last because they write to the labels, layers and pictures assigned
        // above; the null checks in them would silently skip a part set later.
        card->SetChosen(false);
        card->UpdateGameMode(Vantrel::GameMode::Standard, Vantrel::Difficulty::Easy);
        return root;
    });
}

void DifficultyMenuCard::Start() {
    // The callback holds a bare `this`, so the subscription is kept in a member for OnDisable to
    // cancel.
    experienceUpdates = StatisticsAccessLayer::PlayerExperienceUpdated().Subscribe([this] { ReloadStatistics(); });
}

void DifficultyMenuCard::OnDisable() { experienceUpdates.Cancel(); }

// The mode and difficulty are stored first, because ReloadStatistics and ShowBase read them from
// the members.
void DifficultyMenuCard::UpdateGameMode(Vantrel::GameMode mode, Vantrel::Difficulty diff) {
    gameVariant = mode;
    difficulty = diff;
    if (nameLabel) nameLabel->SetText(DifficultyName(diff));
    if (difficultyImage) difficultyImage->SetPicture(At(difficultySprites, diff));
    // Without the bar or the statistics layer the reload is skipped, and with it the change of
    // background, which ReloadStatistics makes through ShowBase.
    if (winBarTransform && gameStatsLayer) ReloadStatistics();
}

void DifficultyMenuCard::SetChosen(bool value) {
    chosen = value;
    if (chosenMark) chosenMark->SetActive(value);
    // Runs after `chosen` is stored, since the flag decides which picture list is used.
    ShowBase();
}

// The number of games is a statistic of its own, not the sum of wins and losses, and it alone
// decides which layer shows.
void DifficultyMenuCard::ReloadStatistics() {
    const int victories = StatisticsAccessLayer::GetStatistic(gameVariant, StatisticType::Victory, difficulty);
    const int losses = StatisticsAccessLayer::GetStatistic(gameVariant, StatisticType::Loss, difficulty);
    const int games = StatisticsAccessLayer::GetStatistic(gameVariant, StatisticType::GameCount, difficulty);
    ShowBase();
    // The two layers exclude each other: 0 games shows the never-played layer, 1 or more the
    // statistics.
    if (neverPlayedLayer) neverPlayedLayer->SetActive(games <= 0);
    if (gameStatsLayer) gameStatsLayer->SetActive(games > 0);
    // The check keeps the division from meeting zero games; the bar then keeps its previous scale.
    if (games > 0 && winBarTransform) {
        // Converted before dividing, as whole numbers would cut 3 wins in 4 games to 0 instead of
        // 0.75, the bar's x scale.
        const float share = static_cast<float>(victories) / static_cast<float>(games);
        winBarTransform->SetLocalScale({share, 1, 1});
    }
    if (wonLabel) wonLabel->SetText("Won " + std::to_string(victories));
    if (lostLabel) lostLabel->SetText("Lost " + std::to_string(losses));
}

void DifficultyMenuCard::ShowBase() {
    if (baseImage) baseImage->SetPicture(At(chosen ? chosenSprites : playSprites, difficulty));
}
