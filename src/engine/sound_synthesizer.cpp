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
}  // namespace

SoundSynthesizer::SoundSynthesizer(double seconds, std::uint64_t seed)
    : mix_(static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE), 0.0), noise_(seed) {}

double SoundSynthesizer::Shape(Envelope envelope, double t, double length) {
    double level = t < envelope.attack ? t / envelope.attack : std::exp(-(t - envelope.attack) / envelope.decay);
    const double left = length - t;
    if (left < kTailFade) level *= std::max(0.0, left / kTailFade);
    return level;
}

void SoundSynthesizer::Tone(double start, double length, double fromHz, double toHz, double amplitude,
                            Envelope envelope, Waveform waveform) {
    const auto first = static_cast<std::ptrdiff_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::ptrdiff_t>(length * SAMPLE_RATE);
    const double ratio = toHz / fromHz;
    double phase = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // Integrating the frequency keeps a glide free of phase jumps.
        phase += fromHz * std::pow(ratio, t / length) / SAMPLE_RATE;
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(mix_.size())) continue;
        mix_[at] += amplitude * Shape(envelope, t, length) * Wave(waveform, phase);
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
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        const double white = noise_.NextDouble() * 2 - 1;
        filtered += coefficient * (white - filtered);
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(mix_.size())) continue;
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        mix_[at] += amplitude * Shape(envelope, t, length) * filtered;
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
