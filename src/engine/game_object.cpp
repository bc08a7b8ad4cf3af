/*
 * Implements the scene tree node: ownership, activation, deferred destruction and the transform
 * maths. The owning pointer to an object sits in its parent's child list or the scene's root list,
 * while the link upwards is a raw pointer, so reparenting has to change both. Effective activity
 * is not stored but found by walking up the tree, and a change is pushed down to the components as
 * enable and disable calls. Destruction runs callbacks and sets flags; PurgeDestroyed shrinks the
 * lists later. World values are recomputed from the local ones on each call.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/scene_tree.h"

namespace Engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

// A destroyed parent counts as none: the new object then becomes a root of the current scene.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::shared_ptr<GameObject> object(new GameObject(name));
    GameObject* raw = object.get();
    if (parent && !parent->destroyed) {
        raw->parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        SceneTree::Current().AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed) return;
    bool wasActive = object->ActiveInHierarchy();
    // Must come before MarkDestroyed, because PropagateActivation stops at an object that is
    // already flagged.
    if (wasActive) object->PropagateActivation(false);
    object->MarkDestroyed();
    SceneTree::Current().NoteDestroyed();
}

void GameObject::MarkDestroyed() {
    // Set before the callbacks, so that a Destroy of this object from inside one of them returns
    // at once.
    destroyed = true;
    for (auto& c : components) {
        if (c->destroyed_) continue;
        c->CallDisable();
        c->destroyed_ = true;
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    for (auto& child : children) {
        if (!child->destroyed) child->MarkDestroyed();
    }
}

void GameObject::PurgeDestroyed() {
    std::erase_if(children, [](const auto& c) { return c->destroyed; });
    std::erase_if(components, [](const auto& c) { return c->destroyed_; });
    // The copy keeps the surviving children alive and the loop valid even if a destructor run
    // further down changes this list.
    auto copy = children;
    for (auto& child : copy) child->PurgeDestroyed();
}

// Children destroyed but not yet purged still count here, unlike in FindChild.
GameObject* GameObject::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children) {
        if (!c->destroyed && c->name == childName) return c.get();
    }
    return nullptr;
}

// Inactive objects are found too; a destroyed one hides its whole subtree.
GameObject* GameObject::FindInChildren(const std::string& objectName) {
    if (destroyed) return nullptr;
    if (name == objectName) return this;
    for (const auto& c : children) {
        if (GameObject* found = c->FindInChildren(objectName)) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent; o; o = o->parent) {
        if (o == ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    // A move under itself or a descendant would close the parent chain into a ring, and the walks
    // up the tree would not end.
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // Position and activity are read before the link changes, since both depend on the old
    // ancestors.
    Vector3 world = Position();
    bool wasActive = ActiveInHierarchy();
    std::shared_ptr<GameObject> self;
    if (parent) {
        auto it = std::find_if(parent->children.begin(), parent->children.end(),
                               [&](const auto& c) { return c.get() == this; });
        if (it == parent->children.end()) return;
        // Keeps the object alive while it is in no list; otherwise the erase could free it in
        // mid-call.
        self = *it;
        parent->children.erase(it);
    } else {
        self = SceneTree::Current().RemoveRoot(this);
        if (!self) self = shared_from_this();
    }
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(self);
    } else {
        SceneTree::Current().AddRoot(self);
    }
    // Local rotation and scale stay as they are, so the object can still look different under a
    // turned or scaled parent.
    if (keepWorldPosition) SetPosition(world);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

// A root reports 0, just as a first child does.
int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    for (std::size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto self = *it;
    list.erase(it);
    // Clamped against the list without this object: moving A of A, B, C to 1 leaves B, C and gives
    // B, A, C. The 3 that SetAsLastSibling would pass becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

void GameObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->activeSelf || o->destroyed) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf || destroyed) return;
    bool parentActive = !parent || parent->ActiveInHierarchy();
    activeSelf = active;
    // Under an inactive parent only the flag changes; the enable calls follow when the ancestor
    // itself is activated.
    if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Called for an object whose effective activity changed; children that are
    // inactive by themselves are not affected.
    std::vector<Component*> list;
    // Callbacks may add components, so the loop runs over a snapshot. Its pointers stay valid
    // because a removed component is only flagged until the purge.
    for (auto& c : components) list.push_back(c.get());
    for (Component* c : list) {
        // If a callback destroyed the object, MarkDestroyed has already disabled its components.
        if (destroyed) return;
        if (nowActive) {
            c->CallEnable();
        } else {
            c->CallDisable();
        }
    }
    auto kids = children;
    for (auto& child : kids) {
        if (child->activeSelf && !child->destroyed) child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before CallEnable, so that enable callbacks can reach their object.
    raw->object_ = this;
    components.push_back(std::move(component));
    if (ActiveInHierarchy()) raw->CallEnable();
}

void GameObject::RemoveComponent(Component* component) {
    for (auto& c : components) {
        if (c.get() != component || c->destroyed_) continue;
        c->CallDisable();
        // The entry is flagged, not erased, so loops over the components that are under way stay
        // valid.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        SceneTree::Current().NoteDestroyed();
        return;
    }
}

// The pivot is the local origin: size 100 x 40 with pivot (0.5, 0) spans x from -50 to 50 and y
// from 0 to 40.
Box GameObject::Rect() const {
    return Box::FromCorner(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Affine2 GameObject::LocalMatrix() const {
    // The 3-D rotation projected onto the screen plane: the upper-left 2x2 block of
    // the rotation matrix, so a turn about the vertical axis narrows the object.
    Quaternion q = localRotation.Normalized();
    // Dropping z from the turned axes does the projection: 60 degrees about y gives ex = (0.5, 0,
    // -0.87), which halves the width.
    Vector3 ex = q.Rotate({1, 0, 0});
    Vector3 ey = q.Rotate({0, 1, 0});
    Affine2 m;
    m.a = ex.x * localScale.x;
    m.b = ex.y * localScale.x;
    m.c = ey.x * localScale.y;
    m.d = ey.y * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    return m;
}

Affine2 GameObject::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Ancestors multiply from the left, so a point passes through its own matrix first and the
    // root's last.
    for (const GameObject* o = parent; o; o = o->parent) m = o->LocalMatrix() * m;
    return m;
}

Box GameObject::WorldBox() const {
    const Box rect = Rect();
    const Affine2 toWorld = LocalToWorld();
    // After a turn any corner can be the outermost, so all four are mapped; a 10 x 10 square at 45
    // degrees gives a box about 14.1 wide.
    const Vector2 corners[] = {toWorld.Apply({rect.Left(), rect.Bottom()}), toWorld.Apply({rect.Right(), rect.Top()}),
                               toWorld.Apply({rect.Left(), rect.Top()}), toWorld.Apply({rect.Right(), rect.Bottom()})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vector2& at : corners) {
        left = std::min(left, at.x), right = std::max(right, at.x);
        bottom = std::min(bottom, at.y), top = std::max(top, at.y);
    }
    return Box::FromCorner(left, bottom, right - left, top - bottom);
}

Vector3 GameObject::Position() const {
    Vector2 p = parent ? parent->LocalToWorld().Apply(localPosition.XY()) : localPosition.XY();
    float z = 0;
    // Depth is a plain sum that ignores the scale and rotation of ancestors; SetPosition subtracts
    // the same sum.
    for (const GameObject* o = this; o; o = o->parent) z += o->localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::SetPosition(Vector3 world) {
    Vector2 local = parent ? parent->LocalToWorld().Inverse().Apply(world.XY()) : world.XY();
    float parentZ = 0;
    for (const GameObject* o = parent; o; o = o->parent) parentZ += o->localPosition.z;
    localPosition = {local.x, local.y, world.z - parentZ};
}

// Rotation is left out, so below a turned ancestor with unequal scales the result is only
// approximate.
Vector2 GameObject::LossyScale() const {
    Vector2 s{1, 1};
    for (const GameObject* o = this; o; o = o->parent) {
        s.x *= o->localScale.x;
        s.y *= o->localScale.y;
    }
    return s;
}

Vector2 GameObject::WorldToLocal(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

}  // namespace Engine
