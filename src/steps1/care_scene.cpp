/*
 * Holds what the care routines have in common: frame scripts, sounds, delayed playing on, the
 * follower on the pointer, tips, and taking up a tool. Listeners and timers are grouped under
 * separate owners, so a routine can drop its own while the rest go on. From construction until
 * distory, a per-frame watch keeps the system pointer's visibility in step with the follower.
 */
#include "steps1/care_scene.h"
#include "steps1/care_helpers.h"
#include "steps1/tool.h"
#include "webgame/music_controller.h"
#include "webgame/shake_help.h"

#include "runtime/time/timer.h"

namespace pawkeep {

CareScene::CareScene(const ClipArt& art, RubStyle rubStyle, std::vector<std::string> sounds)
    : MovieClip(art), rubStyle_(rubStyle), sounds_(std::move(sounds)) {
    // Has an owner of its own, because routine_ is dropped whenever a routine ends and the watch
    // must outlast that.
    care::theStage().addEventListener(Event::ENTER_FRAME, &pointerWatch_,
                                      [this] { watchPointer(); });
}

namespace {

bool seenOnStage(const DisplayObject& object) {
    // One hidden or fully clear ancestor is enough to hide the object, so the whole chain is
    // walked.
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

} // namespace

void CareScene::watchPointer() {
    Pointer& pointer = runtime().pointer();
    const DisplayObject* held = pointer.dragged();
    // The dragged object is shared by the whole program, so it counts only if it lies within this
    // scene.
    const bool followed = held != nullptr && contains(*held) && seenOnStage(*held);
    // Hidden again each frame: a routine that ends shows the pointer while its follower may stay.
    if (followed) {
        pointer.hide(&pointerWatch_);
    } else if (!followed && pointerHidden_) {
        pointer.show();
    }
    pointerHidden_ = followed;
}

void CareScene::script(std::initializer_list<Script> scripts) {
    for (const auto& [frame, call] : scripts) {
        addFrameScript(frame, call);
    }
}

void CareScene::playOnce(const std::string& name) {
    MusicController::getInstance().play(name, 1);
}

void CareScene::playAfresh(const std::string& name) {
    MusicController::getInstance().playAfresh(name);
}

void CareScene::playOnAfter(double milliseconds) {
    // Kept by delays_, so a routine that drops routine_ does not cancel its own playing on.
    setTimeout(&delays_, milliseconds, [this] { play(); });
}

void CareScene::showNext() {
    if (parent() != nullptr) {
        if (DisplayObject* next = parent()->find<DisplayObject>("nextBtn")) {
            next->setVisible(true);
        }
    }
}

void CareScene::follow(DisplayObject& clip, bool swings) {
    makeTransparent(clip);
    care::hangOnPointer(clip);
    if (swings) {
        ShakeHelp::getInstance().setShakeData(clip);
    }
}

void CareScene::stopFollowing(DisplayObject& clip) {
    // stopDrag ends whatever drag is under way, so it is called only when this clip is the one
    // dragged.
    if (runtime().pointer().dragged() == &clip) {
        DisplayObject::stopDrag();
    }
}

void CareScene::updateBar(double value, double maximum, int scale) {
    Tool::on_scale_Change(find("loading"), value, maximum, scale);
}

void CareScene::distory() {
    stop();
    routine_.disown();
    carrying_.disown();
    delays_.disown();
    // The watch goes before the pointer is shown at the end, or it could hide it again on a later
    // frame.
    pointerWatch_.disown();
    pointerHidden_ = false;
    patches_.clear();
    ShakeHelp::getInstance().stop();
    DisplayObject::stopDrag();
    // Only the sounds named to the constructor are stopped; one left out of that list would play
    // on.
    for (const std::string& sound : sounds_) {
        MusicController::getInstance().stop(sound);
    }
    runtime().pointer().show();
}

void CareScene::setMC(std::string_view name) {
    if (MovieClip* picture = find(name)) {
        // Uses idc_, which the scene must have set by then.
        picture->gotoAndStop(idc_);
        makeTransparent(*picture);
    }
}

// `tip` and `tip2` take turns: with the item at rest `tip` shows, and while it is carried `tip2`
// does. The shadow, `aa_shadow` for an item `aa`, shows with `tip`.
void CareScene::setTipShadow(std::string_view objName, bool shown) {
    if (DisplayObject* tip = find<DisplayObject>("tip")) {
        tip->setVisible(shown);
    }
    if (DisplayObject* tip2 = find<DisplayObject>("tip2")) {
        tip2->setVisible(!shown);
    }
    if (DisplayObject* shadow = find<DisplayObject>(std::string(objName) + "_shadow")) {
        shadow->setVisible(shown);
    }
}

void CareScene::showTip(bool shown) {
    for (const std::string& name : tipArr) {
        if (DisplayObject* tip = find<DisplayObject>(name)) {
            tip->setVisible(shown);
        }
    }
}

// Taking up the tool.

void CareScene::onGoToTimeline(std::string_view btnName) {
    stop();
    MovieClip& tool = child(btnName);
    tool.setButtonMode(true);
    tool.addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this, &tool] {
        // Removed first, so further moves over the tool cannot start the timeline again at a later
        // stop.
        tool.removeEventListeners(&routine_);
        if (tool.totalFrames() > 1) {
            tool.gotoAndStop(2);
        }
        play();
    });
    // A follower already on this frame hangs from the pointer at once, before the tool is touched.
    if (MovieClip* gensui = follower()) {
        follow(*gensui, true);
    }
}

} // namespace pawkeep
