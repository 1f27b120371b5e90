/*
 * Turns brush movement into foam and into scrubs that clear the dirt. On each held frame the
 * brush's origin may leave foam on the teeth, and a brush overlapping the dirt goes through
 * stroke, which asks briskStroke for energy, spends it as counted strokes and then calls scrub.
 * scrub clears the spots in reach and finishes the step once clean agrees.
 */
#include "salon/steps/teeth_step.h"

#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "salon/tools/bubbles.h"
#include "webgame/data_vo.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pawkeep {
namespace {

/// A stroke is brisk when the brush covers more than this within `kBriskFrames` frames.
constexpr double kBriskMove = 10;
/// Frames over which a stroke's way is measured, so a slow but steady stroke scrubs as well: at
/// 30 frames a second a child's hand covers less than `kBriskMove` in one frame.
constexpr std::size_t kBriskFrames = 4;

double roundedToHundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

void TeethStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    MovieClip& head = main.child("petHead");
    head_ = head;
    head.gotoAndStop(DataVo::getInstance().petNo);
    MovieClip& toothBrush = takeTool<MovieClip>("toothBrush");
    toothBrush_ = toothBrush;
    MovieClip& toothDirt = head.child("toothDirt");
    toothDirt_ = toothDirt;
    toothGr_ = head.child<DisplayObject>("toothGr");
    for (const Ref<DisplayObject>& spot : toothDirt.children()) {
        if (rules_.tracesDirt) {
            trace(std::to_string(spot->alpha()));
        }
        // Only clips count as dirt; other children would otherwise raise the bar's total.
        if (spot->asSprite() != nullptr && spot->asSprite()->asClip() != nullptr) {
            dirt_.emplace_back(spot.get());
        }
    }
    m_progressBar->setValue(0);
    m_progressBar->setTotal(static_cast<int>(dirt_.size()));
    remembered_ = toothBrush.position();
}

void TeethStep::_enterFrame() {
    const Point tip = toothBrush_->localToGlobal({0, 0});
    if (toothGr_->hitTestPoint(tip, true)) {
        foam(tip);
    }
    if (toothBrush_->hitTestObject(*toothDirt_)) {
        stroke();
    }
}

void TeethStep::foam(Point onStage) {
    const Ref<FoamBubble> bubble = makeClip<FoamBubble>("FoamBubble");
    bubble->setTakesPointer(rules_.foamTakesPointer);
    bubble->setPosition(head_->globalToLocal(onStage));
    head_->addChild(bubble);
}

// Runs only while the brush overlaps the dirt, so the first move after a return spans the whole
// way since the last overlap. One brisk frame gives 4 energy, enough for 4 counted strokes, and
// the third of them scrubs.
void TeethStep::stroke() {
    const Point move = toothBrush_->position() - remembered_;
    remembered_ = toothBrush_->position();
    if (briskStroke(std::hypot(move.x, move.y))) {
        energy_ = kEnergy;
    }
    if (energy_ > 0) {
        --energy_;
        ++strokes_;
    } else {
        strokes_ = 0;
    }
    if (strokes_ > kStrokesPerScrub) {
        strokes_ = 0;
        scrub();
    }
}

bool TeethStep::briskStroke(double moved) {
    // A frame at rest forgets the way so far. With steady moves of 3 the sums are 3, 6, 9 and 12,
    // so the fourth frame is brisk; with 2.5 the sum stays at 10 and never is.
    if (moved <= 0) {
        recentMoves_.clear();
        return false;
    }
    recentMoves_.push_back(moved);
    if (recentMoves_.size() > kBriskFrames) {
        recentMoves_.pop_front();
    }
    if (std::accumulate(recentMoves_.begin(), recentMoves_.end(), 0.0) <= kBriskMove) {
        return false;
    }
    // The way counted here gives this energy; the next brisk stroke is measured afresh.
    recentMoves_.clear();
    return true;
}

void TeethStep::scrub() {
    Sprite& parent = *toothBrush_->parent();
    // A passing clip stands in for the brush in the hit tests. It goes into the brush's own
    // parent, so the brush's coordinates hold for it, and is removed before the step can finish.
    const Ref<MovieClip> probe = makeClip("ToothBrushBox");
    probe->setPosition(std::trunc(toothBrush_->x()), std::trunc(toothBrush_->y()));
    parent.addChild(probe);
    for (const Handle<DisplayObject>& spot : dirt_) {
        if (spot && spot->hitTestObject(*probe) && spot->alpha() > 0) {
            // Rounding lets a spot at 0.996 count as 1 and land on 0. A spot at 1 or less is
            // cleared by one scrub, and the alpha test above keeps it from being counted twice.
            spot->setAlpha(roundedToHundredths(spot->alpha()) - 1);
            showProgessBar();
            m_progressBar->setValue(m_progressBar->value() + 1);
        }
    }
    parent.removeChild(*probe);
    if (clean()) {
        trace("has clear");
        finish();
    }
}

// Spots that no longer exist count as clean, so they cannot hold up the end.
bool TeethStep::clean() const {
    return std::ranges::all_of(
        dirt_, [](const Handle<DisplayObject>& spot) { return !spot || spot->alpha() <= 0; });
}

} // namespace pawkeep
