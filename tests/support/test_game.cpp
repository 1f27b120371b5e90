/*
 * Builds a headless game from its surroundings and drives it as a player would. Names are looked
 * up among the visible objects, an object is turned into a point that the pointer really hits, and
 * the pointer is then moved or pressed there. Time passes only as frames run, so the waiting and
 * gliding methods run them themselves.
 */
#include "support/test_game.h"

#include "app/settings.h"
#include "runtime/input/pointer.h"
#include "runtime/symbols/symbol_library.h"
#include "runtime/time/timer.h"

#include <cstdlib>

namespace pawkeep::test {
namespace {

// Made at first use and kept for the whole process, so tests without extra symbols share one
// library.
SymbolLibrary& sharedLibrary() {
    static SymbolLibrary library(resourceFolder() / "assets");
    return library;
}

Options completed(Options options, const Surroundings& surroundings) {
    if (options.dataFolder.empty()) {
        options.dataFolder = surroundings.folder.path();
    }
    options.language = options.language.value_or("en");
    return options;
}

// Searches depth first, in the order of the children. A hidden sprite rules out everything inside
// it, even children whose own flag is visible.
DisplayObject* seenIn(const Sprite& sprite, std::string_view name) {
    for (const Ref<DisplayObject>& child : sprite.children()) {
        if (child->visible() && child->name() == name) {
            return child.get();
        }
        if (child->visible() && child->asSprite() != nullptr) {
            if (DisplayObject* found = seenIn(*child->asSprite(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

Surroundings::Surroundings(const std::string& extraSymbols) {
    if (!extraSymbols.empty()) {
        const std::filesystem::path assets = resourceFolder() / "assets";
        std::vector<SymbolFile> files = SymbolLibrary::filesIn(assets);
        files.push_back({"test.sym", extraSymbols});
        // A library of its own keeps the extra symbols out of the shared one, and so out of other
        // tests.
        ownLibrary = std::make_unique<SymbolLibrary>(files, assets / "pictures");
    }
}

// Defaulted here, where SymbolLibrary is a complete type, as unique_ptr needs to delete it.
Surroundings::~Surroundings() = default;

// The Surroundings base is built first and destroyed last, so the folder and library used here
// outlast the game.
TestGame::TestGame(const Options& options, const std::string& extraSymbols)
    : Surroundings(extraSymbols),
      HeadlessGame(completed(options, *this), ownLibrary ? *ownLibrary : sharedLibrary()) {}

bool TestGame::waitUntil(const std::function<bool()>& condition, double milliseconds) {
    const double end = getTimer() + milliseconds;
    // The condition comes before the clock, so it is checked once even with no time allowed, and
    // once more after the last frame.
    while (!condition()) {
        if (getTimer() >= end || runtime().hasExited()) {
            return false;
        }
        frames(1);
    }
    return true;
}

DisplayObject* TestGame::seen(std::string_view name) {
    return seenIn(stage(), name);
}

Point TestGame::reach(const DisplayObject& object) {
    // Cut to the stage, so that the points tried for a half-visible object lie on its visible
    // part.
    const Rect box = object.stageBounds().intersection({0, 0, Stage::kWidth, Stage::kHeight});
    constexpr std::array kFromTheMiddle{0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};
    // Tries up to 49 points, the middle row first. For a box at 100, 200 of size 200 by 100 the
    // first is 200, 250 and the next 170, 250.
    for (const double down : kFromTheMiddle) {
        for (const double across : kFromTheMiddle) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            const DisplayObject& target = runtime().pointer().targetAt(point);
            // A hit on something inside the object counts as reaching it; a hit on something that
            // covers it does not.
            if (&target == &object ||
                (object.asSprite() != nullptr && object.asSprite()->contains(target))) {
                return point;
            }
        }
    }
    throw std::runtime_error("no finger can reach '" + object.name() + "'");
}

void TestGame::tap(std::string_view name) {
    const DisplayObject* object = seen(name);
    if (object == nullptr) {
        throw std::runtime_error("nothing named '" + std::string(name) + "' can be seen");
    }
    tap(*object);
}

void TestGame::glide(Point from, Point to, int steps) {
    // Starts at 1, as the pointer is taken to be at the start already: 10 steps from 0 to 100 give
    // 10, 20 and so on up to 100.
    for (int step = 1; step <= steps; ++step) {
        move(from + (to - from) * (1.0 * step / steps));
        frames(1);
    }
}

void TestGame::drag(Point from, Point to, int steps) {
    move(from);
    press(from);
    // Gives the game a frame with the pointer down before it moves.
    frames(1);
    glide(from, to, steps);
    release(to);
    frames(1);
}

void TestGame::keepPicture(const std::string& name) {
    if (const char* shots = std::getenv("PAWKEEP_SHOTS")) {
        shot(std::filesystem::path(shots) / (name + ".png"));
    }
}

} // namespace pawkeep::test
