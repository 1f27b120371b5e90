#pragma once

#include "synthesis/curve.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pawkeep::synthesis {

/// The values that a setting may take, ends included.
struct Range {
    double lowest;
    double highest;
};

/// One line of a recipe file: plain words and `name=value` settings.
/// Reading a setting takes it, so that those nobody knows are left for `finish` to report.
/// Every fault is thrown as a `RecipeError`.
class Statement {
public:
    Statement(std::string place, const std::string& text);

    const std::string& place() const { return place_; }

    /// Never empty.
    const std::vector<std::string>& words() const { return words_; }
    const std::string& keyword() const { return words_.front(); }

    /// The word after the keyword.
    const std::string& name() const;

    std::optional<double> number(const std::string& setting, Range range);
    std::optional<std::vector<double>> numbers(const std::string& setting, Range range);
    std::optional<Curve> curve(const std::string& setting, Range range);

    void require(const std::string& setting) const;

    /// Fails on a setting that was not read, or on more than `mostWords` words.
    void finish(std::size_t mostWords) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::optional<std::string> take(const std::string& setting);
    double toNumber(const std::string& setting, const std::string& text, Range range) const;

    std::string place_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> settings_;
};

/// A statement at the margin and the indented ones below it.
struct Block {
    Statement head;
    std::vector<Statement> body;
};

std::vector<Block> readBlocks(const std::filesystem::path& file);

std::vector<std::string> split(const std::string& text, char separator);

} // namespace pawkeep::synthesis
