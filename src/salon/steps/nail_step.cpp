/*
 * Moves the four clipper layers as one and trims the nails they meet. After play has gathered the
 * paw, its zone and its nails, followPointer places the layers from a frame listener of its own,
 * while _enterFrame tests the last layer against the nails that are left. Both work on layers_, so
 * a trim depends on where the latest move left the clipper.
 */
#include "salon/steps/nail_step.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "salon/steps/tool_grip.h"
#include "salon/tools/pet_marks.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

/// The clipper moves on every second display frame.
constexpr int kPace = 3;
/// A paw is never wider than this; a walk that gets so far gives up.
constexpr double kFarthestPush = 2000;

} // namespace

void NailStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    MovieClip& paw = main.child("petPaw");
    paw_ = paw;
    // The frame is chosen before the lookups below, so that they find the parts of this pet's paw.
    paw.gotoAndStop(DataVo::getInstance().petNo);
    zone_ = paw.child<DisplayObject>("zonePaw");
    std::vector<DisplayObject*> layers;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        MovieClip& clip = paw.child("clip" + std::to_string(layer + 1));
        layers_[layer] = clip;
        layers.push_back(&clip);
    }
    if (rules_.undresses) {
        for (const char* part : {"p1", "p2", "p3"}) {
            m_pet->child("innerPet").child(part).gotoAndStop(1);
        }
    }
    guardLayers(layers);
    main.addEventListener(Event::ENTER_FRAME, &following_, [this] { followPointer(); });
    for (const Ref<DisplayObject>& child : paw.children()) {
        auto* nail = dynamic_cast<MovieClip*>(child.get());
        const bool isNail = rules_.nailsByClass ? dynamic_cast<PetNail*>(nail) != nullptr
                                                : dynamic_cast<IPetNail*>(nail) != nullptr;
        if (isNail) {
            nail->gotoAndStop(1);
            nails_.emplace_back(nail);
        }
    }
    m_progressBar->setTotal(static_cast<int>(nails_.size()));
}

void NailStep::_mouseDown() {
    ToolStep::_mouseDown();
    layers_[0]->play();
    layers_[1]->play();
}

void NailStep::followPointer() {
    // A skipped call adds two to the count and a moving one adds one. From 0 the first call
    // reaches 1, leaves 2 and returns; the second reaches 3 and moves; then come 5 and 6.
    if (++pace_ % kPace != 0) {
        ++pace_;
        return;
    }
    const Point target = clipperTarget(runtime().pointer().position());
    for (const Handle<MovieClip>& layer : layers_) {
        layer->setPosition(target);
    }
    // Set before the reach is measured, since mirroring changes how far the drawing extends to
    // either side of its origin.
    const double facing = layers_[0]->x() > 0 ? 1 : -1;
    for (const Handle<MovieClip>& layer : layers_) {
        layer->setScaleX(facing);
    }
    // Facing as it now does, the clipper stays on the stage and off the corners' buttons.
    std::vector<const DisplayObject*> clipper;
    for (const Handle<MovieClip>& layer : layers_) {
        clipper.push_back(layer.get());
    }
    const Point onStage = paw_->localToGlobal(target);
    const Point kept = ToolReach(clipper).keep(onStage);
    if (kept != onStage) {
        for (const Handle<MovieClip>& layer : layers_) {
            layer->setPosition(paw_->globalToLocal(kept));
        }
    }
}

Point NailStep::clipperTarget(Point onStage) const {
    const Point inZone = zone_->globalToLocal(onStage);
    if (!zone_->hitTestPoint(onStage, true)) {
        return inZone;
    }
    // Inside the paw the pointer's x is dropped: the walk starts at 0, at the pointer's height,
    // towards the side where the clipper already stands. On the left, with a zone reaching to -37,
    // it tries 0, -5, -10 and so on, and stops at -40.
    const double stride = layers_[0]->x() > 0 ? kStride : -kStride;
    double offset = 0;
    while (std::abs(offset) < kFarthestPush &&
           zone_->hitTestPoint(zone_->localToGlobal({offset, inZone.y}), true)) {
        offset += stride;
    }
    return {offset, inZone.y};
}

void NailStep::_enterFrame() {
    for (auto nail = nails_.begin(); nail != nails_.end(); ++nail) {
        if (*nail && (*nail)->hitTestObject(*layers_[3])) {
            // The clip is taken before erase drops its handle, and the loop must break afterwards
            // because erase invalidates the iterator.
            MovieClip& trimmed = **nail;
            nails_.erase(nail);
            trimmed.gotoAndStop(2);
            MusicController::getInstance().play(musicName, 1);
            showProgessBar();
            m_progressBar->setValue(m_progressBar->value() + 1);
            break;
        }
    }
    if (nails_.empty()) {
        finish();
    }
}

void NailStep::dispose() {
    ToolStep::dispose();
    following_.disown();
}

} // namespace pawkeep
