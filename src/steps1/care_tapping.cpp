/*
 * Runs the tasks in which each target is hit once: the spots of a container, a row of lettered
 * targets, and two pests. A hit counts only while the tool is ready, then retires its target and
 * raises done_; at total_ the scene plays on after a delay. For spots and pests, ready means that
 * the tool stands on frame 1, while lv6 reads it from the tool's mouse input.
 */
#include "runtime/time/timer.h"
#include "steps1/art_clips.h"
#include "steps1/care_helpers.h"
#include "steps1/care_scene.h"
#include "steps1/tool.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kTapScale = 100;
constexpr double kTapPlayOnMs = 300;
constexpr double kSpotsPlayOnMs = 500;

} // namespace

// Tapping the spots of a container.

void CareScene::on245() {
    stop();
    done_ = 0;
    MovieClip& container = child("conter");
    container.setAlpha(1);
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    care::hangOnPointer(gensui);
    // Pets 3 and 4 have five spots, hita to hite; pets 1 and 2 have four, hita to hitd.
    const int spots = idc_ > 2 ? 5 : 4;
    total_ = spots;
    for (int spot = 0; spot < spots; ++spot) {
        const std::string name = std::string("hit") + static_cast<char>('a' + spot);
        MovieClip& target = container.child(name);
        target.setButtonMode(true);
        joinChildren(target);
        target.addEventListener(MouseEvent::MOUSE_DOWN, &routine_, [this, &target, &container] {
            MovieClip* tool = follower();
            // A press during a stroke is ignored and leaves the spot to be tapped again. The tool
            // is sent to frame 2 below and is ready once back on frame 1.
            if (tool == nullptr || tool->currentFrame() != 1) {
                return;
            }
            playAfresh("Jia");
            // The spot is retired at once, so it adds to done_ a single time.
            target.removeEventListeners(&routine_);
            target.setMouseEnabled(false);
            target.gotoAndStop(2);
            tool->gotoAndStop(2);
            if (DisplayObject* tip = container.find<DisplayObject>("t" + target.name())) {
                tip->setVisible(false);
            }
            if (++done_ == total_) {
                putToolAwayAndPlayOn();
            }
        });
    }
}

// Tapping each target once.

void CareScene::lv6(std::string_view letters, bool isT, double timeN, std::string_view souj,
                    bool isMove) {
    stop();
    const std::string sound(souj);
    MovieClip& gensui = child("gensui");
    for (const char letter : letters) {
        MovieClip& target = child(std::string("hit") + letter);
        target.setButtonMode(true);
        joinChildren(target);
        target.gotoAndStop(1);
        const auto tapped = [this, &target, &gensui, isT, timeN, sound] {
            // The tool's mouse input doubles as a busy flag: off while ready, on from a tap until
            // the timer below makes the tool transparent again. With timeN at 50, taps in the next
            // 50 ms do nothing.
            if (gensui.mouseEnabled()) {
                return;
            }
            gensui.setMouseEnabled(true);
            if (!sound.empty()) {
                playAfresh(sound);
            }
            // Removes the click and the move listener together, so the click that ends a stroke
            // does not count the target again.
            target.removeEventListeners(&routine_);
            // With isT the target and the hidden tool play on from frame 2; otherwise both stand
            // still on it.
            if (isT) {
                target.gotoAndPlay(2);
                gensui.gotoAndPlay(2);
                gensui.setVisible(false);
            } else {
                target.gotoAndStop(2);
                gensui.gotoAndStop(2);
            }
            if (MovieClip* tip = find("t" + target.name())) {
                tip->stop();
                tip->setVisible(false);
            }
            // The count rises only when the timer fires, so after the last tap the scene waits
            // timeN and then kTapPlayOnMs, 50 + 300 = 350 ms for a timeN of 50.
            setTimeout(&routine_, timeN, [this, &gensui] {
                makeTransparent(gensui);
                gensui.setVisible(true);
                ++done_;
                updateBar(done_, total_, kTapScale);
                if (done_ == total_) {
                    playOnAfter(kTapPlayOnMs);
                }
            });
        };
        if (isMove) {
            target.addEventListener(MouseEvent::MOUSE_MOVE, &routine_, tapped);
        } else {
            target.addEventListener(MouseEvent::CLICK, &routine_, tapped);
            // A stroke with the button held, or a finger drawn over it, is a tap to a child too.
            target.addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [tapped] {
                if (runtime().pointer().isDown()) {
                    tapped();
                }
            });
        }
    }
    // Makes the tool transparent and thereby ready; if it still took the mouse, every tap would be
    // turned away.
    follow(gensui, true);
    done_ = 0;
    total_ = static_cast<int>(letters.size());
    updateBar(done_, total_, kTapScale);
}

// Swatting two targets.

void CareScene::lv1235() {
    done_ = 0;
    total_ = 2;
    stop();
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    care::hangOnPointer(gensui);
    for (const char* name : {"hita", "hitb"}) {
        MovieClip& target = child(name);
        joinChildren(target);
        target.setButtonMode(true);
        target.addEventListener(MouseEvent::MOUSE_DOWN, &routine_, [this, &target, &gensui] {
            // One swat at a time: until the tool is back on frame 1, a press leaves the pest
            // alive.
            if (gensui.currentFrame() != 1) {
                return;
            }
            playAfresh("Paipai");
            gensui.gotoAndPlay(2);
            target.setMouseEnabled(false);
            target.removeEventListeners(&routine_);
            // A target of another class is counted all the same, just without dying.
            if (auto* pest = dynamic_cast<SwatTarget*>(&target)) {
                pest->die();
            }
            if (++done_ == total_) {
                putToolAwayAndPlayOn();
            }
        });
    }
}

void CareScene::putToolAwayAndPlayOn() {
    // The tool stays on the pointer for this delay after the last hit. It is looked up when the
    // timer fires, so a tool that has gone by then is skipped, and tearing the scene down cancels
    // the whole step.
    setTimeout(&delays_, kSpotsPlayOnMs, [this] {
        if (MovieClip* tool = follower()) {
            stopFollowing(*tool);
            tool->setVisible(false);
        }
        play();
    });
}

} // namespace pawkeep
