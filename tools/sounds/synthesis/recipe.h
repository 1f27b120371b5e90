#pragma once

#include "synthesis/curve.h"

#include <stdexcept>
#include <string>
#include <vector>

// What a recipe file describes. docs/sounds.md explains each setting; times are in seconds.

namespace pawkeep::synthesis {

/// A fault in a recipe, told as "FILE:LINE: what is wrong".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& place, const std::string& problem)
        : std::runtime_error(place + ": " + problem) {}
};

enum class Source { Tone, Voice, Noise };

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One source under one envelope.
struct Layer {
    Source source = Source::Tone;
    double length = 0; ///< 0: as long as the note
    Curve pitch{1};    ///< times the note's frequency; for noise, the band's centre in hertz
    Curve level{1};
    double gain = 1;
    double attack = 0.005;
    double decay = 0; ///< time to fall by 20 dB; 0: never
    double release = 0.02;
    Wobble vibrato; ///< depth in semitones
    Wobble tremolo; ///< depth from 0 to 1
    std::vector<double> harmonics{1};
    std::vector<Curve> formants;
    double q = 1;
    double breath = 0;
    double rasp = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    double hertz = 1;
    double gain = 1;
};

/// Layers that sound together for each of the notes.
struct Track {
    std::vector<Layer> layers;
    std::vector<Note> notes;
};

struct Recipe {
    std::string name;
    std::string place; ///< "FILE:LINE"
    double length = 0;
    bool loops = false;
    double loudness = -18; ///< of the loudest moment, in dB below full scale
    double room = 0;
    std::vector<Track> tracks;
};

} // namespace pawkeep::synthesis
