#pragma once

#include "graphics/drawable.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pawkeep {

/// Class name to colour, as SVG writes it.
using Palette = std::map<std::string, std::string>;

/// One parsed SVG file in one palette. Coordinates are the file's own. Its calls may come from any
/// thread; they take turns.
class SvgDocument {
public:
    /// With `showAlternatives`, elements of the class "alt" are drawn too. Throws
    /// std::runtime_error, naming the file, when it can't be read.
    SvgDocument(const std::filesystem::path& file, const Palette& palette, bool showAlternatives);
    ~SvgDocument();

    /// `part` is an element's id, or empty for the whole drawing. Throws when there is none such.
    Rect bounds(const std::string& part) const;
    void paint(cairo_t* cairo, const std::string& part) const;

private:
    struct Parsed;

    /// librsvg's own measure, which is far too wide once a part holds transformed elements.
    Rect outerBounds(const std::string& part) const;

    std::string name_;
    std::unique_ptr<Parsed> parsed_;
    Rect viewBox_;
    mutable std::mutex turn_;
};

} // namespace pawkeep
