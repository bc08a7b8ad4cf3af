#include "engine/object_template.h"

#include <memory>

#include "engine/game_object.h"
#include "platform/log.h"

namespace Engine {
namespace {

// `asleep`: the object stays inactive whatever the node says (the caller wakes it).
GameObject* Build(const TemplateNode& node, GameObject* parent, bool asleep) {
    GameObject* object = GameObject::Create(node.name, parent);
    object->SetLocalPosition(node.position);
    object->SetLocalScale(node.scale);
    object->SetLocalEulerAngles({0, 0, node.rotation});
    object->SetSize(node.size);
    object->SetPivot(node.pivot);
    object->SetActive(node.active && !asleep);
    for (const auto& add : node.components) add(*object);
    for (const TemplateNode& child : node.children) Build(child, object, false);
    return object;
}

}  // namespace

ObjectTemplate::ObjectTemplate(TemplateNode root) {
    auto node = std::make_shared<const TemplateNode>(std::move(root));
    build = [node](GameObject* parent) {
        // The root waits inactive until its whole tree is built, then wakes it at once.
        GameObject* object = Build(*node, parent, true);
        object->SetActive(node->active);
        return object;
    };
}

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const {
    GameObject* object = build ? build(parent) : nullptr;
    if (!object) Platform::Log::Error("A template made no object: it is empty or its builder failed");
    return object;
}

}  // namespace Engine
