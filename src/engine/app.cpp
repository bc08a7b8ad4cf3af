/*
 * Owns the SDL window or off-screen surface, the renderer, the scene tree and the tweens, and
 * drives them frame by frame. Initialize must succeed before Step does anything; Run calls Step
 * with measured time, RunFrames with a given one. Step advances the clock, takes input, resumes
 * sequences, runs fixed steps and updates, then draws and clears up. Headless runs draw into
 * surface_, which a capture returns directly; with a window the frame is drawn again for a
 * capture. After Shutdown the same object can be initialised again.
 */
#include "engine/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/rect_mask.h"
#include "engine/renderer.h"
#include "engine/renderer_choice.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace Engine {
namespace {
App*& CurrentApp() {
    static App* app = nullptr;
    return app;
}
constexpr int kPhaseFrame = 0;
constexpr int kPhaseFixed = 1;
constexpr int kPhaseEndOfFrame = 2;
// At most this many fixed steps per frame, so that a long stall does not snowball.
constexpr int kMaxFixedStepsPerFrame = 10;
// The longest frame the real-time loop reports (a debugger pause is not a frame).
constexpr double kMaxFrameSeconds = 0.25;
}  // namespace

App::App() = default;
App::~App() { Shutdown(); }

App* App::Current() { return CurrentApp(); }

// Returns true without changing anything when already running, so new options need a Shutdown
// first. Missing fonts or sound only give a warning; a missing window or renderer makes it return
// false.
bool App::Initialize(const AppOptions& options) {
    if (initialized_) return true;
    options_ = options;
    targetFrameRate_ = options.targetFrameRate;
    // A reopened app starts a fresh run.
    now_ = 0;
    frame_ = 0;
    fixedAccumulator_ = 0;
    quit_ = false;
    Time::Reset();
    tree_.Scheduler().Reset();
    // The game reads engine time through the platform clock: it starts at 0 with the app.
    Platform::Clock::SetTimeSinceStart(0);
    Time::SetFixedDeltaTime(options.fixedDeltaTime);
    Screen::SetSize(options.width, options.height);

    // Keeps touch and mouse input separate: SDL would otherwise also send a mouse click for a
    // touch, and one tap could be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (options.headless) {
        // Nothing of a headless run reaches a display or a loudspeaker.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Events alone are enough here, because the software renderer draws into a memory surface
        // and needs no video driver.
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            Platform::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            return false;
        }
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Platform::Log::Error(std::string("SDL could not open the video: ") + SDL_GetError());
            return false;
        }
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        RendererChoice::ApplyForWindow();
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Platform::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
            SDL_Quit();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 480, 270);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
                break;
            }
        }
    }
    if (!sdlRenderer_) {
        Platform::Log::Error(std::string("No renderer could be made: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    if (TTF_Init() != 0) Platform::Log::Warning(std::string("Fonts are unavailable: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (options.audio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            audioOpen_ = true;
            Mix_AllocateChannels(32);
        } else {
            Platform::Log::Warning(std::string("No audio device; sounds are silent: ") + SDL_GetError());
        }
    }
    Assets::SetAudioAvailable(audioOpen_);
    Assets::SetRenderer(sdlRenderer_);
    SDL_RendererInfo info{};
    drawsWindowPixels_ =
        window_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Pictures keep their pixels where the engine's raster draws them itself.
    Assets::SetKeepPixels(surface_ != nullptr || drawsWindowPixels_);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, options.width, options.height);
    renderer_->SetPixelTarget(surface_);
    // The window is requested at 1280 by 720 whatever the options say, so the real drawing size is
    // taken over here.
    FollowWindowSize();
    SceneTree::SetCurrent(&tree_);
    TweenManager::SetCurrent(&tweens_);
    CurrentApp() = this;
    initialized_ = true;
    renderer_->Clear(options_.clearColor);
    return true;
}

// The order matters: objects and tweens go first, then the assets they may use, then the renderer,
// and only then the surface or window it draws to. SDL frees a renderer's textures together with
// it, so releasing assets later would touch textures already gone.
void App::Shutdown() {
    if (!initialized_ && !sdlRenderer_ && !window_) return;
    tree_.Clear();
    tweens_.Clear();
    callbacks_.clear();
    drawCallbacks_.clear();
    drawsWindowPixels_ = false;
    Assets::Clear();
    Assets::SetRenderer(nullptr);
    Assets::SetKeepPixels(false);
    Assets::SetAudioAvailable(false);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    accelerometer_ = nullptr;
    if (audioOpen_) Mix_CloseAudio();
    audioOpen_ = false;
    Mix_Quit();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (CurrentApp() == this) CurrentApp() = nullptr;
    SceneTree::SetCurrent(nullptr);
    TweenManager::SetCurrent(nullptr);
    // Initialize put the clock on engine time, which moves only with Step; without this it would
    // stand still once the app is closed.
    if (initialized_) Platform::Clock::UseRealTimeSinceStart();
    initialized_ = false;
}

void App::SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
float App::FixedDeltaTime() const { return Time::FixedDeltaTime(); }
void App::SetFixedDeltaTime(float seconds) { Time::SetFixedDeltaTime(seconds); }

// One counter serves the frame, fixed, end-of-frame and draw callbacks, so a token belongs to just
// one of them and RemoveCallback need not be told the kind.
std::uint64_t App::AddFrameCallback(Callback callback) {
    callbacks_.push_back({++nextToken_, kPhaseFrame, std::move(callback)});
    return nextToken_;
}
std::uint64_t App::AddFixedStepCallback(Callback callback) {
    callbacks_.push_back({++nextToken_, kPhaseFixed, std::move(callback)});
    return nextToken_;
}
std::uint64_t App::AddEndOfFrameCallback(Callback callback) {
    callbacks_.push_back({++nextToken_, kPhaseEndOfFrame, std::move(callback)});
    return nextToken_;
}
std::uint64_t App::AddDrawCallback(DrawCallback callback) {
    drawCallbacks_.emplace_back(++nextToken_, std::move(callback));
    return nextToken_;
}
// Entries in callbacks_ are only emptied here, and the next RunCallbacks erases them. Draw
// callbacks can go at once, because DrawTree loops over a copy.
void App::RemoveCallback(std::uint64_t token) {
    std::erase_if(drawCallbacks_, [&](const auto& d) { return d.first == token; });
    for (auto& c : callbacks_) {
        if (c.token == token) c.callback = nullptr;
    }
}
// Works on a copy, since a callback may add others and so move the vector's storage. One added
// during a pass is not in the copy and first runs at a later pass of its phase.
void App::RunCallbacks(int phase) {
    std::erase_if(callbacks_, [](const CallbackEntry& c) { return !c.callback; });
    auto snapshot = callbacks_;
    for (auto& c : snapshot) {
        if (c.phase != phase) continue;
        // Skip one removed by an earlier callback of this pass.
        bool live = std::any_of(callbacks_.begin(), callbacks_.end(),
                                [&](const CallbackEntry& e) { return e.token == c.token && e.callback; });
        if (live) c.callback();
    }
}

void App::ToggleFullScreen() {
    if (!window_) return;
    // The desktop full-screen flag is made of several bits, one of them the plain full-screen
    // flag, so the whole mask is compared.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Platform::Log::Warning(std::string("Full screen could not be switched: ") + SDL_GetError());
    }
    FollowWindowSize();
}

// Measures the output in pixels, not window points. An empty size leaves the last good one in
// place, and an unchanged size returns early, so the call in each frame costs little.
void App::FollowWindowSize() {
    if (!window_ || !sdlRenderer_) return;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &width, &height) != 0 || width <= 0 || height <= 0) return;
    if (width == options_.width && height == options_.height) return;
    options_.width = width;
    options_.height = height;
    Screen::SetSize(width, height);
    if (renderer_) renderer_->SetSize(width, height);
}

Vector2 App::WindowToScreen(int x, int y) const {
    // Window points become drawing pixels (they differ on high-density displays); y up.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // On a 1280 by 720 window with 2560 by 1440 pixels both factors are 2, so a click at (100, 50)
    // becomes (200, 1340).
    const float sx = windowWidth > 0 ? static_cast<float>(options_.width) / windowWidth : 1;
    const float sy = windowHeight > 0 ? static_cast<float>(options_.height) / windowHeight : 1;
    return {x * sx, options_.height - y * sy};
}

void App::PollEvents() {
    SDL_Event event;
    const float height = static_cast<float>(options_.height);
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_KEYDOWN:
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    Input::PressBackKey();
                }
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_F11 ||
                                          (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullScreen();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The mouse is pointer -1. Finger ids are masked below to 31 bits and so are never
                // negative, which keeps the two apart.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    events_.PointerDown(-1, WindowToScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    events_.PointerUp(-1, WindowToScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    events_.PointerMove(-1, WindowToScreen(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, which is the screen.
                float x = event.tfinger.x * options_.width, y = event.tfinger.y * options_.height;
                int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
                Vector2 p{x, height - y};
                if (event.type == SDL_FINGERDOWN) events_.PointerDown(id, p);
                if (event.type == SDL_FINGERMOTION) events_.PointerMove(id, p);
                if (event.type == SDL_FINGERUP) events_.PointerUp(id, p);
                break;
            }
            case SDL_WINDOWEVENT:
                // The release of a held button may not arrive once the focus is gone, so pointers
                // are cancelled now.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.CancelAll();
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) events_.MouseLeft();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
                break;
            default: break;
        }
    }
}

void App::ReadTilt() {
    if (!accelerometer_) return;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, data, 3) == 0) {
        // SDL reports metres per second squared; the division gives multiples of gravity, so a
        // device at rest reads about 1 in length.
        Input::SetAcceleration({data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY,
                                data[2] / SDL_STANDARD_GRAVITY});
    }
}

void App::LayoutCanvases() {
    for (GameObject* root : tree_.Roots()) {
        if (auto* canvas = root->GetComponent<Canvas>()) {
            canvas->Layout(static_cast<float>(options_.width), static_cast<float>(options_.height));
        }
    }
}

void App::Step(double deltaSeconds) {
    if (!initialized_) return;
    auto workStart = std::chrono::steady_clock::now();
    deltaSeconds = std::max(0.0, deltaSeconds);
    now_ += deltaSeconds;
    ++frame_;
    Time::BeginFrame(now_, static_cast<float>(deltaSeconds), frame_);
    Platform::Clock::SetTimeSinceStart(now_);
    scenes_.SetInFrame(true);
    Input::BeginFrame();
    FollowWindowSize();
    // Laid out before input, so that pointers meet the current window size, and again before
    // drawing, so that changes made by this frame's updates are included.
    LayoutCanvases();
    PollEvents();
    if (accelerometer_) SDL_SensorUpdate();
    ReadTilt();
    // Sequences resume first, so that everything started later in this frame waits
    // from this frame's time.
    tree_.Scheduler().Update(now_);

    tree_.RunStarts();
    // Time left over waits for the next frame: with steps of 0.02 s, a frame of 0.05 s runs two
    // and carries 0.01 s.
    fixedAccumulator_ += deltaSeconds;
    const double fixed = Time::FixedDeltaTime();
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from losing steps to rounding.
    while (fixedAccumulator_ + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        ++steps;
        Time::SetInFixedStep(true);
        tree_.RunFixedUpdate();
        RunCallbacks(kPhaseFixed);
        Time::SetInFixedStep(false);
        tree_.RunStarts();
    }
    // After a 1 s frame at 0.02 s steps, ten steps run and 0.8 s is left; it is cut to 0.02 s. The
    // rest is dropped, so the game falls behind real time instead of catching up over many frames.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixed);

    tree_.RunUpdate();
    RunCallbacks(kPhaseFrame);
    tweens_.Update(static_cast<float>(deltaSeconds));
    tree_.RunLateUpdate();
    LayoutCanvases();
    // A window is drawn every frame; a headless run may skip some. The frame count is raised
    // further down, hence the + 1: with drawEvery at 3, frames 3, 6 and 9 are drawn.
    frameDrawn_ = !surface_ || options_.drawEvery <= 1 || (statistics_.frames + 1) % options_.drawEvery == 0;
    if (frameDrawn_) Draw();
    tree_.Scheduler().EndOfFrame();
    RunCallbacks(kPhaseEndOfFrame);
    tree_.Purge();
    scenes_.SetInFrame(false);
    scenes_.EndOfFrame();
    tree_.Purge();

    double work = std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count();
    ++statistics_.frames;
    statistics_.totalSeconds += work;
    statistics_.lastSeconds = work;
    statistics_.worstSeconds = std::max(statistics_.worstSeconds, work);
}

void App::RunFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

namespace {
// Goes depth first, parent before children, so what comes later covers what came earlier. Matrix
// and alpha are passed down; a destroyed, inactive or fully faded object ends the walk for its
// whole branch.
void DrawObject(GameObject* object, const Affine2& parentWorld, float alpha, Renderer& renderer) {
    if (object->IsDestroyed() || !object->ActiveSelf()) return;
    Affine2 world = parentWorld * object->LocalMatrix();
    if (auto* group = object->GetComponent<CanvasGroup>()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The limit of 0.002 is about half of
        // one step in an 8-bit channel.
        alpha *= group->Alpha();
        if (alpha <= 0.002f) return;
    }
    DrawState state{world, alpha};
    for (const auto& c : object->Components()) {
        if (c->Draws() && c->IsActiveAndEnabled()) c->Draw(renderer, state);
    }
    bool clipped = false;
    // The clip starts after the object's own drawing, so it limits only the children. It is an
    // upright rectangle around the turned corners: a 100 by 100 mask at 45 degrees clips to about
    // 141 by 141.
    if (object->GetComponent<RectMask>()) {
        auto r = object->Rect();
        Vector2 corners[4] = {world.Apply({r.Left(), r.Bottom()}), world.Apply({r.Right(), r.Bottom()}),
                              world.Apply({r.Right(), r.Top()}), world.Apply({r.Left(), r.Top()})};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (auto& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        renderer.PushClip(x0, y0, x1 - x0, y1 - y0);
        clipped = true;
    }
    auto children = object->Children();
    for (const auto& child : children) DrawObject(child.get(), world, alpha, renderer);
    if (clipped) renderer.PopClip();
}
}  // namespace

void App::Draw() {
    if (!renderer_) return;
    DrawTree();
    SDL_RenderPresent(sdlRenderer_);
}

void App::DrawTree() {
    renderer_->ResetDrawCalls();
    // A window's surface is made anew when the window changes size.
    if (drawsWindowPixels_) renderer_->SetPixelTarget(WindowPixelTarget());
    if (clearsScreen_) renderer_->Clear(options_.clearColor);
    for (GameObject* root : EventSystem::RootsInDrawOrder()) DrawObject(root, Affine2{}, 1, *renderer_);
    // Immediate-mode drawing over the tree (a full-screen cover, for instance).
    auto overlays = drawCallbacks_;
    for (auto& [token, draw] : overlays) {
        if (draw) draw(*renderer_);
    }
}

SDL_Surface* App::WindowPixelTarget() const {
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    // Gives no target when the surface differs from the drawing size or has another pixel layout.
    // The two accepted formats keep red, green and blue in the same bits and differ only in the
    // top byte.
    if (!pixels || pixels->w != options_.width || pixels->h != options_.height) return nullptr;
    const Uint32 format = pixels->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? pixels : nullptr;
}

// Ownership differs: headless, the result is surface_ itself and must not be freed; with a window
// it is a new surface that the caller frees. Callers tell them apart by comparing with surface_.
// Null means that no frame could be had.
SDL_Surface* App::CaptureFrame() {
    if (!sdlRenderer_) return nullptr;
    if (surface_) {
        // With drawEvery above 1 the last frame may have been skipped, and the surface would still
        // show an older one.
        if (!frameDrawn_) DrawTree();
        // SDL may queue drawing commands, so they have to be carried out before the surface is
        // read directly.
        SDL_RenderFlush(sdlRenderer_);
        return surface_;
    }
    // What a window showed is not kept once presented (the back buffer of an
    // accelerated renderer is undefined after a swap), so the frame is drawn again.
    DrawTree();
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                      frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        frame = nullptr;
    }
    SDL_RenderPresent(sdlRenderer_);
    return frame;
}

bool App::SaveScreenshot(const std::string& path) {
    SDL_Surface* shot = CaptureFrame();
    bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Platform::Log::Error("Screenshot \"" + path + "\" could not be written: " + SDL_GetError());
    if (shot && shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

// Takes y upwards from the bottom, while surfaces store the top row first: at height 720, y 0
// reads row 719. With a window, each call draws and reads back a whole frame, so reading many
// pixels this way is slow. Outside the screen, or without a frame, the result is Color::Clear().
Color App::PixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= options_.width || y >= options_.height) return Color::Clear();
    SDL_Surface* frame = CaptureFrame();
    if (!frame) return Color::Clear();
    const int row = options_.height - 1 - y;
    // Pitch counts bytes and may include padding, so the row offset comes from it and not from the
    // width; one pixel takes 4 bytes.
    const Uint32 pixel = static_cast<Uint32*>(frame->pixels)[row * (frame->pitch / 4) + x];
    if (frame != surface_) SDL_FreeSurface(frame);
    return Color::FromBytes((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, (pixel >> 24) & 255);
}

int App::Run() {
    if (!initialized_) return 1;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit_) {
        Uint64 start = SDL_GetPerformanceCounter();
        // Measured from start to start, so the delay below is included and game time follows real
        // time up to the cap.
        double delta = std::min(kMaxFrameSeconds, static_cast<double>(start - last) / frequency);
        last = start;
        Step(delta);
        if (targetFrameRate_ > 0) {
            double budget = 1.0 / targetFrameRate_;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            // At 60 frames per second the budget is 16.7 ms; after 10 ms of work this waits 6 ms,
            // as the fraction is cut off. A rate of 0 or less skips the wait.
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
    return 0;
}

}  // namespace Engine
