#include "engine/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

namespace Engine {
namespace {
// Channel numbers of players that went away, smallest first, handed out again before
// new numbers, so that the mixer's channel count stays near the number of players.
std::priority_queue<int, std::vector<int>, std::greater<int>>& FreeChannels() {
    static std::priority_queue<int, std::vector<int>, std::greater<int>> free;
    return free;
}
int nextChannel = 0;

int TakeChannel() {
    auto& free = FreeChannels();
    if (free.empty()) return nextChannel++;
    int channel = free.top();
    free.pop();
    return channel;
}

// The mixer may have been reopened since (with fewer channels): ask it, not a memory.
void EnsureChannel(int channel) {
    if (Assets::AudioAvailable() && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(std::max(32, channel + 16));
}
}  // namespace

AudioSource::AudioSource() : channel(TakeChannel()) {}

AudioSource::~AudioSource() {
    Stop();
    FreeChannels().push(channel);
}

void AudioSource::Play() {
    ++playCount;
    if (!clip || !clip->Handle() || !Assets::AudioAvailable()) return;
    EnsureChannel(channel);
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, clip->Handle(), 0);
}

void AudioSource::Stop() {
    if (Assets::AudioAvailable() && channel < Mix_AllocateChannels(-1)) Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    return Assets::AudioAvailable() && clip && clip->Handle() && channel < Mix_AllocateChannels(-1) &&
           Mix_Playing(channel) != 0;
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
