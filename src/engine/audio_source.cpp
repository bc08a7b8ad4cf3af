#include "engine/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace Engine {
namespace {
// Mixer channels handed out to players; more channels are allocated when needed.
int nextChannel = 0;
int allocated = 0;
}  // namespace

AudioSource::AudioSource() : channel(nextChannel++) {
    if (Assets::AudioAvailable() && channel >= allocated) {
        allocated = std::max(32, channel + 16);
        Mix_AllocateChannels(allocated);
    }
}

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    ++playCount;
    if (!clip || !clip->Handle() || !Assets::AudioAvailable()) return;
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, clip->Handle(), 0);
}

void AudioSource::Stop() {
    if (Assets::AudioAvailable()) Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    return Assets::AudioAvailable() && clip && clip->Handle() && Mix_Playing(channel) != 0;
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
