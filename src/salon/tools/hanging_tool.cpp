/*
 * Turns a tool by its swing on each frame, rests it when slow if its rules say so, and then judges
 * from the distance moved whether a rub should sound. The flags for held and over the pet are set
 * from outside and only read here. Sponge, towel and brush differ only in their Rules.
 */
#include "salon/tools/hanging_tool.h"

#include "runtime/trace.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

/// A move of more than this many units in one frame is a brisk rub.
constexpr double kBriskMove = 10;
constexpr double kRestingSpeed = 10;

const HangingTool::Rules kSponge{
    .swing = {.pull = 0.8, .keep = 0.4}, .sound = "sponge", .soundEvery = 3};
const HangingTool::Rules kTowel{.swing = {.pull = 0.1, .keep = 0.4, .stepsPerFrame = 2},
                                .restsWhenSlow = true,
                                .sound = "towel",
                                .soundEvery = 5,
                                .countsFramesOverPet = true,
                                .soundTrace = "gop this"};
const HangingTool::Rules kBrush{.swing = {.pull = 0.8, .keep = 0.4},
                                .sound = "brush",
                                .soundEvery = 3,
                                .countsFramesOverPet = true};

} // namespace

// The swing is built from the member rules_, because the parameter has been moved from by then.
// This relies on rules_ being declared before swing_.
HangingTool::HangingTool(const ClipArt& art, Rules rules)
    : MovieClip(art), rules_(std::move(rules)), swing_(rules_.swing) {
    addEventListener(Event::ENTER_FRAME, &work_, [this] { onEnterFrame(); });
    addEventListener(Event::ADDED_TO_STAGE, &work_, [this] { onAdded(); });
    addEventListener(Event::REMOVED_FROM_STAGE, &work_, [this] { dispose(); });
}

void HangingTool::dispose() {
    work_.disown();
}

void HangingTool::onAdded() {
    // The placement has posed it by now: this is where it was made.
    swing_.hangAt(x());
    // Without this the first frame would measure its move from an old or default point and could
    // take the placement for a brisk rub.
    previous_ = position();
}

void HangingTool::onEnterFrame() {
    if (stage() == nullptr) {
        return;
    }
    setRotation(swing_.follow(x()));
    if (rules_.restsWhenSlow && swing_.speed() < kRestingSpeed) {
        gotoAndStop(1);
    }
    const Point move = position() - previous_;
    // Squares are compared to spare a root. A move of 6 across and 8 down gives 100, which is not
    // above 100, so exactly 10 units is not brisk.
    countRub(move.x * move.x + move.y * move.y > kBriskMove * kBriskMove);
    previous_ = position();
    // previous_ is already stored, so a move made inside onFrame counts towards the next frame's
    // rub.
    onFrame();
}

void HangingTool::countRub(bool brisk) {
    if (rules_.sound.empty() || !held_) {
        return;
    }
    if (rules_.countsFramesOverPet) {
        if (!overPet_) {
            return;
        }
        // The count is tested before it grows, so with soundEvery 5 the chances fall at counts 0,
        // 5 and 10. A brisk frame at count 3 stays silent, and so does a slow one at 5.
        if (brisk && soundCounter_ % rules_.soundEvery == 0) {
            MusicController::getInstance().play(rules_.sound, 1);
            if (!rules_.soundTrace.empty()) {
                trace(rules_.soundTrace);
            }
        }
        // Letting go does not reset the counter, so the next hold carries on from it.
        ++soundCounter_;
    } else if (brisk && ++soundCounter_ % rules_.soundEvery == 0) {
        MusicController::getInstance().play(rules_.sound, 1);
    }
}

Sponge::Sponge(const ClipArt& art) : HangingTool(art, kSponge) {}
Towel::Towel(const ClipArt& art) : HangingTool(art, kTowel) {}
Brush::Brush(const ClipArt& art) : HangingTool(art, kBrush) {}

} // namespace pawkeep
