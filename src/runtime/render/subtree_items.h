#pragma once

#include "runtime/display/display_object.h"
#include "runtime/render/item_maker.h"

#include <memory>
#include <utility>
#include <vector>

namespace pawkeep {

/// How a picture was turned and scaled when it was last drawn, and from which frame it rests.
struct Motion {
    Matrix shape;
    std::int64_t restsFrom = 0;
};

/// What a sprite added to the last list, and what is known of its children, so that a list in
/// which nothing in it has changed, and which draws it from the same state, takes its items as
/// they are. What is not drawn in a list is forgotten with it: it is new when it shows again.
struct SubtreeItems {
    /// The sprite's `changesInside` when these were made.
    std::uint64_t changes = 0;
    /// What the sprite was given by those around it.
    DrawState state;
    bool sharp = false;
    /// Nothing in it waits for time to pass (a resampled picture, pictures to be ordered ahead),
    /// and it draws nothing that depends on an object outside it (a mask).
    bool reusable = true;
    /// Lists in a row in which it had changed. One that changes in every list keeps no items:
    /// they would be copied for nothing.
    int changedInARow = 0;
    bool hasItems = false;
    DrawList items;
    /// The object that drew each item.
    std::vector<const DisplayObject*> sources;
    /// What holds it, to be told when it cannot be reused after all.
    SubtreeItems* outer = nullptr;
    std::vector<std::pair<const DisplayObject*, Motion>> motions;
    std::vector<std::pair<const DisplayObject*, std::unique_ptr<SubtreeItems>>> inner;
    /// The children's of the last list while this one is being built: the lists take turns, so
    /// a frame allocates nothing for them.
    std::vector<std::pair<const DisplayObject*, Motion>> lastMotions;
    std::vector<std::pair<const DisplayObject*, std::unique_ptr<SubtreeItems>>> lastInner;

    /// Neither it nor what holds it can be reused.
    void spoil();
    /// Lets go of its items, and of the pictures that they hold.
    void keepNoItems();
};

/// A list's items with the object that drew each.
struct BuiltItems {
    DrawList items;
    std::vector<const DisplayObject*> sources;
};

/// The children of one sprite as a list is built: what was kept of them last time, handed on to
/// what is kept now. Children come mostly in the order of the last list, so each is looked for
/// from where the last one was found. What is not handed on is forgotten when the walk ends.
class ChildrenWalk {
public:
    explicit ChildrenWalk(SubtreeItems& now);
    ~ChildrenWalk();
    ChildrenWalk(ChildrenWalk&&) = default;
    ChildrenWalk(const ChildrenWalk&) = delete;
    ChildrenWalk& operator=(const ChildrenWalk&) = delete;

    SubtreeItems& now() const { return now_; }

    /// The picture's motion in the last list, now kept for this one; a default one, and true,
    /// when it is new.
    std::pair<Motion&, bool> motion(const DisplayObject& picture);
    /// What the sprite added to the last list, taken out, or null.
    std::unique_ptr<SubtreeItems> takeInner(const DisplayObject& sprite);
    void keepInner(const DisplayObject& sprite, std::unique_ptr<SubtreeItems> items);

private:
    SubtreeItems& now_;
    std::size_t nextMotion_ = 0;
    std::size_t nextInner_ = 0;
};

} // namespace pawkeep
