#pragma once
// A scene object: a node of the scene tree with a name, an active flag, a local
// transform (position, rotation, scale) and a rectangle (size and pivot), children
// drawn in order (later children on top) and components. Objects are owned by their
// parent or by the scene; code keeps raw pointers for the frame and weak handles
// (Handle()) across frames. Destroy() takes effect at once for callbacks and frees
// the object at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    /// A new object, active, under `parent` (or a root of the current scene when null).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    /// Marks the object and its children destroyed (OnDisable, OnDestroy) and detaches
    /// it at the end of the frame. Null and repeated calls are ignored.
    static void Destroy(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(const std::string& value) { name = value; }
    std::weak_ptr<GameObject> Handle() { return weak_from_this(); }
    bool IsDestroyed() const { return destroyed; }

    // Hierarchy.
    GameObject* Parent() const { return parent; }
    /// Moves the object under `newParent` (null: a scene root). With keepWorldPosition
    /// the local position is recomputed so that the world position stays.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject* Child(std::size_t index) const;
    /// The first child (not grandchild) of that name, or null.
    GameObject* FindChild(const std::string& childName) const;
    /// The first object of that name in this subtree (depth first), or null.
    GameObject* FindInChildren(const std::string& objectName);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Drawn above its siblings.
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject* ancestor) const;

    // Active state.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform. Positions are in the parent's units; the root space is the screen in
    // logical pixels with the origin at the lower left and y growing upwards.
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { localRotation = value; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees.x, degrees.y, degrees.z); }
    /// The rectangle: size in local units and the pivot (0..1 from the lower left).
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }
    /// The rectangle in local coordinates (centred on the pivot's offset).
    Box Rect() const;

    /// Maps local points of this object to the root (screen) space.
    Affine2 LocalToWorld() const;
    /// The upright box that the rectangle covers in the root (screen) space.
    Box WorldBox() const;
    /// The local map of this object alone (parent space <- local space).
    Affine2 LocalMatrix() const;
    /// The world position of the pivot point (z from the local positions summed).
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// The product of the scales up the tree (x and y).
    Vector2 LossyScale() const;
    /// A world point in this object's local coordinates.
    Vector2 WorldToLocal(Vector2 world) const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    /// This object's or the nearest descendant's component (depth first).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeSelf) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children) {
            if (child->destroyed) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeSelf) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children) {
            if (!child->destroyed) child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    /// This object's or the nearest ancestor's component.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    /// Disables and destroys one component (freed at the end of the frame).
    void RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class SceneTree;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void MarkDestroyed();
    void PurgeDestroyed();

    std::string name;
    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroyed = false;
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Quaternion localRotation;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace Engine
