#pragma once

#include "app/headless_game.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "support/temporary_folder.h"
#include "support/trace_log.h"

#include <functional>

namespace pawkeep::test {

/// What must be there before the game, and outlive it.
struct Surroundings {
    explicit Surroundings(const std::string& extraSymbols);
    ~Surroundings();

    TraceLog log;
    TemporaryFolder folder;
    std::unique_ptr<SymbolLibrary> ownLibrary;
};

/// A headless game in English, in a fresh data folder unless the options name one. Call `launch`
/// for the whole game, or put clips on the empty stage to test them alone.
class TestGame : public Surroundings, public HeadlessGame {
public:
    /// `extraSymbols` is the text of one more symbol file.
    explicit TestGame(const Options& options = {}, const std::string& extraSymbols = "");

    Stage& stage() { return runtime().stage(); }
    /// The root clip, after `launch`.
    MovieClip& root() { return stage().child("root"); }

    /// Runs frames until the condition holds. False when that much game time was not enough.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double milliseconds);

    /// The first object of that name, at any depth, that can be seen. Null when there is none.
    DisplayObject* seen(std::string_view name);
    /// Where a finger reaches the object. Throws when it is hidden, covered or off the screen.
    Point reach(const DisplayObject& object);

    using HeadlessGame::tap;
    void tap(const DisplayObject& object) { tap(reach(object)); }
    /// Throws when no object of that name can be seen.
    void tap(std::string_view name);

    /// Moves the pointer along a line, one step a frame.
    void glide(Point from, Point to, int steps);
    /// Presses, glides and lets go.
    void drag(Point from, Point to, int steps = 10);

    /// Writes NAME.png into the folder that PAWKEEP_SHOTS names; does nothing without it.
    void keepPicture(const std::string& name);
};

} // namespace pawkeep::test
