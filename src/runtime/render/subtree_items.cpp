/*
 * Carries what is known of a sprite's children from one list to the next. Starting a
 * `ChildrenWalk` swaps the kept entries into the `last` vectors and empties the current ones.
 * `motion` and `takeInner` pick from the old entries, `motion` and `keepInner` fill the new, and
 * the walk's destructor drops the rest.
 */
#include "runtime/render/subtree_items.h"

namespace pawkeep {
namespace {

/// From `next` to the end and then from the start, so that the usual order costs one look.
template <class Entries>
typename Entries::value_type* findFrom(Entries& entries, std::size_t& next,
                                       const DisplayObject& object) {
    // With 4 entries and `next` at 3 it looks at 3, 0, 1, 2. `next` may equal the size, which the
    // remainder wraps to 0.
    for (std::size_t tried = 0; tried < entries.size(); ++tried) {
        const std::size_t index = (next + tried) % entries.size();
        if (entries[index].first == &object) {
            next = index + 1;
            return &entries[index];
        }
    }
    return nullptr;
}

} // namespace

void SubtreeItems::spoil() {
    // Can stop at the first one already spoiled, since `keepInner` passes the mark outwards when
    // it attaches one.
    for (SubtreeItems* items = this; items != nullptr && items->reusable; items = items->outer) {
        items->reusable = false;
    }
}

ChildrenWalk::ChildrenWalk(SubtreeItems& now) : now_(now) {
    std::swap(now_.motions, now_.lastMotions);
    std::swap(now_.inner, now_.lastInner);
    now_.motions.clear();
    now_.inner.clear();
}

ChildrenWalk::~ChildrenWalk() {
    now_.lastMotions.clear();
    now_.lastInner.clear();
}

void SubtreeItems::keepNoItems() {
    hasItems = false;
    items.clear();
    sources.clear();
}

std::pair<Motion&, bool> ChildrenWalk::motion(const DisplayObject& picture) {
    Motion kept;
    bool isNew = true;
    if (auto* found = findFrom(now_.lastMotions, nextMotion_, picture)) {
        kept = found->second;
        // A mask drawn by two users is one picture, and found once.
        found->first = nullptr;
        isNew = false;
    }
    // The reference holds only until the next call, whose `emplace_back` may move the entries.
    return {now_.motions.emplace_back(&picture, kept).second, isNew};
}

std::unique_ptr<SubtreeItems> ChildrenWalk::takeInner(const DisplayObject& sprite) {
    if (auto* found = findFrom(now_.lastInner, nextInner_, sprite)) {
        found->first = nullptr;
        return std::move(found->second);
    }
    return nullptr;
}

void ChildrenWalk::keepInner(const DisplayObject& sprite, std::unique_ptr<SubtreeItems> items) {
    items->outer = &now_;
    if (!items->reusable) {
        now_.spoil();
    }
    now_.inner.emplace_back(&sprite, std::move(items));
}

} // namespace pawkeep
