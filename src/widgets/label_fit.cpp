#include "widgets/label_fit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/text_label.h"

namespace {

// Sizes are first measured here and scaled: text grows about in step with its size, so
// that one measurement and a step or two down find the size (each size loads a font).
constexpr int kMeasuringSize = 100;

}  // namespace

Engine::Vector2 LabelFit::TextSize(const std::string& font, int fontSize, const std::string& text) {
    TTF_Font* ttf = Engine::Assets::LoadFont(font, fontSize);
    if (!ttf) return {};
    int width = 0, height = 0;
    if (TTF_SizeUTF8(ttf, text.c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

float LabelFit::DigitHeight(const std::string& font, int fontSize) {
    TTF_Font* ttf = Engine::Assets::LoadFont(font, fontSize);
    if (!ttf) return 0;
    int top = 0;
    int bottom = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(digit), &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        top = std::max(top, maxY);
        bottom = std::min(bottom, minY);
    }
    return static_cast<float>(top - bottom);
}

int LabelFit::ShareOneSize(const std::vector<Engine::TextLabel*>& labels, int largest, float padding) {
    auto fits = [&](int size) {
        for (Engine::TextLabel* label : labels) {
            if (!label || label->Text().empty() || !label->Object()) continue;
            const Engine::Vector2 room = label->Object()->Size();
            const Engine::Vector2 text = TextSize(label->Font(), size, label->Text());
            if (text.x > room.x - padding || text.y > room.y) return false;
        }
        return true;
    };
    int size = std::max(1, largest);
    if (size > 1 && !fits(size)) {
        // Scaled down from the widest misfit, then down by steps until everything fits.
        float share = 1;
        for (Engine::TextLabel* label : labels) {
            if (!label || label->Text().empty() || !label->Object()) continue;
            const Engine::Vector2 room = label->Object()->Size();
            const Engine::Vector2 text = TextSize(label->Font(), size, label->Text());
            if (text.x > 0) share = std::min(share, (room.x - padding) / text.x);
            if (text.y > 0) share = std::min(share, room.y / text.y);
        }
        size = std::clamp(static_cast<int>(std::floor(size * share)), 1, size - 1);
        while (size > 1 && !fits(size)) --size;
    }
    for (Engine::TextLabel* label : labels) {
        if (label) label->SetFontSize(size);
    }
    return size;
}

int LabelFit::FigureSize(const std::string& font, Engine::Vector2 box, const std::string& widest) {
    auto fits = [&](int size) {
        return DigitHeight(font, size) <= box.y && TextSize(font, size, widest).x <= box.x;
    };
    const float ink = DigitHeight(font, kMeasuringSize);
    const float width = TextSize(font, kMeasuringSize, widest).x;
    if (ink <= 0 || width <= 0) return std::max(1, static_cast<int>(box.y));
    int size = std::max(1, static_cast<int>(std::floor(kMeasuringSize * std::min(box.y / ink, box.x / width))));
    while (size > 1 && !fits(size)) --size;
    // Up by steps too (rounding); bounded, in case a larger size cannot be had at all.
    while (size < 4 * kMeasuringSize && fits(size + 1)) ++size;
    return size;
}
