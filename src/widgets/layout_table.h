#pragma once
// LayoutTable: every box of one screen, named once. Each part has the screen's id for
// it (an enum of the screen's own layout header), the part it sits in, what it is
// (a group, a panel, a label, a button), the scene object's name, its box (centre
// relative to the centre of the part it sits in, size, in reference pixels of the
// 1920 x 1080 canvas, y up) and its text, font size and colour. The screen's builder
// makes its objects from the table (BuildLayout), and its tests and screenshot checks
// find a button's place or a panel's pixels through the same table, so the three can
// never disagree. The first part is the root; a part's parent comes before it.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math_types.h"

/// What a part of a layout becomes.
enum class PartKind {
    Group,        // an empty object: a place for children and for code to fill
    Panel,        // a rounded rectangle in its colour
    Label,        // one line of text in its colour, centred in the box
    WrappedLabel, // text wrapped at the box's width
    Button,       // a rounded button in its colour with a caption; plays ButtonTap first
    QuietButton,  // the same without the tap sound (buttons that play a sound of their own)
};

template <typename Id>
struct LayoutPart {
    Id id;
    /// The part it sits in; the root names itself.
    Id parent;
    PartKind kind;
    const char* name;
    Engine::Box box;
    const char* text = "";
    int fontSize = 0;
    Engine::Color color = Engine::Color::White();
};

template <typename Id>
class LayoutTable {
public:
    LayoutTable(std::initializer_list<LayoutPart<Id>> parts) : parts(parts) {}

    const std::vector<LayoutPart<Id>>& Parts() const { return parts; }
    const LayoutPart<Id>& Root() const { return parts.front(); }
    /// The part with this id (the root when there is none: Problems() names that).
    const LayoutPart<Id>& Part(Id id) const {
        for (const auto& part : parts) {
            if (part.id == id) return part;
        }
        return parts.front();
    }
    /// The part's box where the table is built: its centre moved by the centres of
    /// the parts it sits in (the root's centre is relative to the object it is built under).
    Engine::Box PlacedBox(Id id) const {
        const LayoutPart<Id>* part = &Part(id);
        Engine::Box box = part->box;
        while (part->parent != part->id) {
            part = &Part(part->parent);
            box = box.MovedBy(part->box.Centre());
        }
        return box;
    }
    /// What is wrong with the table: a repeated id, a parent that is missing or comes
    /// later, a part that sticks out of the part it sits in. Empty when it is sound.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const LayoutPart<Id>& part = parts[i];
            const std::string name = part.name;
            bool parentBefore = i == 0 && part.parent == part.id;
            for (std::size_t j = 0; j < i; ++j) {
                if (parts[j].id == part.id) problems.push_back("\"" + name + "\" repeats the id of \"" + parts[j].name + "\"");
                if (parts[j].id == part.parent) parentBefore = true;
            }
            if (!parentBefore) {
                problems.push_back("\"" + name + "\" sits in a part that is not listed before it");
                continue;
            }
            if (i == 0) continue;
            const Engine::Box outer = Part(part.parent).box;
            const Engine::Box inner = part.box.MovedBy(outer.Centre());
            if (inner.Left() < outer.Left() || inner.Right() > outer.Right() || inner.Bottom() < outer.Bottom() ||
                inner.Top() > outer.Top()) {
                problems.push_back("\"" + name + "\" sticks out of \"" + Part(part.parent).name + "\"");
            }
        }
        return problems;
    }

private:
    std::vector<LayoutPart<Id>> parts;
};
