/*
 * Keeps an ordered list of cards and works out where each one belongs from the fan's size,
 * position and alignment. Entries pair a weak object handle with a raw controller pointer, so
 * methods that use the pointers prune dead entries first, mostly through Cards(), which returns a
 * separate copy of the list. Adding, removing and sorting change only the order; cards move when
 * RearrangeCards asks PositionForCardAtIndex for each place. Hit tests and overlap tests read the
 * cards' frames as they are at that moment, even during a slide.
 */
#include "table/card_fan_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "table/card_controller.h"

using CardLibrary::Rectangle;
using Engine::Vector2;
using Engine::Vector3;

void CardFanController::Start() {
    // The fan's own pictures only help to lay the scene out.
    if (debugModeEnabled) return;
    // Only the pictures are switched off; ComputeFrame still takes its size from the object
    // itself.
    for (auto* image : Object()->GetComponents<Engine::Image>()) image->SetEnabled(false);
}

// An object can be marked destroyed while something else still holds it, so an expired handle and
// the destroyed flag both count as gone. Entry.controller may be dereferenced only after this
// pass.
void CardFanController::Prune() {
    std::erase_if(cards, [](const Entry& entry) {
        auto object = entry.object.lock();
        return !object || object->IsDestroyed();
    });
}

std::vector<CardController*> CardFanController::Cards() {
    Prune();
    std::vector<CardController*> list;
    list.reserve(cards.size());
    for (const Entry& entry : cards) list.push_back(entry.controller);
    return list;
}

std::size_t CardFanController::Count() {
    Prune();
    return cards.size();
}

bool CardFanController::Contains(CardController* card) {
    Prune();
    return std::any_of(cards.begin(), cards.end(), [&](const Entry& entry) { return entry.controller == card; });
}

void CardFanController::Add(CardController* card) {
    // Contains prunes first, so a dead entry whose address has been reused cannot pass for this
    // card.
    if (!card || Contains(card)) return;
    Engine::GameObject* object = card->Object();
    cards.push_back({object->Handle(), card});
    object->SetLocalScale({cardScale, cardScale, 1});
}

void CardFanController::Remove(CardController* card) {
    // Compares pointers without following them, so no prune is needed here.
    std::erase_if(cards, [&](const Entry& entry) { return entry.controller == card; });
}

void CardFanController::RemoveAllCards() { cards.clear(); }

void CardFanController::Clear() {
    for (CardController* card : Cards()) card->Destroy();
    cards.clear();
}

bool CardFanController::ContainsPoint(Vector2 point) const { return ComputeFrame().ContainsPoint(point.x, point.y); }

CardController* CardFanController::ControllerForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    if (!card) return nullptr;
    for (CardController* controller : Cards()) {
        // Matches by unique id rather than by pointer, so another PlayingCard object with the same
        // id also finds its controller. Controllers with no card bound are passed over.
        if (controller->Card() && controller->Card()->UniqueId() == card->UniqueId()) return controller;
    }
    return nullptr;
}

CardController* CardFanController::ControllerForLocation(Vector2 point) {
    auto list = Cards();
    // Walks from the back because later cards lie on top: where two frames overlap, the upper card
    // gets the hit.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->ContainsPoint(point)) return *it;
    }
    return nullptr;
}

CardController* CardFanController::LastCard() {
    auto list = Cards();
    return list.empty() ? nullptr : list.back();
}

int CardFanController::InsertCardAtLocation(CardController* card) {
    if (!card) return -1;
    Add(card);
    // Add prunes before it appends, so this pass covers the new entry too before the sort follows
    // the controllers.
    Prune();
    // The order comes from where the cards are now: with cards at x 100, 140 and 180, one dropped
    // at 150 gets index 2. The stable sort keeps the list order of cards with equal x.
    std::stable_sort(cards.begin(), cards.end(), [](const Entry& a, const Entry& b) {
        return a.controller->Object()->LocalPosition().x < b.controller->Object()->LocalPosition().x;
    });
    RearrangeCards(true);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].controller == card) return static_cast<int>(i);
    }
    return -1;
}

float CardFanController::EffectiveSpacing(int count, double w, double h) const {
    // One card or none never needs compacting (and would divide by zero).
    if (!compactToFit || count < 2) return spacing;
    Vector2 size = Object()->Size();
    switch (alignment) {
        case CardAlignment::Left:
        case CardAlignment::Right:
            // Leaves half a card at both ends of a Left line. With width 300, card width 60,
            // spacing 40 and 10 cards, 440 exceeds 300, so the step becomes 240 / 9, about 26.7,
            // and the last card ends at the frame's right edge.
            if (size.x < spacing * (count + 1)) return static_cast<float>((size.x - w) / (count - 1));
            break;
        case CardAlignment::Center:
            // Divides the width into count + 1 steps, as centred cards are placed by their
            // middles: width 300 with 9 cards gives 30 instead of 40.
            if (size.x < spacing * (count + 1)) return size.x / (count + 1);
            break;
        case CardAlignment::Top:
        case CardAlignment::Bottom:
            if (size.y - h < spacing * count) return static_cast<float>((size.y - h) / (count - 1));
            break;
        case CardAlignment::Deck: break;
    }
    return spacing;
}

Vector3 CardFanController::PositionForCardAtIndex(int index) {
    auto list = Cards();
    const int n = static_cast<int>(list.size());
    const Vector3 p = Object()->LocalPosition();
    const Rectangle f = ComputeFrame();
    double w = 0, h = 0;
    // The first card's frame stands for the size of all cards; an empty fan uses zero.
    if (n > 0) {
        Rectangle first = list.front()->ComputeFrame();
        w = first.Width();
        h = first.Height();
    }
    const double s = EffectiveSpacing(n, w, h);
    // The cards before the last maxCardCount pile up on the first place.
    int j = index;
    // With 10 cards and a limit of 4, indexes 0 to 6 give place 0, and 7, 8 and 9 give places 1, 2
    // and 3. Center and Deck use the plain index instead.
    if (maxCardCount > 0 && maxCardCount < n) j = std::max(0, maxCardCount + index - n);

    double x = p.x, y = p.y;
    switch (alignment) {
        case CardAlignment::Left: x = f.X() + w / 2 + s * j; break;
        case CardAlignment::Right: x = f.X() + f.Width() - w / 2 - s * (n - j); break;
        case CardAlignment::Center:
            // The half step balances an even count around the middle: at spacing 40, four cards
            // sit at -60, -20, 20 and 60, while five sit at -80, -40, 0, 40 and 80.
            x = p.x + s * (index - n / 2);
            if (n % 2 == 0) x += s / 2;
            break;
        case CardAlignment::Top: y = f.Y() + f.Height() - h / 2 - s * j; break;
        case CardAlignment::Bottom: y = f.Y() + h / 2 - s * (n - j); break;
        case CardAlignment::Deck:
            // With a limit of 3 and the default step (-4, 6), the offsets are (-12, 18), (-8, 12)
            // and (-4, 6); later cards lie exactly on the fan's position. A limit of -1 offsets
            // nothing.
            if (index < maxCardCount) {
                x = p.x + deckSpacing.x * (maxCardCount - index);
                y = p.y + deckSpacing.y * (maxCardCount - index);
            }
            break;
    }
    return {static_cast<float>(x), static_cast<float>(y), p.z};
}

void CardFanController::RearrangeCards(bool animated) {
    auto list = Cards();
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        CardController* card = list[index];
        Engine::GameObject* object = card->Object();
        // Bringing the cards forward in list order leaves the last one on top, which
        // ControllerForLocation relies on.
        card->BringToFront();
        object->SetLocalScale({cardScale, cardScale, 1});
        if (debugShowCards) card->RevealCard();
        Vector3 target = PositionForCardAtIndex(index);
        if (animated) {
            Engine::TweenManager::Current().MoveLocal(object, target, cardSpeed);
        } else {
            // A slide still running would go on moving the card away from the place set here.
            Engine::TweenManager::Current().CancelAll(object);
            object->SetLocalPosition(target);
        }
    }
}

void CardFanController::SortFromCollection(const CardLibrary::CardCollection& collection, bool animated) {
    Prune();
    auto indexOf = [&](const Entry& entry) {
        const auto& card = entry.controller->Card();
        // A controller without a card sorts as -1, together with the cards the collection does not
        // hold; the stable sort keeps their order among themselves.
        return card ? collection.IndexOfCard(card) : -1;
    };
    std::stable_sort(cards.begin(), cards.end(), [&](const Entry& a, const Entry& b) { return indexOf(a) < indexOf(b); });
    RearrangeCards(animated);
}

bool CardFanController::OverlapsCard(CardController* card) {
    if (!card) return false;
    Rectangle frame = card->ComputeFrame();
    if (frame.OverlapsRectangle(ComputeFrame())) return true;
    for (CardController* other : Cards()) {
        // The card may already be listed here, and its own frame would count as an overlap.
        if (other != card && frame.OverlapsRectangle(other->ComputeFrame())) return true;
    }
    return false;
}

bool CardFanController::OverlapsCard(CardController* card, double threshold) {
    if (!card) return false;
    Rectangle area = ComputeFrame();
    for (CardController* other : Cards()) {
        // Leaving the card out matters: its own frame would otherwise widen the area to cover it
        // and meet any threshold.
        if (other != card) area.MergeWith(other->ComputeFrame());
    }
    return area.OverlapsRectangle(card->ComputeFrame(), threshold);
}

Rectangle CardFanController::ComputeFrame() const {
    Vector2 size = Object()->Size();
    Vector3 p = Object()->LocalPosition();
    // Turns the centre into the low corner: position (100, 50) with size 300 by 120 gives the
    // corner (-50, -10). Y grows upwards, so Top starts from Y plus height. The object's scale is
    // not applied.
    return {p.x - size.x / 2.0, p.y - size.y / 2.0, size.x, size.y};
}

Rectangle CardFanController::ComputeCardArea() {
    Rectangle area;
    for (CardController* card : Cards()) area.MergeWith(card->ComputeFrame());
    return area;
}

std::string CardFanController::ToString() {
    std::string text;
    for (CardController* card : Cards()) {
        if (!text.empty()) text += ",";
        // A controller may have no card bound; it then adds no short text.
        if (card->Card()) text += card->Card()->ToShortString();
    }
    return "[CardFanController: Cards=" + text + "]";
}
