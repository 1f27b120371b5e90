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
    /// Whether a build now would give the last list again: nothing that is drawn has changed
    /// since, and nothing in it was waiting to be drawn otherwise (a picture coming to rest, a
    /// raster being made on another thread, pictures still to be ordered ahead).
    bool wouldRepeat(bool sharp) const;
    /// What a frame that is not built still owes: the shapes of the last one are started.
    void skip() { shapes_.startOrdered(); }

    /// From now on builds only what lies above the object that drew the last list's item at
    /// `index` (`list` being that list), which stands for all that lies under it. False, and
    /// nothing held, when that item is not one object's own drawing on the stage.
    bool holdUnder(const DrawList& list, std::size_t index);
    /// While one is held: what lies above it, or nothing once it draws otherwise than when it was
    /// held, or stands elsewhere, and the hold is let go.
    std::optional<DrawList> buildAbove(std::int64_t frame);
    bool holding() const { return held_.has_value(); }
    void letGo() { held_.reset(); }

    RasterCache& cache() { return cache_; }

private:
    /// How an object was turned and scaled when it was last seen, and from which frame it rests.
    struct Motion {
        Matrix shape;
        std::int64_t restsFrom = 0;
        std::uint64_t lastBuild = 0;
    };
    using Groups = std::unordered_map<std::uint64_t, std::shared_ptr<const Sheet>>;
    /// An object that stands for all that is drawn under it, from the stage down to it.
    struct Held {
        std::vector<std::weak_ptr<const DisplayObject>> path;
        std::uint64_t fingerprint = 0;
    };

    void begin(std::int64_t frame, bool sharp);
    void finish();
    /// Notes which object drew the item about to be added to a whole frame's list.
    void noteSource(const DisplayObject& object, const DrawList& list);
    /// The state each object of the held path gives its children, but for the last's.
    std::optional<std::vector<DrawState>>
    heldStates(const std::vector<std::shared_ptr<const DisplayObject>>& path);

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
    /// The list being built, and the object that drew each of its items.
    const DrawList* building_ = nullptr;
    std::vector<const DisplayObject*> sources_;
    const DisplayObject* stage_ = nullptr;
    std::optional<Held> held_;
    std::uint64_t builds_ = 0;
    std::int64_t frame_ = 0;
    bool sharp_ = false;
    /// The display list's count of changes when the last list was built.
    std::uint64_t changesBuilt_ = 0;
    /// Nothing in the last list waits for time to pass.
    bool settled_ = false;
};

} // namespace pawkeep
