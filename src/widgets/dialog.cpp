/*
 * Close takes one of three routes: dismissal at once without a Pop, the exit animation, or a
 * postponed exit that EntryAnimationDone starts.
 */
#include "widgets/dialog.h"

#include "effects/pop.h"
#include "engine/canvas.h"
#include "engine/game_object.h"

void Dialog::Close() {
    if (closing) return;
    closing = true;
    if (!pop) {
        DismissAnimationDone();
    } else if (pop->Initialized()) {
        pop->BumpOut();
    } else {
        exitAfterEntry = true;
    }
}

void Dialog::EntryAnimationDone() {
    entered = true;
    if (!exitAfterEntry || !pop) return;
    exitAfterEntry = false;
    pop->BumpOut();
}

void Dialog::DismissAnimationDone() {
    if (dismissed) return;
    dismissed = true;
    OnDismissed();
}

void Dialog::LateUpdate() {
    if (auto* canvas = Object()->GetComponentInParent<Engine::Canvas>()) {
        Engine::Vector2 size = canvas->Object()->Size();
        // Resizes only on a difference, and leaves a dialog that is itself the canvas object
        // alone.
        if (canvas->Object() != Object() && Object()->Size() != size) Object()->SetSize(size);
    }
}
