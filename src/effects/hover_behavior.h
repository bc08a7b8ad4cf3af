#pragma once
// HoverBehavior: the object grows by hoverScale while the pointer is over it and
// returns to the scale it had when the behaviour was added.
#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/pointer_handler.h"

class HoverBehavior : public Engine::Component, public Engine::PointerHandler {
public:
    float hoverScale = 1.2f;

    Engine::Vector3 InitialScale() const { return initialScale; }
    /// Back to the initial scale.
    void Disable();

    bool HandlesPointer(Engine::PointerEventKind kind) const override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void Awake() override;

private:
    Engine::Vector3 initialScale{1, 1, 1};
};
