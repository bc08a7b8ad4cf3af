/*
 * Runs a dialog's exit at most once: Close starts the Pop's exit, postpones it until the entry has
 * ended or, without a Pop, finishes at once, and each way leads through DismissAnimationDone to
 * OnDismissed.
 */
#include "dialogs/pop_dialog.h"

#include "effects/pop.h"
#include "engine/game_object.h"

void PopDialog::Awake() { BindPop(); }

void PopDialog::BindPop() {
    // Awake and Close both call this, so a Pop already found must not be bound again, or its
    // handlers would be added twice.
    if (pop) return;
    pop = Object()->GetComponent<Pop>();
    if (!pop) return;
    pop->bumpOutComplete.Add([this] { DismissAnimationDone(); });
    pop->bumpInComplete.Add([this] {
        if (exitAfterEntry) {
            exitAfterEntry = false;
            pop->BumpOut();
        } else if (!closing) {
            OnEntered();
        }
    });
}

void PopDialog::Close() {
    if (closing) return;
    closing = true;
    BindPop();
    if (!pop) {
        DismissAnimationDone();
    } else if (pop->Initialized()) {
        pop->BumpOut();
    } else {
        // The Pop measures its exit path when it starts; until then there is none.
        exitAfterEntry = true;
    }
}

void PopDialog::DismissAnimationDone() {
    if (dismissed) return;
    dismissed = true;
    OnDismissed();
}
