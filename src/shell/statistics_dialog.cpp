/*
 * Builds the dialog from its layout table, puts a card in each difficulty's panel and keeps the
 * label and the cards on the same mode. The template's callback sets the cards, the label and the
 * buttons; Start then shows the current game's mode, and the chooser's buttons step on from there
 * through GameModeSelected.
 */
#include "shell/statistics_dialog.h"

#include "dialogs/dialog_look.h"
#include "effects/pie_chart.h"
#include "engine/text_label.h"
#include "services/game_access_layer.h"
#include "shell/statistics_card.h"
#include "shell/statistics_layout.h"
#include "widgets/dialog_template.h"

using Vantrel::Difficulty;
using Vantrel::GameMode;

namespace {

struct DifficultyCard {
    StatisticsLayout::Id id;
    Difficulty difficulty;
    const char* name;
};
constexpr DifficultyCard kCards[4] = {
    {StatisticsLayout::Id::EasyCard, Difficulty::Easy, "Easy"},
    {StatisticsLayout::Id::MediumCard, Difficulty::Medium, "Medium"},
    {StatisticsLayout::Id::HardCard, Difficulty::Hard, "Hard"},
    {StatisticsLayout::Id::ExpertCard, Difficulty::Expert, "Expert"},
};

StatisticsCard* MakeCard(Engine::GameObject* panel, const DifficultyCard& place) {
    using StatisticsLayout::CardPart;
    LayoutObjects<CardPart> parts = BuildLayout(StatisticsLayout::kCardTable, panel);
    parts.Label(CardPart::Name)->SetText(place.name);
    auto* card = panel->AddComponent<StatisticsCard>();
    // Has to be set before the first mode is shown: UpdateGameMode reads the numbers for whatever
    // difficulty the card already holds, which is Easy by default.
    card->difficulty = place.difficulty;
    card->wonLabel = parts.Label(CardPart::Won);
    card->lostLabel = parts.Label(CardPart::Lost);
    card->gamesLabel = parts.Label(CardPart::Games);
    card->gameStatsLayer = parts[CardPart::Stats];
    card->neverPlayedLayer = parts[CardPart::NeverPlayed];
    card->pieChart = parts[CardPart::Pie]->AddComponent<PieChart>();
    card->pieChart->resolution = 32;
    card->pieChart->SetRaycastTarget(false);
    return card;
}

}  // namespace

const char* StatisticsDialog::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Standard: return "Standard";
        case GameMode::ThreePlayers: return "Three players";
        case GameMode::Contract: return "Contract";
    }
    // A value that matches no case gets the first mode's name.
    return "Standard";
}

Engine::ObjectTemplate StatisticsDialog::Template() {
    using StatisticsLayout::Id;
    return DialogTemplate::Make<StatisticsDialog, Id>(
        "StatisticsDialog", StatisticsLayout::kTable, [](StatisticsDialog& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(StatisticsLayout::kTable, objects);
            for (const DifficultyCard& place : kCards) dialog.cards.push_back(MakeCard(objects[place.id], place));
            dialog.modeLabel = objects.Label(Id::ModeName);
            objects.OnClick(Id::NextMode, [&dialog] { dialog.HandleCycle(); });
            objects.OnClick(Id::PreviousMode, [&dialog] { dialog.PreviousMode(); });
            objects.OnClick(Id::CloseButton, [&dialog] { dialog.DismissSelected(); });
        });
}

void StatisticsDialog::Start() { GameModeSelected(Vantrel::GameAccessLayer::GetCurrentGameMode()); }

void StatisticsDialog::GameModeSelected(GameMode mode) {
    // A mode that is not in MODES leaves `current` as it was, so the label and the cards show the
    // earlier mode again.
    for (int i = 0; i < 3; ++i) {
        if (MODES[i] == mode) current = i;
    }
    if (modeLabel) modeLabel->SetText(ModeName(MODES[current]));
    for (StatisticsCard* card : cards) card->UpdateGameMode(MODES[current]);
}

// The 3 keeps the left side of % from going negative, since C++ would keep the sign: from 0, a
// step of -1 gives 2 % 3 = 2, and from 2, a step of +1 gives 6 % 3 = 0.
void StatisticsDialog::Step(int by) { GameModeSelected(MODES[(current + by + 3) % 3]); }
