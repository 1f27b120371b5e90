/*
 * Lays a clip over the whole stage and keeps pointer and key input from the game while it is open.
 * open() and close() both go through remove(), which drops the listeners along with the clip. With
 * Focus::taken, open() deactivates the runtime and close() activates it again.
 */
#include "standin/foreground_screen.h"

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

#include <limits>
#include <utility>

namespace pawkeep::standin {

ForegroundScreen::~ForegroundScreen() {
    remove();
}

MovieClip& ForegroundScreen::open(std::string_view symbolName) {
    remove();
    if (focus_ == Focus::taken) {
        runtime().deactivate();
    }
    const Ref<MovieClip> clip = makeClip(symbolName);
    clip->setName("standin");
    // An unseen sheet as large as the stage, below the clip's other children, so that a tap beside
    // them still lands on this screen.
    const Ref<Shape> blocker = make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color{});
    blocker->setAlpha(0);
    clip->addChildAt(blocker, 0);
    clip_ = runtime().stage().addChild(clip);

    // The game goes on underneath, and may add to the stage or listen on it.
    clip->addEventListener(Event::ENTER_FRAME, this,
                           [this] { runtime().stage().addChild(*clip_); });
    // Stopped at the clip, so its own children have already had the event.
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                             MouseEvent::CLICK}) {
        clip->addEventListener(type, this, [](Event& event) { event.stopPropagation(); });
    }
    const auto swallow = [](Event& key) {
        key.preventDefault();
        key.stopImmediatePropagation();
    };
    // The highest priority lets swallow run before listeners of lower priority, which then never
    // get the key.
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, this, swallow,
                               {.priority = std::numeric_limits<int>::max()});
    return *clip;
}

void ForegroundScreen::close() {
    if (clip_) {
        remove();
        if (focus_ == Focus::taken) {
            runtime().activate();
        }
    }
}

void ForegroundScreen::closeOnTap(std::string_view button, Callback then) {
    // Call this after open(), as the button is looked up in the open clip.
    clip_->child(button).addEventListener(MouseEvent::CLICK, this,
                                          [this, then = std::move(then)](Event& click) {
                                              click.stopPropagation();
                                              // Closing first means that the callback finds this
                                              // screen gone and may open another.
                                              close();
                                              then();
                                          });
}

void ForegroundScreen::remove() {
    disown();
    if (MovieClip* clip = std::exchange(clip_, {}).get()) {
        clip->removeFromParent();
    }
}

} // namespace pawkeep::standin
