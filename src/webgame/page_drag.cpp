/*
 * Turns a press on the page into scrolling. The press adds a move listener to the page and a
 * release listener to the stage; the release removes both, starts the fling and sets off the timer
 * for `settled_`.
 */
#include "webgame/page_drag.h"

#include "runtime/display/stage.h"
#include "runtime/time/timer.h"

namespace pawkeep {
namespace {

constexpr double kSettleMs = 100;

} // namespace

PageDrag::PageDrag(Callback moved, Callback settled)
    : moved_(std::move(moved)), settled_(std::move(settled)) {}

void PageDrag::setScroller(MovieClip& page) {
    page_ = page;
    page.setPosition(0, 0);
    page.addEventListener(MouseEvent::MOUSE_DOWN, this, &PageDrag::onTouchDown);
    scroller_.setContent(page);
}

void PageDrag::onTouchDown(MouseEvent& event) {
    if (Stage* stage = page_->stage()) {
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &PageDrag::onTouchUp);
        page_->addEventListener(MouseEvent::MOUSE_MOVE, this, &PageDrag::onTouchMove);
        scroller_.startScroll(event.stagePoint());
    }
}

void PageDrag::onTouchMove(MouseEvent& event) {
    moved_();
    scroller_.startScroll(event.stagePoint());
}

void PageDrag::onTouchUp(MouseEvent& event) {
    // The current target is the stage, so a release beside the page ends the drag too.
    event.currentTarget()->removeEventListeners(this);
    if (page_) {
        // Just the moves go: the press listener has to stay for the next drag.
        page_->removeEventListeners(MouseEvent::MOUSE_MOVE, this);
        scroller_.fling();
        setTimeout(this, kSettleMs, settled_);
    }
}

} // namespace pawkeep
