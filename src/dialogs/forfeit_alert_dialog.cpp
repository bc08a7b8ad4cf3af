/*
 * Carries the person's answer across the exit: each button stores its choice in isForfeit and
 * calls Close, and OnDismissed later turns the flag into one event. Tapping Forfeit and then Keep
 * playing during the exit leaves the flag false, so ForfeitCanceled is raised.
 */
#include "dialogs/forfeit_alert_dialog.h"

#include "dialogs/dialog_look.h"
#include "dialogs/forfeit_alert_layout.h"
#include "widgets/dialog_template.h"

Engine::ObjectTemplate ForfeitAlertDialog::Template() {
    using ForfeitAlertLayout::Id;
    return DialogTemplate::Make<ForfeitAlertDialog, Id>(
        "ForfeitAlertDialog", ForfeitAlertLayout::kTable,
        [](ForfeitAlertDialog& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(ForfeitAlertLayout::kTable, objects);
            objects.OnClick(Id::ForfeitButton, [&dialog] { dialog.ForfeitSelected(); });
            objects.OnClick(Id::CancelButton, [&dialog] { dialog.CancelSelected(); });
        });
}

void ForfeitAlertDialog::ForfeitSelected() {
    // Stored before Close, so that OnDismissed reads the new choice however soon the exit ends.
    isForfeit = true;
    Close();
}

void ForfeitAlertDialog::CancelSelected() {
    isForfeit = false;
    Close();
}

void ForfeitAlertDialog::OnDismissed() {
    if (isForfeit) {
        // The handler may destroy this dialog, so no member may be touched after either Invoke.
        ForfeitAccepted.Invoke();
    } else {
        ForfeitCanceled.Invoke();
    }
}
