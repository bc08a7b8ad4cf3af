#pragma once
// Scroll: a picture and a speed carried by a template; it has no behaviour of its own.
#include "engine/component.h"
#include "engine/picture.h"

class Scroll : public Engine::Component {
public:
    Engine::PicturePtr sprite;
    float _speed = 0;
};
