#include "engine/renderer_choice.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace Engine::RendererChoice {

bool HasRenderNode(const std::string& deviceFolder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(deviceFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

void ApplyForWindow() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_getenv(SDL_HINT_RENDER_DRIVER) || HasRenderNode(kLinuxDeviceFolder)) return;
    // Both hints: the software renderer draws into the window's surface, and SDL would
    // otherwise give that surface an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Platform::Log::Info("No graphics device: the window is drawn by SDL's software renderer");
#endif
}

}  // namespace Engine::RendererChoice
