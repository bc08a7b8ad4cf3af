#pragma once
// A button: a tap (press and release on it without dragging) raises OnClick. While
// pressed, the image on the same object is darkened; a button that is not
// interactable (or under a group that is not) ignores the pointer.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/pointer_handler.h"

namespace Engine {

class Image;

class Button : public Component, public PointerHandler {
public:
    Event& OnClick() { return onClick; }
    bool Interactable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool Pressed() const { return pressed; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnDisable() override;

private:
    void Tint(bool down);

    Event onClick;
    bool interactable = true;
    bool pressed = false;
};

}  // namespace Engine
