/*
 * Builds the panel that lists the contract of each hand and remembers on the device that it has
 * been seen. The texts come from ContractRoundNotification's tables, so both dialogs word the
 * contracts alike. A tap on the continue button only starts the close; the flag that ShouldShow
 * reads is written in OnDismissed, just before DialogDone is raised.
 */
#include "dialogs/contract_intro_dialog.h"

#include <string>

#include "dialogs/contract_round_notification.h"
#include "dialogs/dialog_look.h"
#include "dialogs/notice_layouts.h"
#include "services/storage_manager.h"
#include "widgets/dialog_template.h"
#include "widgets/widget_factory.h"

bool ContractIntroDialog::ShouldShow() { return !StorageManager::LocalFlag(CONTRACT_INTRO_FLAG); }

void ContractIntroDialog::ContinueTapped() {
    Close();
}

void ContractIntroDialog::OnDismissed() {
    // Set on closing, not on opening: a game left while it shows shows it again.
    StorageManager::SetLocalFlag(CONTRACT_INTRO_FLAG, true);
    // Raised last: the flag is already set when listeners run, and the owner destroys the dialog
    // on this event, so nothing here may touch the dialog afterwards.
    DialogDone.Invoke();
}

Engine::ObjectTemplate ContractIntroDialog::Template() {
    using ContractIntroLayout::Id;
    return DialogTemplate::Make<ContractIntroDialog, Id>(
        "ContractIntroDialog", ContractIntroLayout::kTable,
        [](ContractIntroDialog& dialog, const LayoutObjects<Id>& objects) {
            using namespace ContractIntroLayout;
            DialogLook::FinishInTheme(ContractIntroLayout::kTable, objects);
            // Indexed by round from 0, so it needs an entry for each of the ROUND_COUNT rounds,
            // now 4.
            const Id rows[] = {Id::Hand1, Id::Hand2, Id::Hand3, Id::Hand4};
            for (int round = 0; round < ContractRoundNotification::ROUND_COUNT; ++round) {
                Engine::GameObject* row = objects[rows[round]];
                DialogLook::Bold(WidgetFactory::MakeLabel("Hand", row, "Hand " + std::to_string(round + 1),
                                                          DialogLook::kTextSize + 2, kRowHand, DialogLook::kGold));
                // Round 1, for example, has "3x Rank Melds of 3+ cards" and an empty series, so
                // one label goes at kRowOnly; round 0 has both texts and gets two labels.
                const std::string rank = ContractRoundNotification::RANK_DESCRIPTIONS[round];
                const std::string series = ContractRoundNotification::SERIES_DESCRIPTIONS[round];
                // One requirement takes the middle of its row; two share it.
                if (rank.empty() || series.empty()) {
                    WidgetFactory::MakeLabel("Contract", row, rank.empty() ? series : rank, DialogLook::kTextSize,
                                             kRowOnly, DialogLook::kText);
                } else {
                    WidgetFactory::MakeLabel("Rank", row, rank, DialogLook::kTextSize, kRowFirst, DialogLook::kText);
                    WidgetFactory::MakeLabel("Series", row, series, DialogLook::kTextSize, kRowSecond,
                                             DialogLook::kText);
                }
            }
            objects.Button(Id::ContinueButton)->OnClick().Add([&dialog] { dialog.ContinueTapped(); });
        });
}
