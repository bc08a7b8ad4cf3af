#include "shell/game_sound_effects.h"

#include <cmath>
#include <utility>

#include "engine/sound_synthesizer.h"

using namespace Engine;
namespace {

// The frequency of a note `semitones` above (or below) A4 = 440 Hz.
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// Semitone offsets from A4 of the notes the tunes use.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, C7 = 27;
constexpr int G4 = -2, F4 = -4, E4 = -5, D4 = -7, B3 = -10;

std::vector<std::int16_t> ButtonTap() {
    // A short, soft wooden click: a falling blip over a tick of noise.
    SoundSynthesizer s(0.07, 1);
    s.Tone(0, 0.06, 1500, 900, 1.0, {0.001, 0.012});
    s.Noise(0, 0.01, 0.4, 0.6, {0.0005, 0.003});
    return s.Finish(0.5);
}

std::vector<std::int16_t> CardFlip() {
    // A card snapping over: a bright flick of noise and a small low thump.
    SoundSynthesizer s(0.11, 2);
    s.Noise(0, 0.08, 1.0, 0.7, {0.002, 0.02});
    s.Tone(0.005, 0.06, 240, 160, 0.5, {0.002, 0.02});
    return s.Finish(0.55);
}

std::vector<std::int16_t> CardSlide() {
    // Paper sliding on felt: darker noise that swells and fades.
    SoundSynthesizer s(0.26, 3);
    s.Noise(0, 0.25, 1.0, 0.12, {0.07, 0.07});
    s.Noise(0.02, 0.2, 0.3, 0.5, {0.05, 0.04});
    return s.Finish(0.55);
}

std::vector<std::int16_t> DealingCards() {
    // Five cards dealt in quick succession, each a little flick.
    SoundSynthesizer s(0.5, 4);
    for (int i = 0; i < 5; ++i) {
        const double at = i * 0.085;
        s.Noise(at, 0.05, 1.0, 0.55, {0.002, 0.012});
        s.Tone(at, 0.04, 320 - i * 15, 200, 0.35, {0.002, 0.012});
    }
    return s.Finish(0.55);
}

std::vector<std::int16_t> Lost() {
    // A slow falling phrase in a minor mode, ending on a long low glide.
    SoundSynthesizer s(1.5, 5);
    const Envelope held{0.02, 0.45};
    s.Tone(0.0, 0.32, Note(G4), Note(G4), 0.8, held, Waveform::Triangle);
    s.Tone(0.3, 0.32, Note(F4), Note(F4), 0.8, held, Waveform::Triangle);
    s.Tone(0.6, 0.32, Note(E4), Note(E4), 0.8, held, Waveform::Triangle);
    s.Tone(0.9, 0.6, Note(D4), Note(B3), 0.85, {0.02, 0.5}, Waveform::Triangle);
    // Long held notes sound louder than clicks of the same peak.
    return s.Finish(0.4);
}

std::vector<std::int16_t> PieceMove() {
    // A wooden piece set down: a hollow knock with two partials.
    SoundSynthesizer s(0.14, 6);
    s.Tone(0, 0.12, 520, 470, 1.0, {0.001, 0.025});
    s.Tone(0, 0.12, 1390, 1300, 0.35, {0.001, 0.012});
    s.Noise(0, 0.015, 0.3, 0.4, {0.0005, 0.004});
    return s.Finish(0.55);
}

std::vector<std::int16_t> SndGin() {
    // Two bright bells, the second a fifth above: a hand going out.
    SoundSynthesizer s(0.9, 7);
    s.Bell(0, 0.5, Note(E6), 0.8, {0.003, 0.18});
    s.Bell(0.12, 0.75, Note(E6 + 7), 0.8, {0.003, 0.25});
    return s.Finish(0.6);
}

std::vector<std::int16_t> SndKnock() {
    // Two knocks on the table.
    SoundSynthesizer s(0.38, 8);
    for (double at : {0.0, 0.17}) {
        s.Tone(at, 0.14, 180, 120, 1.0, {0.001, 0.035});
        s.Noise(at, 0.04, 0.5, 0.25, {0.001, 0.01});
    }
    return s.Finish(0.6);
}

std::vector<std::int16_t> SndPlayerPass() {
    // A gentle two-step fall: the turn passes on.
    SoundSynthesizer s(0.34, 9);
    s.Tone(0, 0.15, Note(E5), Note(E5), 0.8, {0.005, 0.07});
    s.Tone(0.13, 0.2, Note(C5), Note(A5 - 12), 0.8, {0.005, 0.08});
    return s.Finish(0.4);
}

std::vector<std::int16_t> Won() {
    // A rising major arpeggio that lands on a held chord.
    SoundSynthesizer s(1.4, 10);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.11, 0.3, Note(notes[i]), Note(notes[i]), 0.7, {0.004, 0.12}, Waveform::Triangle);
    for (int note : {C6, E6, G6}) s.Tone(0.46, 0.9, Note(note), Note(note), 0.45, {0.01, 0.4}, Waveform::Triangle);
    return s.Finish(0.6);
}

std::vector<std::int16_t> LevelUp() {
    // A magic flourish: a fast sparkling run up two octaves with a shimmer on top.
    SoundSynthesizer s(1.1, 11);
    const int run[] = {C5, D5, E5, G5, A5, C6, D5 + 12, E6, G6, A5 + 12, C7};
    for (int i = 0; i < 11; ++i) s.Bell(i * 0.045, 0.35, Note(run[i]), 0.45, {0.002, 0.09});
    s.Noise(0.3, 0.75, 0.12, 0.9, {0.2, 0.2});
    s.Bell(0.5, 0.6, Note(C7), 0.6, {0.003, 0.22});
    return s.Finish(0.6);
}

std::vector<std::int16_t> CoinShower() {
    // Coins raining down: many short metallic pings at scattered times and pitches.
    SoundSynthesizer s(1.3, 12);
    Platform::RandomGenerator scatter(12);
    for (int i = 0; i < 36; ++i) {
        const double at = scatter.NextDouble() * 1.05;
        const double hz = 2200 + scatter.NextDouble() * 2200;
        s.Bell(at, 0.16, hz, 0.3 + scatter.NextDouble() * 0.3, {0.001, 0.04});
    }
    return s.Finish(0.55);
}

std::vector<std::int16_t> SlotAlert() {
    // An attention call: a two-tone with a little square edge, played twice.
    SoundSynthesizer s(0.52, 13);
    for (int i = 0; i < 2; ++i) {
        for (auto [at, note] : {std::pair{i * 0.26, B5}, std::pair{i * 0.26 + 0.12, E6}}) {
            s.Tone(at, 0.12, Note(note), Note(note), 0.5, {0.004, 0.08}, Waveform::Triangle);
            s.Tone(at, 0.12, Note(note), Note(note), 0.1, {0.004, 0.05}, Waveform::Square);
        }
    }
    return s.Finish(0.35);
}

std::vector<std::int16_t> SlotPresent() {
    // A short "ta-da": a grace note, then a full chord.
    SoundSynthesizer s(0.85, 14);
    for (int note : {G5 - 12, D5, G5}) s.Tone(0, 0.14, Note(note), Note(note), 0.5, {0.004, 0.06});
    for (int note : {C5, E5, G5, C6}) s.Tone(0.15, 0.68, Note(note), Note(note), 0.45, {0.008, 0.3}, Waveform::Triangle);
    return s.Finish(0.6);
}

std::vector<std::int16_t> SlotSpin() {
    // A wheel set spinning: a rising whirr with a ratchet of ticks.
    SoundSynthesizer s(0.7, 15);
    s.Tone(0, 0.68, 140, 620, 0.45, {0.05, 0.5}, Waveform::Saw);
    for (int i = 0; i < 14; ++i) s.Noise(i * 0.048, 0.012, 0.7, 0.8, {0.0005, 0.003});
    return s.Finish(0.5);
}

}  // namespace

std::vector<std::int16_t> GameSoundEffects::Synthesize(Sounds sound) {
    switch (sound) {
        case Sounds::ButtonTap: return ButtonTap();
        case Sounds::CardFlip: return CardFlip();
        case Sounds::CardSlide: return CardSlide();
        case Sounds::DealingCards: return DealingCards();
        case Sounds::Lost: return Lost();
        case Sounds::PieceMove: return PieceMove();
        case Sounds::SndGin: return SndGin();
        case Sounds::SndKnock: return SndKnock();
        case Sounds::SndPlayerPass: return SndPlayerPass();
        case Sounds::Won: return Won();
        case Sounds::LevelUp: return LevelUp();
        case Sounds::CoinShower: return CoinShower();
        case Sounds::SlotAlert: return SlotAlert();
        case Sounds::SlotPresent: return SlotPresent();
        case Sounds::SlotSpin: return SlotSpin();
    }
    return {};
}

std::vector<std::int16_t> GameSoundEffects::SynthesizeResource(const std::string& resourcePath) {
    for (Sounds sound : SoundManager::LoadOrder()) {
        if (resourcePath == SoundManager::ResourcePath(sound)) return Synthesize(sound);
    }
    return {};
}

