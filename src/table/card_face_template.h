#pragma once
// CardFaceTemplate: the scene data of one card face, from which the card factory makes
// the face object of a card (a child of the card that shows the face's pictures).
#include <vector>

#include "engine/picture.h"

namespace Engine {
class GameObject;
}

struct CardFaceTemplate {
    /// The pictures of the face, drawn in order over the card's front.
    std::vector<Engine::PicturePtr> pictures;

    bool Empty() const { return pictures.empty(); }
    /// A new face object named "Face", a root of the scene until a card takes it: one
    /// child image per picture at the card's natural size, none of them catching the
    /// pointer (the card's own hit area does).
    Engine::GameObject* Instantiate() const;
};
