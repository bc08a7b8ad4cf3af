#pragma once
// LabelFit: font sizes chosen by the room a label's box gives rather than fixed: one size
// shared by a row of labels (the largest at which every one's text fits its box), and the
// size at which figures (digits and a sign) fill a box's height with their ink.
#include <string>
#include <vector>

#include "engine/math_types.h"

namespace Engine {
class TextLabel;
}

class LabelFit {
public:
    /// The size of `text` set in `font` at `fontSize`: its advance and its line's height
    /// (zero when the font cannot be had).
    static Engine::Vector2 TextSize(const std::string& font, int fontSize, const std::string& text);
    /// The height of the digits' ink in `font` at `fontSize` (zero without the font).
    static float DigitHeight(const std::string& font, int fontSize);

    /// Sets every label to one size: the largest, `largest` at most, at which the text of
    /// each fits its box (its width less `padding`, and its height); returns it (1 at least).
    static int ShareOneSize(const std::vector<Engine::TextLabel*>& labels, int largest, float padding = 0);
    /// The largest size at which figures fill a box of `box` size: their digits' ink as
    /// tall as the box at most, and `widest` (the longest figure expected) as wide at most.
    static int FigureSize(const std::string& font, Engine::Vector2 box, const std::string& widest);
};
