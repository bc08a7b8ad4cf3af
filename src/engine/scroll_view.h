#pragma once
// A scroll view: dragging inside the viewport (its object, usually with a RectMask)
// moves the content object along the enabled axes, kept within the content's
// bounds; a released drag glides on and slows down. DragEnded tells the owner when a
// drag has been released (a strip that snaps to its stops, say).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/pointer_handler.h"

namespace Engine {

class ScrollView : public Component, public PointerHandler {
public:
    GameObject* Content() const { return content; }
    void SetContent(GameObject* value) { content = value; }
    void SetHorizontal(bool value) { horizontal = value; }
    void SetVertical(bool value) { vertical = value; }
    /// 0 at the left (bottom) end, 1 at the right (top) end.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float value);
    Vector2 Velocity() const { return velocity; }
    /// Whether a drag on the view is going on.
    bool Dragging() const { return dragging; }
    /// Ends the glide of a released drag where the content is now.
    void StopMovement() { velocity = {}; }
    /// Raised after each drag on the view has been released.
    Event& DragEnded() { return dragEnded; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override;
    void Update() override;

private:
    void MoveContent(Vector2 delta);
    /// The range of the content's x (or y) position that keeps the viewport covered.
    void Limits(float& minX, float& maxX, float& minY, float& maxY) const;

    GameObject* content = nullptr;
    bool horizontal = true;
    bool vertical = false;
    bool dragging = false;
    Vector2 velocity;
    Event dragEnded;
};

}  // namespace Engine
