#pragma once
// The size of the drawing surface in logical pixels (1920 x 1080 unless the app was
// opened with another size). Windows are letterboxed to it.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
