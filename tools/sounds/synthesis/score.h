#pragma once

#include "synthesis/recipe.h"
#include "synthesis/statement.h"

#include <map>
#include <string>
#include <vector>

namespace pawkeep::synthesis {

/// One beat of a score: a rest, a note or a chord, or the one before held on.
struct Step {
    std::vector<double> hertz;
    bool holds = false;
};

using Steps = std::vector<Step>;

/// The named phrases read so far, and the reading of notes that may use them.
class Score {
public:
    /// Reads a `phrase` block, whose bars must be equally long.
    void addPhrase(const Block& block);

    /// The notes of a `play` statement, in time.
    std::vector<Note> notesOf(Statement& play) const;

private:
    void append(const std::string& word, const Statement& line, Steps& steps) const;

    std::map<std::string, Steps> phrases_;
};

} // namespace pawkeep::synthesis
