#pragma once
// PartyManager: the description of a group of particles a template may carry (how
// many, what object or picture, where, with which material, whether started); it has
// no behaviour of its own.
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/object_template.h"
#include "engine/picture.h"

class PartyManager : public Engine::Component {
public:
    int partySize = 0;
    Engine::ObjectTemplate particle;
    Engine::GameObject* parent = nullptr;
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::PicturePtr image;
    std::string material;  // the engine draws without materials; kept for templates
    bool partyDown = false;
};
