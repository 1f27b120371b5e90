/*
 * Lets tests reach a grooming screen in two ways: GroomingScreen puts one step on the stage
 * without a controller, while openSalon() and pickSalon() go through the real menu.
 * groomBySweeping() then plays the current screen by pointer, tapping flies or sweeping in rows,
 * until the cheer clip has left its first frame or time is up. Both ways of playing drive the game
 * by frames and measure their deadline with getTimer().
 */
#include "salon/grooming_fixture.h"

#include "runtime/time/timer.h"
#include "salon/salon_steps.h"
#include "salon/tools/house_fly.h"
#include "support/journeys.h"

#include "webgame/data_vo.h"
#include "webgame/music_controller.h"
#include <cmath>

#include <algorithm>

namespace pawkeep::test {
namespace {

/// Sweeps: a stroke a frame, in rows.
constexpr double kStroke = 20;
constexpr double kRowGap = 60;
constexpr double kEdge = 24;

MovieClip& mainOf(const SalonController& salon) {
    return salon.child("main");
}

// Goes for the first fly not yet swatted, one tap at a time, and looks up its place anew for each
// tap since it may have hopped away.
bool tapFlies(TestGame& game, SalonController& salon, double end) {
    while (!cheered(salon)) {
        if (getTimer() >= end) {
            return false;
        }
        for (HouseFly* fly : mainOf(salon).childrenOf<HouseFly>()) {
            if (!fly->swatted()) {
                game.tap(fly->localToGlobal({0, 0}));
                game.frames(4);
                break;
            }
        }
    }
    return true;
}

const DisplayObject& sweptArea(const SalonController& salon) {
    const MovieClip& main = mainOf(salon);
    switch (screenOf(salon)) {
    case SalonScreen::teeth:
        return main.child<DisplayObject>("petHead");
    case SalonScreen::nails:
        return main.child<DisplayObject>("petPaw");
    default:
        return main.child<DisplayObject>("pet");
    }
}

bool sweep(TestGame& game, SalonController& salon, double end) {
    // Only the part of the target that lies on the stage can be swept; it is then drawn in by
    // kEdge to keep strokes off the rim.
    const Rect area = sweptArea(salon)
                          .stageBounds()
                          .intersection({0, 0, Stage::kWidth, Stage::kHeight})
                          .grown(-kEdge);
    Point at{area.x, area.y};
    game.move(at);
    game.press(at);
    double direction = 1;
    int pass = 0;
    while (!cheered(salon) && getTimer() < end) {
        at.x += direction * kStroke;
        // At either side the stroke is clamped to the edge, turns round and moves to another row.
        if (at.x > area.right() || at.x < area.x) {
            direction = -direction;
            at.x = std::clamp(at.x, area.x, area.right());
            // A hand never goes over the same rows twice: each pass lies between the last's.
            const double firstRow = area.y + kRowGap * std::fmod(++pass * 0.382, 1.0);
            // The counter above rises at every turn, not only here at the bottom. If the fifth
            // turn is the one that would leave the area, 5 * 0.382 = 1.91 keeps 0.91, and the next
            // pass starts 54.6 below the top.
            at.y = at.y + kRowGap > area.bottom() ? firstRow : at.y + kRowGap;
        }
        game.move(at);
        game.frames(1);
    }
    // Let go on a timeout too, so that the pointer is not left pressed for whatever the test does
    // next.
    game.release(at);
    game.frames(1);
    return cheered(salon);
}

} // namespace

// The order matters: the pet is chosen and the frame set first, so that prepare finds that frame's
// children, and the step is made and played last, so that it starts from the prepared scene.
GroomingScreen::GroomingScreen(TestGame& game, const Salon& salon, SalonScreen screen,
                               const std::function<void(MovieClip& main)>& prepare, int pet)
    : game_(game), main_(makeClip(salon.number == 2 ? "Main_573" : "Main_1147")) {
    DataVo::getInstance().petNo = pet;
    main_->setPosition(640, 160);
    game.stage().addChild(main_);
    main_->gotoAndStop(salon.frameOf(screen));
    if (prepare) {
        prepare(*main_);
    }
    step_ = groomingStep(screen, salon)();
    step_->play(*main_);
}

GroomingScreen::~GroomingScreen() {
    // The body runs before the members are destroyed, so the step lets go while its main clip
    // still exists.
    step_->dispose();
}

void GroomingScreen::hold(Point at, int frames) {
    game_.move(at);
    game_.press(at);
    game_.frames(frames);
    game_.release(at);
    game_.frames(1);
}

void PlayCounter::look() {
    SoundChannel* now = MusicController::getInstance().getActiveChannel(sound_);
    // A play is recognised by a channel other than the last one seen. Silence in between changes
    // nothing, and two plays between looks count as one.
    if (now != nullptr && last_.get() != now) {
        ++plays_;
        last_ = now;
    }
}

bool sounding(TestGame& game, const std::string& sound) {
    return std::ranges::count(game.runtime().sounds().sounding(), sound) > 0;
}

SalonController& openSalon(TestGame& game, int tile) {
    launchToStartPage(game);
    playToMenu(game);
    return pickSalon(game, tile);
}

SalonController& pickSalon(TestGame& game, int tile) {
    pickTile(game, tile);
    SalonController* salon = nullptr;
    const bool opened = game.waitUntil(
        [&] {
            clearTheWay(game);
            salon = dynamic_cast<SalonController*>(game.seen("bgClip"));
            // The clip can be seen before its step runs, so both are awaited; callers may then use
            // the step at once.
            return salon != nullptr && salon->runningStep() != nullptr;
        },
        10000);
    if (!opened) {
        throw std::runtime_error("the salon never opened");
    }
    return *salon;
}

SalonScreen screenOf(const SalonController& salon) {
    // Frames count from 1 and steps from 0, so frame 1 reads steps[0]; at() throws for a frame
    // beyond the list.
    return salon.salon().steps.at(static_cast<std::size_t>(mainOf(salon).currentFrame() - 1));
}

bool cheered(const SalonController& salon) {
    // A screen without a cheer clip counts as not cheered, and so does a clip resting on frame 1.
    const MovieClip* cheer = mainOf(salon).find("cheer");
    return cheer != nullptr && cheer->currentFrame() > 1;
}

bool groomBySweeping(TestGame& game, SalonController& salon, double milliseconds) {
    const double end = getTimer() + milliseconds;
    return screenOf(salon) == SalonScreen::swatFlies ? tapFlies(game, salon, end)
                                                     : sweep(game, salon, end);
}

} // namespace pawkeep::test
