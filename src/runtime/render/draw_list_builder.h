#pragma once

#include "runtime/display/display_object.h"
#include "runtime/render/foresight.h"
#include "runtime/render/shapes_ahead.h"
#include "runtime/render/subtree_items.h"

namespace pawkeep {

/// Flattens the display list into what is to be drawn. It remembers enough of the last frame to
/// know what is in motion, to reuse masked and filtered groups, and to take the items of a sprite
/// in which nothing has changed as they were, without walking it.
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
    using Groups = std::unordered_map<std::uint64_t, std::shared_ptr<const Sheet>>;
    /// An object that stands for all that is drawn under it, from the stage down to it.
    struct Held {
        std::vector<std::weak_ptr<const DisplayObject>> path;
        std::uint64_t fingerprint = 0;
    };

    /// A clip of the frame being built, to look ahead of when it is, and what it added.
    struct Clip {
        const MovieClip* clip;
        DrawState state;
        SubtreeItems* items;
    };

    void begin(std::int64_t frame, bool sharp);
    void finish();
    /// The state each object of the held path gives its children, but for the last's.
    std::optional<std::vector<DrawState>>
    heldStates(const std::vector<std::shared_ptr<const DisplayObject>>& path);

    void add(const DisplayObject& object, DrawState state, ChildrenWalk& walk, BuiltItems& out);
    /// A sprite's items, as they were if nothing in it has changed.
    void addSprite(const Sprite& sprite, const DrawState& given, const DrawState& state,
                   ChildrenWalk& walk, BuiltItems& out);
    /// Clipped by its mask, and drawn as a group if it is filtered or shaped by the mask.
    void addMasked(const DisplayObject& object, DrawState state, ChildrenWalk& walk,
                   BuiltItems& out);
    void addContent(const DisplayObject& object, const DrawState& state, ChildrenWalk& walk,
                    BuiltItems& out);
    void addGroup(const DisplayObject& object, const DisplayObject* mask, const DrawState& state,
                  ChildrenWalk& walk, BuiltItems& out);
    std::shared_ptr<const Sheet> compose(const DrawList& content, const DrawList* mask,
                                         const std::vector<Filter>& filters, const PixelRect& area);
    bool atRest(const DisplayObject& object, const Matrix& matrix, ChildrenWalk& walk);

    PixelRect screen_;
    Matrix toScreen_;
    RasterCache cache_;
    ItemMaker maker_;
    Foresight foresight_{maker_};
    ShapesAhead shapes_;
    std::vector<Clip> clips_;
    /// Stands for what holds the stage: what the stage added to the last list is its one inner.
    std::unique_ptr<SubtreeItems> top_ = std::make_unique<SubtreeItems>();
    /// What the masks drew for their users in the last list and in this one.
    std::unordered_map<const DisplayObject*, std::unique_ptr<SubtreeItems>> masks_;
    std::unordered_map<const DisplayObject*, std::unique_ptr<SubtreeItems>> lastMasks_;
    Groups groups_;
    Groups lastGroups_;
    /// The object that drew each item of the last whole list.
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
