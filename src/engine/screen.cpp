/*
 * Keeps one drawing size for the whole process; SetSize ignores a pair unless both sides are above
 * zero.
 */
#include "engine/screen.h"

namespace Engine {
namespace {
int screenWidth = 1920;
int screenHeight = 1080;
}  // namespace
int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth = width;
        screenHeight = height;
    }
}
}  // namespace Engine
