#pragma once
// The game's sound effects, made by our own synthesiser rather than loaded from files:
// one recipe per sound of the sound service, looked up by the sound's resource path
// ("Sounds/ButtonTap"). Assets serves these when such a path is loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "services/sound_manager.h"

class GameSoundEffects {
public:
    /// Mono 16-bit samples at SoundSynthesizer::SAMPLE_RATE.
    static std::vector<std::int16_t> Synthesize(Sounds sound);
    /// The samples of the sound whose resource path this is; empty for any other path.
    static std::vector<std::int16_t> SynthesizeResource(const std::string& resourcePath);
};

