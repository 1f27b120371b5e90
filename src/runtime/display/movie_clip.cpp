/*
 * Plays a symbol's timeline on a sprite. advance() and the goto methods meet in go(), which hands
 * a new frame to enter(); that brings the children in line with the frame, then lets scripts run.
 * Slots match the symbol's placements index by index. Scripts wait until runFirstScript() has
 * marked the clip as having joined the stage.
 */
#include "runtime/display/movie_clip.h"

#include "runtime/runtime.h"
#include "runtime/symbols/placing.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/symbols/symbol_library.h"

#include <algorithm>
#include <utility>

namespace pawkeep {
namespace {

// Clips keep a reference to their symbol, so the empty one must outlive them.
const Symbol& emptySymbol() {
    static const Symbol empty;
    return empty;
}

} // namespace

MovieClip::MovieClip() : MovieClip(ClipArt{emptySymbol()}) {}

MovieClip::MovieClip(std::string_view symbolName)
    : MovieClip(ClipArt{runtime().library().symbol(symbolName)}) {}

MovieClip::MovieClip(const ClipArt& art)
    : symbol_(art.symbol), palette_(art.palette), slots_(art.symbol.placements.size()) {
    // Counted before enter(1), which may stop the clip and then takes 1 away again. go(1) would
    // not do here: frame_ already is 1, so nothing would be placed.
    if (isMoving()) {
        addMoving(1);
    }
    enter(1);
}

const std::string& MovieClip::symbolName() const {
    return symbol_.name;
}

int MovieClip::totalFrames() const {
    return symbol_.frames;
}

std::string MovieClip::currentLabel() const {
    return symbol_.labelAt(frame_);
}

bool MovieClip::hasLabel(std::string_view label) const {
    return symbol_.labels.contains(label);
}

int MovieClip::frameOf(std::string_view label) const {
    const auto found = symbol_.labels.find(label);
    if (found == symbol_.labels.end()) {
        throw std::runtime_error(describe() + " has no label '" + std::string(label) + "'");
    }
    return found->second;
}

std::string MovieClip::describe() const {
    return "the clip '" + name() + "' (" + symbol_.name + ", frame " + std::to_string(frame_) + ")";
}

void MovieClip::addFrameScript(std::string_view label, Callback script) {
    addFrameScript(frameOf(label), std::move(script));
}

void MovieClip::advance() {
    // A clip that was made or sent to another frame during this display frame has its step behind
    // it and waits for the next.
    if (isMoving() && enteredAt_ != runtime().frameCount()) {
        go(symbol_.frameAfter(frame_), true);
    }
}

void MovieClip::setPlaying(bool playing) {
    const bool wasMoving = isMoving();
    playing_ = playing;
    if (isMoving() != wasMoving) {
        addMoving(wasMoving ? -1 : 1);
    }
}

void MovieClip::go(int frame, bool playing) {
    // Set before entering, so that a frame that stops the clip wins over gotoAndPlay(), and a
    // script's own play() or stop() wins over both.
    setPlaying(playing);
    // Needs a symbol of at least one frame. Of 10 frames, 0 becomes 1 and 99 becomes 10.
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) {
        const CallScope scope;
        enter(frame);
    }
}

// Handlers that run on the way may send the clip elsewhere. Each step therefore works from the
// present frame, and finds nothing left to do when that has happened.
void MovieClip::enter(int frame) {
    // Even a frame that draws the same has other pictures ahead of it to be made.
    noteChangeInside();
    frame_ = frame;
    enteredAt_ = runtime().frameCount();
    scriptDue_ = true;
    if (symbol_.stopsAt(frame)) {
        setPlaying(false);
    }
    std::vector<Ref<DisplayObject>> newcomers;
    if (!placedForGood_) {
        removeEndedPlacements();
        newcomers = makeNewPlacements();
        placedForGood_ = std::ranges::all_of(symbol_.placements, [](const Placement& placement) {
            return placement.frames.empty();
        });
    }
    // Comes after the making, since masks are found by name among the children, and before the
    // welcome, so that newcomers are posed by then.
    updatePlacements();
    welcome(newcomers);
    if (hasJoinedStage_) {
        runScript();
    }
}

DisplayObject* MovieClip::placed(std::size_t slot) const {
    DisplayObject* object = slots_[slot].object.get();
    // A child that code has moved to another parent is no longer the timeline's to pose or remove.
    return object != nullptr && object->parent() == this ? object : nullptr;
}

void MovieClip::removeEndedPlacements() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].shown && !symbol_.placements[slot].shownOn(frame_)) {
            DisplayObject* object = placed(slot);
            // Emptied before the removal, so that a handler that sends the clip elsewhere finds
            // the slot free to fill.
            slots_[slot] = {};
            if (object != nullptr) {
                removeChild(*object);
            }
        }
    }
}

std::vector<Ref<DisplayObject>> MovieClip::makeNewPlacements() {
    std::vector<Ref<DisplayObject>> newcomers;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const Placement& placement = symbol_.placements[slot];
        if (!slots_[slot].shown && placement.shownOn(frame_)) {
            newcomers.push_back(makePlaced(placement, palette_));
            slots_[slot] = {true, newcomers.back()};
            insert(newcomers.back(), depthFor(slot));
        }
    }
    return newcomers;
}

// Just above the placement written before it. Searching from the top is quick for the usual case
// of a whole frame being built in order.
int MovieClip::depthFor(std::size_t slot) const {
    // Slots count down without going below 0: slot 3 tries 2, 1, 0. If slot 0 stands at index 0
    // with a child added by code above it, slot 1 goes in at index 1, between them. With nothing
    // below, it goes to the bottom.
    for (std::size_t lower = slot; lower-- > 0;) {
        if (const DisplayObject* below = placed(lower)) {
            return children().back().get() == below ? numChildren() : getChildIndex(*below) + 1;
        }
    }
    return 0;
}

void MovieClip::updatePlacements() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const Placement& placement = symbol_.placements[slot];
        DisplayObject* object = placement.changesWithFrame() ? placed(slot) : nullptr;
        if (object == nullptr) {
            continue;
        }
        object->drive(placement.poseOn(frame_));
        if (!placement.mask.empty()) {
            object->setMask(find<DisplayObject>(placement.mask));
        }
        if (placement.followsParent) {
            // The placed object must be a clip. go() clamps the number, so a child of 5 frames
            // rests on 5 while its parent is on 12.
            object->asSprite()->asClip()->gotoAndStop(frame_);
        }
    }
}

void MovieClip::runFirstScript() {
    if (!hasJoinedStage_) {
        hasJoinedStage_ = true;
        runScript();
    }
}

void MovieClip::runScript() {
    // Cleared before the script runs, so one entry runs it once; a goto inside the script sets it
    // anew for the frame it enters.
    if (!std::exchange(scriptDue_, false)) {
        return;
    }
    const int frame = frame_;
    if (const auto found = scripts_.find(frame); found != scripts_.end()) {
        // A copy, since a script may replace itself.
        runCallback(Callback(found->second));
    }
    // If the script has moved the clip on, that later entry has sent its own event, and this
    // frame's is dropped.
    if (frame == frame_ && hasEventListener(Event::FRAME_ENTERED)) {
        dispatchEvent(Event::FRAME_ENTERED);
    }
}

Ref<MovieClip> makeClip(std::string_view symbolName) {
    return runtime().classes().make({runtime().library().symbol(symbolName)});
}

} // namespace pawkeep
