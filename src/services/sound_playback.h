#pragma once
// What the sound service asks of the device: one audio player per clip, each on the
// persistent "SoundEffects" scene object. The engine installs its implementation at
// start-up; the headless core never sees a mixer, and a run without one stays silent.
#include <memory>
#include <string>

/// One audio player holding one clip.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    /// Plays the clip from its start; a play still running starts over.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;
    /// A new player with the clip loaded from `resourcePath` ("Sounds/ButtonTap"), or
    /// null (logged by the implementation) when the clip cannot be had.
    virtual std::unique_ptr<SoundPlayer> CreatePlayer(const std::string& resourcePath) = 0;
    /// Starts readying the clip of `resourcePath` ahead, off the main thread where the
    /// implementation can, so that a later CreatePlayer of it is quick. By default nothing.
    virtual void Prepare(const std::string& /*resourcePath*/) {}
};
