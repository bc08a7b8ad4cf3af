/*
 * Makes the object that plug-in messages are addressed to by name, keeps it across scenes from
 * Awake on, and activates its receiver between enable and disable.
 */
#include "shell/external_message_component.h"

#include "engine/game_object.h"
#include "engine/scene_tree.h"

using namespace Engine;

ExternalMessageComponent* ExternalMessageComponent::CreateObject() {
    return GameObject::Create(ExternalMessage::OBJECT_NAME)->AddComponent<ExternalMessageComponent>();
}

void ExternalMessageComponent::Awake() { SceneTree::Current().DontDestroyOnLoad(Object()); }
void ExternalMessageComponent::OnEnable() { receiver.Activate(); }
void ExternalMessageComponent::OnDisable() { receiver.Deactivate(); }

