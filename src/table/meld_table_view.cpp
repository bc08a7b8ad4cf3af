/*
 * Keeps a player's melds as a list of views whose order decides their places, and brings cards
 * onto them. A move first changes the meld's data and, for a new meld, the layout; then
 * StartFlight hands the card objects to the view, at once or through a coroutine that flies them
 * there and joins them later. Until that join the meld already holds cards that its fan does not.
 * Views and highlights are placed in the table's coordinates, while flights and location queries
 * use those of the play area. Highlights are kept per view and reused until cleared.
 */
#include "table/meld_table_view.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "services/settings_access_layer.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/game_pace.h"
#include "table/meld_view.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Up to 16 melds the second row never holds more than the first: 5 melds split 4 and 1, 9 split 5
// and 4, 16 split 8 and 8.
int MeldTableView::FirstRowCount(int total) {
    if (total <= 4) return total;
    if (total <= 8) return 4;
    if (total <= 10) return 5;
    if (total <= 12) return 6;
    if (total <= 14) return 7;
    return 8;
}

void MeldTableView::PositionMeldForIndex(int index, MeldView* meld, bool animated) {
    if (!meld) return;
    const int total = static_cast<int>(meldViews.size());
    const Vector2 tableSize = Object()->Size();
    const float W = tableSize.x, H = tableSize.y;
    int n = total, i = index;
    float y = 0;
    const bool twoRows = total > 4;
    if (twoRows) {
        const int k = FirstRowCount(total);
        if (index < k) {
            n = k;
            y = 0.25f * H;
        } else {
            n = total - k;
            i = index - k;
            y = -0.25f * H;
        }
    }
    // An empty table would otherwise divide by zero below.
    n = std::max(n, 1);
    // Centres of n equal slots around the table's middle: with W = 800 and n = 4 they lie at -300,
    // -100, 100 and 300, and each view is at most 800 / 4 - 10 = 190 wide.
    const float x = n > 8 ? 0 : W * static_cast<float>(2 * i - (n - 1)) / static_cast<float>(2 * n);
    GameObject* object = meld->Object();
    Vector2 size = object->Size();
    size.x = std::min(W / static_cast<float>(n) - 10, size.x);
    if (twoRows) size.y = H / 2 - 10;
    object->SetSize(size);
    const Vector3 target{x, y, 0};
    if (animated) {
        Engine::TweenManager::Current().MoveLocal(object, target, MELD_SLIDE_SECONDS);
    } else {
        // A slide still running would carry the view away from the place set here.
        Engine::TweenManager::Current().CancelAll(object);
        object->SetLocalPosition(target);
    }
    // Comes after SetSize, because the view fits its fan to its own present size.
    meld->RearrangeCards(animated);
}

void MeldTableView::RearrangeMeldViews(bool animated) {
    for (std::size_t index = 0; index < meldViews.size(); ++index) {
        PositionMeldForIndex(static_cast<int>(index), meldViews[index], animated);
    }
}

void MeldTableView::AddMeld(const MeldPtr& meld, const std::vector<CardController*>& cards, bool animated) {
    if (!meldViewTemplate) return;
    MeldView* view = meldViewTemplate(Object());
    if (!view) return;
    view->SetMeld(meld);
    view->variant = variant;
    meldViews.push_back(view);
    // The view is already in the list, so the layout counts it. It is placed without a slide, so
    // that it does not travel in from elsewhere and the flight started below reads its final
    // position as the target; the other views then move to make room.
    PositionMeldForIndex(static_cast<int>(meldViews.size()) - 1, view, false);
    RearrangeMeldViews(animated);
    StartFlight(view, cards, animated);
}

void MeldTableView::AddMeldMove(const std::shared_ptr<Vantrel::MeldMove>& move,
                                const std::vector<CardController*>& cards, bool animated) {
    if (!move || !move->Meld()) return;
    if (move->Meld()->Type() != Vantrel::MeldType::Layoff) {
        AddMeld(move->Meld(), cards, animated);
        return;
    }
    // For a layoff the data grows at once and the card objects follow by flight. A meld that is
    // not on this table leaves everything unchanged.
    MeldView* view = ViewForMeld(move->LayoffId());
    if (!view || !view->Meld()) return;
    view->Meld()->AppendCardsFromCollection(*move->Meld());
    StartFlight(view, cards, animated);
}

// The joker's card object leaves the fan but is not destroyed; the caller receives it. The result
// is also null when the fan has no object for the joker, and in that case the new card still joins
// the meld.
CardController* MeldTableView::SwapJoker(CardController* card, const std::shared_ptr<Vantrel::SwapMove>& move) {
    if (!move) return nullptr;
    MeldView* view = ViewForMeld(move->MeldId());
    if (!view) return nullptr;
    CardController* joker = view->ControllerForCard(move->Joker());
    if (joker) view->RemoveCard(joker, true);
    if (view->Meld() && card && card->Card()) view->Meld()->AppendCard(card->Card());
    if (card) StartFlight(view, {card}, true);
    return joker;
}

void MeldTableView::StartFlight(MeldView* view, std::vector<CardController*> cards, bool animated) {
    if (!animated) {
        view->AddCards(cards, false);
        return;
    }
    StartSequence(AppendCardsToMeld(view, std::move(cards), animated));
}

Platform::Sequence MeldTableView::AppendCardsToMeld(MeldView* view, std::vector<CardController*> cards,
                                                     bool animated) {
    // Counted until the cards have joined the meld (or the flight is dropped), so that
    // the table view waits for them before it reports the move shown.
    struct FlightCount {
        // The parameter has been moved from by the time the body runs, so the increment must go
        // through this->count. The destructor lowers the count on every way out, including the
        // early co_return and the destruction of a suspended coroutine.
        explicit FlightCount(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
        ~FlightCount() { --*count; }
        std::shared_ptr<int> count;
    } counted(flightsInProgress);
    // The raw pointers may dangle after the wait, so handles are taken before it. A null card gets
    // an empty handle, which keeps both lists in step by index and drops the card later.
    std::weak_ptr<GameObject> viewObject = view->Object()->Handle();
    std::vector<std::weak_ptr<GameObject>> cardObjects;
    for (CardController* card : cards) cardObjects.push_back(card ? card->Object()->Handle() : std::weak_ptr<GameObject>{});
    if (animated) {
        const float flight = GamePace::ForSpeed(Vantrel::SettingsAccessLayer::GetSpeed()).stepTime;
        const Vector3 target = PlayAreaPosition(view);
        const float scale = view->cardFan ? view->cardFan->cardScale : 1;
        for (CardController* card : cards) {
            if (!card) continue;
            card->RevealCard();
            card->BringToFront();
            Engine::TweenManager::Current().MoveLocal(card->Object(), target, flight);
            Engine::TweenManager::Current().ScaleLocal(card->Object(), {scale, scale, 1}, flight);
        }
        // The join does not wait for the flight time: AddCards cancels whatever is left of a
        // slower flight, and a faster one rests at the target until then.
        co_await Platform::WaitForSeconds(FLIGHT_JOIN_SECONDS);
    }
    // A view that went away during the wait ends the flight without touching the cards; otherwise
    // only the cards whose objects still exist join.
    auto object = viewObject.lock();
    if (!object || object->IsDestroyed()) co_return;
    std::vector<CardController*> alive;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto cardObject = cardObjects[i].lock();
        if (cardObject && !cardObject->IsDestroyed()) alive.push_back(cards[i]);
    }
    view->AddCards(alive, true);
}

Vector2 MeldTableView::ToTable(Vector2 playAreaPoint) const {
    Vector3 position = Object()->LocalPosition();
    return {playAreaPoint.x - position.x, playAreaPoint.y - position.y};
}

Vector3 MeldTableView::PlayAreaPosition(const MeldView* view) const {
    return Object()->LocalPosition() + view->Object()->LocalPosition();
}

MeldTableView::MeldPtr MeldTableView::GetMeldAtLocation(Vector2 location) const {
    const Vector2 point = ToTable(location);
    for (MeldView* view : meldViews) {
        if (view->ContainsPoint(point)) return view->Meld();
    }
    return nullptr;
}

MeldTableView::MeldPtr MeldTableView::GetMeldAtCardLocation(CardController* card) const {
    return GetMeldAtCardLocation(card, nullptr);
}

MeldTableView::MeldPtr MeldTableView::GetMeldAtCardLocation(
    CardController* card, const std::function<bool(const MeldPtr&)>& accepts) const {
    if (!card || !card->Card()) return nullptr;
    // The card's frame is shifted into the table's coordinates, where the views' frames lie: with
    // the table at x = 100, a frame at x = 130 becomes 30. The first fitting meld in list order
    // wins, not the one with the largest overlap.
    CardLibrary::Rectangle frame = card->ComputeFrame();
    const Vector3 position = Object()->LocalPosition();
    frame.SetX(frame.X() - position.x);
    frame.SetY(frame.Y() - position.y);
    for (MeldView* view : meldViews) {
        const MeldPtr& meld = view->Meld();
        if (!meld || !view->ComputeFrame().OverlapsRectangle(frame)) continue;
        if (!meld->CanAddCard(card->Card()) && !meld->CanSwapCard(card->Card())) continue;
        if (!accepts || accepts(meld)) return meld;
    }
    return nullptr;
}

bool MeldTableView::ContainsMeld(int meldId) const { return ViewForMeld(meldId) != nullptr; }

// A view without a meld answers to -1, so a caller that needs the meld itself must still check
// Meld().
MeldView* MeldTableView::ViewForMeld(int meldId) const {
    for (MeldView* view : meldViews) {
        if (view->UniqueId() == meldId) return view;
    }
    return nullptr;
}

// Cards still in flight are missing here, since they enter the fan only when they join.
std::vector<CardController*> MeldTableView::GetCardControllers() const {
    std::vector<CardController*> cards;
    for (MeldView* view : meldViews) {
        if (!view->cardFan) continue;
        for (CardController* card : view->cardFan->Cards()) cards.push_back(card);
    }
    return cards;
}

void MeldTableView::HighlightMeld(int meldId, bool animated) {
    MeldView* view = ViewForMeld(meldId);
    if (!view) return;
    const Vector3 position = view->Object()->LocalPosition();
    if (auto found = highlights.find(view); found != highlights.end()) {
        // A highlight made before the melds moved stays hidden rather than light the
        // wrong place.
        Vector3 at = found->second->Object()->LocalPosition();
        // Exact comparison works because the highlight's position was copied from the view
        // unchanged.
        if (at.x == position.x && at.y == position.y) found->second->Show();
        return;
    }
    if (!highlightTemplate) return;
    CardHighlighter* highlight = highlightTemplate(Object());
    if (!highlight) return;
    GameObject* object = highlight->Object();
    object->SetLocalPosition(position);
    object->SetAsFirstSibling();
    const Vector2 size = view->Object()->Size();
    highlight->Resize(size.x + highlightPadding.x, size.y + highlightPadding.y);
    if (animated) {
        highlight->Present(0);
    } else {
        highlight->Show();
    }
    highlights[view] = highlight;
}

// The highlighters stay in the map, so HighlightMeld can show them again without making new ones.
void MeldTableView::HideHighlights() {
    for (auto& [view, highlight] : highlights) highlight->Hide();
}

void MeldTableView::ClearAllHighlights() {
    for (auto& [view, highlight] : highlights) GameObject::Destroy(highlight->Object());
    highlights.clear();
}

void MeldTableView::ClearAllCards() {
    // A highlight belongs to its meld view; with the view gone it would light nothing.
    ClearAllHighlights();
    for (MeldView* view : meldViews) GameObject::Destroy(view->Object());
    meldViews.clear();
}

void MeldTableView::OnDestroy() {
    meldViews.clear();
    highlights.clear();
}
