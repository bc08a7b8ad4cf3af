/*
 * Raises a dialog's completion event at most once.
 */
#include "widgets/simple_dialog.h"

void SimpleDialog::FinishAtOnce() {
    if (finished) return;
    // Set before Invoke, so a handler calling back in returns at once.
    finished = true;
    DialogDone.Invoke();
}
