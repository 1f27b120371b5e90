#pragma once

#include "graphics/drawable.h"
#include "graphics/svg_file.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pawkeep {

/// The SVG pictures below one folder.
class PictureLibrary {
public:
    explicit PictureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `name` is "FILE" or "FILE#PART". Throws std::runtime_error when there is no such picture.
    /// All colourings of a picture have the outline of the first one that is asked for.
    DrawablePtr picture(const std::string& name, const Palette& palette);
    /// The same for a picture that has been measured already; null for one that has not.
    DrawablePtr measuredPicture(const std::string& name, const Palette& palette);
    /// Measures on all cores those of the pictures, each "FILE" or "FILE#PART" with its palette,
    /// that have not been measured, as `picture` would one by one. One that can't be read is
    /// left for `picture` to report.
    void measureAll(const std::vector<std::pair<std::string, Palette>>& wanted);
    /// Lets the files' parsed documents go, once the pictures wanted have been cut from them. A
    /// picture wanted later reads its file again.
    void forgetSources();

private:
    class Picture;
    struct Drawing;

    const SvgFile& fileOf(const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, SvgFile> files_;
    std::map<std::string, std::shared_ptr<Drawing>> drawings_;
    std::map<std::pair<std::string, Palette>, DrawablePtr> pictures_;
};

} // namespace pawkeep
