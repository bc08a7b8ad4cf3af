#pragma once
// The app loop: opens SDL (a resizable window whose screen is the window's drawing
// area, of whatever shape, or a headless software surface of the options' size), owns the scene tree, the scene manager, the pointer event
// system, the tweens and the timed-sequence scheduler, and runs frames.
//
// A frame: input events; the scheduler's sequences; pending Starts; as many fixed
// steps as the elapsed time holds (FixedUpdate, fixed-step callbacks); Update and
// per-frame callbacks; tweens; LateUpdate; drawing; end-of-frame sequences and
// callbacks; removal of destroyed objects; a pending scene change.
//
// Headless apps have a hand-driven clock: Step(seconds) runs one frame, and
// synthetic pointer input goes through Pointer*(...). Screenshots write PNG files.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event_system.h"
#include "engine/math_types.h"
#include "engine/scene_manager.h"
#include "engine/scene_tree.h"
#include "engine/tween.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
typedef struct _SDL_Sensor SDL_Sensor;

namespace Engine {

class Renderer;

struct AppOptions {
    bool headless = false;
    /// The screen of a headless app; a window's screen follows the window's size.
    int width = 1920;
    int height = 1080;
    std::string title = "Rummy";
    /// Seconds of one fixed step (50 per second).
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;
    /// Open the audio device (a dummy device also counts).
    bool audio = true;
    Color clearColor{0.05f, 0.2f, 0.12f, 1};
    /// Draw one frame in this many (headless runs only): a long check of the game's
    /// logic that never looks at the pixels runs faster; a capture draws its frame.
    int drawEvery = 1;
};

struct FrameStatistics {
    std::uint64_t frames = 0;
    double totalSeconds = 0;   // work time (not waiting for the frame rate)
    double worstSeconds = 0;
    double lastSeconds = 0;
};

class App {
public:
    using Callback = std::function<void()>;

    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The running app, or null.
    static App* Current();

    /// Opens SDL and everything the app needs; false (logged) when it cannot.
    bool Initialize(const AppOptions& options);
    /// Closes everything (also done by the destructor).
    void Shutdown();
    bool Headless() const { return options_.headless; }

    /// Runs frames with the real clock until Quit() or the window is closed.
    int Run();
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    /// One frame, `deltaSeconds` after the previous one (hand-driven clock).
    void Step(double deltaSeconds);
    /// `frames` frames of `deltaSeconds` each.
    void RunFrames(int frames, double deltaSeconds);

    // Time.
    double Now() const { return now_; }
    std::uint64_t FrameCount() const { return frame_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    float FixedDeltaTime() const;
    void SetFixedDeltaTime(float seconds);

    // Callbacks by phase; each returns a token for RemoveCallback.
    std::uint64_t AddFrameCallback(Callback callback);
    std::uint64_t AddFixedStepCallback(Callback callback);
    std::uint64_t AddEndOfFrameCallback(Callback callback);
    /// Drawing over the whole tree at every frame, after the scene objects.
    using DrawCallback = std::function<void(Renderer&)>;
    std::uint64_t AddDrawCallback(DrawCallback callback);
    void RemoveCallback(std::uint64_t token);

    SceneTree& Tree() { return tree_; }
    SceneManager& Scenes() { return scenes_; }
    EventSystem& Events() { return events_; }
    TweenManager& Tweens() { return tweens_; }
    Platform::Scheduler& Scheduler() { return tree_.Scheduler(); }
    Renderer* GetRenderer() { return renderer_.get(); }
    /// The window of a windowed app (null when headless).
    SDL_Window* Window() const { return window_; }
    /// Switches a window between full screen (on the desktop's resolution) and a window;
    /// F11 and Alt+Enter do it. The screen follows the new size.
    void ToggleFullScreen();

    // Synthetic pointer input in logical pixels, origin lower left (tests, tools).
    void PointerDown(Vector2 position, int pointerId = -1) { events_.PointerDown(pointerId, position); }
    void PointerMove(Vector2 position, int pointerId = -1) { events_.PointerMove(pointerId, position); }
    void PointerUp(Vector2 position, int pointerId = -1) { events_.PointerUp(pointerId, position); }

    /// Writes the last drawn frame as a PNG file at the screen's size; false (logged) on
    /// failure.
    bool SaveScreenshot(const std::string& path);
    /// The colour of one pixel of the last frame (x, y from the lower left). In a window
    /// it draws and reads back the whole frame, as a screenshot does: for tests and tools.
    Color PixelAt(int x, int y);

    const FrameStatistics& Statistics() const { return statistics_; }
    void ResetStatistics() { statistics_ = {}; }

    /// Draws the tree (the app does this every frame; exposed for tools).
    void Draw();
    /// Whether each frame starts by clearing the screen to the clear colour (the
    /// default). A scene whose backdrop covers the whole screen with opaque pixels turns
    /// it off while the backdrop lives: the clear would be painted over at once.
    bool ClearsScreen() const { return clearsScreen_; }
    void SetClearsScreen(bool value) { clearsScreen_ = value; }

private:
    struct CallbackEntry {
        std::uint64_t token;
        int phase;
        Callback callback;
    };
    void PollEvents();
    void RunCallbacks(int phase);
    void LayoutCanvases();
    void ReadTilt();
    /// Takes the window's drawing size as the screen's (when it changed).
    void FollowWindowSize();
    /// A window point (from the top) as a screen point (pixels from the lower left).
    Vector2 WindowToScreen(int x, int y) const;
    /// Draws the tree and the overlays without presenting them.
    void DrawTree();
    /// The last frame at the screen's size: the headless surface itself, or a new
    /// surface read from the window (the caller frees that one); null on failure.
    SDL_Surface* CaptureFrame();
    /// The window's own pixels when SDL's software renderer draws into them and the
    /// engine's raster can draw there too; null otherwise.
    SDL_Surface* WindowPixelTarget() const;

    AppOptions options_;
    bool initialized_ = false;
    bool quit_ = false;
    bool clearsScreen_ = true;
    double now_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0;
    int targetFrameRate_ = 60;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the headless frame
    bool drawsWindowPixels_ = false;  // a window drawn by SDL's software renderer
    bool frameDrawn_ = true;          // whether the last step drew its frame
    SDL_Sensor* accelerometer_ = nullptr;
    bool audioOpen_ = false;
    std::unique_ptr<Renderer> renderer_;
    SceneTree tree_;
    SceneManager scenes_;
    EventSystem events_;
    TweenManager tweens_;
    std::vector<CallbackEntry> callbacks_;
    std::vector<std::pair<std::uint64_t, DrawCallback>> drawCallbacks_;
    std::uint64_t nextToken_ = 0;
    FrameStatistics statistics_;
};

}  // namespace Engine
