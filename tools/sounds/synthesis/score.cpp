/*
 * Expands words into a flat list of steps, then joins runs of steps into notes timed in seconds.
 * Both public methods read words through `append`, which tries the stored phrases before it tries
 * a note. A phrase is stored as finished steps, so it must be added before a line can use it.
 */
#include "synthesis/score.h"

#include "synthesis/samples.h"

#include <string_view>

namespace pawkeep::synthesis {
namespace {

/// The frequency of a note written as "C4", "F#5" or "Bb3".
double hertzOf(const std::string& note, const Statement& line) {
    // The index of a letter is its distance from C in semitones: E is 4, A is 9.
    constexpr std::string_view kScale = "C_D_EF_G_A_B";
    constexpr double kHertzOfA4 = 440;
    constexpr int kSemitonesUpToA4 = 57;
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    // The size is tested first, so the empty item that "C4+" leaves is refused before `front` is
    // called.
    if ((note.size() != 2 && !sharp && !flat) || note.front() < 'A' || note.front() > 'G' ||
        note.back() < '0' || note.back() > '8') {
        line.fail("'" + note + "' is neither a note nor a phrase");
    }
    // "Bb3" gives 12 * 3 + 11 - 1 = 46, 11 semitones below A4, about 233 Hz.
    const int semitones =
        12 * (note.back() - '0') + static_cast<int>(kScale.find(note.front())) + sharp - flat;
    return kHertzOfA4 * ratioOfSemitones(semitones - kSemitonesUpToA4);
}

} // namespace

void Score::addPhrase(const Block& block) {
    block.head.finish(2);
    Steps steps;
    std::size_t barStart = 0;
    std::size_t barLength = 0;
    for (const Statement& line : block.body) {
        line.finish(line.words().size());
        for (const std::string& word : line.words()) {
            append(word, line, steps);
            // A bar line with no steps since the last one closes nothing. Bars may run on over
            // several lines.
            if (word != "|" || steps.size() == barStart) {
                continue;
            }
            const std::size_t length = steps.size() - barStart;
            if (barLength != 0 && length != barLength) {
                line.fail("a bar of " + std::to_string(length) + " steps among bars of " +
                          std::to_string(barLength));
            }
            barLength = length;
            barStart = steps.size();
        }
    }
    if (!phrases_.try_emplace(block.head.name(), std::move(steps)).second) {
        block.head.fail("there is already a phrase '" + block.head.name() + "'");
    }
}

std::vector<Note> Score::notesOf(Statement& play) const {
    // `number` returns nothing only for a missing setting, so this check makes the dereference
    // below valid.
    play.require("step");
    const double stepLength = *play.number("step", {0.01, 10});
    const double start = play.number("at", {0, 600}).value_or(0);
    const double swing = play.number("swing", {0, 0.5}).value_or(0);
    const double gain = play.number("gain", {0, 10}).value_or(1);
    play.finish(play.words().size());

    Steps steps;
    // The keyword and the name come first.
    const std::vector<std::string>& words = play.words();
    for (std::size_t index = 2; index < words.size(); ++index) {
        append(words[index], play, steps);
    }

    // Swing delays odd steps only: with a step of 0.2 and a swing of 0.5, step 1 starts at 0.3 and
    // step 2 still at 0.4.
    const auto timeOf = [&](std::size_t step) {
        return start + stepLength * (double(step) + (step % 2 == 1 ? swing : 0));
    };
    std::vector<Note> notes;
    // "C4 - E4" gives a C4 of two steps and an E4 of one. Rests have no frequencies and so add no
    // notes.
    for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
        do {
            ++end;
        } while (end < steps.size() && steps[end].holds);
        for (const double hertz : steps[first].hertz) {
            notes.push_back({timeOf(first), timeOf(end) - timeOf(first), hertz, gain});
        }
    }
    return notes;
}

void Score::append(const std::string& word, const Statement& line, Steps& steps) const {
    if (word == "|") {
        return;
    }
    if (const auto phrase = phrases_.find(word); phrase != phrases_.end()) {
        steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
        return;
    }
    Step step{.holds = word == "-"};
    if (word != "-" && word != ".") {
        for (const std::string& note : split(word, '+')) {
            step.hertz.push_back(hertzOf(note, line));
        }
    }
    steps.push_back(std::move(step));
}

} // namespace pawkeep::synthesis
