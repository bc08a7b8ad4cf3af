#pragma once
// MeldView: one meld on a meld table: its own fan of cards, a label with the meld's
// value for the person and a marker for a doubled meld. The card objects are children
// of its card surface, where its fan lies too. Its frame is its rectangle centred on
// its local position, in the coordinates of the meld table.
#include <memory>
#include <vector>

#include "cards/playing_card.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"
#include "table/rectangle.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
class CardController;
class CardFanController;

class MeldView : public Engine::Component {
public:
    // Scene data, set by the meld table that makes the view.
    CardFanController* cardFan = nullptr;
    /// The parent of the meld's card objects.
    Engine::GameObject* cardSurface = nullptr;
    Engine::TextLabel* scoreLabel = nullptr;
    /// The background of the score; shown only while a value shows.
    Engine::GameObject* scoreImage = nullptr;
    /// Shown while the meld's multiplier is above 1.
    Engine::GameObject* doubleImage = nullptr;
    Vantrel::GameMode variant = Vantrel::GameMode::Standard;

    const std::shared_ptr<Vantrel::RummyMeld>& Meld() const { return meld; }
    void SetMeld(std::shared_ptr<Vantrel::RummyMeld> value) { meld = std::move(value); }
    /// The meld's identifier; -1 without a meld.
    int UniqueId() const { return meld ? meld->UniqueId() : -1; }

    /// Takes the card objects in: each stops its flight, is placed at the surface's
    /// origin under the card surface and joins the fan; the meld is sorted, the fan
    /// follows its order, and the double marker and the score are refreshed.
    void AddCards(const std::vector<CardController*>& cards, bool animated);
    /// Drops the card object from the fan (it is not destroyed), arranges the fan and
    /// refreshes the score.
    void RemoveCard(CardController* card, bool animated);
    /// The card object of a card, by unique id, or null.
    CardController* ControllerForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card);
    /// Whether the frame contains a point of the meld table's coordinates.
    bool ContainsPoint(Engine::Vector2 point) const;
    CardLibrary::Rectangle ComputeFrame() const;
    void RearrangeCards(bool animated);
    /// Fits the fan to the view's present size.
    void FitFan();

    void Start() override;

private:
    /// The score shows the meld's value for the person when it is positive, and never
    /// in the Contract mode, where only deadwood counts.
    void RefreshScore();

    std::shared_ptr<Vantrel::RummyMeld> meld;
};
