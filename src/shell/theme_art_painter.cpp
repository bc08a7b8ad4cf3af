/*
 * Computes the table surfaces and the decorations from formulas. PaintSurface makes a canvas and
 * hands it to the painter of the surface, which works out each pixel from noise and the lamp's
 * light and stores it through Set; planks and sky then get nails and stars on top. The decorations
 * have fixed sizes and are built of shapes and lines, except the moon, which is worked out by
 * pixel. Whatever looks random comes from Hash with constant seeds, so the same arguments give the
 * same picture again.
 */
#include "shell/theme_art_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Vector2;

namespace ThemeArtPainter {
namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)}; }
// Keeps the alpha and does not clamp: a factor above 1 can push a channel past 1, and Set cuts it
// back at the end.
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }
// Rises from 0 at edge0 to 1 at edge1 with no slope at either end. The edges must differ, because
// their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

/// A well-mixed hash of two integers and a seed, as a value in [0, 1).
float Hash(int x, int y, std::uint32_t seed) {
    // The arithmetic is unsigned so that large products and negative coordinates wrap around; in
    // signed integers the overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    // The shifts carry the high bits down before and after the multiplication, because the result
    // uses only the low 24 bits.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so even the largest value, 0xffffff / 0x1000000, stays below
    // 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

/// Smooth value noise in [0, 1).
float Noise(float x, float y, std::uint32_t seed) {
    // Rounds down, not towards zero, so that the fraction is right left of the origin too: -0.25
    // lies in cell -1 at 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    // The eased weights are flat at the lattice points, so neighbouring cells meet without a
    // crease.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Mix(Hash(ix, iy, seed), Hash(ix + 1, iy, seed), sx);
    const float bottom = Mix(Hash(ix, iy + 1, seed), Hash(ix + 1, iy + 1, seed), sx);
    return Mix(top, bottom, sy);
}

/// Four octaves of value noise, in [0, 1).
float Fractal(float x, float y, std::uint32_t seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        // Each octave has its own seed; with a shared one the same hash values would return at
        // every scale.
        sum += Noise(x, y, seed + octave * 17) * amplitude;
        total += amplitude;
        // A little more than double, so that the lattices of the octaves do not keep falling on
        // the same points.
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // The amplitudes add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375; dividing by that restores the
    // full range.
    return sum / total;
}

/// The light of a lamp over the table's middle: 1 at the centre, falling off to the
/// corners (r is 1 at the middle of the edges).
float LampLight(int x, int y, int width, int height, float centre, float corner) {
    // Maps pixel centres to the range -1 to 1 on both axes, whatever the size of the canvas.
    const float dx = (x + 0.5f) / width * 2 - 1, dy = (y + 0.5f) / height * 2 - 1;
    // A squared distance, capped at 1.6. The middle of the top edge comes to about 1, or 62% of
    // the way from `centre` to `corner`; the corners would come to about 1.85 and are held at
    // `corner`.
    const float r2 = std::min(1.6f, dx * dx * 0.85f + dy * dy);
    return Mix(centre, corner, r2 / 1.6f);
}

// Clamps the channels, which the lighting can push out of range, and makes the pixel opaque
// whatever alpha `c` carries.
void Set(PixelCanvas& canvas, int x, int y, Color c) {
    canvas.Blend(x, y, {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1}, 1);
}

void PaintPlain(PixelCanvas& canvas, Color base) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Added to the light's factor and not to the channels, so it changes the brightness by
            // up to 0.015 and leaves the hue alone.
            const float grain = (Hash(x, y, 7) - 0.5f) * 0.03f;
            Set(canvas, x, y, Scaled(base, LampLight(x, y, w, h, 1.18f, 0.5f) + grain));
        }
    }
}

// Saloon planks: long boards across the table, each of two lengths with a butt joint,
// wavy grain, dark gaps with a bevel and two nails at every joint.
void PaintWood(PixelCanvas& canvas, Color base) {
    const int w = canvas.Width(), h = canvas.Height();
    constexpr int kPlanks = 6;
    const float plankHeight = static_cast<float>(h) / kPlanks;
    // At least 1.5 pixels, so the gaps still show on a small canvas; a height of 540 gives 1.8.
    const float gap = std::max(1.5f, h / 300.f);
    const Color light = Scaled(base, 1.0f), dark = Scaled(base, 0.52f);
    std::vector<float> joints(kPlanks);
    // Puts each plank's joint between 18% and 82% of the width, so that neither of its boards is a
    // mere stub.
    for (int p = 0; p < kPlanks; ++p) joints[p] = w * (0.18f + 0.64f * Hash(p, 3, 11));
    for (int y = 0; y < h; ++y) {
        // The min guards the last rows against rounding in the division: a plank number of 6 would
        // read past the end of `joints`.
        const int plank = std::min(kPlanks - 1, static_cast<int>(y / plankHeight));
        const float inPlank = y - plank * plankHeight;
        for (int x = 0; x < w; ++x) {
            // Numbers the boards 0 to 11, two to a plank: right of the joint in plank 2 is board
            // 5. The number goes into the seeds and phases below, so tone and grain break off at a
            // joint as between real boards.
            const int board = plank * 2 + (x < joints[plank] ? 0 : 1);
            const float tone = (Hash(board, 5, 23) - 0.5f) * 0.16f;
            // The noise changes far more slowly along x than along y, which stretches it along the
            // board. It shifts the phase of the sine below by up to 7 radians and so bends the
            // straight lines into grain.
            const float warp = Fractal(x * 0.004f + board * 3.7f, y * 0.03f, 31 + board) * 7;
            const float ring = 0.5f + 0.5f * std::sin(y * 0.16f + warp + board * 1.9f);
            const float streak = Fractal(x * 0.05f, y * 0.6f, 41 + board) - 0.5f;
            float shade = 1 + tone + streak * 0.12f;
            // The cube thins the dark lines: a ring of 0.5 counts as only 0.125, so just the
            // crests come near the full 0.55 of the dark tone.
            Color c = Mix(light, dark, std::pow(ring, 3.f) * 0.55f);
            // The gaps between planks and at the joints, a bevel lit from above.
            const float fromTop = inPlank, fromBottom = plankHeight - inPlank, fromJoint = std::abs(x - joints[plank]);
            // The gaps are tested first because their pixels also meet the wider bevel tests
            // below.
            if (fromTop < gap || fromBottom < gap || fromJoint < gap * 0.8f) {
                shade *= 0.28f;
            } else if (fromTop < gap * 2.5f) {
                shade *= 1.12f;
            } else if (fromBottom < gap * 2.5f) {
                shade *= 0.82f;
            }
            c = Scaled(c, shade * LampLight(x, y, w, h, 1.12f, 0.55f));
            Set(canvas, x, y, c);
        }
    }
    // Nails come after the pixel loop, which would otherwise paint over them.
    const float nail = std::max(1.5f, h / 220.f);
    for (int p = 0; p < kPlanks; ++p) {
        for (float side : {-1.f, 1.f}) {
            const float cx = joints[p] + side * nail * 5, cy = p * plankHeight + plankHeight * 0.5f;
            for (float dy : {-plankHeight * 0.28f, plankHeight * 0.28f}) {
                canvas.FillEllipse(cx, cy + dy, nail, nail, {0.12f, 0.08f, 0.05f, 0.9f});
                // A small light spot up and to the left of the centre makes the head look round
                // and lit from above.
                canvas.FillEllipse(cx - nail * 0.3f, cy + dy - nail * 0.3f, nail * 0.4f, nail * 0.4f,
                                   {0.8f, 0.72f, 0.6f, 0.6f});
            }
        }
    }
}

// Card-room baize: fine fibres and a soft weave under a lamp, framed by a padded leather
// rail with a brass line and the rail's shadow on the cloth.
void PaintBaize(PixelCanvas& canvas, Color base) {
    const int w = canvas.Width(), h = canvas.Height();
    const float rail = h * 0.045f, brass = std::max(1.5f, h / 250.f), shadow = h * 0.035f;
    const Color leather{0.3f, 0.15f, 0.08f, 1};
    const Color brassColor{0.86f, 0.7f, 0.36f, 1};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The distance from the pixel's centre to the nearest edge. This one value picks rail,
            // brass or cloth, so the frame is equally wide on all four sides.
            const float edge = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
            Color c;
            if (edge < rail) {
                const float t = edge / rail;
                // Half a sine wave across the rail: 0.55 at both sides and 1.15 in the middle,
                // which reads as a rounded pad.
                const float pad = 0.55f + 0.6f * std::sin(kPi * t);
                const float pores = (Fractal(x * 0.3f, y * 0.3f, 5) - 0.5f) * 0.18f;
                c = Scaled(leather, pad + pores);
            } else if (edge < rail + brass) {
                c = Scaled(brassColor, 0.85f + 0.3f * std::sin(kPi * (edge - rail) / brass));
            } else {
                const float fibre = (Hash(x, y, 3) - 0.5f) * 0.07f;
                const float weave = (Fractal(x * 0.02f, y * 0.02f, 9) - 0.5f) * 0.1f;
                // The cloth has 60% of its light right beside the brass and all of it `shadow`
                // pixels further in.
                const float inShadow = 1 - 0.4f * (1 - SmoothStep(0, shadow, edge - rail - brass));
                c = Scaled(base, (LampLight(x, y, w, h, 1.3f, 0.55f) + fibre + weave) * inShadow);
            }
            Set(canvas, x, y, c);
        }
    }
}

// Sea water seen from above the surface: light at the top fading into the deep, the
// net of caustic light, and slanting rays.
void PaintSea(PixelCanvas& canvas, Color base) {
    const int w = canvas.Width(), h = canvas.Height();
    const float unit = 540.f / h;  // the pattern keeps its scale at any size
    const Color shallow = Mix(Scaled(base, 1.35f), Color{0.55f, 0.85f, 0.9f, 1}, 0.25f);
    const Color deep = Scaled(base, 0.28f);
    for (int y = 0; y < h; ++y) {
        const float depth = static_cast<float>(y) / h;
        for (int x = 0; x < w; ++x) {
            const float px = x * unit, py = y * unit;
            Color c = Mix(shallow, deep, std::pow(depth, 0.8f));
            const float warpA = Fractal(px * 0.01f, py * 0.01f, 13) * 6;
            const float warpB = Fractal(px * 0.012f + 5, py * 0.012f, 17) * 6;
            const float wave = std::sin(px * 0.045f + warpA) + std::sin(py * 0.06f + px * 0.02f + warpB) +
                               std::sin((px - py) * 0.035f + warpA * 0.5f);
            // The net is bright where the three waves cancel out. It is gone once their sum
            // reaches 1.2 either way, and the fifth power thins the lines: a sum of 0.3 gives
            // 0.75, which becomes about 0.24.
            const float net = std::pow(Clamp01(1 - std::abs(wave) / 1.2f), 5.f);
            const float caustic = net * 0.42f * std::pow(1 - depth, 1.6f);
            // The clamp comes before the power: an even power would turn the negative half of the
            // sine into a second set of rays.
            const float ray = std::pow(Clamp01(std::sin((px + py * 0.5f) * 0.018f + Fractal(px * 0.004f, 0, 19) * 4)),
                                       6.f) * 0.14f * (1 - depth);
            c = Mix(c, Color{0.85f, 0.97f, 1, 1}, Clamp01(caustic + ray));
            c = Scaled(c, LampLight(x, y, w, h, 1.05f, 0.72f));
            Set(canvas, x, y, c);
        }
    }
}

// A night sky: deep at the top, a glow of the horizon below, faint clouds of stars and
// the stars themselves, a few of them with a halo.
void PaintNight(PixelCanvas& canvas, Color base) {
    const int w = canvas.Width(), h = canvas.Height();
    const Color zenith = Scaled(base, 0.3f);
    const Color horizon = Mix(Scaled(base, 1.15f), Color{0.55f, 0.3f, 0.5f, 1}, 0.3f);
    const Color nebula{0.42f, 0.36f, 0.78f, 1};
    for (int y = 0; y < h; ++y) {
        const float down = static_cast<float>(y) / h;
        for (int x = 0; x < w; ++x) {
            Color c = Mix(zenith, horizon, std::pow(down, 1.6f));
            // Noise up to 0.5 leaves the sky bare, so the clouds stand in separate patches.
            // Dividing by the canvas size keeps the patches in the same places at any size.
            const float cloud = SmoothStep(0.5f, 0.8f, Fractal(x * 3.f / w, y * 4.f / h, 29));
            c = Mix(c, nebula, cloud * 0.22f);
            c = Scaled(c, LampLight(x, y, w, h, 1.08f, 0.75f) + (Hash(x, y, 37) - 0.5f) * 0.02f);
            Set(canvas, x, y, c);
        }
    }
    // The number of stars follows the area, so they stay equally dense per pixel: 960 x 540 gives
    // 398. Their radius follows the height through `unit`.
    const int stars = w * h / 1300;
    const float unit = h / 540.f;
    for (int i = 0; i < stars; ++i) {
        // The second argument of Hash picks the property of star i: 1 across, 2 down, 3
        // brightness, 4 tint. Sharing a number would tie two of them together.
        const float x = Hash(i, 1, 43) * w;
        // More stars high in the sky than near the horizon.
        const float y = std::pow(Hash(i, 2, 43), 1.5f) * h;
        // The cube makes bright stars rare: a hash of 0.5 gives only about 0.43. The halo's limit
        // of 0.85 needs a hash above about 0.92, so roughly one star in twelve has one.
        const float brightness = 0.35f + 0.65f * std::pow(Hash(i, 3, 43), 3.f);
        const float radius = (0.5f + 0.9f * brightness) * unit;
        const Color tint = Hash(i, 4, 43) < 0.3f ? Color{1, 0.9f, 0.75f, 1} : Color{0.85f, 0.9f, 1, 1};
        // Drawn before the star itself, so that the halo lies behind it.
        if (brightness > 0.85f) canvas.FillEllipse(x, y, radius * 4, radius * 4, tint.WithAlpha(0.12f));
        canvas.FillEllipse(x, y, radius, radius, tint.WithAlpha(brightness));
    }
}

}  // namespace

// The painters read their size from the canvas, so width and height matter only here. A value that
// matches no case returns the canvas as it was created.
PixelCanvas PaintSurface(Surface surface, Color base, int width, int height) {
    PixelCanvas canvas(width, height);
    switch (surface) {
        case Surface::Plain: PaintPlain(canvas, base); break;
        case Surface::Wood: PaintWood(canvas, base); break;
        case Surface::Baize: PaintBaize(canvas, base); break;
        case Surface::Sea: PaintSea(canvas, base); break;
        case Surface::Night: PaintNight(canvas, base); break;
    }
    return canvas;
}

PixelCanvas Cactus() {
    PixelCanvas canvas(180, 260);
    const Color body{0.2f, 0.5f, 0.26f, 1}, shade{0.12f, 0.34f, 0.17f, 1}, rib{0.36f, 0.66f, 0.38f, 1};
    // The sand it stands in, and its shadow there.
    canvas.FillEllipse(90, 246, 84, 16, {0.78f, 0.6f, 0.36f, 1});
    canvas.FillEllipse(104, 244, 44, 7, {0.5f, 0.36f, 0.2f, 0.55f});
    // A column with ribs: dark edge, body, lit ribs, spines.
    auto column = [&](float x, float top, float width, float bottom) {
        // The lighter body is inset by 3 pixels on the left and 5 on the right, which leaves a
        // broader dark edge on the right, the side the shadow on the sand leans to.
        canvas.FillRoundedRect(x - width / 2, top, width, bottom - top, width / 2, shade);
        canvas.FillRoundedRect(x - width / 2 + 3, top + 2, width - 8, bottom - top - 4, width / 2 - 3, body);
        for (float offset : {-0.28f, 0.f, 0.28f}) {
            canvas.DrawLine({x + offset * width - 1, top + width * 0.35f}, {x + offset * width - 1, bottom - 4}, 2.2f,
                            rib);
        }
        for (float y = top + 10; y < bottom - 6; y += 13) {
            for (float offset : {-0.42f, -0.14f, 0.14f, 0.42f}) {
                canvas.FillEllipse(x + offset * width, y, 1.1f, 1.1f, {0.93f, 0.92f, 0.78f, 0.9f});
            }
        }
    };
    // The arms bend up from elbows on the trunk.
    canvas.FillRoundedRect(34, 118, 50, 26, 13, shade);
    canvas.FillRoundedRect(36, 121, 46, 19, 9, body);
    // The upright covers the outer end of its elbow, so it has to be drawn after it.
    column(40, 62, 30, 140);
    canvas.FillRoundedRect(96, 142, 50, 24, 12, shade);
    canvas.FillRoundedRect(98, 145, 46, 17, 8, body);
    column(140, 92, 28, 164);
    // The trunk comes last: it spans x from 67 to 113 and hides the inner ends of both elbows,
    // which reach from 34 to 84 and from 96 to 146.
    column(90, 18, 46, 248);
    return canvas;
}

PixelCanvas Tumbleweed() {
    PixelCanvas canvas(128, 128);
    const float cx = 64, cy = 64, outer = 58;
    for (int i = 0; i < 90; ++i) {
        // Arcs of twigs inside the ball, each at its own centre, radius and length.
        const float angle = Hash(i, 1, 51) * 2 * kPi, spread = Hash(i, 2, 51) * 34;
        const float ax = cx + std::cos(angle) * spread, ay = cy + std::sin(angle) * spread;
        const float radius = 14 + Hash(i, 3, 51) * 34, start = Hash(i, 4, 51) * 2 * kPi;
        const float length = 0.8f + Hash(i, 5, 51) * 1.8f;
        const float tone = 0.75f + Hash(i, 6, 51) * 0.4f;
        const Color twig{0.55f * tone, 0.4f * tone, 0.22f * tone, 0.95f};
        Vector2 previous{ax + std::cos(start) * radius, ay + std::sin(start) * radius};
        // Ten straight pieces stand in for the arc, short enough to look curved at this size.
        for (int step = 1; step <= 10; ++step) {
            const float a = start + length * step / 10;
            Vector2 next{ax + std::cos(a) * radius, ay + std::sin(a) * radius};
            const float dx = next.x - cx, dy = next.y - cy;
            // An arc can reach 34 + 48 = 82 from the middle, past the ball's 58. Pieces that end
            // outside are left out, but `previous` still moves on, so a twig that comes back in
            // starts from its own last point and not with a line across the gap.
            if (dx * dx + dy * dy < outer * outer) canvas.DrawLine(previous, next, 1.5f, twig);
            previous = next;
        }
    }
    return canvas;
}

PixelCanvas Bubble() {
    PixelCanvas canvas(48, 48);
    // The filling is almost clear, so that the table shows through; the rim and the highlights
    // carry the shape.
    canvas.FillEllipse(24, 24, 21, 21, {0.75f, 0.92f, 1, 0.12f});
    canvas.StrokeCircle(24, 24, 20.5f, 2.2f, {0.88f, 0.97f, 1, 0.75f});
    canvas.StrokeCircle(24, 24, 17.5f, 1.2f, {0.6f, 0.85f, 1, 0.25f});
    canvas.FillEllipse(16, 15, 5.5f, 3.5f, {1, 1, 1, 0.85f});
    canvas.FillEllipse(31, 34, 2, 2, {1, 1, 1, 0.45f});
    return canvas;
}

PixelCanvas Sparkle() {
    PixelCanvas canvas(64, 64);
    canvas.FillEllipse(32, 32, 16, 16, {1, 0.95f, 0.8f, 0.12f});
    canvas.FillEllipse(32, 32, 8, 8, {1, 0.95f, 0.8f, 0.25f});
    const Color ray{1, 0.97f, 0.86f, 0.95f};
    // Tips 30 from the middle alternate with notches only 3 away on each axis, which gives four
    // thin rays. The white star inside repeats this with 12 and 2.
    canvas.FillPolygon({{32, 2}, {35, 29}, {62, 32}, {35, 35}, {32, 62}, {29, 35}, {2, 32}, {29, 29}}, ray);
    canvas.FillPolygon({{32, 20}, {34, 30}, {44, 32}, {34, 34}, {32, 44}, {30, 34}, {20, 32}, {30, 30}},
                       Color::White());
    return canvas;
}

PixelCanvas Moon() {
    PixelCanvas canvas(200, 200);
    const float cx = 100, cy = 100, r = 52;
    // The lit part: the disc less a disc shifted towards the upper right, in a halo that
    // fades out smoothly.
    const float sx = cx + 24, sy = cy - 14, sr = 46, halo = 98;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float fromCentre = std::hypot(px - cx, py - cy);
            if (fromCentre < halo) {
                // Squaring lets the glow reach zero without a visible rim: halfway out it is 0.2 *
                // 0.25 = 0.05.
                const float glow = 1 - fromCentre / halo;
                canvas.Blend(x, y, {0.9f, 0.9f, 1, 1}, 0.2f * glow * glow);
            }
            // The pixel's coverage, for a soft edge one pixel wide: 1 up to 51.5 from the centre,
            // 0.5 at 52 and 0 from 52.5.
            const float inDisc = Clamp01(r - std::hypot(px - cx, py - cy) + 0.5f);
            const float inShadow = Clamp01(sr - std::hypot(px - sx, py - sy) + 0.5f);
            const float lit = inDisc * (1 - inShadow);
            // Pixels outside the crescent keep just the halo and skip the noise.
            if (lit <= 0) continue;
            const float crater = Fractal(px * 0.08f, py * 0.08f, 61);
            canvas.Blend(x, y, Mix(Color{1, 0.97f, 0.85f, 1}, Color{0.86f, 0.82f, 0.7f, 1}, crater), lit);
        }
    }
    return canvas;
}

}  // namespace ThemeArtPainter
