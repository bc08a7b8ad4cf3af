/*
 * The button handlers only record an answer and call Close; OnDismissed later turns the recorded
 * answer into one event.
 */
#include "menu/game_in_progress_alert.h"

#include "dialogs/dialog_look.h"
#include "menu/game_in_progress_layout.h"
#include "widgets/dialog_template.h"

Engine::ObjectTemplate GameInProgressAlert::Template() {
    using GameInProgressLayout::Id;
    return DialogTemplate::Make<GameInProgressAlert, Id>(
        "GameInProgressAlert", GameInProgressLayout::kTable,
        [](GameInProgressAlert& alert, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(GameInProgressLayout::kTable, objects);
            objects.OnClick(Id::ResumeButton, [&alert] { alert.ResumeSelected(); });
            objects.OnClick(Id::NewButton, [&alert] { alert.NewGameSelected(); });
            objects.OnClick(Id::CancelButton, [&alert] { alert.CancelSelected(); });
        });
}

// Like the other two handlers, writes both flags, so an earlier tap leaves no trace: New game and
// then Resume ends with isResume alone.
void GameInProgressAlert::ResumeSelected() {
    isResume = true;
    isNew = false;
    Close();
}

void GameInProgressAlert::NewGameSelected() {
    isNew = true;
    isResume = false;
    Close();
}

void GameInProgressAlert::CancelSelected() {
    isNew = false;
    isResume = false;
    Close();
}

// With neither flag set the answer is Cancel, which also covers a dismissal without a tap on a
// button.
void GameInProgressAlert::OnDismissed() {
    if (isNew) {
        NewGame.Invoke();
    } else if (isResume) {
        ResumeGame.Invoke();
    } else {
        CancelGame.Invoke();
    }
}
