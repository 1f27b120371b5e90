/*
 * Turns pointer moves into progress for three tasks: rubbing a layer's patches in or out,
 * scrubbing the timeline forward, and rubbing targets through their frames. Each task is armed by
 * one call that stops the timeline, hangs its listeners on routine_ and sets the bar. The move
 * handler then advances the work, and the end drops routine_, stops the sound and plays on after a
 * short delay. The tasks share sound_ and routine_, and two of them share done_ and total_, so one
 * must end before the next is armed.
 */
#include "runtime/time/timer.h"
#include "steps1/care_helpers.h"
#include "steps1/care_scene.h"
#include "steps1/tool.h"
#include "webgame/music_controller.h"
#include "webgame/shake_help.h"

namespace pawkeep {
namespace {

constexpr int kLayerScale = 40;
constexpr int kScrubScale = 40;
constexpr double kRubPlayOnMs = 300;
constexpr double kBuildFade = 0.02;
// Added to one layer and taken from the other for each patch erased; 13 patches come to 1.04,
// enough for a full cross-fade.
constexpr double kEraseFade = 0.08;
// A patch counts as gone at this alpha, well before 0. From alpha 1 in steps of 0.05 that takes
// about 16 rubs.
constexpr double kErasedAt = 0.2;
// One move in this many acts: 25 of the 100 values drawn are multiples of 4.
constexpr int kScrubChance = 4;
constexpr int kRubChance = 2;
constexpr double kScrubPlayOnMs = 250;

// Gives null for a null object as well as for one that is not a clip, so callers need a single
// test.
MovieClip* clipOf(DisplayObject* object) {
    Sprite* sprite = object != nullptr ? object->asSprite() : nullptr;
    return sprite != nullptr ? sprite->asClip() : nullptr;
}

} // namespace

// Rubbing a layer in or away.

void CareScene::onlv23545(double cx, double cy, double s, std::string_view hitname,
                          std::string_view sou, std::string_view d1, std::string_view d2) {
    stop();
    sound_ = sou;
    step_ = s;
    layerAt_ = {cx, cy};
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    care::hangOnPointer(gensui);
    MovieClip& layer = child(hitname);
    layer_ = layer;
    // The layer itself is fully shown, because progress lives in the alpha of its patches; a scene
    // may have hidden the layer until now.
    layer.setAlpha(1);
    makeTransparent(layer);
    fadeIn_ = d1.empty() ? nullptr : find<DisplayObject>(d1);
    fadeOut_ = d2.empty() ? nullptr : find<DisplayObject>(d2);
    for (DisplayObject* fade : {fadeIn_.get(), fadeOut_.get()}) {
        if (fade != nullptr) {
            makeTransparent(*fade);
        }
    }
    care::theStage().addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onRub(); });
    patches_.clear();
    for (const Ref<DisplayObject>& patch : layer.children()) {
        // Building starts from nothing. Erasing leaves the patches as the art has them, and the
        // bar then takes each to start at alpha 1.
        if (isMose == 1) {
            patch->setAlpha(0);
        }
        patches_.emplace_back(*patch);
    }
    total_ = static_cast<int>(patches_.size());
    done_ = 0;
    // Needs patches_ filled, as the tip is tied to the first of them.
    armRubTip(hitname);
    updateRubBar();
}

// The layer's tip stands where the art puts it, by the first patch, and keeps that offset from
// the patch that it points at.
void CareScene::armRubTip(std::string_view layerName) {
    rubTip_ = find<DisplayObject>("t" + std::string(layerName));
    rubTipPatch_ = nullptr;
    if (!rubTip_ || patches_.empty() || !patches_.front()) {
        return;
    }
    rubTipPatch_ = patches_.front();
    // Measured on the stage. A tip at (250, 100) by a patch at (230, 140) gives the offset (20,
    // -40), so for a patch at (300, 160) the tip later goes to (320, 120).
    rubTipOffset_ =
        rubTip_->parent()->localToGlobal(rubTip_->position()) - patchPoint(*rubTipPatch_);
    rubTip_->setVisible(true);
}

// Adds the patch's place in the layer to the layer's place on the stage, which holds only for a
// layer that is neither scaled nor turned. A layer at (200, 122) with a patch at (10, 5) gives
// (210, 127).
Point CareScene::patchPoint(const DisplayObject& patch) const {
    return layerAt_ + patch.position();
}

bool CareScene::patchDone(const DisplayObject& patch) const {
    // Matches the end states that rubPatch sets: alpha 1 when building, hidden when erasing.
    return isMose == 1 ? patch.alpha() >= 1 : !patch.visible();
}

// Once the patch that the tip points at is done, the tip moves on to the nearest one left.
void CareScene::moveRubTip() {
    if (!rubTip_ || (rubTipPatch_ && !patchDone(*rubTipPatch_))) {
        return;
    }
    // If the old patch no longer exists, the search measures from the stage's origin instead.
    const Point from = rubTipPatch_ ? patchPoint(*rubTipPatch_) : Point{};
    Handle<DisplayObject> nearest;
    for (const Handle<DisplayObject>& patch : patches_) {
        if (patch && !patchDone(*patch) &&
            (!nearest ||
             distance(from, patchPoint(*patch)) < distance(from, patchPoint(*nearest)))) {
            nearest = patch;
        }
    }
    rubTipPatch_ = nearest;
    if (!nearest) {
        rubTip_->setVisible(false);
        return;
    }
    rubTip_->setPosition(rubTip_->parent()->globalToLocal(patchPoint(*nearest) + rubTipOffset_));
}

// Tests the origin of each patch against the follower's `hit` shape, so one move can rub several
// patches at once.
void CareScene::onRub() {
    MovieClip* gensui = follower();
    DisplayObject* probe = gensui != nullptr ? gensui->find<DisplayObject>("hit") : nullptr;
    if (probe == nullptr) {
        return;
    }
    // A copy: finishing the layer empties the list.
    const std::vector<Handle<DisplayObject>> patches = patches_;
    for (const Handle<DisplayObject>& patch : patches) {
        if (!patch || !probe->hitTestPoint(layerAt_ + patch->position(), true)) {
            continue;
        }
        if (!MusicController::getInstance().isActive(sound_)) {
            playOnce(sound_);
        }
        const bool finished = rubPatch(*patch);
        if (finished) {
            // Done before the test for the end, so that the last patch also hides the tip.
            moveRubTip();
        }
        if (finished && done_ >= total_) {
            stopFollowing(*gensui);
            gensui->setVisible(false);
            routine_.disown();
            patches_.clear();
            runtime().pointer().show();
            MusicController::getInstance().stop(sound_);
            playOnAfter(kRubPlayOnMs);
            return;
        }
        updateRubBar();
    }
}

// Returns true only on the rub that finishes the patch. Later rubs find it at exactly 1 or 0 and
// return false, so done_ counts each patch once.
bool CareScene::rubPatch(DisplayObject& patch) {
    const auto fade = [](const Handle<DisplayObject>& layer, double by) {
        if (layer) {
            layer->setAlpha(layer->alpha() + by);
        }
    };
    if (isMose == 1) {
        if (patch.alpha() == 1) {
            return false;
        }
        patch.setAlpha(patch.alpha() + step_);
        if (patch.alpha() < 1) {
            return false;
        }
        // Pins the alpha, which the steps may have carried past 1 or left inexact; the equality
        // test above relies on it.
        patch.setAlpha(1);
        ++done_;
        updateRubBar();
        fade(fadeOut_, -kBuildFade);
        fade(fadeIn_, kBuildFade);
        return true;
    }
    if (patch.alpha() == 0) {
        return false;
    }
    patch.setAlpha(patch.alpha() - step_);
    if (patch.alpha() > kErasedAt) {
        return false;
    }
    patch.setAlpha(0);
    patch.setVisible(false);
    ++done_;
    updateRubBar();
    fade(fadeOut_, -kEraseFade);
    fade(fadeIn_, kEraseFade);
    return true;
}

void CareScene::updateRubBar() {
    // Without patches the bar would get a maximum of 0.
    if (total_ == 0) {
        return;
    }
    double sum = 0;
    for (const Handle<DisplayObject>& patch : patches_) {
        sum += patch ? patch->alpha() : 0;
    }
    // Partly rubbed patches count by their alpha. With 10 patches whose alphas add up to 7.5,
    // building shows 7.5 of 10 and erasing 2.5 of 10.
    updateBar(isMose == 1 ? sum : total_ - sum, total_, kLayerScale);
}

// Scrubbing.

void CareScene::lv33(int cur, int tt, std::string_view sn) {
    stop();
    scrubFrom_ = cur;
    scrubTo_ = tt;
    sound_ = sn;
    child<DisplayObject>("g").setButtonMode(true);
    if (MovieClip* gensui = follower()) {
        follow(*gensui, true);
        // A follower with two frames shows frame 2 over `g` and frame 1 elsewhere, which is tested
        // each frame even when the pointer rests.
        if (gensui->totalFrames() == 2) {
            care::theStage().addEventListener(Event::ENTER_FRAME, &routine_,
                                              [this] { watchScrubTool(); });
        }
    }
    // Counted from the start frame: scrubbing from 20 to 59, frame 40 shows 20 of 39.
    updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    care::theStage().addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onScrub(); });
}

void CareScene::watchScrubTool() {
    MovieClip* gensui = follower();
    const DisplayObject* area = find<DisplayObject>("g");
    if (gensui != nullptr && area != nullptr) {
        gensui->gotoAndStop(area->hitTestPoint(care::pointerAt(), true) ? 2 : 1);
    }
}

void CareScene::onScrub() {
    const int r = runtime().random().below(100);
    const DisplayObject* area = find<DisplayObject>("g");
    if (r % kScrubChance != 0 || area == nullptr || !area->hitTestPoint(care::pointerAt(), true)) {
        return;
    }
    if (!MusicController::getInstance().isActive(sound_)) {
        playOnce(sound_);
    }
    // The timeline is the progress: from 20 to 59 takes 39 steps, about 156 moves over `g` at one
    // in four. The script on the last frame ends the task.
    nextFrame();
    if (currentFrame() < scrubTo_) {
        updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    }
}

// To be called from the script of the frame given to lv33 as its end, where the bar comes out
// full. It also stops the swing that lv33 started through follow.
void CareScene::removelv3333() {
    runtime().pointer().show();
    updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    routine_.disown();
    MusicController::getInstance().stop(sound_);
    ShakeHelp::getInstance().stop();
    playOnAfter(kScrubPlayOnMs);
}

// Rubbing targets through their frames.

void CareScene::lv7(std::vector<std::string> arr, std::string_view souj, bool b, int maxn) {
    cap_ = maxn;
    stop();
    sound_ = souj;
    MovieClip& gensui = child("gensui");
    follow(gensui, b);
    for (const std::string& name : arr) {
        MovieClip& target = child(name);
        target.setButtonMode(true);
        joinChildren(target);
        target.addEventListener(MouseEvent::MOUSE_MOVE, &routine_,
                                [this](Event& move) { onRubTarget(move); });
    }
    // Moved only after the loop, which still reads arr.
    targets_ = std::move(arr);
    done_ = 0;
    total_ = static_cast<int>(targets_.size());
    updateRubTargetsBar();
}

void CareScene::onRubTarget(Event& move) {
    if (rubStyle_.byChance && runtime().random().below(100) % kRubChance != 0) {
        return;
    }
    MovieClip* target = clipOf(move.currentTarget<DisplayObject>());
    if (target == nullptr) {
        return;
    }
    MusicController& music = MusicController::getInstance();
    // A target on its last frame needs one more acting move to be retired. One with 20 frames,
    // begun at frame 1, takes 19 moves to reach the end and a twentieth to finish, or about 40
    // where chance halves them.
    if (target->currentFrame() < target->totalFrames()) {
        if (!sound_.empty() && !music.isActive(sound_)) {
            playOnce(sound_);
        }
        target->nextFrame();
    } else {
        if (music.isActive(sound_)) {
            music.stop(sound_);
        }
        if (DisplayObject* tip = find<DisplayObject>("t" + target->name())) {
            tip->setVisible(false);
        }
        if (MovieClip* gensui = follower()) {
            gensui->gotoAndStop(1);
        }
        // A finished target hears no more moves, so it cannot be counted twice.
        target->removeEventListeners(&routine_);
        target->setMouseEnabled(false);
        if (++done_ == total_) {
            targets_.clear();
            cap_ = 0;
            sound_.clear();
            routine_.disown();
            playOnAfter(kRubPlayOnMs);
            // Leaves before the bar is updated, since its maximum cap_ has just been set to 0.
            return;
        }
    }
    updateRubTargetsBar();
}

void CareScene::updateRubTargetsBar() {
    double value = 0;
    // Finished targets stay in the sum with their last frame. The bar does not start from 0: four
    // targets on frame 1 already give 4.
    for (const std::string& name : targets_) {
        if (const MovieClip* target = find(name)) {
            value += target->currentFrame();
        }
    }
    updateBar(value, cap_, rubStyle_.barScale);
}

} // namespace pawkeep
