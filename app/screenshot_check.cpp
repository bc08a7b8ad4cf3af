/*
 * Loads a saved picture of the gallery, converts it to 32-bit pixels and measures it against a
 * list of probes, each a box, a colour test and the share of the box's pixels that must pass it.
 * Boxes and reference colours are largely taken from the gallery's layout, so those expectations
 * follow the layout when it changes. A picture that cannot be loaded or converted, or has the
 * wrong size, ends the check with that one message; after that, failures are gathered so that one
 * run reports them together.
 */
#include "screenshot_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "engine/app.h"
#include "gallery_layout.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Scales channels from 0..1 to 0..255, rounding to the nearest, so 0.5 becomes 128. Values outside
// 0..1 are not clamped.
Rgb ToRgb(Engine::Color color) {
    return {static_cast<int>(std::lround(color.r * 255)), static_cast<int>(std::lround(color.g * 255)),
            static_cast<int>(std::lround(color.b * 255))};
}

// Each channel is compared on its own and the limit is included: at tolerance 6, a difference of 6
// in all three channels passes, while 7 in a single one fails.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The screenshot as 32-bit pixels, in the layout's reference size.
class Frame {
public:
    // Takes ownership of the surface. The pixel arithmetic in At holds only for
    // SDL_PIXELFORMAT_ARGB8888, so the caller converts first.
    explicit Frame(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {}
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so the row is found by
        // bytes before x indexes whole pixels. Bounds are not checked here; Share and
        // DistinctColours keep x and y inside the frame.
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 255), static_cast<int>((pixel >> 8) & 255),
                static_cast<int>(pixel & 255)};
    }
    /// The share of the pixels of a layout box (reference pixels, y up) that pass the test.
    double Share(Engine::Box box, const std::function<bool(Rgb)>& test) const {
        // Turns the layout's centred, y-up coordinates into the picture's, which start at the top
        // left with y down. At 1920 x 1080, a box centred on (0, 360) and sized 1800 x 20 covers x
        // 60 to 1859 and y 170 to 189.
        int x0 = static_cast<int>(GalleryLayout::kReferenceWidth / 2 + box.Left());
        int y0 = static_cast<int>(GalleryLayout::kReferenceHeight / 2 - box.Top());
        int x1 = x0 + static_cast<int>(box.width), y1 = y0 + static_cast<int>(box.height);
        long passed = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(Height(), y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(Width(), x1); ++x) {
                ++total;
                if (test(At(x, y))) ++passed;
            }
        }
        // Only pixels inside the frame are counted, so a box partly outside is judged by its
        // visible part. One wholly outside gives 0, which fails a probe with a minimum above 0.
        return total ? static_cast<double>(passed) / total : 0;
    }
    /// Distinct colours over a coarse grid of the whole frame.
    std::size_t DistinctColours() const {
        std::set<int> colours;
        for (int y = 0; y < Height(); y += 7) {
            for (int x = 0; x < Width(); x += 7) {
                Rgb c = At(x, y);
                colours.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        }
        return colours.size();
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

// One thing the screenshot must show: in a box, at least `minimum` of the pixels pass.
struct Probe {
    const char* what;
    Engine::Box box;
    std::function<bool(Rgb)> test;
    double minimum;
};

// The ranges of these three tests do not meet: a blended edge pixel such as (128, 128, 128) counts
// for none of them.
bool IsCardWhite(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool IsSuitRed(Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool IsInkDark(Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; }

std::vector<Probe> GalleryProbes() {
    using namespace GalleryLayout;
    using Engine::Box;
    const Rgb panel = ToRgb(kPanelColor);
    // Taken from default options, so the background probe expects the gallery to be drawn with the
    // default clear colour.
    const Rgb table = ToRgb(Engine::AppOptions{}.clearColor);
    const Box fanBox = kTable.PlacedBox(Id::Fan);
    const Box fan{fanBox.centerX, fanBox.centerY, fanBox.width - 200, kCardSize.y - 20};
    const Box pie = kTable.PlacedBox(Id::Pie);
    const Box title = kTable.PlacedBox(Id::Title);
    const Box piePanel = kTable.PlacedBox(Id::PiePanel);
    const Box partyPanel = kTable.PlacedBox(Id::PartyPanel);
    const Box dialogPanel = kTable.PlacedBox(Id::Dialog);
    std::vector<Probe> probes = {
        {"the table's background between the sections", {0, 360, 1800, 20},
         [=](Rgb c) { return Near(c, table, 6); }, 0.5},
        {"the title's text", title, [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }, 0.02},
        {"the pie chart's panel", {piePanel.centerX, piePanel.centerY, piePanel.width - 20, 30},
         [=](Rgb c) { return Near(c, panel, 8); }, 0.3},
        {"the card fan's white card fronts", fan, IsCardWhite, 0.35},
        {"red suit marks in the card fan", fan, IsSuitRed, 0.004},
        {"black suit marks in the card fan", fan, IsInkDark, 0.004},
        {"particles over the particle panel",
         {partyPanel.centerX, partyPanel.centerY - 30, partyPanel.width - 60, partyPanel.height - 110},
         [=](Rgb c) { return !Near(c, panel, 12); }, 0.003},
        // The light is always above the dialog, so its shadow falls below it.
        {"the drop shadow under the dialog",
         {dialogPanel.centerX, dialogPanel.centerY - dialogPanel.height / 2 - 9, dialogPanel.width - 120, 8},
         [=](Rgb c) { return c.r < 12 && c.g < 40 && c.b < 24; }, 0.6},
        {"the dialog at rest", {dialogPanel.centerX, dialogPanel.centerY, 300, 60},
         [=](Rgb c) { return Near(c, ToRgb(kDialogColor), 10); }, 0.5},
    };
    for (int i = 0; i < 3; ++i) {
        // Captured by value, because the probes outlive this loop and the function.
        Rgb colour = ToRgb(kPieColors[i]);
        probes.push_back({"a slice of the pie chart", pie, [=](Rgb c) { return Near(c, colour, 12); }, 0.06});
    }
    return probes;
}

}  // namespace

std::vector<std::string> CheckGalleryScreenshot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {"the screenshot \"" + path + "\" cannot be read: " + IMG_GetError()};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the result is tested, so the loaded surface is released whether or not the
    // conversion worked.
    SDL_FreeSurface(loaded);
    if (!converted) return {std::string("the screenshot cannot be converted: ") + SDL_GetError()};
    Frame frame(converted);
    // Share maps one layout unit to one pixel without scaling, so at another size the boxes would
    // land on the wrong parts of the picture.
    if (frame.Width() != GalleryLayout::kReferenceWidth || frame.Height() != GalleryLayout::kReferenceHeight) {
        return {"the screenshot is " + std::to_string(frame.Width()) + " x " + std::to_string(frame.Height()) +
                " pixels, not 1920 x 1080"};
    }
    std::vector<std::string> missing;
    // A blank or single-colour frame has few colours; the gallery has hundreds.
    if (frame.DistinctColours() < 50) missing.push_back("the frame is nearly blank");
    for (const Probe& probe : GalleryProbes()) {
        double share = frame.Share(probe.box, probe.test);
        // A share equal to the minimum passes. A share of 0.312 against 0.35 is reported as 31.2%
        // with at least 35.0% expected.
        if (share < probe.minimum) {
            char numbers[96];
            std::snprintf(numbers, sizeof numbers, " (%.1f%% of its area, at least %.1f%% expected)", share * 100,
                          probe.minimum * 100);
            missing.push_back(probe.what + std::string(numbers));
        }
    }
    return missing;
}
