#include "graphics/picture_library.h"

#include "graphics/cairo_tools.h"
#include "graphics/shape_mask.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pawkeep {
namespace {

/// A parsed file is large, and is needed only while its rasters are made.
constexpr std::size_t kDocumentsKept = 24;

std::set<std::string> classesIn(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("there is no picture " + file.string());
    }
    std::set<std::string> classes;
    std::string before;
    std::string value;
    while (std::getline(stream, before, '"') && std::getline(stream, value, '"')) {
        if (before.ends_with("class=")) {
            std::istringstream words(value);
            for (std::string word; words >> word;) {
                classes.insert(word);
            }
        }
    }
    return classes;
}

} // namespace

/// What all the colourings of one picture share.
struct PictureLibrary::Outline {
    Rect bounds;
    std::optional<ShapeMask> mask;
};

class PictureLibrary::Picture : public Drawable {
public:
    Picture(PictureLibrary& library, DocumentKey document, std::string part, Outline& outline)
        : library_(library), document_(std::move(document)), part_(std::move(part)),
          outline_(outline) {}

    Rect bounds() const override { return outline_.bounds; }

    bool covers(Point point) const override {
        if (!outline_.mask) {
            outline_.mask.emplace(*this);
        }
        return outline_.mask->covers(point);
    }

private:
    // librsvg loses translucent and clipped groups when it draws mirrored or turned, so such a
    // picture is drawn upright first; a turned one at double size, which keeps it sharp.
    void paint(cairo_t* cairo) const override {
        cairo_matrix_t current;
        cairo_get_matrix(cairo, &current);
        const Matrix matrix{current.xx, current.yx, current.xy, current.yy};
        if (matrix.upright() && matrix.a > 0 && matrix.d > 0) {
            library_.document(document_)->paint(cairo, part_);
            return;
        }
        const double fineness = matrix.upright() ? 1 : 2;
        const Matrix upright =
            Matrix::scaling(matrix.stretchX() * fineness, matrix.stretchY() * fineness);
        const PixelRect area = upright.apply(bounds()).outerPixels();
        const Raster raster = rasterise(upright, area);
        cairo_scale(cairo, 1 / upright.a, 1 / upright.d);
        cairo_set_source_surface(cairo, surfaceOver(raster).get(), area.x, area.y);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint(cairo);
    }

    PictureLibrary& library_;
    DocumentKey document_;
    std::string part_;
    Outline& outline_;
};

PictureLibrary::PictureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

PictureLibrary::~PictureLibrary() = default;

DrawablePtr PictureLibrary::picture(const std::string& name, const Palette& palette) {
    const std::size_t hash = name.find('#');
    const std::string file = name.substr(0, hash);
    const Palette used = usedEntries(file, palette);
    DrawablePtr& kept = pictures_[{name, used}];
    if (!kept) {
        const std::string part = hash == std::string::npos ? "" : name.substr(hash + 1);
        const DocumentKey key{file, used, !part.empty()};
        std::unique_ptr<Outline>& outline = outlines_[name];
        if (!outline) {
            outline = std::make_unique<Outline>(Outline{document(key)->bounds(part)});
        }
        kept = std::make_shared<Picture>(*this, key, part, *outline);
    }
    return kept;
}

// A picture that a palette does not touch is then one picture, with one raster, under all of them.
Palette PictureLibrary::usedEntries(const std::string& file, const Palette& palette) {
    auto known = classesByFile_.find(file);
    if (known == classesByFile_.end()) {
        known = classesByFile_.emplace(file, classesIn(folder_ / file)).first;
    }
    const std::set<std::string>& classes = known->second;
    Palette used;
    for (const auto& [name, color] : palette) {
        if (classes.contains(name) || classes.contains(name + "-line") ||
            classes.contains(name + "-stop")) {
            used.emplace(name, color);
        }
    }
    return used;
}

std::shared_ptr<const SvgDocument> PictureLibrary::document(const DocumentKey& key) {
    std::unique_lock lock(documentsLock_);
    const auto found =
        std::ranges::find_if(documents_, [&](const auto& entry) { return entry.first == key; });
    if (found != documents_.end()) {
        documents_.splice(documents_.begin(), documents_, found);
        return found->second;
    }
    lock.unlock();
    const auto& [file, palette, isPart] = key;
    auto parsed = std::make_shared<const SvgDocument>(folder_ / file, palette, isPart);
    lock.lock();
    documents_.emplace_front(key, parsed);
    if (documents_.size() > kDocumentsKept) {
        documents_.pop_back();
    }
    return parsed;
}

} // namespace pawkeep
