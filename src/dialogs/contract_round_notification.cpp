/*
 * Shows the requirement of the current hand, then leaves on a tap or a timer. Template stores the
 * row objects and labels in the notice, and LoadContractInfo fills them, skipping those that are
 * null. Start waits for the Pop's entry to finish before the timer begins. Timer and tap both end
 * in Close, after which OnDismissed hides the object and raises AlertDone.
 */
#include "dialogs/contract_round_notification.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "dialogs/notice_layouts.h"
#include "effects/pop.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "platform/log.h"
#include "rules/rummy_board.h"
#include "widgets/dialog_template.h"

const std::array<const char*, ContractRoundNotification::ROUND_COUNT> ContractRoundNotification::RANK_DESCRIPTIONS = {
    "1x Rank Meld of 3+ cards", "3x Rank Melds of 3+ cards", "", "2x Rank Melds of 3+ cards"};
const std::array<const char*, ContractRoundNotification::ROUND_COUNT> ContractRoundNotification::SERIES_DESCRIPTIONS =
    {"1x Series Meld of 4+ cards", "", "2x Series Melds of 4+ cards", "1x Series Meld of 4+ cards"};

ContractRoundNotification::ContractRoundNotification() {
    std::copy(RANK_DESCRIPTIONS.begin(), RANK_DESCRIPTIONS.end(), rankDescriptions.begin());
    std::copy(SERIES_DESCRIPTIONS.begin(), SERIES_DESCRIPTIONS.end(), seriesDescriptions.begin());
}

void ContractRoundNotification::LoadContractInfo(const Vantrel::RummyBoard& board) {
    int round = board.CurrentRound();
    // Keeps the index round - 1 inside the four-entry tables: round 0 becomes 1 and round 7
    // becomes 4, each with a warning in the log.
    if (round < 1 || round > ROUND_COUNT) {
        Platform::Log::Warning("ContractRoundNotification: round " + std::to_string(round) + " is not 1 to 4");
        round = std::clamp(round, 1, ROUND_COUNT);
    }
    // The literals mirror the empty entries of the tables: round 3 has no rank text and round 2 no
    // series text. A change to the tables must be matched here, or an empty row shows or a needed
    // one stays hidden.
    if (rankTransform) rankTransform->SetActive(round != 3);
    if (seriesTransform) seriesTransform->SetActive(round != 2);
    if (rankLabel) rankLabel->SetText(rankDescriptions[round - 1]);
    if (seriesLabel) seriesLabel->SetText(seriesDescriptions[round - 1]);
    if (roundLabel) roundLabel->SetText("Hand " + std::to_string(round) + " of " + std::to_string(ROUND_COUNT));
}

void ContractRoundNotification::Start() {
    if (Pop* pop = DialogPop()) {
        // A tap can begin the exit before the entry has ended; the Closing check then keeps the
        // timer from starting.
        entered = pop->bumpInComplete.Subscribe([this] {
            if (!Closing()) StartSequence(CloseLater());
        });
    }
}

Platform::Sequence ContractRoundNotification::CloseLater() {
    // A tap does not stop this wait, so Close can be called a second time here and must leave an
    // exit that has begun alone.
    co_await Platform::WaitForSeconds(DISPLAY_SECONDS);
    Close();
}

void ContractRoundNotification::DismissNotificationTapped() {
    Close();
}

void ContractRoundNotification::OnDismissed() {
    Object()->SetActive(false);
    AlertDone.Invoke();
}

Engine::ObjectTemplate ContractRoundNotification::Template() {
    using ContractRoundLayout::Id;
    return DialogTemplate::Make<ContractRoundNotification, Id>(
        "ContractRoundNotification", ContractRoundLayout::kTable,
        [](ContractRoundNotification& notice, const LayoutObjects<Id>& objects) {
            // WearTheme leaves out the root, so Frame gives the panel its own contract colour
            // instead of the theme's felt that FinishInTheme would apply.
            DialogLook::WearTheme(ContractRoundLayout::kTable, objects, ThemeShades::Current());
            DialogLook::Frame(objects[Id::Panel], DialogLook::kContract);
            notice.roundLabel = DialogLook::Bold(objects.Label(Id::Title));
            notice.rankTransform = objects[Id::RankRow];
            notice.rankLabel = DialogLook::Bold(objects.Label(Id::RankLabel));
            notice.seriesTransform = objects[Id::SeriesRow];
            notice.seriesLabel = DialogLook::Bold(objects.Label(Id::SeriesLabel));
            // The whole panel is the close control.
            objects.Button(Id::Panel)->OnClick().Add([&notice] { notice.DismissNotificationTapped(); });
        });
}
