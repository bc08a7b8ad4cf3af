#pragma once
// Paints the program's icon, a fan of the four aces as the table draws them, onto a
// square canvas of any size: the picture the desktop shows in its menus and task bar.
#include "engine/pixel_canvas.h"

namespace AppIconPainter {

/// The icon at `size` x `size` pixels, transparent around the fan.
Engine::PixelCanvas Paint(int size);

}  // namespace AppIconPainter
