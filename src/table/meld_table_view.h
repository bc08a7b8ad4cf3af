#pragma once
// MeldTableView: the part of the table where the melds of one player lie. Each meld is
// a MeldView; the table lays them out in one or two rows that shrink to fit, finds the
// meld under a point or under a dragged card, lets cards fly onto a meld, swaps a joker
// out and lights melds up. Meld tables are children of the play area: a point of the
// play area minus the table's local position is a point of the table.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cards/playing_card.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "rules/moves/meld_move.h"
#include "rules/moves/swap_move.h"
#include "rules/rummy_enums.h"
#include "rules/rummy_meld.h"

namespace Engine {
class GameObject;
}
class CardController;
class CardHighlighter;
class MeldView;

class MeldTableView : public Engine::Component {
public:
    using MeldPtr = std::shared_ptr<Vantrel::RummyMeld>;
    /// Makes a new meld view under `parent` (the table); scene data of the table.
    using MeldViewTemplate = std::function<MeldView*(Engine::GameObject* parent)>;
    /// Makes a new highlighter under `parent` (the table).
    using HighlightTemplate = std::function<CardHighlighter*(Engine::GameObject* parent)>;

    MeldViewTemplate meldViewTemplate;
    HighlightTemplate highlightTemplate;
    /// Added to a meld view's size to give its highlight's size.
    Engine::Vector2 highlightPadding{0, 0};
    /// The game's mode, copied into each new meld view.
    Vantrel::GameMode variant = Vantrel::GameMode::Standard;

    /// Seconds of a meld view's slide to a new place (the same at every game speed).
    static constexpr float MELD_SLIDE_SECONDS = 0.3f;
    /// Seconds after which cards flying onto a meld join it, whatever their flight time.
    static constexpr float FLIGHT_JOIN_SECONDS = 0.4f;

    /// A new meld view at the end, the others laid out again, the cards flying in.
    void AddMeld(const MeldPtr& meld, const std::vector<CardController*>& cards, bool animated);
    /// A new meld, or for a layoff the cards fly onto the meld move.LayoffId (when it
    /// is on this table).
    void AddMeldMove(const std::shared_ptr<Vantrel::MeldMove>& move, const std::vector<CardController*>& cards,
                     bool animated);
    /// Puts `card` in place of the move's joker in the meld move.MeldId and returns the
    /// joker's card object; null when the meld is not on this table.
    CardController* SwapJoker(CardController* card, const std::shared_ptr<Vantrel::SwapMove>& move);
    /// The meld whose frame contains a point of the play area, or null.
    MeldPtr GetMeldAtLocation(Engine::Vector2 location) const;
    /// The first meld whose frame overlaps the card's frame and that can take the card
    /// (as an added card or in place of a joker), or null.
    MeldPtr GetMeldAtCardLocation(CardController* card) const;
    /// The same among the melds `accepts` lets through (a meld it refuses is skipped
    /// in favour of a later one).
    MeldPtr GetMeldAtCardLocation(CardController* card, const std::function<bool(const MeldPtr&)>& accepts) const;
    bool ContainsMeld(int meldId) const;
    /// Every card object of every meld, meld by meld.
    std::vector<CardController*> GetCardControllers() const;
    /// Whether cards are still flying onto a meld of this table.
    bool CardsInFlight() const { return *flightsInProgress > 0; }

    void HighlightMeld(int meldId, bool animated);
    void HideHighlights();
    void ClearAllHighlights();
    /// Destroys every meld view with its cards.
    void ClearAllCards();

    void PositionMeldForIndex(int index, MeldView* meld, bool animated);
    void RearrangeMeldViews(bool animated);

    const std::vector<MeldView*>& MeldViews() const { return meldViews; }
    MeldView* ViewForMeld(int meldId) const;
    /// A meld view's position in the play area.
    Engine::Vector3 PlayAreaPosition(const MeldView* view) const;

    /// The number of melds of the first row for a table of `total` melds (all of them
    /// up to four).
    static int FirstRowCount(int total);

    void OnDestroy() override;

private:
    Platform::Sequence AppendCardsToMeld(MeldView* view, std::vector<CardController*> cards, bool animated);
    /// Starts the flight, counted until the cards have joined the meld.
    void StartFlight(MeldView* view, std::vector<CardController*> cards, bool animated);
    Engine::Vector2 ToTable(Engine::Vector2 playAreaPoint) const;

    std::vector<MeldView*> meldViews;
    std::map<MeldView*, CardHighlighter*> highlights;
    /// Shared with the flights, so that a flight dropped after its table never writes
    /// into a table that is gone.
    std::shared_ptr<int> flightsInProgress = std::make_shared<int>(0);
};
