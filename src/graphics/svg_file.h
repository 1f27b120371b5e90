#pragma once

#include "graphics/geometry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace pawkeep {

/// Class name to colour, as SVG writes it.
using Palette = std::map<std::string, std::string>;

/// The source of one SVG file, from which single parts can be cut. Its parsed document can be let
/// go between cuts, and is read again for the next.
class SvgFile {
public:
    /// Throws std::runtime_error, naming the file, when it can't be read.
    explicit SvgFile(const std::filesystem::path& file);
    ~SvgFile();

    const Rect& viewBox() const { return viewBox_; }

    /// The entries that colour anything in this file.
    Palette usedEntries(const Palette& palette) const;

    /// An `svg` element that holds the element with that id, and only what it refers to; the whole
    /// drawing for an empty id. Its coordinates are the file's own. Throws for an unknown id.
    std::string excerpt(const std::string& part) const;

    /// Lets the parsed document go; the outline and the classes stay.
    void forgetSource();

private:
    struct Source;

    const Source& source() const;

    std::filesystem::path file_;
    std::string name_;
    mutable std::unique_ptr<Source> source_;
    Rect viewBox_;
    std::set<std::string> classes_;
};

} // namespace pawkeep
