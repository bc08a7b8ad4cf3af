#pragma once
// The fixture of the effects tests: a headless app whose frames hold one fixed step
// each (0.02 s, 50 steps per second), and a helper that builds sized objects.
// Effects start at the end of the frame in which they are enabled, so the first
// Frame() after adding one only starts it; its steps begin with the next frame.
#include "engine/game_object.h"
#include "engine/headless_app.h"

class EffectTest : public HeadlessAppTest {
protected:
    static Engine::GameObject* MakeObject(const char* name, Engine::Vector2 size, Engine::GameObject* parent = nullptr,
                                          Engine::Vector3 position = {}) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->SetSize(size);
        object->SetLocalPosition(position);
        return object;
    }
};
