/*
 * Fills a rummy score card from a board and closes it on a tap or, where the countdown runs, by
 * itself. The template's setup has ScoreSheet create the labels and store them in the card's
 * vectors, so it must run before LoadGameProgress, which only writes into those labels. Loading
 * may also start the countdown that FixedUpdate runs down. Both the countdown and the button end
 * in ContinueTapped, which lets the exit happen once.
 */
#include "dialogs/score_card_scene.h"

#include <algorithm>
#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/score_card_layouts.h"
#include "dialogs/score_sheet.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "rules/rummy_board.h"
#include "services/ads_manager.h"
#include "table/seat_names.h"
#include "widgets/dialog_template.h"
#include "widgets/label_fit.h"

namespace {
// Room kept between a name and its neighbours' (the columns touch).
constexpr float kNamePadding = 16;

// Skips an index past the end and a null label, so the same filling code serves sheets with two or
// three columns and templates that leave labels out.
void Show(const std::vector<Engine::TextLabel*>& labels, std::size_t index, const std::string& text) {
    if (index < labels.size() && labels[index]) labels[index]->SetText(text);
}
void ShowAll(const std::vector<Engine::TextLabel*>& labels, const std::string& text) {
    for (std::size_t i = 0; i < labels.size(); ++i) Show(labels, i, text);
}
// A seat without a stored value counts as 0.
int At(const std::vector<int>& values, std::size_t index) { return index < values.size() ? values[index] : 0; }
}  // namespace

void ScoreCardScene::LoadGameProgress(const std::shared_ptr<Vantrel::RummyBoard>& board) {
    using Vantrel::GameMode;
    // Everything is blanked first, so rows the new load doesn't reach keep nothing from an earlier
    // one. A null board leaves a blank card with totals of 0.
    ShowAll(roundLabels, "");
    ShowAll(playerLabels, "");
    ShowAll(opponentLabels, "");
    ShowAll(greenLabels, "");
    ShowAll(totalLabels, "0");
    if (!board) return;
    const std::vector<std::string> names = SeatNames::Of(*board);
    for (std::size_t i = 0; i < nameLabels.size() && i < names.size(); ++i) Show(nameLabels, i, names[i]);
    // A copy, so that the hands' header is measured along with the names without becoming a name
    // column itself.
    std::vector<Engine::TextLabel*> header = nameLabels;
    if (handHeader) header.push_back(handHeader);
    LabelFit::ShareOneSize(header, DialogLook::kTextSize, kNamePadding);
    const auto& config = board->Config();
    // isGameOver is read here, so it has to be set before the load. Loading again restarts the
    // full time.
    if (config && config->Type() == Vantrel::GameType::Online && !isGameOver) {
        moveTimeLeft = MOVE_TIME_SECONDS;
        moveTimeActive = true;
    }
    const auto& card = board->ScoreCard();
    if (!card) return;
    // The board's configuration decides the mode; the card's own variant is used only when there
    // is no configuration.
    const GameMode mode = config ? config->Variant() : card->Variant();
    const auto& hands = card->HandScores();
    const int handCount = std::min<int>(card->HandCount(), static_cast<int>(hands.size()));
    const int rows = static_cast<int>(roundLabels.size());
    // The oldest hands drop out when the rows run short: 12 hands on 10 rows give first = 2, so
    // the rows show hands 3 to 12.
    const int first = handCount > rows ? handCount - rows : 0;
    for (int hand = first; hand < handCount; ++hand) {
        const auto row = static_cast<std::size_t>(hand - first);
        const auto& score = hands[static_cast<std::size_t>(hand)];
        // The row follows from the hand's index, so a missing score leaves a blank row and doesn't
        // shift the later ones.
        if (!score) continue;
        Show(roundLabels, row, std::to_string(hand + 1));
        // The Contract mode counts deadwood only (as penalty points); the others count
        // the points melded minus the deadwood left.
        auto points = [&](std::size_t seat) {
            // With 45 melded and 12 left in hand, this gives 12 in Contract and 33 in the other
            // modes.
            return mode == GameMode::Contract ? At(score->HandPoints(), seat)
                                              : At(score->MeldPoints(), seat) - At(score->HandPoints(), seat);
        };
        Show(playerLabels, row, std::to_string(points(0)));
        Show(opponentLabels, row, std::to_string(points(1)));
        if (mode == GameMode::ThreePlayers) Show(greenLabels, row, std::to_string(points(2)));
    }
    if (goalLabel) {
        goalLabel->SetText(mode == GameMode::Contract
                               ? "Only the cards left in the hand count: the lowest total after " +
                                     std::to_string(Vantrel::ScoreCard::CONTRACT_HANDS) + " hands wins"
                               : "Melded points minus deadwood: the first to " +
                                     std::to_string(Vantrel::ScoreCard::WINNING_SCORE) + " points wins");
    }
    // The totals come from the card and aren't summed from the rows, so they still include hands
    // that no longer fit.
    const std::vector<int>& totals = card->PlayerScores();
    Show(totalLabels, 0, std::to_string(At(totals, 0)));
    Show(totalLabels, 1, std::to_string(At(totals, 1)));
    if (mode == GameMode::ThreePlayers) Show(totalLabels, 2, std::to_string(At(totals, 2)));
}

void ScoreCardScene::FixedUpdate() {
    if (!moveTimeActive || moveTimeLeft <= 0) return;
    moveTimeLeft -= Engine::Time::FixedDeltaTime();
    // ContinueTapped clears moveTimeActive, so the timeout fires once.
    if (moveTimeLeft <= 0) ContinueTapped();
}

void ScoreCardScene::ContinueTapped() {
    moveTimeActive = false;
    // A second tap, or a timeout during the exit, must not request another interstitial.
    if (Closing()) return;
    AdsManager::Instance().OnShowInterstitial();
    Close();
}

Engine::ObjectTemplate ScoreCardScene::Template(int playerCount) {
    using ScoreCardLayout::Id;
    return DialogTemplate::Make<ScoreCardScene, Id>(
        "ScoreCardScene", ScoreCardLayout::kTable,
        [playerCount](ScoreCardScene& card, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(ScoreCardLayout::kTable, objects);
            ScoreSheet::Build(objects[Id::Sheet], playerCount, card);
            card.goalLabel = objects.Label(Id::Goal);
            // ContinueTapped is virtual, so a derived card's override runs from this button too.
            objects.Button(Id::ContinueButton)->OnClick().Add([&card] { card.ContinueTapped(); });
        });
}
