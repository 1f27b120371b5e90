/*
 * Plays the photo scenes the way a player would, for the tests to call. A round of play goes
 * through `attempt`, which looks at what the stopped scene has on its frame and picks one kind of
 * gesture for it. `doTask` waits for the scene to stop and repeats such rounds until the scene
 * plays or leaves the task's frame; `playScene` chains tasks up to the last frame, and
 * `finishTaskAndHold` stops as soon as the work looks done. The remaining functions travel between
 * screens or compare pictures. Waits that run out throw, so a stuck game ends the test.
 */
#include "photo_walkthrough.h"

#include "runtime/input/pointer.h"
#include "runtime/time/timer.h"
#include "support/journeys.h"

#include <cmath>
#include <numbers>

namespace pawkeep::test {
namespace {

constexpr double kAnimationPatience = 20000;
/// Long enough for the bath tools' strokes, shorter than the wait before the scene goes on.
constexpr double kTapRest = 120;

Point centreOf(const DisplayObject& object) {
    return object.stageBounds().center();
}

// An object counts as shown only if it and all its ancestors are visible. Null skips the loop and
// gives false, so the result of a failed `find` can be passed straight in.
bool shown(const DisplayObject* object) {
    for (const DisplayObject* at = object; at != nullptr; at = at->parent()) {
        if (!at->visible()) {
            return false;
        }
    }
    return object != nullptr;
}

/// The letters of the scene's targets `hita`... that are on the frame.
std::vector<MovieClip*> targetsOf(const Sprite& holder) {
    std::vector<MovieClip*> targets;
    // A missing or hidden letter is passed over, not taken as the end, so the others are still
    // found once `hita` is done.
    for (char letter = 'a'; letter <= 'f'; ++letter) {
        MovieClip* target = holder.find(std::string("hit") + letter);
        if (target != nullptr && shown(target)) {
            targets.push_back(target);
        }
    }
    return targets;
}

void circle(TestGame& game, Point centre, double radius, int steps = 8) {
    for (int step = 0; step < steps; ++step) {
        const double angle = 2 * std::numbers::pi * step / steps;
        // The steps start to the right of the centre and stop one short of closing the circle:
        // with 8 steps the last is at 315 degrees. A frame runs after each move, so that the game
        // sees every point of the path.
        game.move(centre + Point{std::cos(angle) * radius, std::sin(angle) * radius});
        game.frames(1);
    }
}

/// Whether the task's bar is full, where the frame has one.
bool barFull(const MovieClip& scene) {
    const MovieClip* bar = scene.find("loading");
    return bar != nullptr && bar->currentFrame() == bar->totalFrames();
}

/// Sweeps the area row by row, and stops as soon as the scrub is done.
void zigzag(TestGame& game, const MovieClip& scene, const Rect& area) {
    constexpr int kRows = 4;
    constexpr int kSteps = 8;
    for (int row = 0; row < kRows; ++row) {
        // Rows run through the middle of equal bands: an area 200 high is swept at 25, 75, 125 and
        // 175 from its top. Odd rows go leftward, so the pointer turns at the edge instead of
        // jumping back across.
        const double y = area.y + area.height * (row + 0.5) / kRows;
        const bool leftward = row % 2 == 1;
        const Point from{leftward ? area.right() : area.x, y};
        const Point to{leftward ? area.x : area.right(), y};
        for (int step = 1; step <= kSteps; ++step) {
            game.move(from + (to - from) * (1.0 * step / kSteps));
            game.frames(1);
            if (scene.isPlaying() || barFull(scene)) {
                return;
            }
        }
    }
}

Point here(TestGame& game) {
    return game.runtime().pointer().position();
}

/// Taps the container's spots that still wait for a tap; false when none does.
bool tapSpots(TestGame& game, const MovieClip& scene) {
    const MovieClip* spots = scene.find("conter");
    if (!shown(spots)) {
        return false;
    }
    bool tapped = false;
    for (MovieClip* spot : targetsOf(*spots)) {
        // The listener is what marks a spot as still waiting. The pause after the tap matters too,
        // because a press made while the tweezers are still at work is ignored.
        if (spot->hasEventListener(MouseEvent::MOUSE_DOWN)) {
            game.tap(centreOf(*spot));
            game.wait(350);
            tapped = true;
        }
    }
    return tapped;
}

/// Rubs where the lather or the water is, a patch at a time, with the tool's working end.
void rubLayers(TestGame& game, const MovieClip& scene, const DisplayObject& probe) {
    // The tool's working end sits away from the pointer, so the offset is measured once and added
    // to each patch. With the pointer at (300, 200) and the probe's centre at (260, 170) it is
    // (40, 30); for a patch at (500, 400) the pointer then circles (540, 430) and the probe
    // circles the patch.
    const Point reach = here(game) - centreOf(probe);
    for (const char* layerName : {"mc2", "mc4"}) {
        const MovieClip* layer = scene.find(layerName);
        if (layer == nullptr) {
            continue;
        }
        for (const Ref<DisplayObject>& patch : layer->children()) {
            // A hidden patch is passed over. One at zero alpha is passed over only if its layer is
            // at zero too, so patches that have yet to fade in are rubbed as well.
            const bool left = patch->visible() && (patch->alpha() > 0 || layer->alpha() > 0);
            if (left) {
                circle(game, centreOf(*patch) + reach, 20);
            }
        }
    }
}

/// Things to carry: pressed and dragged, or touched and led. False when nothing waits.
bool carrySomething(TestGame& game, const MovieClip& scene, int rest) {
    // Only the first waiting item is carried in a call, and the next round looks for another.
    // Number 0 stands for `aa`; the others are `a1` to `a8`.
    for (int number = 0; number <= 8; ++number) {
        const std::string name = number == 0 ? "aa" : "a" + std::to_string(number);
        const DisplayObject* item = scene.find<DisplayObject>(name);
        if (!shown(item) || !item->buttonMode()) {
            continue;
        }
        const DisplayObject* slot = scene.find<DisplayObject>("b" + std::to_string(number));
        // An item with a shown place of its own, as `a3` with `b3`, goes there; otherwise it goes
        // to the common `hit`.
        const DisplayObject* target = shown(slot) ? slot : scene.find<DisplayObject>("hit");
        game.frames(rest);
        const Point from = game.reach(*item);
        game.glide(here(game), from, 4);
        // With nowhere to take the item, moving onto it is the whole gesture, and it still counts
        // as a round.
        if (target == nullptr) {
            return true;
        }
        // Scenes with `tong` or with places need the button held from the item to the target.
        // Elsewhere the item is taken by the pointer's touch and led there without a press.
        if (scene.find("tong") != nullptr || shown(slot)) {
            game.press(from);
            game.frames(1);
            game.glide(from, centreOf(*target), 10);
            game.release(centreOf(*target));
            game.frames(1);
        } else {
            game.glide(from, centreOf(*target), 10);
        }
        return true;
    }
    return false;
}

/// Targets to rub, tap or swat.
void workTargets(TestGame& game, const MovieClip& scene) {
    for (MovieClip* target : targetsOf(scene)) {
        const bool armed = target->hasEventListener(MouseEvent::MOUSE_MOVE) ||
                           target->hasEventListener(MouseEvent::CLICK) ||
                           target->hasEventListener(MouseEvent::MOUSE_DOWN);
        if (!target->mouseEnabled() || !armed) {
            continue;
        }
        const Point centre = centreOf(*target);
        // A target that takes a tap may take a stroke too, but a tap is what it asks for.
        const bool tapped = target->hasEventListener(MouseEvent::CLICK) ||
                            target->hasEventListener(MouseEvent::MOUSE_DOWN);
        if (!tapped) {
            // Targets that are rubbed all get their circle in the same round, unlike those that
            // are tapped.
            circle(game, centre, 18, 12);
        } else {
            // One tap a round, and no longer than a tool's stroke, so that the last one is seen
            // before the scene plays on.
            game.tap(centre);
            game.wait(kTapRest);
            return;
        }
    }
}

/// One round of the task that the scene shows.
void attempt(TestGame& game, MovieClip& scene, int restBeforeCarrying = 0) {
    // The order decides the gesture when a frame holds several kinds of things: spots first, then
    // the area to scrub, then a tool with a working end, then things to carry, and plain targets
    // last. A `gensui` without a `hit` inside falls through to the last two.
    if (tapSpots(game, scene)) {
        return;
    }
    if (const DisplayObject* area = scene.find<DisplayObject>("g"); shown(area)) {
        zigzag(game, scene, area->stageBounds());
        return;
    }
    const MovieClip* follower = scene.find("gensui");
    if (const DisplayObject* probe =
            follower != nullptr ? follower->find<DisplayObject>("hit") : nullptr) {
        rubLayers(game, scene, *probe);
        return;
    }
    if (!carrySomething(game, scene, restBeforeCarrying)) {
        workTargets(game, scene);
    }
}

} // namespace

MovieClip& photoMain(TestGame& game) {
    return game.root().child("cont_mc.bgClip.main");
}

MovieClip& stoppedScene(TestGame& game) {
    MovieClip* scene = nullptr;
    const bool stopped = game.waitUntil(
        [&] {
            // The scene is looked up afresh at each poll, since the main clip may have put another
            // in its place while this waits.
            scene = photoMain(game).find("stepMC");
            return scene != nullptr && !scene->isPlaying();
        },
        kAnimationPatience);
    if (!stopped) {
        throw std::runtime_error("the scene never stopped");
    }
    return *scene;
}

Task doTask(TestGame& game, double patience, int restBeforeCarrying) {
    MovieClip& scene = stoppedScene(game);
    // The scene can go away during a round, so it is followed through a handle that is tested
    // before each use, not through the reference.
    const Handle<MovieClip> watched = scene;
    Task task{.frame = scene.currentFrame()};
    const double start = getTimer();
    // The fullest that the task's own bar was, seen once a frame until the scene goes on.
    Owner watch;
    if (const MovieClip* bar = scene.find("loading")) {
        task.barFrames = bar->totalFrames();
        game.stage().addEventListener(Event::ENTER_FRAME, &watch, [&task, watched] {
            // The bar's length is compared as well, so that a bar of another length on a following
            // frame is not counted for this task.
            if (const MovieClip* shown = watched ? watched->find("loading") : nullptr;
                shown != nullptr && shown->totalFrames() == task.barFrames) {
                task.barFrame = std::max(task.barFrame, shown->currentFrame());
            }
        });
    }
    // A scrub steps the scene on a frame at a time, and is one task until the scene plays.
    const bool scrub = shown(scene.find<DisplayObject>("g"));
    // A scrub begun at frame 10 is still the same task at frame 11 while `g` is shown; any other
    // task ends with its frame. The loop asks this only after it has checked that `watched` is
    // still there.
    const auto sameTask = [&] {
        return watched->currentFrame() == task.frame ||
               (scrub && shown(watched->find<DisplayObject>("g")));
    };
    bool first = true;
    while (watched && !watched->isPlaying() && sameTask()) {
        // Patience is checked between rounds, so a long round can run past it before this throws.
        if (getTimer() - start > patience) {
            throw std::runtime_error(watched->symbolName() + " is stuck at its frame " +
                                     std::to_string(task.frame));
        }
        // The picture is taken once, before the first round has changed anything.
        if (std::exchange(first, false)) {
            game.keepPicture(watched->symbolName() + "_task" + std::to_string(task.frame));
        }
        attempt(game, *watched, restBeforeCarrying);
        game.frames(1);
    }
    task.milliseconds = getTimer() - start;
    return task;
}

// Returns true with the scene still stopped and its work looking done, before it plays on; false
// if the scene went on or away first.
bool finishTaskAndHold(TestGame& game) {
    MovieClip& scene = stoppedScene(game);
    const Handle<MovieClip> watched = scene;
    const int frame = scene.currentFrame();
    const auto looksDone = [&] {
        // Where there is a bar, it alone decides. Without one, the task looks done when none of
        // `a1` to `a8` is visible and no shown target, in the scene or in `conter`, still takes
        // the mouse.
        if (watched->find("loading") != nullptr) {
            return barFull(*watched);
        }
        bool anyLeft = false;
        for (int number = 1; number <= 8; ++number) {
            const DisplayObject* item = watched->find<DisplayObject>("a" + std::to_string(number));
            anyLeft = anyLeft || (item != nullptr && item->visible());
        }
        for (const Sprite* holder : {static_cast<const Sprite*>(watched.get()),
                                     static_cast<const Sprite*>(watched->find("conter"))}) {
            for (MovieClip* target :
                 holder != nullptr ? targetsOf(*holder) : std::vector<MovieClip*>{}) {
                anyLeft = anyLeft || target->mouseEnabled();
            }
        }
        return !anyLeft;
    };
    const double start = getTimer();
    // Later frames are allowed because a scrub steps the scene on while it is being worked.
    while (watched && !watched->isPlaying() && watched->currentFrame() >= frame) {
        if (getTimer() - start > 30000) {
            throw std::runtime_error("the task never looked done");
        }
        attempt(game, *watched);
        // Checked right after the round, with no further frame run, so that the finished state is
        // caught before the scene moves.
        if (watched && !watched->isPlaying() && looksDone()) {
            return true;
        }
    }
    return false;
}

std::vector<Task> playScene(TestGame& game) {
    std::vector<Task> tasks;
    for (;;) {
        const MovieClip& scene = stoppedScene(game);
        // The last frame is where the scene rests when all is done, so it is not played as a task.
        if (scene.currentFrame() == scene.totalFrames()) {
            return tasks;
        }
        tasks.push_back(doTask(game));
    }
}

void startPhotoGame(TestGame& game, int pet) {
    pickTile(game, pet);
    if (!game.waitUntil([&] { return photoMain(game).currentFrame() == 2; }, 5000)) {
        throw std::runtime_error("the photo game never reached the cleaning");
    }
}

void skipToDressing(TestGame& game, int pet) {
    playToMenu(game);
    startPhotoGame(game, pet);
    MovieClip& main = photoMain(game);
    // The cleaning is frame 2 and the dressing frame 5, with a skip for each scene between. The
    // frame is read again after every tap.
    while (main.currentFrame() < 5) {
        game.wait(300);
        game.tap("skipBtn");
    }
    // The category bar slides in after half a second, for a second.
    game.wait(1600);
}

void openCategory(TestGame& game, int category) {
    MovieClip& bar = photoMain(game).child("panel");
    const DisplayObject& button = bar.child<DisplayObject>("panel.c" + std::to_string(category));
    // The strip shows two categories at a time: page down to the one wanted.
    const Rect window = bar.child<DisplayObject>("window").stageBounds();
    // The button's bounds are taken anew for each page, as the strip moves under a window that
    // stays. Each wait lets the slide end before the next look or tap.
    for (int page = 0; page < 2 && !window.contains(button.stageBounds().center()); ++page) {
        game.tap(bar.child("bt2"));
        game.wait(1100);
    }
    game.tap(button);
    game.wait(1100);
}

void reachShow(TestGame& game) {
    if (photoMain(game).currentFrame() != 6) {
        game.tap("showBtn");
    }
    game.wait(1500);
    clearTheWay(game);
    // The interstitial may or may not be there. When it is, it has to be gone before the caller
    // goes on, or it would stand over the show.
    if (const auto* offer = dynamic_cast<Sprite*>(game.seen("houseInterstitial"))) {
        game.tap(offer->child<DisplayObject>("close"));
        if (!game.waitUntil([&] { return game.seen("houseInterstitial") == nullptr; }, 3000)) {
            throw std::runtime_error("the publisher's interstitial never closed");
        }
    }
}

// The mean difference per colour channel, from 0 to 255, over the area. If one pixel in 100
// changes by 30 in all three channels, the sum is 90 over 300 samples, which gives 0.3.
double difference(const Raster& a, const Raster& b, const Rect& area) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            for (const int shift : {0, 8, 16}) {
                // Each channel is made a signed int before the subtraction; unsigned, 10 minus 20
                // would wrap to a huge number instead of giving -10.
                sum += std::abs(static_cast<int>(a.pixel(x, y) >> shift & 0xFF) -
                                static_cast<int>(b.pixel(x, y) >> shift & 0xFF));
                ++count;
            }
        }
    }
    return sum / count;
}

} // namespace pawkeep::test
