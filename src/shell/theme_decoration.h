#pragma once
// ThemeDecoration: one decoration object of a theme on a screen's backdrop: a picture
// of the theme's folder at an edge or corner of its parent's rectangle (the visible
// screen), still or moving by its kind: a tumbleweed rolling along its edge now and
// then, bubbles rising across the screen, stars twinkling in a band. It never takes a
// touch. The theme's records name the kind ("type") and the place ("position").
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/picture.h"

namespace Engine {
class Image;
}

class ThemeDecoration : public Engine::Component {
public:
    enum class Motion { Still, Roll, Rise, Twinkle };

    /// The motion a decoration record's "type" names: "decoration" stays still, "mover"
    /// rolls, "particles" rise, "twinkle" twinkles; nullopt for any other type.
    static std::optional<Motion> MotionFor(const std::string& type);
    /// The place a record's "position" names, as a point of the rectangle from (-1, -1)
    /// lower left to (1, 1) upper right: an edge or corner ("bottomLeft", "bottom",
    /// "bottomRight", "left", "center", "right", "topLeft", "top", "topRight") or the
    /// point itself, "x,y" (such as "0.78,-1"); nullopt for any other. A still picture at
    /// a side (x of -1 or 1) keeps to that side of the visible screen; one within (|x| < 1)
    /// is placed by the table's width instead, so that on a wide screen it keeps its place
    /// between the table's cards and buttons.
    static std::optional<Engine::Vector2> AnchorFor(const std::string& position);

    /// Shows `picture` with `motion` at `anchor` (copies are made for rising and
    /// twinkling). Call once, after the object has its parent.
    void Setup(Engine::PicturePtr picture, Motion motion, Engine::Vector2 anchor);

    Motion GetMotion() const { return motion; }
    /// The pictures shown (one, or the copies).
    const std::vector<Engine::Image*>& Images() const { return images; }

    /// A still picture under a part of the screen that it must not show through (such as
    /// the table's see-through melding area) fades out while `covered`, and back in
    /// after; `atOnce` skips the fade. Moving pictures pass by and ignore it.
    void SetCovered(bool covered, bool atOnce = false);
    bool Covered() const { return covered; }
    /// Whether the picture shows now (a covered still picture, once faded out, does not).
    bool Seen() const;
    /// The box the (first) picture takes on the screen where it stands, shown or not.
    Engine::Box ScreenBox() const;

    void FixedUpdate() override;

private:
    struct Copy {
        Engine::Image* image = nullptr;
        float x = 0;      // fraction of the width (-1..1) or units along the edge
        float y = 0;      // units from the start of its path
        float speed = 0;  // units per second
        float phase = 0;  // radians
        float scale = 1;
    };
    void Place();
    Engine::Vector2 Area() const;

    Motion motion = Motion::Still;
    Engine::Vector2 anchor;
    Engine::Vector2 pictureSize;
    std::vector<Engine::Image*> images;
    std::vector<Copy> copies;
    // Seconds since Setup (the clock of every motion).
    float elapsed = 0;
    // A still picture's coverage, and how much of it shows (1 whole, 0 faded out).
    bool covered = false;
    float shown = 1;
};
