#pragma once

#include "graphics/drawable.h"
#include "graphics/svg_document.h"

#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

namespace pawkeep {

/// The SVG pictures below one folder. It must outlive the drawables that it hands out.
class PictureLibrary {
public:
    explicit PictureLibrary(std::filesystem::path folder);
    ~PictureLibrary();

    /// `name` is "FILE" or "FILE#PART". Throws std::runtime_error when there is no such picture.
    DrawablePtr picture(const std::string& name, const Palette& palette);

private:
    class Picture;
    struct Outline;
    /// The file, its palette, and whether a part of it is wanted.
    using DocumentKey = std::tuple<std::string, Palette, bool>;

    Palette usedEntries(const std::string& file, const Palette& palette);
    std::shared_ptr<const SvgDocument> document(const DocumentKey& key);

    std::filesystem::path folder_;
    std::map<std::string, std::set<std::string>> classesByFile_;
    std::map<std::string, std::unique_ptr<Outline>> outlines_;
    std::map<std::pair<std::string, Palette>, DrawablePtr> pictures_;
    std::mutex documentsLock_;
    /// The one used last comes first.
    std::list<std::pair<DocumentKey, std::shared_ptr<const SvgDocument>>> documents_;
};

} // namespace pawkeep
