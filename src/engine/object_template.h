#pragma once
// A template: what a dialog, a card or any other object tree is made from, either a
// function that builds the tree under a parent or data, a tree of nodes with names,
// transforms, rectangles, active flags and the components each object gets. Every
// Instantiate makes a new, independent tree; GameObject::Destroy removes it again.
// A data template wakes its components only once the whole tree exists, so an Awake
// or OnEnable can already find the children the template gives.
#include <functional>
#include <string>
#include <vector>

#include "engine/math_types.h"

namespace Engine {

class GameObject;

/// One object of a data template.
struct TemplateNode {
    std::string name;
    Vector3 position;
    Vector3 scale{1, 1, 1};
    /// Degrees about the z axis (the screen's only rotation).
    float rotation = 0;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    bool active = true;
    /// Each adds and sets up one component on the new object, in this order.
    std::vector<std::function<void(GameObject&)>> components;
    /// Drawn in this order, later children on top.
    std::vector<TemplateNode> children;
};

class ObjectTemplate {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    /// An empty template: Instantiate makes nothing.
    ObjectTemplate() = default;
    explicit ObjectTemplate(Builder build) : build(std::move(build)) {}
    explicit ObjectTemplate(TemplateNode root);

    bool Empty() const { return !build; }
    /// A new tree under `parent` (a root of the current scene when null); null, with
    /// an error logged, for an empty template or a builder that made nothing.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    Builder build;
};

}  // namespace Engine
