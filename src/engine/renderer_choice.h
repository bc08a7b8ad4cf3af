#pragma once
// RendererChoice: which of SDL's renderers draws a window. With a graphics device the
// accelerated renderer draws. Without one, OpenGL on Linux is Mesa's software rasteriser:
// it maps some 60 MB of driver and doubles the time to the main menu, for drawing that SDL's
// own software renderer does as quickly, so that renderer draws into the window instead.
#include <string>

namespace Engine::RendererChoice {

/// Where the Linux kernel lists its graphics devices.
inline constexpr const char* kLinuxDeviceFolder = "/dev/dri";

/// Whether `deviceFolder` holds a render node ("renderD128"...): a device that draws, not
/// only one that shows a picture someone else drew.
bool HasRenderNode(const std::string& deviceFolder);

/// Sets SDL's hints for a window about to be made. A choice made in the environment
/// (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) stands over this one.
void ApplyForWindow();

}  // namespace Engine::RendererChoice
