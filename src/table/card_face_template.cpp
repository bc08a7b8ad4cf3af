/*
 * Builds a face object by stacking one child image per picture, created in list order so that
 * later pictures lie above earlier ones. An empty list still yields a face object, without layers.
 */
#include "table/card_face_template.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "table/card_art.h"

Engine::GameObject* CardFaceTemplate::Instantiate() const {
    Engine::GameObject* face = Engine::GameObject::Create("Face");
    face->SetSize({static_cast<float>(CardArt::CARD_WIDTH), static_cast<float>(CardArt::CARD_HEIGHT)});
    for (const auto& picture : pictures) {
        Engine::GameObject* layer = Engine::GameObject::Create("FacePicture", face);
        layer->SetSize(face->Size());
        auto* image = layer->AddComponent<Engine::Image>(picture);
        image->SetRaycastTarget(false);
    }
    return face;
}
