#pragma once
// DialogTemplate: makes the template of a dialog from its layout table and its
// controller (a Dialog). The dialog's object is a shade over the whole canvas that
// takes every pointer aimed at what lies behind it; on it sit the opacity group, the
// controller and the Pop; the table's root (the dialog's panel) is its child and is
// what Pop moves in from and out to the edge of the screen. The Pop's entry and exit
// ends are wired to the controller's EntryAnimationDone and DismissAnimationDone, every
// title of the table (its labels named "Title") is set in the one look of dialog titles,
// bold and gold, and `wire` then connects each button of the table to its handler. See
// dialog.h for the whole pattern.
#include <functional>
#include <string>

#include "effects/pop.h"
#include "engine/game_object.h"
#include "engine/object_template.h"
#include "widgets/dialog.h"
#include "widgets/layout_table.h"
#include "widgets/widget_factory.h"

class DialogTemplate {
public:
    /// How the dialog comes and goes, and how dark the shade behind it is.
    struct Motion {
        Pop::ScrollDirections in = Pop::ScrollDirections::Down;
        Pop::ScrollDirections out = Pop::ScrollDirections::Up;
        float shadeAlpha = 0.45f;
    };

    /// The template of a dialog named `name` (its object's name), laid out by `table`,
    /// controlled by a new `Controller`, its buttons connected by `wire`.
    template <typename Controller, typename Id>
    static Engine::ObjectTemplate Make(const std::string& name, const LayoutTable<Id>& table,
                                       std::function<void(Controller&, const LayoutObjects<Id>&)> wire,
                                       Motion motion = {}) {
        return Engine::ObjectTemplate([name, table, wire, motion](Engine::GameObject* parent) {
            Engine::GameObject* shade = MakeShade(name, parent, motion);
            LayoutObjects<Id> objects = BuildLayout(table, shade);
            DressTitles(objects.Root());
            auto* controller = shade->AddComponent<Controller>();
            Connect(*controller, objects.Root(), motion);
            if (wire) wire(*controller, objects);
            // Everything wakes together, now that the whole tree is there.
            shade->SetActive(true);
            return shade;
        });
    }

    /// Sets the labels named "Title" under `panel` in the look of dialog titles, bold and
    /// gold: what Make does to every dialog, and what a notice built without it (the
    /// round-over banner, which passes by with a Bump instead of a Pop) does to its own.
    static void DressTitles(Engine::GameObject* panel);

private:
    /// The inactive dialog object: the shade with its opacity group.
    static Engine::GameObject* MakeShade(const std::string& name, Engine::GameObject* parent, Motion motion);
    /// Adds the Pop that moves `panel` and wires its ends to the controller.
    static void Connect(Dialog& controller, Engine::GameObject* panel, Motion motion);
};
