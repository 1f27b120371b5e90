#pragma once

#include "runtime/display/display_object.h"
#include "runtime/render/foresight.h"
#include "runtime/render/shapes_ahead.h"

namespace pawkeep {

/// Flattens the display list into what is to be drawn. It remembers enough of the last frame to
/// know what is in motion, and to reuse masked and filtered groups.
class DrawListBuilder {
public:
    DrawListBuilder(int width, int height);

    /// With `sharp`, what is in motion is rasterised exactly too.
    DrawList build(const DisplayObject& stage, std::int64_t frame, bool sharp);

    RasterCache& cache() { return cache_; }

private:
    /// How an object was turned and scaled when it was last seen, and from which frame it rests.
    struct Motion {
        Matrix shape;
        std::int64_t restsFrom = 0;
        std::uint64_t lastBuild = 0;
    };
    using Groups = std::unordered_map<std::uint64_t, std::shared_ptr<const Sheet>>;

    void add(const DisplayObject& object, DrawState state, DrawList& list);
    void addContent(const DisplayObject& object, const DrawState& state, DrawList& list);
    void addGroup(const DisplayObject& object, const DisplayObject* mask, const DrawState& state,
                  DrawList& list);
    std::shared_ptr<const Sheet> compose(const DrawList& content, const DrawList* mask,
                                         const std::vector<Filter>& filters, const PixelRect& area);
    bool atRest(const DisplayObject& object, const Matrix& matrix);

    PixelRect screen_;
    Matrix toScreen_;
    RasterCache cache_;
    ItemMaker maker_;
    Foresight foresight_{maker_};
    ShapesAhead shapes_;
    /// The clips of the frame being built, to look ahead of when it is.
    std::vector<std::pair<const MovieClip*, DrawState>> clips_;
    std::unordered_map<const DisplayObject*, Motion> motions_;
    Groups groups_;
    Groups lastGroups_;
    std::uint64_t builds_ = 0;
    std::int64_t frame_ = 0;
    bool sharp_ = false;
};

} // namespace pawkeep
