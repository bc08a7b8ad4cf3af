#pragma once
// An opacity group: its alpha multiplies the opacity of everything drawn in its
// object's subtree; it can also stop the subtree from taking pointer events.
#include "engine/component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) : alpha(alpha) {}
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
