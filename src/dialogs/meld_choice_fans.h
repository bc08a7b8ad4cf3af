#pragma once
// MeldChoiceFans: the card fans of a choice dialog, one on each anchor of its
// template, that show the cards of each choice. The card views are made by the card
// factory beside their anchor and destroyed again by Clear().
#include <vector>

#include "cards/card_collection.h"

namespace Engine {
class GameObject;
}
class CardFanController;

class MeldChoiceFans {
public:
    /// Takes the fan of each anchor, once; later calls keep the fans found first.
    void Bind(const std::vector<Engine::GameObject*>& anchors);
    std::size_t Count() const { return fans.size(); }
    CardFanController* Fan(std::size_t index) const { return index < fans.size() ? fans[index] : nullptr; }
    /// Destroys the card views of every fan.
    void Clear();
    /// Face-up views of `cards`, in order, at fan `index`, laid out at once. The views are
    /// children of the fan's parent (the dialog's panel, which moves with its Pop).
    void Show(std::size_t index, const CardLibrary::CardCollection& cards);

private:
    std::vector<CardFanController*> fans;
    bool bound = false;
};
