#pragma once
// Drives a headless gallery with synthetic pointer input and checks its answers: a
// card dragged between two others is taken back into the fan at that place while the
// rest make room, a tapped card turns over, the dialog's Close button sends it away
// and "Dialog" brings it back to rest, a sound button plays its sound, and the back
// key closes the gallery.
#include <string>
#include <vector>

namespace Engine {
class App;
}

/// What went wrong; empty when the gallery answered every gesture as it should.
std::vector<std::string> ExerciseGallery(Engine::App& app);
