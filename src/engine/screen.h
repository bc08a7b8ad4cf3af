#pragma once
// The size of the drawing surface in pixels: a headless app's size (1920 x 1080 unless
// it was opened with another), or the drawing area of the window, whatever its shape.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
