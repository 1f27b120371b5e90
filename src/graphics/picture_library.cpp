#include "graphics/picture_library.h"

#include "graphics/all_cores.h"
#include "graphics/shape_mask.h"
#include "graphics/svg_raster.h"

#include <mutex>
#include <optional>
#include <set>

namespace pawkeep {

/// What all the colourings of one picture share.
struct PictureLibrary::Drawing {
    Drawing(std::string svg, Rect bounds) : svg(std::move(svg)), bounds(bounds) {}

    std::string svg;
    Rect bounds;
    std::once_flag masking;
    std::optional<ShapeMask> mask;
};

class PictureLibrary::Picture : public Drawable {
public:
    Picture(std::shared_ptr<Drawing> drawing, Palette palette)
        : drawing_(std::move(drawing)), palette_(std::move(palette)) {}

    Rect bounds() const override { return drawing_->bounds; }

    bool covers(Point point) const override {
        prepareCover();
        return drawing_->mask->covers(point);
    }

    // A drawing that fails throws here, and is tried again at the next call.
    void prepareCover() const override {
        std::call_once(drawing_->masking, [this] { drawing_->mask.emplace(*this); });
    }

    // A filter sees only the pixels of its own piece, which would leave seams.
    Threading threading() const override {
        return drawing_->svg.find("<filter") == std::string::npos ? Threading::inPieces
                                                                  : Threading::whole;
    }

private:
    Raster draw(const Matrix& matrix, const PixelRect& area) const override {
        return rasteriseSvg(drawing_->svg, palette_, matrix, area);
    }

    std::shared_ptr<Drawing> drawing_;
    Palette palette_;
};

namespace {

/// The part of the file that a name gives after its '#', or the whole file.
std::string excerptOf(const SvgFile& file, const std::string& name) {
    const std::size_t hash = name.find('#');
    return file.excerpt(hash == std::string::npos ? "" : name.substr(hash + 1));
}

} // namespace

const SvgFile& PictureLibrary::fileOf(const std::string& name) {
    const std::string fileName = name.substr(0, name.find('#'));
    return files_.try_emplace(fileName, folder_ / fileName).first->second;
}

DrawablePtr PictureLibrary::picture(const std::string& name, const Palette& palette) {
    const SvgFile& file = fileOf(name);
    // A picture that a palette does not touch is one picture, with one raster, under all of them.
    const Palette used = file.usedEntries(palette);
    DrawablePtr& picture = pictures_[{name, used}];
    if (!picture) {
        std::shared_ptr<Drawing>& drawing = drawings_[name];
        if (!drawing) {
            const std::string svg = excerptOf(file, name);
            drawing = std::make_shared<Drawing>(svg, measureSvg(svg, used, file.viewBox()));
        }
        picture = std::make_shared<Picture>(drawing, used);
    }
    return picture;
}

void PictureLibrary::measureAll(const std::vector<std::pair<std::string, Palette>>& wanted) {
    struct Measure {
        std::string name;
        std::string svg;
        Palette used;
        Rect viewBox;
        std::optional<Rect> bounds;
    };
    std::vector<Measure> measures;
    std::set<std::string> named;
    for (const auto& [name, palette] : wanted) {
        if (drawings_.contains(name) || !named.insert(name).second) {
            continue;
        }
        try {
            const SvgFile& file = fileOf(name);
            measures.push_back(
                {name, excerptOf(file, name), file.usedEntries(palette), file.viewBox()});
        } catch (const std::runtime_error&) {
            // `picture` says what is wrong, where the picture is wanted.
        }
    }
    onAllCores(measures.size(), [&](std::size_t index) {
        Measure& measure = measures[index];
        try {
            measure.bounds = measureSvg(measure.svg, measure.used, measure.viewBox);
        } catch (const std::runtime_error&) {
        }
    });
    for (Measure& measure : measures) {
        if (measure.bounds) {
            drawings_[measure.name] =
                std::make_shared<Drawing>(std::move(measure.svg), *measure.bounds);
        }
    }
}

void PictureLibrary::forgetSources() {
    for (auto& [name, file] : files_) {
        file.forgetSource();
    }
}

DrawablePtr PictureLibrary::measuredPicture(const std::string& name, const Palette& palette) {
    return drawings_.contains(name) ? picture(name, palette) : nullptr;
}

} // namespace pawkeep
