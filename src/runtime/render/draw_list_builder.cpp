/*
 * Walks the display tree and turns it into a flat list of items, from bottom to top. On the way
 * down a DrawState gathers matrix, tint, alpha and clip, while a ChildrenWalk gives access to what
 * is remembered of the same objects. A whole build and one above a held object share the same
 * recursion, and both run between begin() and finish(): the first sets the last list's groups and
 * masks aside for reuse, the second fills raster orders, looks ahead and drops what was not used
 * again. settled_ starts true and is cleared by whatever still waits.
 */
#include "runtime/render/draw_list_builder.h"

#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

#include <algorithm>
#include <utility>

namespace pawkeep {
namespace {

constexpr std::size_t kCachedScreens = 10;
constexpr int kFramesToRest = 4;
constexpr double kFaintest = 0.5 / 255;
/// A sprite that has changed in this many lists in a row keeps no items until it rests.
constexpr int kChangedToKeepNoItems = 2;

PixelRect grown(const PixelRect& rect, int margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

PixelRect areaOf(const DrawList& items, Fingerprint& fingerprint) {
    PixelRect all;
    for (const DrawItem& item : items) {
        all = all.united(item.area);
        fingerprint.add(item.fingerprint);
    }
    return all;
}

/// A mask that is one upright rectangle only has to clip.
bool isPlainBox(const DisplayObject& mask) {
    if (const Sprite* sprite = mask.asSprite()) {
        return sprite->numChildren() == 1 && isPlainBox(sprite->getChildAt(0));
    }
    return mask.drawable() && mask.drawable()->solidColor() && mask.stageMatrix().upright();
}

Raster flattened(const DrawList& items, const PixelRect& area) {
    Raster raster(area.width, area.height);
    Canvas canvas(raster, area.x, area.y);
    drawItems(items, canvas, area, std::nullopt);
    return raster;
}

} // namespace

// The byte budget starts with a std::size_t so that the product is not computed in int; for 1920
// by 1080 it is 82,944,000. maker_ takes cache_ and toScreen_, which therefore have to be declared
// before it.
DrawListBuilder::DrawListBuilder(int width, int height)
    : screen_{0, 0, width, height},
      toScreen_(Matrix::scaling(1.0 * width / Stage::kWidth, 1.0 * height / Stage::kHeight)),
      cache_(kCachedScreens * width * height * sizeof(std::uint32_t)),
      maker_(cache_, {toScreen_.a, toScreen_.d}) {}

DrawList DrawListBuilder::build(const DisplayObject& stage, std::int64_t frame, bool sharp) {
    begin(frame, sharp);
    held_.reset();
    stage_ = &stage;
    BuiltItems out;
    {
        ChildrenWalk walk(*top_);
        add(stage, {toScreen_, screen_}, walk, out);
    }
    sources_ = std::move(out.sources);
    finish();
    return std::move(out.items);
}

bool DrawListBuilder::holdUnder(const DrawList& list, std::size_t index) {
    held_.reset();
    // sources_ holds plain pointers, so the objects of the last whole list must still exist here.
    // A source without a drawable is a sprite that was drawn as a group.
    if (list.size() != sources_.size() || index >= list.size() ||
        sources_[index]->drawable() == nullptr || sources_[index] == stage_) {
        return false;
    }
    Held held;
    const DisplayObject* object = sources_[index];
    // The climb has to end at the stage: an object since taken off it runs out of parents and is
    // refused. The path is then turned round to start with the stage.
    for (; object != nullptr && object != stage_; object = object->parent()) {
        held.path.push_back(object->weak_from_this());
    }
    if (object == nullptr) {
        return false;
    }
    held.path.push_back(object->weak_from_this());
    std::ranges::reverse(held.path);
    held.fingerprint = list[index].fingerprint;
    held_ = std::move(held);
    return true;
}

std::optional<DrawList> DrawListBuilder::buildAbove(std::int64_t frame) {
    std::vector<std::shared_ptr<const DisplayObject>> path;
    // Needs a hold. The locked pointers keep the whole path alive during the build, and a link
    // whose parent is no longer the one before it ends the hold.
    for (const std::weak_ptr<const DisplayObject>& each : held_->path) {
        path.push_back(each.lock());
        if (path.back() == nullptr ||
            (path.size() > 1 && path.back()->parent() != path[path.size() - 2].get())) {
            held_.reset();
            return std::nullopt;
        }
    }
    begin(frame, false);
    const std::optional<std::vector<DrawState>> states = heldStates(path);
    // What each holder of the held object added is kept only for what is built now, and is
    // not to be reused: what lies under the held object is not in it.
    const std::size_t holders = path.size() - 1;
    std::vector<std::unique_ptr<SubtreeItems>> kept;
    std::vector<ChildrenWalk> walks;
    // Reserved in full, so that no walk is moved while others are added. For stage, A and held B
    // there are three: over top_, over what the stage added and over what A added.
    walks.reserve(holders + 1);
    walks.emplace_back(*top_);
    for (std::size_t level = 0; level < holders; ++level) {
        kept.push_back(walks.back().takeInner(*path[level]));
        if (!kept.back()) {
            kept.back() = std::make_unique<SubtreeItems>();
        }
        kept.back()->reusable = false;
        kept.back()->keepNoItems();
        walks.emplace_back(*kept.back());
    }
    // Built just to be compared: a single item with the old fingerprint shows that the held object
    // still draws the same pixels. Without states it stays empty and the hold ends, yet finish()
    // still runs to complete what begin() started.
    BuiltItems own;
    if (states) {
        add(*path.back(), states->back(), walks.back(), own);
    }
    const bool same = own.items.size() == 1 && own.items.front().fingerprint == held_->fingerprint;
    // Whatever is drawn after the held object, the nearest first, as a whole build would.
    BuiltItems above;
    // With stage, A and held B, level 1 adds A's children after B, then level 0 the stage's
    // children after A.
    for (std::size_t level = holders; same && level-- > 0;) {
        const Sprite& holder = *path[level]->asSprite();
        const auto& children = holder.children();
        const auto after = children.begin() + holder.getChildIndex(*path[level + 1]) + 1;
        for (auto child = after; child != children.end(); ++child) {
            add(**child, (*states)[level], walks[level + 1], above);
        }
    }
    for (std::size_t level = holders; level-- > 0;) {
        walks[level].keepInner(*path[level], std::move(kept[level]));
    }
    walks.clear();
    finish();
    if (!same) {
        held_.reset();
        return std::nullopt;
    }
    return std::move(above.items);
}

std::optional<std::vector<DrawState>>
DrawListBuilder::heldStates(const std::vector<std::shared_ptr<const DisplayObject>>& path) {
    // Repeats what add and addMasked do to the state on the way down. Should they drift apart, the
    // held object would come out with another fingerprint and the hold would be lost at once.
    std::vector<DrawState> states;
    DrawState state{toScreen_, screen_};
    for (std::size_t level = 0; level + 1 < path.size(); ++level) {
        const DisplayObject& object = *path[level];
        state.alpha *= std::clamp(object.alpha(), 0.0, 1.0);
        // Drawn as a group, what is held would be drawn within it.
        const DisplayObject* mask = object.mask();
        if (!object.visible() || object.isMask() || state.alpha < kFaintest ||
            !object.filters().empty() || (mask != nullptr && !isPlainBox(*mask))) {
            return std::nullopt;
        }
        state.matrix = state.matrix * object.matrix();
        state.tint = state.tint * object.tint();
        if (const auto* clip = dynamic_cast<const MovieClip*>(&object)) {
            clips_.push_back({clip, state, nullptr});
        }
        if (mask != nullptr) {
            state.clip = state.clip.intersection(
                mask->boundsUnder(toScreen_ * mask->stageMatrix()).nearestPixels());
        }
        states.push_back(state);
    }
    return states;
}

void DrawListBuilder::begin(std::int64_t frame, bool sharp) {
    ++builds_;
    shapes_.startOrdered();
    frame_ = frame;
    sharp_ = sharp;
    settled_ = true;
    lastGroups_ = std::exchange(groups_, {});
    lastMasks_ = std::exchange(masks_, {});
    cache_.collectFinished();
}

void DrawListBuilder::finish() {
    cache_.fillOrders();
    // Only once the frame's own rasters are made, so that what is ahead never delays them.
    for (const Clip& each : std::exchange(clips_, {})) {
        const bool ordered = foresight_.look(*each.clip, each.state);
        // What holds it is built again, and it looked at again, in the next list.
        if (!ordered && each.items != nullptr) {
            each.items->spoil();
        }
        settled_ = ordered && settled_;
    }
    settled_ = settled_ && !cache_.busy();
    // Counted at the end: looking ahead poses probes of its own, which the stage never holds.
    changesBuilt_ = DisplayObject::drawnChanges();
    lastGroups_.clear();
    lastMasks_.clear();
}

bool DrawListBuilder::wouldRepeat(bool sharp) const {
    return builds_ > 0 && settled_ && sharp == sharp_ &&
           DisplayObject::drawnChanges() == changesBuilt_;
}

void DrawListBuilder::add(const DisplayObject& object, DrawState state, ChildrenWalk& walk,
                          BuiltItems& out) {
    // The state as the holder gave it, before this object's own part, lets addSprite see whether
    // anything above the sprite has moved, faded or been clipped otherwise.
    const DrawState given = state;
    state.alpha *= std::clamp(object.alpha(), 0.0, 1.0);
    // Alphas multiply on the way down, so 0.05 within 0.03 makes 0.0015, below kFaintest, and the
    // whole branch is skipped.
    if (!object.visible() || object.isMask() || state.alpha < kFaintest) {
        return;
    }
    state.matrix = state.matrix * object.matrix();
    state.tint = state.tint * object.tint();
    if (const Sprite* sprite = object.asSprite()) {
        addSprite(*sprite, given, state, walk, out);
    } else {
        addMasked(object, state, walk, out);
    }
}

void DrawListBuilder::addMasked(const DisplayObject& object, DrawState state, ChildrenWalk& walk,
                                BuiltItems& out) {
    const DisplayObject* mask = object.mask();
    if (mask != nullptr) {
        // The mask may stand anywhere: what holds the object is looked at in every list.
        walk.now().spoil();
        const Rect window = mask->boundsUnder(toScreen_ * mask->stageMatrix());
        state.clip = state.clip.intersection(window.nearestPixels());
        mask = isPlainBox(*mask) ? nullptr : mask;
    }
    if (mask != nullptr || !object.filters().empty()) {
        addGroup(object, mask, state, walk, out);
    } else {
        addContent(object, state, walk, out);
    }
}

void DrawListBuilder::addSprite(const Sprite& sprite, const DrawState& given,
                                const DrawState& state, ChildrenWalk& walk, BuiltItems& out) {
    std::unique_ptr<SubtreeItems> items = walk.takeInner(sprite);
    const bool changed = !items || items->changes != sprite.changesInside();
    if (!changed && items->reusable && items->hasItems && items->sharp == sharp_ &&
        items->state == given) {
        // Skips the whole subtree, with its clips, its shape orders and its effect on settled_. So
        // whatever in it still waits for time to pass must have spoiled these items when they were
        // built.
        out.items.insert(out.items.end(), items->items.begin(), items->items.end());
        out.sources.insert(out.sources.end(), items->sources.begin(), items->sources.end());
        walk.keepInner(sprite, std::move(items));
        return;
    }
    if (!items) {
        items = std::make_unique<SubtreeItems>();
    }
    // A sprite that changes in lists 5 and 6 after resting in 4 reaches 2 and keeps no items;
    // unchanged in 7, it is walked once more and its items are kept, and from 8 on they can be
    // copied.
    items->changedInARow = changed ? items->changedInARow + 1 : 0;
    items->changes = sprite.changesInside();
    items->state = given;
    items->sharp = sharp_;
    // Set before the walk, because what is met on the way may spoil the items and that has to
    // last.
    items->reusable = true;
    if (const auto* clip = dynamic_cast<const MovieClip*>(&sprite); clip != nullptr && !sharp_) {
        // The pointer stays good when items is moved into the walk below, since moving a
        // unique_ptr leaves its object where it is; finish() may still spoil it.
        clips_.push_back({clip, state, items.get()});
    }
    const std::size_t first = out.items.size();
    {
        ChildrenWalk inner(*items);
        addMasked(sprite, state, inner, out);
    }
    if (items->changedInARow < kChangedToKeepNoItems) {
        items->hasItems = true;
        items->items.assign(out.items.begin() + static_cast<std::ptrdiff_t>(first),
                            out.items.end());
        items->sources.assign(out.sources.begin() + static_cast<std::ptrdiff_t>(first),
                              out.sources.end());
    } else {
        items->keepNoItems();
    }
    walk.keepInner(sprite, std::move(items));
}

void DrawListBuilder::addContent(const DisplayObject& object, const DrawState& state,
                                 ChildrenWalk& walk, BuiltItems& out) {
    if (const Sprite* sprite = object.asSprite()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            add(*child, state, walk, out);
        }
    } else if (const DrawablePtr& drawable = object.drawable()) {
        shapes_.order(drawable);
        // Asked even when sharp_ leaves the answer unused, since atRest also records the shape
        // that later lists compare with.
        const bool resting = atRest(object, state.matrix, walk);
        const Wanted wanted = sharp_    ? Wanted::ownNow
                              : resting ? Wanted::ownSoon
                                        : Wanted::resampled;
        std::optional<DrawItem> item = maker_.make(drawable, state, wanted);
        // A resampled picture is drawn from its own raster once it rests and that is made.
        if (item && item->resampled) {
            settled_ = false;
            walk.now().spoil();
        }
        if (item && !item->area.empty()) {
            out.items.push_back(std::move(*item));
            out.sources.push_back(&object);
        }
    }
}

void DrawListBuilder::addGroup(const DisplayObject& object, const DisplayObject* mask,
                               const DrawState& state, ChildrenWalk& walk, BuiltItems& out) {
    Fingerprint fingerprint;
    std::vector<Filter> filters;
    int reach = 0;
    for (const Filter& filter : object.filters()) {
        const Filter& f = filters.emplace_back(filter.scaled(toScreen_.a, toScreen_.d));
        // Filters work on one another's result, so their reaches add up: 6 and 4 make 10.
        reach = std::min(reach + f.reach(), screen_.height);
        fingerprint.add(f.color.toPixel(), f.blurX, f.blurY, f.strength, f.quality, f.offset.x,
                        f.offset.y, f.inner, f.knockout);
    }
    BuiltItems content;
    // The clip grows by the reach, as pixels outside it can spread into view. Alpha is left out
    // and applied once to the finished sheet, so overlapping children do not show through one
    // another and a fading group keeps its sheet.
    addContent(object, {state.matrix, grown(state.clip, reach), state.tint}, walk, content);
    PixelRect area = grown(areaOf(content.items, fingerprint), reach);
    BuiltItems maskItems;
    if (mask != nullptr) {
        // Users of the same mask in one list share this entry. A group inside the mask may add to
        // masks_ meanwhile, but references to elements of an unordered_map survive that.
        auto& now = masks_[mask];
        if (!now) {
            const auto last = lastMasks_.find(mask);
            now = last != lastMasks_.end() ? std::move(last->second)
                                           : std::make_unique<SubtreeItems>();
        }
        ChildrenWalk maskWalk(*now);
        addContent(*mask, {toScreen_ * mask->stageMatrix(), state.clip}, maskWalk, maskItems);
        area = area.intersection(areaOf(maskItems.items, fingerprint));
    }
    if (content.items.empty() || area.intersection(state.clip).empty()) {
        return;
    }
    // Taken before alpha is added to the fingerprint below, so that a group that just fades finds
    // its sheet again.
    const std::uint64_t key = fingerprint.add(area).value();
    const auto kept = lastGroups_.find(key);
    groups_[key] =
        kept != lastGroups_.end()
            ? kept->second
            : compose(content.items, mask != nullptr ? &maskItems.items : nullptr, filters, area);
    out.items.push_back({.area = area.intersection(state.clip),
                         .sheet = groups_[key],
                         .matrix = Matrix::translation(area.x, area.y),
                         .alpha = state.alpha,
                         .fingerprint = fingerprint.add(state.alpha).add(state.clip).value()});
    out.sources.push_back(&object);
}

std::shared_ptr<const Sheet> DrawListBuilder::compose(const DrawList& content, const DrawList* mask,
                                                      const std::vector<Filter>& filters,
                                                      const PixelRect& area) {
    // Sheets in content may so far be merely ordered, and flattening reads their pixels.
    cache_.fillOrders();
    auto sheet = std::make_shared<Sheet>(Sheet{flattened(content, area)});
    for (const Filter& filter : filters) {
        applyFilter(sheet->pixels, filter);
    }
    // The mask comes last, so it also cuts what the filters spread beyond the content.
    if (mask != nullptr) {
        applyMask(sheet->pixels, flattened(*mask, area));
    }
    return sheet;
}

bool DrawListBuilder::atRest(const DisplayObject& object, const Matrix& matrix,
                             ChildrenWalk& walk) {
    // Without the shift, as sliding alone needs no new raster and does not count as motion.
    const Matrix shape{matrix.a, matrix.b, matrix.c, matrix.d};
    const auto [motion, isNew] = walk.motion(object);
    // motion refers to the walk's record, so this writes it. A shape last changed in frame 100 is
    // at rest from frame 104; a new upright one is at once.
    if (isNew || motion.shape != shape) {
        // What appears at an angle is most often about to turn.
        motion = {shape, isNew && shape.upright() ? frame_ : frame_ + kFramesToRest};
    }
    return frame_ >= motion.restsFrom;
}

} // namespace pawkeep
