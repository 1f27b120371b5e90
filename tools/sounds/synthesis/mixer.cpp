/*
 * Renders one recipe: sums every layer of every note into a buffer of the recipe's length, adds
 * the room's echoes, fades the end unless the sound loops, and scales the result. The order
 * matters. The echoes have to be there before the fade so that they end in silence too, and the
 * loudness is measured last, on what will be heard.
 */
#include "synthesis/mixer.h"

#include "synthesis/sources.h"

#include <algorithm>
#include <array>

namespace pawkeep::synthesis {
namespace {

constexpr double kPeakLimit = 0.9;
constexpr double kClosingFade = 0.015;
constexpr double kLoudnessWindow = 0.1;
constexpr double kRoomFadeTime = 0.9; ///< seconds for the echoes to fall by 60 dB

/// Adds `part` from `start` on, going round at the end of a loop and cut off otherwise.
void addInto(Samples& mix, const Samples& part, std::size_t start, bool loops) {
    // In a loop of 100 samples, a part of 30 that starts at 90 puts its last 20 at 0 to 19.
    // Without the loop it stops after 10.
    for (std::size_t i = 0; i < part.size() && (loops || start + i < mix.size()); ++i) {
        mix[(start + i) % mix.size()] += part[i];
    }
}

Samples mixTracks(const Recipe& recipe) {
    Samples mix(sampleCount(recipe.length));
    Dice dice;
    for (const Track& track : recipe.tracks) {
        for (const Note& note : track.notes) {
            for (const Layer& layer : track.layers) {
                addInto(mix, renderLayer(layer, note, dice), sampleCount(note.start), recipe.loops);
            }
        }
    }
    return mix;
}

/// Echoes between several pairs of walls, each duller than the one before.
void addRoom(Samples& mix, const Recipe& recipe) {
    // In samples. They are all primes, so echoes from different pairs seldom fall together.
    constexpr std::array<std::size_t, 6> kDelays{1031, 1327, 1597, 1871, 2213, 2579};
    constexpr double kBrightness = 0.5;
    // A copy, because the mix takes in the echoes of one delay while the next still reads the dry
    // sound. The silence added at its end gives the echoes room to ring on past the sound.
    Samples dry = mix;
    dry.resize(mix.size() + sampleCount(kRoomFadeTime));
    for (const std::size_t delay : kDelays) {
        // Each trip loses the share of 60 dB that its delay has of the fade time. A delay of 0.09
        // s would lose 6 dB a trip, and so 60 dB in ten trips, or 0.9 s.
        const double feedback = ratioOfDecibels(-60 * double(delay) / kSampleRate / kRoomFadeTime);
        Samples echoes(dry.size());
        double dulled = 0;
        for (std::size_t i = delay; i < echoes.size(); ++i) {
            const double heard = dry[i - delay] * recipe.room / kDelays.size() + echoes[i - delay];
            // Goes half of the way to the new value at each sample, which smooths the treble away.
            // Echoes are fed back through this, so every trip dulls them again.
            dulled += kBrightness * (heard - dulled);
            echoes[i] = feedback * dulled;
        }
        addInto(mix, echoes, 0, recipe.loops);
    }
}

void fadeEnd(Samples& mix) {
    // Counted back from the end: the very last sample is multiplied by 0. A sound shorter than the
    // fade is faded over its whole length.
    const std::size_t count = std::min(mix.size(), sampleCount(kClosingFade));
    for (std::size_t i = 0; i < count; ++i) {
        mix[mix.size() - 1 - i] *= double(i) / double(count);
    }
}

/// The RMS level of the loudest moment, weighted as the ear is: less bass, more treble.
double loudestLevel(const Samples& mix) {
    constexpr double kTrebleLift = 0.5;
    Filter bass(100, 0.7);
    Filter treble(2000, 0.5);
    Samples window(sampleCount(kLoudnessWindow));
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double audible = bass.pass(mix[i]).high;
        const double weighted = audible + kTrebleLift * (audible - treble.pass(audible).low);
        double& oldest = window[i % window.size()];
        // Keeps the sum over the last 0.1 s by swapping the oldest square for the newest, instead
        // of adding up the window at each sample.
        energy += weighted * weighted - oldest;
        oldest = weighted * weighted;
        most = std::max(most, energy);
    }
    // Divides by the full window even when the sound is shorter, so a steady sound that fills half
    // of it measures about 0.71 of its level.
    return std::sqrt(most / double(window.size()));
}

void setLoudness(Samples& mix, const Recipe& recipe) {
    const double level = loudestLevel(mix);
    if (level == 0) {
        throw RecipeError(recipe.place, "'" + recipe.name + "' is silent");
    }
    // At a loudness of -20 dB the target is 0.1, so a level of 0.05 gives a gain of 2. A peak of
    // 0.5 would then reach 1, above the limit, and the recipe is refused, not clipped.
    const double gain = ratioOfDecibels(recipe.loudness) / level;
    for (double& sample : mix) {
        sample *= gain;
        if (std::abs(sample) > kPeakLimit) {
            throw RecipeError(recipe.place, "'" + recipe.name + "' would clip; lower its loudness");
        }
    }
}

} // namespace

Samples render(const Recipe& recipe) {
    Samples mix = mixTracks(recipe);
    if (recipe.room > 0) {
        addRoom(mix, recipe);
    }
    if (!recipe.loops) {
        fadeEnd(mix);
    }
    setLoudness(mix, recipe);
    return mix;
}

} // namespace pawkeep::synthesis
