#include "engine/app.h"

int main() {
    Engine::App app;
    Engine::AppOptions options;
    options.headless = true;
    if (!app.Initialize(options)) return 1;
    app.RunFrames(2, 1.0 / 60);
    return 0;
}
