#include "engine/sound_synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
// Every voice fades to zero over its last 6 ms, so that no voice ends in a click.
constexpr double kTailFade = 0.006;
constexpr double kTwoPi = 2 * std::numbers::pi;

double Wave(Waveform waveform, double phase) {
    const double cycle = phase - std::floor(phase);  // position in the period, 0..1
    switch (waveform) {
        case Waveform::Sine: return std::sin(kTwoPi * cycle);
        case Waveform::Triangle: return 1 - 4 * std::abs(cycle - 0.5);
        case Waveform::Square: return cycle < 0.5 ? 1 : -1;
        case Waveform::Saw: return 2 * cycle - 1;
    }
    return 0;
}
// Walks an envelope sample by sample: a linear rise, then a decay by a constant factor
// per sample (one exp per voice instead of one per sample), and the tail fade.
class EnvelopeWalk {
public:
    EnvelopeWalk(Envelope envelope, double length)
        : attackSamples(std::max(1.0, envelope.attack * SoundSynthesizer::SAMPLE_RATE)),
          decayFactor(std::exp(-1.0 / (envelope.decay * SoundSynthesizer::SAMPLE_RATE))),
          samplesLeft(length * SoundSynthesizer::SAMPLE_RATE),
          tailSamples(kTailFade * SoundSynthesizer::SAMPLE_RATE) {}

    double Next() {
        double value = sample < attackSamples ? sample / attackSamples : decayed;
        if (sample >= attackSamples) decayed *= decayFactor;
        if (samplesLeft < tailSamples) value *= std::max(0.0, samplesLeft / tailSamples);
        ++sample;
        --samplesLeft;
        return value;
    }

private:
    double attackSamples;
    double decayFactor;
    double samplesLeft;
    double tailSamples;
    double sample = 0;
    double decayed = 1;
};

}  // namespace

SoundSynthesizer::SoundSynthesizer(double seconds, std::uint64_t seed)
    : mix_(static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE), 0.0), noise_(seed) {}

void SoundSynthesizer::Tone(double start, double length, double fromHz, double toHz, double amplitude,
                            Envelope envelope, Waveform waveform) {
    const auto first = static_cast<std::ptrdiff_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::ptrdiff_t>(length * SAMPLE_RATE);
    if (count <= 0) return;
    // The glide is exponential: the frequency grows by the same factor every sample.
    const double stepFactor = std::pow(toHz / fromHz, 1.0 / static_cast<double>(count));
    double hz = fromHz;
    double phase = 0;
    EnvelopeWalk level(envelope, length);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        // Integrating the frequency keeps a glide free of phase jumps.
        phase += hz / SAMPLE_RATE;
        hz *= stepFactor;
        const double gain = level.Next();
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(mix_.size())) continue;
        mix_[at] += amplitude * gain * Wave(waveform, phase);
    }
}

void SoundSynthesizer::Bell(double start, double length, double hz, double amplitude, Envelope envelope) {
    // Overtones of a small struck bar: they die away faster than the fundamental.
    Tone(start, length, hz, hz, amplitude, envelope);
    Tone(start, length, hz * 2.76, hz * 2.76, amplitude * 0.35, {envelope.attack, envelope.decay * 0.5});
    Tone(start, length, hz * 5.4, hz * 5.4, amplitude * 0.12, {envelope.attack, envelope.decay * 0.3});
}

void SoundSynthesizer::Noise(double start, double length, double amplitude, double brightness, Envelope envelope) {
    const auto first = static_cast<std::ptrdiff_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::ptrdiff_t>(length * SAMPLE_RATE);
    const double coefficient = std::clamp(brightness, 0.001, 1.0);
    double filtered = 0;
    EnvelopeWalk level(envelope, length);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        const double white = noise_.NextDouble() * 2 - 1;
        filtered += coefficient * (white - filtered);
        const double gain = level.Next();
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(mix_.size())) continue;
        mix_[at] += amplitude * gain * filtered;
    }
}

std::vector<std::int16_t> SoundSynthesizer::Finish(double peak) const {
    double loudest = 0;
    for (double sample : mix_) loudest = std::max(loudest, std::abs(sample));
    const double gain = loudest > 0 ? peak / loudest : 0;
    std::vector<std::int16_t> pcm(mix_.size());
    std::transform(mix_.begin(), mix_.end(), pcm.begin(), [gain](double sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample * gain, -1.0, 1.0) * 32767));
    });
    return pcm;
}

}  // namespace Engine
