#pragma once
// PartyGuest: a timer that a template may keep on a particle object; it has no
// behaviour of its own.
#include "engine/component.h"

class PartyGuest : public Engine::Component {
public:
    float timer = 0;
};
