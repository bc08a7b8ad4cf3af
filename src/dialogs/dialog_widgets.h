#pragma once
// The small building blocks of the dialogs' templates: framed panels, text labels and
// buttons, each placed by its box (centre and size in its parent's units). A button
// plays ButtonTap before its handler runs, unless it is a quiet one (controls that play
// no sound or a sound of their own).
#include <functional>
#include <string>

#include "dialogs/dialog_layout.h"
#include "engine/game_object.h"
#include "engine/picture.h"
#include "engine/text_label.h"

class DialogPictures;

namespace DialogWidgets {

/// An object over the box, with a picture when one is given.
Engine::GameObject* MakeBox(const std::string& name, Engine::GameObject* parent, DialogLayout::Box box,
                            Engine::PicturePtr picture = nullptr);
/// A framed panel: fill and frame painted at the box's size.
Engine::GameObject* MakePanel(const std::string& name, Engine::GameObject* parent, DialogLayout::Box box,
                              DialogPictures& pictures, Engine::Color fill,
                              Engine::Color frame = DialogLayout::Colors::kFrame, float radius = 22);
/// Text centred in the box (wrapped at its width when `wrap`).
Engine::TextLabel* MakeLabel(const std::string& name, Engine::GameObject* parent, const std::string& text,
                             int fontSize, DialogLayout::Box box, Engine::Color color = DialogLayout::Colors::kText,
                             const char* font = DialogLayout::kFont, bool wrap = false);
/// A gold button with a caption; a tap plays ButtonTap (unless `quiet`) and calls `onClick`.
Engine::GameObject* MakeButton(const std::string& caption, Engine::GameObject* parent, DialogLayout::Box box,
                               DialogPictures& pictures, std::function<void()> onClick, bool quiet = false);
/// Makes an existing object a button: a tap plays ButtonTap (unless `quiet`), then `onClick`.
void MakeTappable(Engine::GameObject* object, std::function<void()> onClick, bool quiet = false);

}  // namespace DialogWidgets
