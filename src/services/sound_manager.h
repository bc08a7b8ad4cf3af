#pragma once
// The game's short sound effects, played by name. Honours the user's sound setting:
// the setting is read when the shared instance is created and re-read at once when it
// changes, so muting or unmuting needs no restart. The players come from the installed
// SoundPlayback (the engine's mixer); without one the service keeps its state silently.
#include <array>
#include <memory>

#include "services/sound_playback.h"

enum class Sounds : int {
    ButtonTap = 0,
    CardFlip = 1,
    CardSlide = 2,
    DealingCards = 3,
    Lost = 4,
    PieceMove = 5,
    SndGin = 6,
    SndKnock = 7,
    SndPlayerPass = 8,
    Won = 9,
    LevelUp = 10,
    CoinShower = 11,
    SlotAlert = 12,
    SlotPresent = 13,
    SlotSpin = 14,
};

class SoundManager {
public:
    static constexpr int SOUND_COUNT = 15;
    /// The persistent scene object that carries the players.
    static constexpr const char* SOUND_EFFECTS_OBJECT = "SoundEffects";

    /// The resource a sound is loaded from ("Sounds/magic_flourish_05" for LevelUp).
    static const char* ResourcePath(Sounds sound);
    /// Every sound in loading order: the order of the enumeration, CoinShower last.
    static const std::array<Sounds, SOUND_COUNT>& LoadOrder();

    /// Starts readying every sound ahead, on worker threads where the playback can (the
    /// loading scene does it at its start, so that Initialize, in the main menu's first
    /// frame, finds them made). Nothing once the instance exists or without a playback.
    static void Prepare();
    /// Creates the shared instance and loads the sounds, once.
    static void Initialize();
    /// Creates the instance if needed; plays the sound from its start when sounds are on.
    static void PlaySound(Sounds sound);
    /// Creates the instance if needed; stops the sound whatever the setting.
    static void StopSound(Sounds sound);
    /// Re-reads the sound setting; without an instance there is nothing to do, since
    /// creation reads it. Called by the settings whenever the setting is stored.
    static void UpdatePlaySounds();

    /// Whether an instance exists, and its setting (false without one).
    static bool IsInitialized();
    static bool PlaySounds();

    /// Installs the device side. An existing instance replaces its players with new
    /// ones from `playback`; nullptr drops them (the engine does so before it closes).
    static void SetPlayback(std::shared_ptr<SoundPlayback> playback);
    /// Forgets the shared instance and its players (a fresh process, for tests).
    static void Reset();
};
