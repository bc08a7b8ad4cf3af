/*
 * Plays short effects through players made by an installed playback, one per sound. Two
 * process-wide slots hold the state: the instance, created on first use or by Initialize, and the
 * playback, which can be set before or after it. Playing and stopping look the sound up in the
 * instance's map, and a stored change of the sound switch reaches the instance through a
 * subscription.
 */
#include "services/sound_manager.h"

#include <map>

#include "services/settings_access_layer.h"

namespace {

struct SoundState {
    // One player per sound that could be loaded; a sound without a player is silent.
    std::map<Sounds, std::unique_ptr<SoundPlayer>> sounds;
    bool playSounds = true;
    // Follows the sound switch of the settings while the service lives.
    Platform::Subscription settings;
};

std::unique_ptr<SoundState>& Shared() {
    static std::unique_ptr<SoundState> state;
    return state;
}

// Held apart from SoundState so that Reset leaves it installed and the next Initialize can load
// players from it.
std::shared_ptr<SoundPlayback>& Playback() {
    static std::shared_ptr<SoundPlayback> playback;
    return playback;
}

void LoadPlayers(SoundState& state) {
    state.sounds.clear();
    const auto& playback = Playback();
    if (!playback) return;
    for (Sounds sound : SoundManager::LoadOrder()) {
        // A sound whose player cannot be made gets no map entry, so PlaySound and StopSound pass
        // over it.
        if (auto player = playback->CreatePlayer(SoundManager::ResourcePath(sound))) {
            state.sounds[sound] = std::move(player);
        }
    }
}

SoundState& Instance() {
    SoundManager::Initialize();
    return *Shared();
}

}  // namespace

// File names do not always follow the enumerators: SlotAlert loads "Sounds/DominoAlert", for
// instance.
const char* SoundManager::ResourcePath(Sounds sound) {
    switch (sound) {
        case Sounds::ButtonTap: return "Sounds/ButtonTap";
        case Sounds::CardFlip: return "Sounds/CardFlip";
        case Sounds::CardSlide: return "Sounds/CardSlide";
        case Sounds::DealingCards: return "Sounds/DealingCards";
        case Sounds::Lost: return "Sounds/Lost";
        case Sounds::PieceMove: return "Sounds/PieceMove";
        case Sounds::SndGin: return "Sounds/SndGin";
        case Sounds::SndKnock: return "Sounds/SndKnock";
        case Sounds::SndPlayerPass: return "Sounds/SndPlayerPass";
        case Sounds::Won: return "Sounds/Won";
        case Sounds::LevelUp: return "Sounds/magic_flourish_05";
        case Sounds::CoinShower: return "Sounds/CoinShower";
        case Sounds::SlotAlert: return "Sounds/DominoAlert";
        case Sounds::SlotPresent: return "Sounds/SlotPresent";
        case Sounds::SlotSpin: return "Sounds/SlotSpinningTriggerOnSpinTap";
    }
    return "";
}

const std::array<Sounds, SoundManager::SOUND_COUNT>& SoundManager::LoadOrder() {
    // A new sound needs an entry here and a higher SOUND_COUNT; a slot left without a value would
    // become 0, which is ButtonTap.
    static const std::array<Sounds, SOUND_COUNT> order = {
        Sounds::ButtonTap,  Sounds::CardFlip,  Sounds::CardSlide,   Sounds::DealingCards, Sounds::Lost,
        Sounds::PieceMove,  Sounds::SndGin,    Sounds::SndKnock,    Sounds::SndPlayerPass, Sounds::Won,
        Sounds::LevelUp,    Sounds::SlotAlert, Sounds::SlotPresent, Sounds::SlotSpin,     Sounds::CoinShower,
    };
    return order;
}

void SoundManager::Prepare() {
    const auto& playback = Playback();
    if (Shared() || !playback) return;
    for (Sounds sound : LoadOrder()) playback->Prepare(ResourcePath(sound));
}

void SoundManager::Initialize() {
    if (Shared()) return;
    auto state = std::make_unique<SoundState>();
    state->playSounds = Vantrel::SettingsAccessLayer::GetPlaySounds();
    LoadPlayers(*state);
    // The callback captures nothing and finds the instance through Shared(), so it holds no
    // pointer to a state that Reset may destroy.
    state->settings = Vantrel::SettingsAccessLayer::PlaySoundsUpdated().Subscribe([] { UpdatePlaySounds(); });
    Shared() = std::move(state);
}

void SoundManager::PlaySound(Sounds sound) {
    SoundState& state = Instance();
    // The switch only gates new plays; turning it off does not stop a sound already started.
    if (!state.playSounds) return;
    if (auto it = state.sounds.find(sound); it != state.sounds.end()) it->second->Play();
}

void SoundManager::StopSound(Sounds sound) {
    SoundState& state = Instance();
    if (auto it = state.sounds.find(sound); it != state.sounds.end()) it->second->Stop();
}

void SoundManager::UpdatePlaySounds() {
    if (Shared()) Shared()->playSounds = Vantrel::SettingsAccessLayer::GetPlaySounds();
}

bool SoundManager::IsInitialized() { return Shared() != nullptr; }
bool SoundManager::PlaySounds() { return Shared() && Shared()->playSounds; }

void SoundManager::SetPlayback(std::shared_ptr<SoundPlayback> playback) {
    // The old players are destroyed before the old playback is released, so none of them outlives
    // this reference to it.
    if (Shared()) Shared()->sounds.clear();
    Playback() = std::move(playback);
    if (Shared()) LoadPlayers(*Shared());
}

void SoundManager::Reset() {
    Shared().reset();
}
