// RummyBoard: the end and scoring of a hand, the contracts of the Contract mode, the
// forfeit, the record of a finished game and the experience it earns.
#include <algorithm>
#include <any>

#include "platform/log.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/notification_manager.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"

namespace Vantrel {

namespace {

/// The contract of a round: Rank melds (any size) and Series melds of four or more
/// cards the player must have on the table. Rounds after the fourth repeat the fourth.
struct Contract {
    int rankMelds;
    int seriesMelds;
};

constexpr Contract kContracts[4] = {{1, 1}, {3, 0}, {0, 2}, {2, 1}};

/// Seat One wins 60 + 20 per difficulty step; another seat's win gives 30 + 8 per step.
constexpr int kWinExperience = 60;
constexpr int kWinExperiencePerLevel = 20;
constexpr int kLossExperience = 30;
constexpr int kLossExperiencePerLevel = 8;
/// A tutorial game is worth what the second level needs.
constexpr int kTutorialLevel = 2;

}  // namespace

void RummyBoard::EndHand() {
    const int count = static_cast<int>(playerHands.size());
    // An undo since the last meld leaves the points of the table and the hands as they
    // were: the hand is scored from the cards as they lie at its end.
    RefreshHandPoints();
    RefreshMeldPoints();
    const bool contractMode = config && config->Variant() == GameMode::Contract;
    auto score = std::make_shared<HandScore>(count);
    std::vector<int> scoreMeldPoints(static_cast<std::size_t>(count), 0);
    std::vector<int> scoreHandPoints(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (!contractMode && i < meldPoints.size()) scoreMeldPoints[i] = meldPoints[i];
        if (i < handPoints.size()) scoreHandPoints[i] = handPoints[i];
    }
    score->SetMeldPoints(scoreMeldPoints);
    score->SetHandPoints(scoreHandPoints);

    if (!scoreCard) {
        scoreCard = std::make_shared<Vantrel::ScoreCard>(count, config ? config->Variant() : GameMode::Standard);
    }
    scoreCard->RecordHandScore(score);

    NotificationManager::PostNotification(this, HAND_NOTIFICATION, std::any(score));

    if (scoreCard->Winner() != PlayerId::None) {
        FinishGame();
        return;
    }
    stage = GameStage::Deal;
    currentPlayer = PlayerId::None;
    SaveGame();
}

void RummyBoard::FinishGame() {
    const bool written = GameAccessLayer::WriteTogether([this] {
        RecordGameOverStatistics();
        stage = GameStage::GameOver;
        currentPlayer = PlayerId::None;
        SaveGame();
    });
    if (written) return;
    // Nothing of the end reached the store, which still holds the game before it: the
    // next resume counts it. The level shown goes back to the stored experience.
    Platform::Log::Warning("The end of the game could not be saved; it is counted when the saved game is resumed");
    StatisticsAccessLayer::PlayerExperienceUpdated().Invoke();
}

void RummyBoard::RecordGameOverStatistics() {
    const std::vector<int> totals = PlayerScores();
    const GameMode mode = config ? config->Variant() : GameMode::Standard;
    const Vantrel::Difficulty difficulty = config ? config->Difficulty() : Vantrel::Difficulty::Easy;
    StatisticsAccessLayer::RecordGameStatistics(mode, difficulty, Winner() == PlayerId::One, totals.empty() ? 0 : totals[0]);
    // With the statistics, so that both are stored together and the observers of the
    // end already find the experience (and any new level) recorded.
    RecordExperience();
    NotificationManager::PostNotification(this, GAME_NOTIFICATION, std::any(SharedSelf()));
}

void RummyBoard::ForfeitForPlayer(PlayerId player) {
    // A finished game has been recorded once already; a second record would count the
    // same game twice in the statistics.
    if (stage == GameStage::GameOver) return;
    if (!scoreCard) {
        scoreCard = std::make_shared<Vantrel::ScoreCard>(static_cast<int>(playerHands.size()),
                                                         config ? config->Variant() : GameMode::Standard);
    }
    scoreCard->SetWinner(player == PlayerId::One ? PlayerId::Two : PlayerId::One);
    scoreCard->SetIsForfeit(true);
    currentPlayer = PlayerId::None;
    FinishGame();
}

int RummyBoard::RecordExperience() {
    if (recordedExperience) return *recordedExperience;
    if (!scoreCard || scoreCard->IsForfeit() || scoreCard->Winner() == PlayerId::None) return 0;
    int experience = 0;
    if (config && config->Type() == GameType::Tutorial) {
        experience = PlayerManager::ExperienceForLevel(kTutorialLevel);
    } else {
        const int level = config ? static_cast<int>(config->Difficulty()) : 0;
        experience = scoreCard->Winner() == PlayerId::One ? kWinExperience + kWinExperiencePerLevel * level
                                                          : kLossExperience + kLossExperiencePerLevel * level;
    }
    StatisticsAccessLayer::RecordExperience(experience);
    recordedExperience = experience;
    return experience;
}

void RummyBoard::CountContractMelds(PlayerId player, int& rankMelds, int& seriesMelds) const {
    rankMelds = 0;
    seriesMelds = 0;
    for (const auto& meld : melds) {
        if (meld->Player() != player) continue;
        if (meld->Type() == MeldType::Rank) {
            ++rankMelds;
        } else if (meld->Type() == MeldType::Series && meld->Count() > 3) {
            ++seriesMelds;
        }
    }
}

bool RummyBoard::HasMetContract(PlayerId player) const {
    const int seat = SeatIndex(player);
    if (seat >= 0 && seat < static_cast<int>(contractMet.size()) && contractMet[seat]) return true;
    const int round = std::clamp(CurrentRound(), 1, 4);
    int rankMelds = 0;
    int seriesMelds = 0;
    CountContractMelds(player, rankMelds, seriesMelds);
    const Contract& contract = kContracts[round - 1];
    return rankMelds >= contract.rankMelds && seriesMelds >= contract.seriesMelds;
}

RummyBoard::ContractMelds RummyBoard::MeldsLeftInContract(PlayerId player) const {
    const int seat = SeatIndex(player);
    if (seat >= 0 && seat < static_cast<int>(contractMet.size()) && contractMet[seat]) return {};
    const int round = CurrentRound();
    if (round < 1 || round > 4) return {};
    ContractMelds laid;
    CountContractMelds(player, laid.rankMelds, laid.seriesMelds);
    const Contract& contract = kContracts[round - 1];
    return {std::max(0, contract.rankMelds - laid.rankMelds), std::max(0, contract.seriesMelds - laid.seriesMelds)};
}

int RummyBoard::RankMeldLeftInContract(PlayerId player) const { return MeldsLeftInContract(player).rankMelds; }

int RummyBoard::SeriesMeldLeftInContract(PlayerId player) const { return MeldsLeftInContract(player).seriesMelds; }

}  // namespace Vantrel
