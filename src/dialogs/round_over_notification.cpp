#include "dialogs/round_over_notification.h"

#include "effects/bump.h"
#include "engine/game_object.h"

void RoundOverNotification::Awake() {
    bump = Object()->GetComponent<Bump>();
    if (bump) bump->bump.BumpOutComplete.Add([this] { DismissAnimationDone(); });
}

void RoundOverNotification::DoneButtonTapped() {
    if (triggered || dismissed) return;
    triggered = true;
    if (bump) {
        bump->TriggerBumpOut();
    } else {
        DismissAnimationDone();
    }
}

void RoundOverNotification::DismissAnimationDone() {
    if (dismissed) return;
    dismissed = true;
    NotificationDone.Invoke();
}
