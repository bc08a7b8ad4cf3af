#pragma once
// WidgetFactory: makes the furniture of screens on the engine: rounded panels, text
// labels and buttons, each placed by its box (centre and size in its parent's units),
// and whole screens from their layout tables (BuildLayout). A button made here plays
// ButtonTap before any handler its screen adds runs (the quiet kind plays nothing:
// buttons that play a sound of their own).
#include <functional>
#include <map>
#include <string>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/math_types.h"
#include "engine/text_label.h"
#include "widgets/layout_table.h"

class WidgetFactory {
public:
    /// The bold face of titles and captions.
    static constexpr const char* kBoldFont = "Fonts/DejaVuSans-Bold";

    /// A rounded panel of a colour over the box.
    static Engine::GameObject* MakePanel(const std::string& name, Engine::GameObject* parent, Engine::Box box,
                                         Engine::Color color);
    /// Text centred in the box, one line or wrapped at the box's width.
    static Engine::TextLabel* MakeLabel(const std::string& name, Engine::GameObject* parent, const std::string& text,
                                        int fontSize, Engine::Box box, Engine::Color color = Engine::Color::White(),
                                        bool wrap = false);
    /// A rounded button of a colour with a caption in a colour that reads on it. With
    /// `tapSound` a tap plays ButtonTap first; `onClick` (may be empty) runs after it.
    static Engine::Button* MakeButton(const std::string& name, Engine::GameObject* parent, Engine::Box box,
                                      const std::string& caption, int fontSize, Engine::Color color,
                                      std::function<void()> onClick = {}, bool tapSound = true);
    /// One part of a layout table under `parent`.
    static Engine::GameObject* MakePart(PartKind kind, const std::string& name, Engine::GameObject* parent,
                                        Engine::Box box, const std::string& text, int fontSize, Engine::Color color);
    /// Dark ink on light colours, white on dark ones.
    static Engine::Color InkFor(Engine::Color fill);
};

/// The objects a layout table made, by the table's ids.
template <typename Id>
class LayoutObjects {
public:
    Engine::GameObject* Root() const { return root; }
    /// The object of a part (null for an id the table lacks).
    Engine::GameObject* operator[](Id id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    Engine::Button* Button(Id id) const {
        Engine::GameObject* object = (*this)[id];
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    }
    Engine::TextLabel* Label(Id id) const {
        Engine::GameObject* object = (*this)[id];
        return object ? object->GetComponent<Engine::TextLabel>() : nullptr;
    }
    /// Runs `handler` on each tap of the button part (after its tap sound).
    void OnClick(Id id, std::function<void()> handler) const {
        if (Engine::Button* button = Button(id)) button->OnClick().Add(std::move(handler));
    }
    /// The caption of a button part.
    Engine::TextLabel* Caption(Id id) const {
        Engine::GameObject* object = (*this)[id];
        Engine::GameObject* caption = object ? object->FindChild("Caption") : nullptr;
        return caption ? caption->GetComponent<Engine::TextLabel>() : nullptr;
    }

private:
    template <typename T>
    friend LayoutObjects<T> BuildLayout(const LayoutTable<T>& table, Engine::GameObject* parent);
    Engine::GameObject* root = nullptr;
    std::map<Id, Engine::GameObject*> objects;
};

/// Makes every part of the table, in order, the root under `parent`.
template <typename Id>
LayoutObjects<Id> BuildLayout(const LayoutTable<Id>& table, Engine::GameObject* parent) {
    LayoutObjects<Id> made;
    for (const LayoutPart<Id>& part : table.Parts()) {
        Engine::GameObject* under = part.parent == part.id ? parent : made[part.parent];
        Engine::GameObject* object =
            WidgetFactory::MakePart(part.kind, part.name, under, part.box, part.text, part.fontSize, part.color);
        if (!made.root) made.root = object;
        made.objects[part.id] = object;
    }
    return made;
}
