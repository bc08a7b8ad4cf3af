#pragma once
// Dialog: the controller part that every dialog shares. A dialog is built the same way
// every time (see DialogTemplate):
//
//   1. Its layout header names every box once: an enum of ids and a LayoutTable
//      (`forfeit_alert_layout.h`). The builder, the pointer tests and the screenshot
//      checks all read that table.
//   2. Its controller derives from Dialog: its button handlers as public methods
//      (`ForfeitSelected()`, `CancelSelected()`), its completion events
//      (`Engine::Event ForfeitAccepted`), and OnDismissed(), which raises the event.
//      A handler that ends the dialog calls Close(). Buttons play ButtonTap themselves
//      (WidgetFactory), so handlers do not play it again.
//   3. A static `Template()` returns the ObjectTemplate, made with DialogTemplate::Make
//      from the table and a function that wires each button id to its handler.
//   4. The owner makes it, subscribes, and destroys it in the handler:
//
//        dialog = ForfeitAlertDialog::Template().Instantiate(canvas)
//                     ->GetComponent<ForfeitAlertDialog>();
//        accepted = dialog->ForfeitAccepted.Subscribe([this] { ForfeitDone(true); });
//        ...
//        void ForfeitDone(bool forfeit) { Engine::GameObject::Destroy(dialog->Object()); ... }
//
// Close() starts the Pop exit once; taps during the exit still reach the handlers (so
// the last button tapped decides), but no second exit starts. DismissAnimationDone(),
// wired to the end of the Pop's exit, runs OnDismissed() exactly once, after the exit:
// the completion event is its last act, because the owner destroys the dialog there.
// A close asked for before the entry has begun waits for the end of the entry. The
// owner hands the back key to the topmost dialog (BackKeyPressed) before doing anything
// else with it, so the back key closes dialogs first.
#include "engine/component.h"

class Pop;

class Dialog : public Engine::Component {
public:
    /// Whether the exit has been asked for.
    bool Closing() const { return closing; }
    /// Whether the entry has ended: the dialog rests where its table puts it.
    bool Entered() const { return entered; }
    /// Whether the exit has ended and the completion was raised.
    bool Dismissed() const { return dismissed; }
    /// The Pop that moves the dialog (null until the template has wired it).
    Pop* DialogPop() const { return pop; }

    /// Wired to the end of the Pop's exit; runs OnDismissed() once.
    void DismissAnimationDone();
    /// Wired to the end of the Pop's entry.
    void EntryAnimationDone();
    /// The template's wiring: the Pop whose exit ends this dialog.
    void SetPop(Pop* value) { pop = value; }
    /// The back key, given by the owner to the topmost dialog: closes it (the way its
    /// close button does) unless the dialog says otherwise.
    virtual void BackKeyPressed() { Close(); }

    /// The dialog's shade covers the whole canvas, whatever its shape.
    void LateUpdate() override;

protected:
    /// Starts the exit unless it has been asked for already.
    void Close();
    /// What the dialog does once its exit has ended: raises its completion event, last.
    virtual void OnDismissed() = 0;

private:
    Pop* pop = nullptr;
    bool entered = false;
    bool closing = false;
    bool dismissed = false;
    // The exit was asked for before the Pop had measured its path.
    bool exitAfterEntry = false;
};
