#pragma once
// Turns pointer input (mouse and touch alike, or synthetic input from tests) into
// pointer events on scene objects: press, release, tap (click), begin drag, drag,
// end drag, enter and exit. The object hit is the topmost one in draw order whose
// graphic or hit area contains the point; groups that block no raycasts and masks
// are respected. A press becomes a drag once it moves DragThreshold pixels.
#include <map>
#include <memory>
#include <vector>

#include "engine/math_types.h"
#include "engine/pointer_handler.h"

namespace Engine {

class GameObject;
class Component;

class EventSystem {
public:
    /// Movement in logical pixels after which a press is a drag (not a tap).
    static constexpr float kDragThreshold = 10;

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    /// Ends every pointer (focus lost, scene change).
    void CancelAll();
    /// The mouse left the window: whatever it hovered is exited (a press stays).
    void MouseLeft();

    /// The topmost object that takes the pointer at a screen position, or null.
    GameObject* Raycast(Vector2 position) const;
    /// Whether some pointer is pressed.
    bool AnyPressed() const;

    /// Converts a screen point into a local point of the object's rectangle; false
    /// when the object's transform cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const GameObject* rect, Vector2 screenPoint, Vector2* localPoint);
    /// Whether the screen point lies inside the object's rectangle.
    static bool RectangleContainsScreenPoint(const GameObject* rect, Vector2 screenPoint);
    /// Roots in draw order: scene roots, canvases sorted by their sorting order.
    static std::vector<GameObject*> RootsInDrawOrder();

private:
    struct HandlerRef {
        std::weak_ptr<GameObject> object;
        PointerHandler* handler = nullptr;
        Component* component = nullptr;
        PointerHandler* Get() const;
    };
    struct PointerState {
        bool pressed = false;
        bool dragging = false;
        Vector2 position;
        Vector2 pressPosition;
        std::weak_ptr<GameObject> pressObject;
        HandlerRef pressHandler;
        HandlerRef dragHandler;
        std::vector<HandlerRef> hovered;
        std::vector<std::weak_ptr<GameObject>> hoveredObjects;
    };

    static HandlerRef FindHandler(GameObject* start, PointerEventKind kind);
    void UpdateHover(PointerState& state, int pointerId, GameObject* target, const PointerEventData& data);
    PointerEventData MakeData(const PointerState& state, int pointerId, Vector2 delta) const;

    std::map<int, PointerState> pointers_;
};

}  // namespace Engine
