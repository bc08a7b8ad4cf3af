/*
 * Reads three counts for one mode and difficulty from the statistics service, keeps them in the
 * card and passes them to whichever widgets are set. The game count alone decides between the
 * numbers with the chart and the never-played note.
 */
#include "shell/statistics_card.h"

#include <string>

#include "effects/pie_chart.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "services/statistics_access_layer.h"
#include "shell/statistics_layout.h"

using Vantrel::StatisticsAccessLayer;
using Vantrel::StatisticType;

void StatisticsCard::DifficultySelected(Vantrel::GameMode mode, Vantrel::Difficulty cardDifficulty) {
    difficulty = cardDifficulty;
    victories = StatisticsAccessLayer::GetStatistic(mode, StatisticType::Victory, difficulty);
    losses = StatisticsAccessLayer::GetStatistic(mode, StatisticType::Loss, difficulty);
    games = StatisticsAccessLayer::GetStatistic(mode, StatisticType::GameCount, difficulty);
    if (wonLabel) wonLabel->SetText("Won " + std::to_string(victories));
    if (lostLabel) lostLabel->SetText("Lost " + std::to_string(losses));
    if (gamesLabel) gamesLabel->SetText("Games " + std::to_string(games));
    const bool played = games > 0;
    if (gameStatsLayer) gameStatsLayer->SetActive(played);
    if (neverPlayedLayer) neverPlayedLayer->SetActive(!played);
    if (pieChart) {
        pieChart->Object()->SetActive(played);
        if (played) {
            // The lost slice is the remainder, not the recorded losses, so the two always add up
            // to 100: 3 victories in 8 games give 37.5 and 62.5.
            const float won = static_cast<float>(victories) * 100.f / static_cast<float>(games);
            pieChart->SetData({{StatisticsLayout::kWonColor, won}, {StatisticsLayout::kLostColor, 100 - won}});
        }
    }
}
