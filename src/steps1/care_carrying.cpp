/*
 * Carries an item on the pointer to a target, and either drops it there or puts it back.
 * onOneTargetDownUp arms the item, and taking it goes through ond2, which notes what is carried
 * and where it came from. A carry by moves ends in onMOve2 or letGoShort, a carry by press in
 * onHitFunction or onu2. item_ marks the item in the air, and carrying_ holds the stage listeners
 * of that time.
 */
#include "steps1/care_helpers.h"
#include "steps1/care_scene.h"
#include "steps1/tool.h"
#include "webgame/instance_number.h"

namespace pawkeep {
namespace {

/// How far a finger may wander between press and release for a tap.
constexpr double kTapSlop = 12;

} // namespace

void CareScene::onOneTargetDownUp(std::string_view name, Carry carry, std::string_view gensuiName,
                                  std::string_view hit, Callback done) {
    const std::string target(hit.empty() ? "hit" : hit);
    joinChildren(child<DisplayObject>(target));
    stop();
    if (!gensuiName.empty()) {
        if (DisplayObject* art = find<DisplayObject>(gensuiName)) {
            makeTransparent(*art);
        }
    }
    MovieClip& item = child(name);
    const std::string tip = "t" + std::string(name);
    if (find<DisplayObject>(tip) != nullptr) {
        tipArr.push_back(tip);
    }
    joinChildren(item);
    item.setButtonMode(true);
    // Target and callback are kept under the item's name, so several items can be armed at once,
    // each with its own.
    hitnames_[item.name()] = target;
    carryDone_[item.name()] = std::move(done);
    const char* pickUp = carry == Carry::byMove ? MouseEvent::MOUSE_MOVE : MouseEvent::MOUSE_DOWN;
    item.addEventListener(pickUp, &routine_, [this, &item, carry] {
        if (carry == Carry::byMove) {
            takeByMove(item);
        } else if (!item_) {
            ond2(item);
            if (MovieClip* bucket = find("tong")) {
                bucket->gotoAndStop(2);
            }
            // These belong to carrying_, not routine_, so ending one carry leaves the pick-up
            // listeners of the other items in place.
            care::theStage().addEventListener(MouseEvent::MOUSE_UP, &carrying_, [this] { onu2(); });
            care::theStage().addEventListener(Event::ENTER_FRAME, &carrying_,
                                              [this] { onHitFunction(); });
        }
    });
    setTipShadow(name, true);
}

void CareScene::takeByMove(MovieClip& item) {
    item.removeEventListeners(&routine_);
    ond2(item);
    // The target listens only from now on, so a move over it before the item is taken does
    // nothing.
    child<DisplayObject>(hitnames_[item.name()])
        .addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onMOve2(); });
    // Dragged by a finger, or by a mouse held down, it does not stay in the air where it is let go.
    // A tap on the way, as a mouse may give, lets nothing go.
    const Pointer& pointer = runtime().pointer();
    // A finger is already down when its move takes the item, so its press is counted from here.
    pressedAt_ = pointer.isDown() ? std::optional(pointer.position()) : std::nullopt;
    care::theStage().addEventListener(MouseEvent::MOUSE_DOWN, &carrying_,
                                      [this] { pressedAt_ = care::pointerAt(); });
    care::theStage().addEventListener(MouseEvent::MOUSE_UP, &carrying_, [this, &item] {
        // The exchange clears the press, so each release is measured against its own. Pressed at
        // (100, 100) and released at (105, 105), the pointer went about 7 and the item stays in
        // hand; released at (100, 120), it went 20, over the slop of 12, and the item goes back.
        const bool dragged =
            pressedAt_ && distance(*std::exchange(pressedAt_, {}), care::pointerAt()) > kTapSlop;
        if (dragged) {
            letGoShort(item);
        }
    });
}

void CareScene::letGoShort(MovieClip& item) {
    carrying_.disown();
    child<DisplayObject>(hitnames_[item.name()]).removeEventListeners(&routine_);
    setTipShadow(item.name(), true);
    // Comes before item_ is cleared, because putBack compares the carried art with it.
    putBack();
    item.setVisible(true);
    item_ = nullptr;
    showTip(true);
    // takeByMove removed the pick-up listener, so it must be set again or the item could not be
    // taken a second time.
    item.addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this, &item] { takeByMove(item); });
}

void CareScene::ond2(MovieClip& item) {
    item_ = item;
    const std::string& name = item.name();
    const int number = numberAfter(name, 1);
    setTipShadow(name, false);
    // A number above 0 from the item's name picks separate art, such as gensui3 for 3. Without a
    // number or such a child, the item itself is carried.
    DisplayObject* art =
        number > 0 ? find<DisplayObject>("gensui" + std::to_string(number)) : nullptr;
    if (art == nullptr) {
        art = &item;
        makeTransparent(item);
        item.stop();
    } else {
        // The carried art stands for the item, which is not to be seen twice.
        item.setVisible(false);
    }
    carried_ = *art;
    // Place and depth are noted before addChild and the drag change them; putBack needs both.
    carriedAt_ = art->position();
    carriedDepth_ = getChildIndex(*art);
    addChild(*art);
    care::hangOnPointer(*art);
    showTip(false);
}

void CareScene::onMOve2() {
    carrying_.disown();
    // The name is copied first, as it is still the key to the target and the callback after item_
    // is cleared.
    const std::string name = item_ ? item_->name() : std::string();
    child<DisplayObject>(hitnames_[name]).removeEventListeners(&routine_);
    if (carried_) {
        stopFollowing(*carried_);
        carried_->setVisible(false);
    }
    item_ = nullptr;
    // Called through a copy, so the callback may arm the same name again and replace the map's
    // entry while it runs.
    if (Callback done = carryDone_[name]) {
        done();
    } else {
        gotoAndPlay(currentFrame() + 1);
    }
}

void CareScene::putBack() {
    stopFollowing(*carried_);
    carried_->setPosition(carriedAt_);
    // Only an item that was carried itself needs its depth and its pointer input back; separate
    // art is just moved home.
    if (carried_.get() == item_.get()) {
        setChildIndex(*item_, carriedDepth_);
        item_->setMouseEnabled(true);
    }
}

void CareScene::onHitFunction() {
    if (!item_ || !carried_) {
        return;
    }
    DisplayObject& target = child<DisplayObject>(hitnames_[item_->name()]);
    if (!target.hitTestPoint(care::pointerAt(), true)) {
        return;
    }
    MovieClip& item = *item_;
    target.setAlpha(1);
    setTipShadow(item.name(), true);
    carrying_.disown();
    item.removeEventListeners(&routine_);
    // putBack leaves visibility alone, so the dropped item stays hidden while its target is shown
    // at full alpha.
    item.setVisible(false);
    putBack();
    showTip(false);
    item_ = nullptr;
    if (Callback done = carryDone_[item.name()]) {
        done();
    } else {
        gotoAndPlay(currentFrame() + 1);
    }
}

// The button came up short of the target. The item's press listener was never removed, so it can
// be taken again without arming it anew.
void CareScene::onu2() {
    carrying_.disown();
    if (item_ && carried_) {
        setTipShadow(item_->name(), true);
        putBack();
        item_->setVisible(true);
    }
    item_ = nullptr;
    if (MovieClip* bucket = find("tong")) {
        bucket->gotoAndStop(1);
    }
    showTip(true);
}

} // namespace pawkeep
