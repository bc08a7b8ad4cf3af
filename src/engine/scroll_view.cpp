/*
 * Moves a content object inside a viewport by dragging and lets it glide after release. OnDrag
 * turns pointer travel into local units, moves the content and records a velocity, which Update
 * goes on applying and reducing once OnEndDrag has cleared dragging. Both go through MoveContent,
 * which clamps to Limits.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace Engine {
namespace {
constexpr float kDecelerationPerSecond = 0.135f;  // velocity left after one second of gliding
}

bool ScrollView::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void ScrollView::Limits(float& minX, float& maxX, float& minY, float& maxY) const {
    // Content and viewport share the viewport's local space; content pivot at its centre.
    Vector2 view = Object()->Size();
    Vector2 size = content->Size();
    // Content 1000 wide in a view of 600 may move from -200 to 200; content that fits gets no
    // range and is held at 0.
    float spareX = std::max(0.f, (size.x - view.x) / 2);
    float spareY = std::max(0.f, (size.y - view.y) / 2);
    minX = -spareX;
    maxX = spareX;
    minY = -spareY;
    maxY = spareY;
}

void ScrollView::MoveContent(Vector2 delta) {
    if (!content) return;
    float minX, maxX, minY, maxY;
    Limits(minX, maxX, minY, maxY);
    Vector3 p = content->LocalPosition();
    if (horizontal) p.x = std::clamp(p.x + delta.x, minX, maxX);
    if (vertical) p.y = std::clamp(p.y + delta.y, minY, maxY);
    content->SetLocalPosition(p);
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEventData& data) {
    Vector2 scale = Object()->LossyScale();
    // At a scale of 2, 10 pixels become 5 local units; a zero scale gives no movement instead of a
    // division by zero.
    Vector2 local{scale.x != 0 ? data.delta.x / scale.x : 0, scale.y != 0 ? data.delta.y / scale.y : 0};
    MoveContent(local);
    // The floor keeps the velocity finite when the frame time is zero.
    float dt = std::max(Time::DeltaTime(), 1e-3f);
    velocity = local / dt;
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging = false;
    // Raised after dragging is cleared, so a listener may call StopMovement to prevent the glide.
    dragEnded.Invoke();
}

void ScrollView::Update() {
    if (dragging || !content) return;
    // Decay alone only approaches zero, so a glide slower than one unit per second is ended here.
    if (velocity.Length() < 1) {
        velocity = {};
        return;
    }
    float dt = Time::DeltaTime();
    MoveContent(velocity * dt);
    // The power of dt makes the slowdown independent of frame rate: two half-second frames leave
    // the same 0.135 as one full second.
    velocity = velocity * std::pow(kDecelerationPerSecond, dt);
}

float ScrollView::HorizontalPosition() const {
    if (!content) return 0;
    float minX, maxX, minY, maxY;
    Limits(minX, maxX, minY, maxY);
    if (maxX - minX < 1e-3f) return 0;
    // Content at maxX shows its left end.
    return (maxX - content->LocalPosition().x) / (maxX - minX);
}

void ScrollView::SetHorizontalPosition(float value) {
    if (!content) return;
    float minX, maxX, minY, maxY;
    Limits(minX, maxX, minY, maxY);
    Vector3 p = content->LocalPosition();
    // With limits of -200 and 200, a value of 0.25 gives 200 - 0.25 * 400 = 100.
    p.x = maxX - std::clamp(value, 0.f, 1.f) * (maxX - minX);
    content->SetLocalPosition(p);
}

}  // namespace Engine
