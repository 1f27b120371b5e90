#include "graphics/picture_library.h"

#include "graphics/shape_mask.h"
#include "graphics/svg_raster.h"

#include <mutex>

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

DrawablePtr PictureLibrary::picture(const std::string& name, const Palette& palette) {
    const std::size_t hash = name.find('#');
    const std::string fileName = name.substr(0, hash);
    const SvgFile& file = files_.try_emplace(fileName, folder_ / fileName).first->second;
    // A picture that a palette does not touch is one picture, with one raster, under all of them.
    const Palette used = file.usedEntries(palette);
    DrawablePtr& picture = pictures_[{name, used}];
    if (!picture) {
        std::shared_ptr<Drawing>& drawing = drawings_[name];
        if (!drawing) {
            const std::string svg =
                file.excerpt(hash == std::string::npos ? "" : name.substr(hash + 1));
            drawing = std::make_shared<Drawing>(svg, measureSvg(svg, used, file.viewBox()));
        }
        picture = std::make_shared<Picture>(drawing, used);
    }
    return picture;
}

DrawablePtr PictureLibrary::measuredPicture(const std::string& name, const Palette& palette) {
    return drawings_.contains(name) ? picture(name, palette) : nullptr;
}

} // namespace pawkeep
