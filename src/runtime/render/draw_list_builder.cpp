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

DrawListBuilder::DrawListBuilder(int width, int height)
    : screen_{0, 0, width, height},
      toScreen_(Matrix::scaling(1.0 * width / Stage::kWidth, 1.0 * height / Stage::kHeight)),
      cache_(kCachedScreens * width * height * sizeof(std::uint32_t)),
      maker_(cache_, {toScreen_.a, toScreen_.d}) {}

DrawList DrawListBuilder::build(const DisplayObject& stage, std::int64_t frame, bool sharp) {
    begin(frame, sharp);
    held_.reset();
    stage_ = &stage;
    sources_.clear();
    DrawList list;
    building_ = &list;
    add(stage, {toScreen_, screen_}, list);
    building_ = nullptr;
    finish();
    return list;
}

bool DrawListBuilder::holdUnder(const DrawList& list, std::size_t index) {
    held_.reset();
    if (list.size() != sources_.size() || index >= list.size() ||
        sources_[index]->drawable() == nullptr || sources_[index] == stage_) {
        return false;
    }
    Held held;
    const DisplayObject* object = sources_[index];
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
    DrawList own;
    if (states) {
        add(*path.back(), states->back(), own);
    }
    if (own.size() != 1 || own.front().fingerprint != held_->fingerprint) {
        held_.reset();
        finish();
        return std::nullopt;
    }
    // Whatever is drawn after the held object, the nearest first, as a whole build would.
    DrawList list;
    for (std::size_t level = path.size() - 1; level-- > 0;) {
        const Sprite& holder = *path[level]->asSprite();
        const auto& children = holder.children();
        const auto after = children.begin() + holder.getChildIndex(*path[level + 1]) + 1;
        for (auto child = after; child != children.end(); ++child) {
            add(**child, (*states)[level], list);
        }
    }
    finish();
    return list;
}

void DrawListBuilder::noteSource(const DisplayObject& object, const DrawList& list) {
    if (&list == building_) {
        sources_.push_back(&object);
    }
}

std::optional<std::vector<DrawState>>
DrawListBuilder::heldStates(const std::vector<std::shared_ptr<const DisplayObject>>& path) {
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
            clips_.emplace_back(clip, state);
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
    cache_.collectFinished();
}

void DrawListBuilder::finish() {
    cache_.fillOrders();
    // Only once the frame's own rasters are made, so that what is ahead never delays them.
    for (const auto& [clip, state] : std::exchange(clips_, {})) {
        settled_ = foresight_.look(*clip, state) && settled_;
    }
    settled_ = settled_ && !cache_.busy();
    // Counted at the end: looking ahead poses probes of its own, which the stage never holds.
    changesBuilt_ = DisplayObject::drawnChanges();
    lastGroups_.clear();
    std::erase_if(motions_,
                  [this](const auto& entry) { return entry.second.lastBuild != builds_; });
}

bool DrawListBuilder::wouldRepeat(bool sharp) const {
    return builds_ > 0 && settled_ && sharp == sharp_ &&
           DisplayObject::drawnChanges() == changesBuilt_;
}

void DrawListBuilder::add(const DisplayObject& object, DrawState state, DrawList& list) {
    state.alpha *= std::clamp(object.alpha(), 0.0, 1.0);
    if (!object.visible() || object.isMask() || state.alpha < kFaintest) {
        return;
    }
    state.matrix = state.matrix * object.matrix();
    state.tint = state.tint * object.tint();
    if (const auto* clip = dynamic_cast<const MovieClip*>(&object); clip != nullptr && !sharp_) {
        clips_.emplace_back(clip, state);
    }
    const DisplayObject* mask = object.mask();
    if (mask != nullptr) {
        const Rect window = mask->boundsUnder(toScreen_ * mask->stageMatrix());
        state.clip = state.clip.intersection(window.nearestPixels());
        mask = isPlainBox(*mask) ? nullptr : mask;
    }
    if (mask != nullptr || !object.filters().empty()) {
        addGroup(object, mask, state, list);
    } else {
        addContent(object, state, list);
    }
}

void DrawListBuilder::addContent(const DisplayObject& object, const DrawState& state,
                                 DrawList& list) {
    if (const Sprite* sprite = object.asSprite()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            add(*child, state, list);
        }
    } else if (const DrawablePtr& drawable = object.drawable()) {
        shapes_.order(drawable);
        const bool resting = atRest(object, state.matrix);
        const Wanted wanted = sharp_    ? Wanted::ownNow
                              : resting ? Wanted::ownSoon
                                        : Wanted::resampled;
        std::optional<DrawItem> item = maker_.make(drawable, state, wanted);
        // A resampled picture is drawn from its own raster once it rests and that is made.
        settled_ = settled_ && !(item && item->resampled);
        if (item && !item->area.empty()) {
            noteSource(object, list);
            list.push_back(std::move(*item));
        }
    }
}

void DrawListBuilder::addGroup(const DisplayObject& object, const DisplayObject* mask,
                               const DrawState& state, DrawList& list) {
    Fingerprint fingerprint;
    std::vector<Filter> filters;
    int reach = 0;
    for (const Filter& filter : object.filters()) {
        const Filter& f = filters.emplace_back(filter.scaled(toScreen_.a, toScreen_.d));
        reach = std::min(reach + f.reach(), screen_.height);
        fingerprint.add(f.color.toPixel(), f.blurX, f.blurY, f.strength, f.quality, f.offset.x,
                        f.offset.y, f.inner, f.knockout);
    }
    DrawList content;
    addContent(object, {state.matrix, grown(state.clip, reach), state.tint}, content);
    PixelRect area = grown(areaOf(content, fingerprint), reach);
    DrawList maskItems;
    if (mask != nullptr) {
        addContent(*mask, {toScreen_ * mask->stageMatrix(), state.clip}, maskItems);
        area = area.intersection(areaOf(maskItems, fingerprint));
    }
    if (content.empty() || area.intersection(state.clip).empty()) {
        return;
    }
    const std::uint64_t key = fingerprint.add(area).value();
    const auto kept = lastGroups_.find(key);
    groups_[key] = kept != lastGroups_.end()
                       ? kept->second
                       : compose(content, mask != nullptr ? &maskItems : nullptr, filters, area);
    noteSource(object, list);
    list.push_back({.area = area.intersection(state.clip),
                    .sheet = groups_[key],
                    .matrix = Matrix::translation(area.x, area.y),
                    .alpha = state.alpha,
                    .fingerprint = fingerprint.add(state.alpha).add(state.clip).value()});
}

std::shared_ptr<const Sheet> DrawListBuilder::compose(const DrawList& content, const DrawList* mask,
                                                      const std::vector<Filter>& filters,
                                                      const PixelRect& area) {
    cache_.fillOrders();
    auto sheet = std::make_shared<Sheet>(Sheet{flattened(content, area)});
    for (const Filter& filter : filters) {
        applyFilter(sheet->pixels, filter);
    }
    if (mask != nullptr) {
        applyMask(sheet->pixels, flattened(*mask, area));
    }
    return sheet;
}

bool DrawListBuilder::atRest(const DisplayObject& object, const Matrix& matrix) {
    const Matrix shape{matrix.a, matrix.b, matrix.c, matrix.d};
    const auto [entry, isNew] = motions_.try_emplace(&object);
    Motion& motion = entry->second;
    if (isNew || motion.shape != shape) {
        // What appears at an angle is most often about to turn.
        motion = {shape, isNew && shape.upright() ? frame_ : frame_ + kFramesToRest};
    }
    motion.lastBuild = builds_;
    return frame_ >= motion.restsFrom;
}

} // namespace pawkeep
