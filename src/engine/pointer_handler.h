#pragma once
// What a component implements to receive pointer events (mouse and touch alike).
// The event system sends each event to the first object, from the one under the
// pointer up through its parents, whose handler takes that kind of event.
#include "engine/math_types.h"

namespace Engine {

class GameObject;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit };

/// The transient data of one pointer event. Do not keep it after the call.
struct PointerEventData {
    /// -1 for the mouse, the finger index (0, 1, ...) for touches.
    int pointerId = -1;
    /// Screen position in logical pixels, origin lower left, y up.
    Vector2 position;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// Whether the pointer moved far enough since the press to count as a drag.
    bool dragging = false;
    /// The object the pointer went down on (null for hover events).
    GameObject* pressObject = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// Which kinds this handler takes; events of other kinds pass on to the parents.
    virtual bool HandlesPointer(PointerEventKind) const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// A press and release over the same object without a drag in between (a tap).
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace Engine
