#include "standin/foreground_screen.h"

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

#include <utility>

namespace pawkeep::standin {

ForegroundScreen::~ForegroundScreen() {
    remove();
}

MovieClip& ForegroundScreen::open(std::string_view symbolName) {
    remove();
    runtime().deactivate();
    const Ref<MovieClip> clip = makeClip(symbolName);
    clip->setName("standin");
    const Ref<Shape> blocker = make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color{});
    blocker->setAlpha(0);
    clip->addChildAt(blocker, 0);
    clip_ = runtime().stage().addChild(clip);

    // The game goes on underneath, and may add to the stage or listen on it.
    clip->addEventListener(Event::ENTER_FRAME, this,
                           [this] { runtime().stage().addChild(*clip_); });
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                             MouseEvent::CLICK}) {
        clip->addEventListener(type, this, [](Event& event) { event.stopPropagation(); });
    }
    return *clip;
}

void ForegroundScreen::close() {
    if (clip_) {
        remove();
        runtime().activate();
    }
}

void ForegroundScreen::remove() {
    disown();
    if (MovieClip* clip = std::exchange(clip_, {}).get()) {
        clip->removeFromParent();
    }
}

} // namespace pawkeep::standin
