#pragma once
// The sound service's players on the mixer: each is an AudioSource on the persistent
// "SoundEffects" object (made when the first player is asked for), holding the clip
// loaded from the sound's resource path. A player whose object is gone stays silent.
#include "services/sound_playback.h"

class MixerSoundPlayback : public SoundPlayback {
public:
    std::unique_ptr<SoundPlayer> CreatePlayer(const std::string& resourcePath) override;
    /// Synthesised clips are made on worker threads (Assets::PrepareClip).
    void Prepare(const std::string& resourcePath) override;
};

