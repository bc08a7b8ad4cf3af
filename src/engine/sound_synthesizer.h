#pragma once
// A small additive synthesiser for short sound effects: tones (sine, triangle, square,
// saw) with a pitch glide, and noise bursts with a one-pole low-pass, each shaped by
// an attack and an exponential decay, mixed into one mono buffer. Finish() normalises
// the mix and returns 16-bit PCM. Everything is deterministic: the noise comes from a
// generator seeded by the caller, so a clip sounds the same on every run.
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw };

/// How a voice rises and falls: a linear rise over `attack` seconds, then a decay by
/// a factor e every `decay` seconds; the last few milliseconds always fade to zero.
struct Envelope {
    double attack = 0.004;
    double decay = 0.1;
};

class SoundSynthesizer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// An empty mix `seconds` long; `seed` drives the noise.
    SoundSynthesizer(double seconds, std::uint64_t seed);

    /// A tone from `start` for `length` seconds, gliding (exponentially) from `fromHz`
    /// to `toHz`. Parts outside the mix are cut off.
    void Tone(double start, double length, double fromHz, double toHz, double amplitude, Envelope envelope,
              Waveform waveform = Waveform::Sine);
    /// A tone with a few quieter overtones at non-integer ratios: a small bell.
    void Bell(double start, double length, double hz, double amplitude, Envelope envelope);
    /// A noise burst; `brightness` in (0, 1] is the low-pass coefficient (1: white).
    void Noise(double start, double length, double amplitude, double brightness, Envelope envelope);

    /// The mix as mono 16-bit samples, scaled so that the loudest sample reaches `peak`
    /// of full scale (a silent mix stays silent).
    std::vector<std::int16_t> Finish(double peak = 0.7) const;
    double Seconds() const { return static_cast<double>(mix_.size()) / SAMPLE_RATE; }

private:
    std::vector<double> mix_;
    Platform::RandomGenerator noise_;
};

}  // namespace Engine
