#pragma once
// PixelCanvas: a small software painter for the pictures that the game draws itself
// (card faces, fronts, shadows and backs, panels and buttons, icons). It holds straight-alpha RGBA
// pixels in floats, paints anti-aliased shapes and DejaVu text onto them and turns the
// result into a picture. Coordinates are texture pixels with y growing downwards.
#include <string>
#include <vector>

#include "engine/math_types.h"
#include "engine/picture.h"

struct SDL_Surface;

namespace Engine {

class PixelCanvas {
public:
    /// While one lives, texts painted on its thread use only ink rendered before (on
    /// any thread): no font is opened, so that a worker thread may paint. A text
    /// without its ink is left out and marks the scope.
    class RenderedInkOnly {
    public:
        RenderedInkOnly();
        ~RenderedInkOnly();
        RenderedInkOnly(const RenderedInkOnly&) = delete;
        RenderedInkOnly& operator=(const RenderedInkOnly&) = delete;
        /// Whether a text was left out for want of its ink.
        bool Missed() const { return missed; }
        void MarkMissing() { missed = true; }

    private:
        RenderedInkOnly* outer;
        bool missed = false;
    };

    /// A transparent canvas.
    PixelCanvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    void Fill(Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    /// An outline of `thickness` pixels whose outer edge is the rounded rectangle.
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Color color);
    void FillEllipse(float cx, float cy, float rx, float ry, Color color);
    /// A ring of `thickness` pixels centred on the circle of radius r.
    void StrokeCircle(float cx, float cy, float r, float thickness, Color color);
    /// A simple or self-touching polygon (even-odd rule), anti-aliased by supersampling.
    void FillPolygon(const std::vector<Vector2>& points, Color color);
    /// A straight stroke with round ends.
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);

    /// Text in a font resource ("Fonts/DejaVuSans-Bold") at a pixel size, its inked
    /// part centred on (cx, cy); upside down for the lower corner of a card. False when
    /// the font cannot be loaded (nothing is drawn).
    bool DrawText(const std::string& text, const std::string& font, int pixelSize, Color color, float cx,
                  float cy, bool upsideDown = false);
    /// The inked size of a text (0, 0 when the font cannot be loaded).
    Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize);

    /// Blurs every channel with a box filter of the given radius, three passes (a
    /// close match of a Gaussian): soft shadows.
    void Blur(int radius);
    /// Multiplies every pixel's opacity by its coverage of the rounded rectangle: keeps
    /// only what lies inside the card's outline.
    void ClipToRoundedRect(float x, float y, float w, float h, float radius);

    /// Paints every pixel in `tint`, its opacity multiplied by the tint's: a coloured
    /// copy of a shape drawn once as a mask.
    void Recolor(Color tint);
    /// Makes a rectangle of whole pixels fully transparent.
    void ClearRect(int x, int y, int w, int h);
    /// The colour of a pixel (transparent outside the canvas).
    Color PixelAt(int x, int y) const;
    /// Blends `color` over one pixel with the given coverage (0..1).
    void Blend(int x, int y, Color color, float coverage);

    /// A picture of the canvas for the current renderer; null without one.
    PicturePtr ToPicture(const std::string& name) const;
    /// Writes the canvas to a PNG file (RGBA); false when it cannot be written.
    bool SavePng(const std::string& path) const;
    /// A new RGBA surface of the canvas (the caller frees it); null when out of memory.
    SDL_Surface* ToSurface() const;

private:

    int width;
    int height;
    std::vector<Color> pixels;
};

}  // namespace Engine
