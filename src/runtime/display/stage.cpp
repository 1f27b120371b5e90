#include "runtime/display/stage.h"

#include "runtime/display/movie_clip.h"

namespace pawkeep {
namespace {

// Only where a clip moves: most of a screen stands on the frame it shows.
void collectMoving(Sprite& sprite, std::vector<Handle<MovieClip>>& moving) {
    if (sprite.movingInside() == 0) {
        return;
    }
    if (MovieClip* clip = sprite.asClip(); clip != nullptr && clip->isMoving()) {
        moving.emplace_back(clip);
    }
    for (const Ref<DisplayObject>& child : sprite.children()) {
        if (Sprite* inner = child->asSprite()) {
            collectMoving(*inner, moving);
        }
    }
}

} // namespace

Stage::Stage() {
    setName("stage");
    announced_ = true;
}

void Stage::advancePlayheads() {
    // Found again only when a clip has started or stopped, or a branch with one has moved.
    if (movingFoundAt_ != Sprite::movingChanges()) {
        moving_.clear();
        moving_.reserve(movingInside());
        collectMoving(*this, moving_);
        movingFoundAt_ = Sprite::movingChanges();
    }
    // By index: what the clips run may not change the list, but must not break the walk if it did.
    for (std::size_t index = 0; index < moving_.size(); ++index) {
        if (MovieClip* clip = moving_[index].get(); clip != nullptr && clip->announced_) {
            clip->advance();
        }
    }
}

void Stage::addFrameListener(DisplayObject& object) {
    object.hearsFrames_ = true;
    frameListeners_.emplace_back(object);
}

void Stage::dispatchEnterFrame() {
    std::erase_if(frameListeners_, [](const Handle<DisplayObject>& object) {
        if (object) {
            object->hearsFrames_ = object->hasEventListener(Event::ENTER_FRAME);
        }
        return !object || !object->hearsFrames_;
    });
    // Listeners may add others, which wait for the next frame.
    const std::size_t count = frameListeners_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (DisplayObject* object = frameListeners_[index].get()) {
            object->dispatchEvent(Event::ENTER_FRAME);
        }
    }
}

} // namespace pawkeep
