#pragma once
// The gallery's small building blocks: rounded panels, text labels and buttons on its
// canvas, positioned by their centres in reference pixels.
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/text_label.h"
#include "gallery_layout.h"
#include "gallery_pictures.h"

namespace GalleryWidgets {

/// A rounded panel of a colour over the box.
Engine::GameObject* MakePanel(const std::string& name, Engine::GameObject* parent, GalleryLayout::Box box,
                              Engine::Color color, GalleryPictures::PictureCache& pictures);
/// A one-line text label centred in the box.
Engine::TextLabel* MakeLabel(const std::string& name, Engine::GameObject* parent, const std::string& text,
                             int fontSize, GalleryLayout::Box box, Engine::Color color = Engine::Color::White());
/// A rounded button with a caption; a tap plays the tap sound (unless `tapSound` is
/// false: buttons that play a sound of their own) and then calls `onClick`.
Engine::GameObject* MakeButton(const std::string& caption, Engine::GameObject* parent, Engine::Vector2 centre,
                               GalleryPictures::PictureCache& pictures, std::function<void()> onClick,
                               bool tapSound = true);

}  // namespace GalleryWidgets
