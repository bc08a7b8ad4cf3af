#pragma once
// An audio player on a scene object: plays one clip on a mixer channel of its own,
// from the start each time. Without an audio device it stays silent but counts plays.
#include <memory>

#include "engine/assets.h"
#include "engine/component.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    /// Plays the clip from its start (stopping this player's previous play).
    void Play();
    void Stop();
    bool IsPlaying() const;
    int PlayCount() const { return playCount; }
    int Channel() const { return channel; }

    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip;
    int channel;
    int playCount = 0;
};

}  // namespace Engine
