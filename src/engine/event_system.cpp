/*
 * Turns pointer positions into calls on scene components. Each pointer id has a record in
 * pointers_ with its position, press, drag and hovered handlers. A raycast finds the topmost
 * object under the point, and a walk up its parents finds the component that takes the event. The
 * handlers chosen at the press receive the release and drag calls wherever the pointer goes by
 * then. They are kept as HandlerRefs and checked again through Get before a call, since an earlier
 * handler may have disabled or destroyed them.
 */
#include "engine/event_system.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_mask.h"
#include "engine/scene_tree.h"

namespace Engine {

// Sorts a copy, so the tree's own list keeps its order. The sort is stable: roots of equal order
// stay in tree order, and a root without a canvas counts as 0.
std::vector<GameObject*> EventSystem::RootsInDrawOrder() {
    std::vector<GameObject*> roots = SceneTree::Current().Roots();
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        auto* ca = a->GetComponent<Canvas>();
        auto* cb = b->GetComponent<Canvas>();
        return (ca ? ca->SortingOrder() : 0) < (cb ? cb->SortingOrder() : 0);
    });
    return roots;
}

bool EventSystem::ScreenPointToLocalPointInRectangle(const GameObject* rect, Vector2 screenPoint,
                                                      Vector2* localPoint) {
    if (!rect) return false;
    Affine2 world = rect->LocalToWorld();
    // A transform squashed to almost nothing has no usable inverse. An even scale of 0.00001 has a
    // determinant of about 1e-10 and is refused; localPoint is then left unwritten.
    if (std::abs(world.Determinant()) < 1e-9f) return false;
    if (localPoint) *localPoint = world.Inverse().Apply(screenPoint);
    return true;
}

bool EventSystem::RectangleContainsScreenPoint(const GameObject* rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, &local)) return false;
    return rect->Rect().Contains(local);
}

namespace {
bool Hits(const GameObject* object) {
    for (const auto& c : object->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->RaycastTarget()) return true;
        if (dynamic_cast<const HitArea*>(c.get())) return true;
    }
    return false;
}

// Visits parents before children and lets each later hit overwrite the earlier one, which leaves
// the topmost. An inactive object, a group that does not block raycasts or a mask that misses the
// point ends the walk for its whole subtree. Without a mask, children are tested even where the
// point is outside their parent.
void Walk(GameObject* object, Vector2 point, GameObject*& hit) {
    if (object->IsDestroyed() || !object->ActiveSelf()) return;
    if (auto* group = object->GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts()) return;
    if (object->GetComponent<RectMask>() && !EventSystem::RectangleContainsScreenPoint(object, point)) return;
    if (Hits(object) && EventSystem::RectangleContainsScreenPoint(object, point)) hit = object;
    for (const auto& child : object->Children()) Walk(child.get(), point, hit);
}
}  // namespace

GameObject* EventSystem::Raycast(Vector2 position) const {
    GameObject* hit = nullptr;  // the last hit in draw order is the topmost
    for (GameObject* root : RootsInDrawOrder()) Walk(root, position, hit);
    return hit;
}

// The object's weak handle is locked first because component and handler are raw pointers, not to
// be followed once the object is gone.
PointerHandler* EventSystem::HandlerRef::Get() const {
    auto o = object.lock();
    if (!o || !component || !component->IsActiveAndEnabled()) return nullptr;
    return handler;
}

// The nearest object wins, and on one object the first component in its list. Disabled components
// are passed over, so an ancestor may take the event instead.
EventSystem::HandlerRef EventSystem::FindHandler(GameObject* start, PointerEventKind kind) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->HandlesPointer(kind)) {
                return {o->Handle(), h, c.get()};
            }
        }
    }
    return {};
}

// The delta is passed in because callers have already overwritten state.position. The press object
// becomes null if it was destroyed since the press.
PointerEventData EventSystem::MakeData(const PointerState& state, int pointerId, Vector2 delta) const {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = state.position;
    data.delta = delta;
    data.pressPosition = state.pressPosition;
    data.dragging = state.dragging;
    data.pressObject = state.pressObject.lock().get();
    return data;
}

void EventSystem::UpdateHover(PointerState& state, int pointerId, GameObject* target, const PointerEventData& data) {
    // The hovered chain is the target and its ancestors; each handler of Enter/Exit on
    // the chain is told when it joins or leaves it.
    std::vector<HandlerRef> now;
    for (GameObject* o = target; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->HandlesPointer(PointerEventKind::Enter)) {
                now.push_back({o->Handle(), h, c.get()});
            }
        }
    }
    (void)pointerId;
    auto contains = [](const std::vector<HandlerRef>& list, const HandlerRef& ref) {
        return std::any_of(list.begin(), list.end(), [&](const HandlerRef& r) { return r.component == ref.component; });
    };
    // The new chain is stored before any handler runs, and the loops go over local lists. Exits
    // come before enters; moving between two children of one panel tells the panel nothing, as it
    // is in both chains.
    auto previous = state.hovered;
    state.hovered = now;
    for (const HandlerRef& old : previous) {
        if (!contains(now, old)) {
            if (auto* h = old.Get()) h->OnPointerExit(data);
        }
    }
    for (const HandlerRef& ref : now) {
        if (!contains(previous, ref)) {
            if (auto* h = ref.Get()) h->OnPointerEnter(data);
        }
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerState& state = pointers_[pointerId];
    if (state.pressed) PointerUp(pointerId, state.position);
    Vector2 delta = position - state.position;
    state.pressed = true;
    state.dragging = false;
    state.position = position;
    state.pressPosition = position;
    GameObject* target = Raycast(position);
    state.pressObject = target ? target->Handle() : std::weak_ptr<GameObject>();
    PointerEventData data = MakeData(state, pointerId, delta);
    UpdateHover(state, pointerId, target, data);
    state.pressHandler = FindHandler(target, PointerEventKind::Down);
    // With no handler for Down, the one for Click becomes the press handler, so that PointerUp can
    // match the click against it.
    if (!state.pressHandler.handler) state.pressHandler = FindHandler(target, PointerEventKind::Click);
    state.dragHandler = FindHandler(target, PointerEventKind::BeginDrag);
    if (auto* h = state.pressHandler.Get()) h->OnPointerDown(data);
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerState& state = pointers_[pointerId];
    Vector2 delta = position - state.position;
    state.position = position;
    // The move that reaches the threshold sends both OnBeginDrag and, below, its first OnDrag.
    // Once set, dragging lasts until the release, even if the pointer returns to where it was
    // pressed.
    if (state.pressed && !state.dragging && Vector2::Distance(position, state.pressPosition) >= kDragThreshold) {
        state.dragging = true;
        PointerEventData begin = MakeData(state, pointerId, delta);
        if (auto* h = state.dragHandler.Get()) h->OnBeginDrag(begin);
    }
    PointerEventData data = MakeData(state, pointerId, delta);
    // Touches hover only while down; the mouse always.
    if (pointerId < 0 || state.pressed) UpdateHover(state, pointerId, Raycast(position), data);
    if (state.pressed && state.dragging) {
        if (auto* h = state.dragHandler.Get()) h->OnDrag(data);
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerState& state = pointers_[pointerId];
    if (!state.pressed) return;
    Vector2 delta = position - state.position;
    state.position = position;
    // Built before the flags are cleared, so OnPointerUp and OnEndDrag still see whether this was
    // a drag.
    PointerEventData data = MakeData(state, pointerId, delta);
    GameObject* target = Raycast(position);
    HandlerRef press = state.pressHandler;
    if (auto* h = press.Get()) h->OnPointerUp(data);
    if (!state.dragging) {
        HandlerRef click = FindHandler(target, PointerEventKind::Click);
        // A click needs the release to find the same component that took the press; releasing over
        // another button clicks neither.
        if (click.component && click.component == press.component) {
            if (auto* h = click.Get()) h->OnPointerClick(data);
        }
    } else if (auto* h = state.dragHandler.Get()) {
        h->OnEndDrag(data);
    }
    state.pressed = false;
    state.dragging = false;
    state.pressHandler = {};
    state.dragHandler = {};
    state.pressObject.reset();
    // A lifted touch hovers nothing and its record goes. The mouse, with its negative id, keeps
    // its record for hovering and for the next delta.
    if (pointerId >= 0) {
        UpdateHover(state, pointerId, nullptr, data);
        pointers_.erase(pointerId);
    }
}

// Ends drags and hovers without raising any click, then forgets all pointers, the mouse included.
void EventSystem::CancelAll() {
    for (auto& [id, state] : pointers_) {
        PointerEventData data = MakeData(state, id, {});
        if (state.dragging) {
            if (auto* h = state.dragHandler.Get()) h->OnEndDrag(data);
        }
        UpdateHover(state, id, nullptr, data);
    }
    pointers_.clear();
}

// Only the hover ends: a held mouse button stays pressed, so a later PointerUp still completes it.
// Looking up with find avoids creating a record for a mouse not seen yet.
void EventSystem::MouseLeft() {
    auto it = pointers_.find(-1);
    if (it == pointers_.end()) return;
    UpdateHover(it->second, -1, nullptr, MakeData(it->second, -1, {}));
}

// The flag must be tested, as a merely hovering mouse has a record too.
bool EventSystem::AnyPressed() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.pressed; });
}

}  // namespace Engine
