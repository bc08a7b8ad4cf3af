#pragma once
// DiscardInspectAlert: shows a set of cards face up for inspection (the discard pile,
// bottom to top) in one fan, with a continue button; it closes with its Pop and raises
// AlertDone once it has left.
#include "cards/card_collection.h"
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

namespace Engine {
class GameObject;
}
class CardFanController;

class DiscardInspectAlert : public Dialog {
public:
    // Template values.
    CardFanController* cardFan = nullptr;
    /// The box that holds the card views (the fan's own parent).
    Engine::GameObject* cardBoxTransform = nullptr;

    Engine::Event AlertDone;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    /// Face-up views of the cards, in order, laid out in the fan at once.
    void LoadCards(const CardLibrary::CardCollection& cards);
    void ContinueSelected();

private:
    void OnDismissed() override { AlertDone.Invoke(); }
};
