/*
 * Turns recipe files into recipes in two passes. The first keeps the blocks of every file and
 * gathers the instruments, so a sound may play one that stands further down or in another file.
 * The second builds the sounds in the order of the files. Phrases are added on the way, so those
 * below a sound aren't in the score yet when it is read. Settings are taken from a statement one
 * by one, and `finish` comes after the last of them.
 */
#include "synthesis/recipe_reader.h"

#include "synthesis/samples.h"
#include "synthesis/score.h"
#include "synthesis/statement.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace pawkeep::synthesis {
namespace {

using Instruments = std::map<std::string, std::vector<Layer>>;

constexpr Range kTime{0, 600};
constexpr Range kLength{0.001, 600};
constexpr Range kPitch{0.01, 16000};
constexpr Range kGain{0, 10};
constexpr Range kShare{0, 1};
constexpr Range kSharpness{0.3, 50};

Wobble readWobble(Statement& line, const std::string& setting) {
    const auto values = line.numbers(setting, {0, 500}).value_or(std::vector<double>{0, 0});
    // Both values are indexed below, so there must be exactly two. A setting left out gives two
    // zeros, which means no wobble.
    if (values.size() != 2) {
        line.fail("'" + setting + "' needs a rate and a depth");
    }
    return {values[0], values[1]};
}

void readVoice(Statement& line, Layer& layer) {
    constexpr double kFormantSharpness = 5;
    // Only the first formant is required. One that is left out leaves no gap: with just "f1" and
    // "f3", the third becomes the second entry.
    line.require("f1");
    for (const char* setting : {"f1", "f2", "f3"}) {
        if (auto formant = line.curve(setting, kPitch)) {
            layer.formants.push_back(std::move(*formant));
        }
    }
    // A voice falls back on a sharpness of its own, not on the layer's default of 1.
    layer.q = line.number("q", kSharpness).value_or(kFormantSharpness);
    layer.breath = line.number("breath", kShare).value_or(0);
    layer.rasp = line.number("rasp", kShare).value_or(0);
}

Layer readLayer(Statement& line) {
    Layer layer;
    if (line.keyword() == "tone") {
        layer.harmonics = line.numbers("harmonics", kGain).value_or(layer.harmonics);
    } else if (line.keyword() == "voice") {
        layer.source = Source::Voice;
        readVoice(line, layer);
    } else if (line.keyword() == "noise") {
        layer.source = Source::Noise;
        // The default pitch of 1 is a factor on the note's frequency. Noise takes its pitch as a
        // centre in hertz, where 1 would make no sense, so it has to be given.
        line.require("pitch");
        layer.q = line.number("q", kSharpness).value_or(layer.q);
    } else {
        line.fail("unknown keyword '" + line.keyword() + "'");
    }
    // The settings from here on are common to all three sources. Each falls back on what the layer
    // already holds, so their defaults stand in `Layer` alone.
    layer.length = line.number("for", kLength).value_or(layer.length);
    layer.pitch = line.curve("pitch", kPitch).value_or(layer.pitch);
    layer.level = line.curve("level", kGain).value_or(layer.level);
    layer.gain = line.number("gain", kGain).value_or(layer.gain);
    layer.attack = line.number("attack", kTime).value_or(layer.attack);
    layer.decay = line.number("decay", kTime).value_or(layer.decay);
    layer.release = line.number("release", kTime).value_or(layer.release);
    layer.vibrato = readWobble(line, "vibrato");
    layer.tremolo = readWobble(line, "tremolo");
    return layer;
}

/// When a layer that stands in a sound by itself is heard.
std::vector<Note> readHits(Statement& line, double soundLength, Dice& dice) {
    const auto starts = line.numbers("at", kTime).value_or(std::vector<double>{0});
    // A fraction is cut off: 2.7 gives two copies.
    const int copies = static_cast<int>(line.number("scatter", {1, 1000}).value_or(1));
    // Several copies spread over the whole sound unless told otherwise. A single one has a span of
    // 0 and starts exactly at its time, but with "over" it falls at a random point of that span.
    const double span = line.number("over", kTime).value_or(copies > 1 ? soundLength : 0);
    const double spread = line.number("vary", {0, 24}).value_or(0);
    std::vector<Note> hits;
    for (const double start : starts) {
        // Four copies over 2 s from a start of 1 have slots of half a second, so copy 2 starts
        // between 2.0 and 2.5.
        for (int copy = 0; copy < copies; ++copy) {
            // Each copy falls in its own slot, which leaves neither clumps nor gaps.
            hits.push_back({.start = start + span * (copy + dice.fraction()) / copies,
                            .length = soundLength - start,
                            .hertz = ratioOfSemitones(spread * dice.bipolar()),
                            .gain = copies > 1 ? std::lerp(0.4, 1.0, dice.fraction()) : 1});
        }
    }
    return hits;
}

void addInstrument(Block& block, Instruments& instruments) {
    block.head.finish(2);
    // Leaves an existing entry alone and tells that it was there. Instrument names are shared by
    // all files, so the same name in two files is a fault.
    const auto [instrument, isNew] = instruments.try_emplace(block.head.name());
    if (!isNew) {
        block.head.fail("there is already an instrument '" + block.head.name() + "'");
    }
    for (Statement& line : block.body) {
        instrument->second.push_back(readLayer(line));
        line.finish(1);
    }
}

Recipe readHead(Statement& head) {
    Recipe recipe{.name = head.name(), .place = head.place(), .loops = head.keyword() == "loop"};
    // Taken as `unsigned char`, because `isalnum` is undefined for the negative values a plain
    // `char` can have.
    if (!std::ranges::all_of(recipe.name, [](unsigned char c) { return std::isalnum(c); })) {
        head.fail("a sound's name is made of letters and digits");
    }
    head.require("for");
    // Can be dereferenced without a test, because `require` has just insisted on the setting.
    recipe.length = *head.number("for", kLength);
    recipe.loudness = head.number("loudness", {-60, 0}).value_or(recipe.loudness);
    recipe.room = head.number("room", kShare).value_or(recipe.room);
    head.finish(2);
    return recipe;
}

Recipe readSound(Block& block, const Instruments& instruments, const Score& score) {
    Recipe recipe = readHead(block.head);
    // Each sound begins with new dice, so its draws don't depend on the sounds before it. Its own
    // lines share them: a layer line put in front shifts the draws of those that follow.
    Dice dice;
    for (Statement& line : block.body) {
        Track& track = recipe.tracks.emplace_back();
        if (line.keyword() == "play") {
            const auto instrument = instruments.find(line.name());
            if (instrument == instruments.end()) {
                line.fail("unknown instrument '" + line.name() + "'");
            }
            track = {instrument->second, score.notesOf(line)};
        } else {
            // The braces fix the order: the layer's settings are read first, then the times.
            // `finish` has to wait until both have taken theirs from the line.
            track = {{readLayer(line)}, readHits(line, recipe.length, dice)};
            line.finish(1);
        }
        // A note that starts at the end or later would be cut off whole by the mixer, or come
        // round to the front of a loop.
        if (std::ranges::any_of(track.notes, [&](auto& n) { return n.start >= recipe.length; })) {
            line.fail("this starts after the end of '" + recipe.name + "'");
        }
    }
    return recipe;
}

} // namespace

std::vector<Recipe> readRecipes(const std::vector<std::filesystem::path>& files) {
    std::vector<std::vector<Block>> contents;
    Instruments instruments;
    for (const auto& file : files) {
        // The blocks are stored before they are walked through, because the second pass reads them
        // again.
        for (Block& block : contents.emplace_back(readBlocks(file))) {
            if (block.head.keyword() == "instrument") {
                addInstrument(block, instruments);
            }
        }
    }

    std::vector<Recipe> recipes;
    std::set<std::string> names;
    for (auto& blocks : contents) {
        // A new score for each file, so a phrase can't be used from another file.
        Score score;
        for (Block& block : blocks) {
            const std::string& keyword = block.head.keyword();
            if (keyword == "sound" || keyword == "loop") {
                // Sounds and loops share one set of names across all files. Names that differ only
                // in case count as different.
                if (!names.insert(block.head.name()).second) {
                    block.head.fail("there is already a sound '" + block.head.name() + "'");
                }
                recipes.push_back(readSound(block, instruments, score));
            } else if (keyword == "phrase") {
                // Instruments were dealt with in the first pass, so the test after this one lets
                // them by without doing anything.
                score.addPhrase(block);
            } else if (keyword != "instrument") {
                block.head.fail("unknown keyword '" + keyword + "'");
            }
        }
    }
    return recipes;
}

} // namespace pawkeep::synthesis
