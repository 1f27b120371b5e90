#include "synthesis/sources.h"

#include <numeric>

namespace pawkeep::synthesis {
namespace {

/// Where a sample lies in its layer.
struct Moment {
    Moment(std::size_t index, std::size_t count)
        : seconds(double(index) / kSampleRate), progress(double(index) / double(count)) {}

    double seconds;
    double progress;
};

double swayOf(const Wobble& wobble, Moment now) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTurn * wobble.hertz * now.seconds);
}

double pitchAt(const Layer& layer, Moment now) {
    return layer.pitch.at(now.progress) * ratioOfSemitones(swayOf(layer.vibrato, now));
}

void fillWithTone(Samples& samples, const Layer& layer, double noteHertz) {
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double step = noteHertz * pitchAt(layer, {i, samples.size()}) / kSampleRate;
        double multiple = 1;
        for (const double strength : layer.harmonics) {
            // A harmonic above half the sample rate would fold back, out of tune.
            if (multiple * step < 0.5) {
                samples[i] += strength * std::sin(kTurn * multiple * phase);
            }
            ++multiple;
        }
        phase += step;
    }
}

void fillWithNoise(Samples& samples, const Layer& layer, Dice& dice) {
    // Two filters in a row: one alone lets through a harsh hiss.
    Filter first(0, layer.q);
    Filter second(0, layer.q);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double centre = pitchAt(layer, {i, samples.size()});
        first.tune(centre);
        second.tune(centre);
        samples[i] = second.pass(first.pass(dice.bipolar()).band).band;
    }
}

/// A sawtooth whose jump is rounded over two samples, which keeps it from aliasing.
double sawtooth(double phase, double step) {
    double rounding = 0;
    if (phase < step) {
        rounding = std::pow(1 - phase / step, 2);
    } else if (phase > 1 - step) {
        rounding = -std::pow(1 - (1 - phase) / step, 2);
    }
    return 2 * phase - 1 + rounding;
}

/// A buzzing throat behind the resonances of a mouth. No two of its pulses are quite alike; the
/// more they differ, the raspier it is.
void fillWithVoice(Samples& samples, const Layer& layer, double noteHertz, Dice& dice) {
    constexpr double kSmoothJitter = 0.006;
    constexpr double kRaspJitter = 0.12;
    constexpr double kBreathStrength = 1.5;
    const double jitter = kSmoothJitter + kRaspJitter * layer.rasp;
    std::vector<Filter> mouth(layer.formants.size(), Filter(0, layer.q));
    double phase = 0;
    double detune = 1;
    double strength = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Moment now(i, samples.size());
        const double step = detune * noteHertz * pitchAt(layer, now) / kSampleRate;
        const double throat = std::lerp(strength * sawtooth(phase, step),
                                        kBreathStrength * dice.bipolar(), layer.breath);
        for (std::size_t formant = 0; formant < mouth.size(); ++formant) {
            mouth[formant].tune(layer.formants[formant].at(now.progress));
            // Alternating signs keep neighbouring formants from cancelling between their peaks.
            samples[i] += (formant % 2 == 0 ? 1 : -1) * mouth[formant].pass(throat).band;
        }
        phase += step;
        if (phase >= 1) {
            phase -= std::floor(phase);
            detune = 1 + jitter * dice.bipolar();
            strength = 1 - layer.rasp * dice.fraction();
        }
    }
}

/// A quarter of a sine, so that noise fading out over noise fading in keeps its power.
double fade(double seconds, double length) {
    return seconds >= length ? 1 : std::sin(kTurn / 4 * seconds / length);
}

void applyEnvelope(Samples& samples, const Layer& layer, double gain) {
    const double length = double(samples.size()) / kSampleRate;
    const double fall = layer.decay > 0 ? ratioOfDecibels(-20 / (layer.decay * kSampleRate)) : 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Moment now(i, samples.size());
        samples[i] *= gain * layer.level.at(now.progress) * (1 + swayOf(layer.tremolo, now)) *
                      fade(now.seconds, layer.attack) * fade(length - now.seconds, layer.release);
        gain *= fall;
    }
}

} // namespace

Samples renderLayer(const Layer& layer, const Note& note, Dice& dice) {
    Samples samples(sampleCount(layer.length > 0 ? layer.length : note.length));
    switch (layer.source) {
    case Source::Tone:
        fillWithTone(samples, layer, note.hertz);
        break;
    case Source::Voice:
        fillWithVoice(samples, layer, note.hertz, dice);
        break;
    case Source::Noise:
        fillWithNoise(samples, layer, dice);
        break;
    }
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    if (energy > 0) {
        applyEnvelope(samples, layer,
                      layer.gain * note.gain * std::sqrt(double(samples.size()) / energy));
    }
    return samples;
}

} // namespace pawkeep::synthesis
